#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/log/log.h"

namespace platform {

/// The page's sounds as Ogg Vorbis files, decoded by our own code so that every browser plays the
/// same samples. A sound is handed over encoded and decoded later, a slice at a time between
/// frames, or at once when the game plays it before its turn came. Each decoded clip is made
/// exactly `frames` long (cut, or filled with silence), since when a clip ends is something the
/// game sees. A sound that cannot be decoded is reported to the log with its name and plays as
/// silence.
class VorbisClipLibrary final : public ClipLibrary {
  public:
    explicit VorbisClipLibrary(Log& log);
    ~VorbisClipLibrary() override;
    VorbisClipLibrary(const VorbisClipLibrary&) = delete;
    VorbisClipLibrary& operator=(const VorbisClipLibrary&) = delete;

    /// Sound `name` will be handed over: until it is, it plays as silence (the game keeps asking).
    void expect(std::string name) { m_Expected.insert(std::move(name)); }
    /// Takes sound `name`'s encoded file, to be decoded in its turn (after those handed before).
    void addEncoded(std::string name, std::vector<unsigned char> file, std::size_t frames);

    bool has(std::string_view name) const override;
    std::shared_ptr<const AudioClip> load(std::string_view name) override;

    /// Decodes waiting sounds slice by slice until `now()` passes `deadline` (both milliseconds)
    /// or none wait; answers how many still wait.
    std::size_t decodeUntil(double deadline, const std::function<double()>& now);
    /// Decodes every waiting sound.
    void decodeAll();
    std::size_t waiting() const { return m_Queue.size(); }

  private:
    struct Decode;

    /// Decodes one slice of the first waiting sound; moves it to the decoded ones when done.
    void decodeSlice();
    void finish(std::size_t index);

    Log& m_Log;
    std::vector<std::unique_ptr<Decode>> m_Queue;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_Clips;
    std::set<std::string, std::less<>> m_Expected;
};

}  // namespace platform

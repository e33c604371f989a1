/*
 * Decodes queued Ogg Vorbis files a slice at a time, so that the work can be spread over frames.
 * Files wait in `m_Queue` in the order they were added; `decodeSlice` works on the front one, and
 * `load` finishes a wanted one out of turn. Both end in `finish`, which moves the result to
 * `m_Clips`, with a null entry for a sound that failed.
 */
#include "platform/web/vorbis_clip_library.h"

#include <algorithm>
#include <utility>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

namespace {

// About 2 ms of decoding in a browser: small enough to fit beside a frame.
constexpr int k_SliceFrames = 4096;

}  // namespace

// One file on its way to a clip. `file` must stay unchanged while `vorbis` is open, because the
// decoder reads from that memory.
struct VorbisClipLibrary::Decode {
    std::string name;
    std::vector<unsigned char> file;
    std::size_t frames = 0;
    stb_vorbis* vorbis = nullptr;
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
    std::size_t decoded = 0;
    bool done = false;
    std::string error;

    // Runs before the members are destroyed, so the decoder closes while its input still exists.
    ~Decode() {
        if (vorbis) stb_vorbis_close(vorbis);
    }

    void open() {
        int code = 0;
        vorbis = stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &code, nullptr);
        if (!vorbis) {
            fail("it is no Ogg Vorbis file the decoder can read (error " + std::to_string(code) + ")");
            return;
        }
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        // Nothing here resamples, so another rate is refused.
        if (info.sample_rate != static_cast<unsigned>(k_AudioSampleRate)) {
            fail("it is at " + std::to_string(info.sample_rate) + " Hz, not " +
                 std::to_string(k_AudioSampleRate));
            return;
        }
        // Sized and zeroed in full up front, so slices write in place.
        clip->samples.assign(frames * k_AudioChannels, 0);
    }

    void slice() {
        if (!vorbis) open();
        // Also stops after a failed `open`, when `clip` is null.
        if (done) return;
        // A clip of 10000 frames takes slices of 4096, 4096 and 1808.
        const std::size_t want = std::min<std::size_t>(k_SliceFrames, frames - decoded);
        int got = 0;
        if (want > 0) {
            // The buffer size is passed in single samples, but the result counts frames.
            got = stb_vorbis_get_samples_short_interleaved(vorbis, k_AudioChannels,
                                                           clip->samples.data() + decoded * k_AudioChannels,
                                                           static_cast<int>(want * k_AudioChannels));
        }
        decoded += static_cast<std::size_t>(std::max(0, got));
        // The end of the stream, or the clip's length reached: what is left stays silence.
        if (got <= 0 || decoded >= frames) done = true;
    }

    // The null clip is what tells `finish` that decoding failed.
    void fail(std::string why) {
        error = std::move(why);
        done = true;
        clip.reset();
    }
};

VorbisClipLibrary::VorbisClipLibrary(Log& log) : m_Log(log) {}

VorbisClipLibrary::~VorbisClipLibrary() = default;

void VorbisClipLibrary::addEncoded(std::string name, std::vector<unsigned char> file, std::size_t frames) {
    auto decode = std::make_unique<Decode>();
    decode->name = std::move(name);
    decode->file = std::move(file);
    decode->frames = frames;
    m_Queue.push_back(std::move(decode));
}

// True also for a sound that failed, so `load` may still return null.
bool VorbisClipLibrary::has(std::string_view name) const {
    if (m_Clips.find(name) != m_Clips.end() || m_Expected.find(name) != m_Expected.end()) return true;
    return std::any_of(m_Queue.begin(), m_Queue.end(), [&](const auto& d) { return d->name == name; });
}

std::shared_ptr<const AudioClip> VorbisClipLibrary::load(std::string_view name) {
    for (std::size_t i = 0; i < m_Queue.size(); ++i) {
        if (m_Queue[i]->name != name) continue;
        // Played before its turn: decoded now, whatever the frame's time.
        while (!m_Queue[i]->done)
            m_Queue[i]->slice();
        // Erases entry `i`, so the loop must not go on with it.
        finish(i);
        break;
    }
    const auto it = m_Clips.find(name);
    return it == m_Clips.end() ? nullptr : it->second;
}

void VorbisClipLibrary::decodeSlice() {
    if (m_Queue.empty()) return;
    m_Queue.front()->slice();
    if (m_Queue.front()->done) finish(0);
}

// The entry is moved out before the erase; its decoder and encoded bytes are freed on return.
void VorbisClipLibrary::finish(std::size_t index) {
    std::unique_ptr<Decode> decode = std::move(m_Queue[index]);
    m_Queue.erase(m_Queue.begin() + static_cast<std::ptrdiff_t>(index));
    if (!decode->clip) {
        m_Log.write(Log::Level::Error, "the sound " + decode->name + " could not be decoded: " +
                                           decode->error + "; the game plays on without it");
        // Remembers the failure, so later loads return null without another attempt.
        m_Clips[decode->name] = nullptr;
        return;
    }
    m_Clips[decode->name] = std::move(decode->clip);
}

// The clock is read between slices, so the last one may run past `deadline`. Returns how many
// sounds still wait; `now` and `deadline` must share a clock.
std::size_t VorbisClipLibrary::decodeUntil(double deadline, const std::function<double()>& now) {
    while (!m_Queue.empty() && now() < deadline)
        decodeSlice();
    return m_Queue.size();
}

void VorbisClipLibrary::decodeAll() {
    while (!m_Queue.empty())
        decodeSlice();
}

}  // namespace platform

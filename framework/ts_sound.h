#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessel {

/// The sound catalogue: every sound of the game, by the name of its key (its asset is "TsSound"
/// and the name). This is the one list of the sounds: the keys below, `TsSound::All()` and
/// `TsSound::Length` come from it, and the synthesiser, `--check-assets`, the sound tests and the
/// mix demo go through `All()`.
#define PLATEWISE_SOUND_CATALOGUE(SOUND) \
    SOUND(Click1)                        \
    SOUND(Click2)                        \
    SOUND(Snd0)                          \
    SOUND(Snd1)                          \
    SOUND(Snd2)                          \
    SOUND(Snd3)                          \
    SOUND(Snd4)                          \
    SOUND(Snd5)                          \
    SOUND(Snd6)                          \
    SOUND(Snd7)                          \
    SOUND(Snd8)                          \
    SOUND(Snd9)                          \
    SOUND(Snd10)                         \
    SOUND(Snd11)                         \
    SOUND(Snd12)                         \
    SOUND(Snd13)

/// The key of one sound of the game: the name of its asset.
class TsSound {
  public:
#define PLATEWISE_COUNT_SOUND(name) +1
    /// The number of public catalogue entries.
    static constexpr int Length = 0 PLATEWISE_SOUND_CATALOGUE(PLATEWISE_COUNT_SOUND);
#undef PLATEWISE_COUNT_SOUND

#define PLATEWISE_DECLARE_SOUND(name) static const TsSound name;
    PLATEWISE_SOUND_CATALOGUE(PLATEWISE_DECLARE_SOUND)
#undef PLATEWISE_DECLARE_SOUND
    /// A sound that does not come from the catalogue; never resolves to a clip.
    static const TsSound External;
    /// No sound.
    static const TsSound Null;

    /// Every catalogue sound, in catalogue order.
    static constexpr std::array<TsSound, Length> All();

    constexpr TsSound() = default;

    constexpr std::string_view Path() const { return m_Path; }
    std::string ToString() const { return "TsSound [" + std::string(m_Path) + "]"; }

    friend constexpr bool operator==(const TsSound& a, const TsSound& b) {
        const bool aMissing = a.m_Path.data() == nullptr;
        const bool bMissing = b.m_Path.data() == nullptr;
        if (aMissing || bMissing) return aMissing == bMissing;
        return a.m_Path == b.m_Path;
    }

  private:
    explicit constexpr TsSound(std::string_view path) : m_Path(path) {}

    std::string_view m_Path;
};

#define PLATEWISE_DEFINE_SOUND(name) inline constexpr TsSound TsSound::name{"TsSound" #name};
PLATEWISE_SOUND_CATALOGUE(PLATEWISE_DEFINE_SOUND)
#undef PLATEWISE_DEFINE_SOUND
inline constexpr TsSound TsSound::External{"@External"};
inline constexpr TsSound TsSound::Null{};

constexpr std::array<TsSound, TsSound::Length> TsSound::All() {
#define PLATEWISE_LIST_SOUND(name) TsSound::name,
    return {PLATEWISE_SOUND_CATALOGUE(PLATEWISE_LIST_SOUND)};
#undef PLATEWISE_LIST_SOUND
}

/// The sound tracks: three music tracks, the effects track, and the master volume.
enum class TsSoundTrack : std::uint8_t { BGM1 = 0, BGM2 = 1, BGM3 = 2, SE = 3, Master = 255 };

/// The track's name as the trace and the mixer spell it ("BGM1" … "SE", "Master").
std::string_view TrackName(TsSoundTrack track);

/// A request for a value the code was never written to handle: a programming error.
class TsNotImplemented : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct TsSoundTrackExtensions {
    /// The name of the mixer's exposed volume parameter of the track ("VolumeBGM1" … "VolumeSE",
    /// "VolumeMaster"); throws TsNotImplemented for a value outside the enumeration.
    static std::string_view GetVolumeKey(TsSoundTrack track);
};

}  // namespace Tessel

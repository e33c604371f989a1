#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessel {

/// The key of one sound of the game: the name of its asset.
class TsSound {
  public:
    /// The number of public catalogue entries.
    static constexpr int Length = 16;

    static const TsSound Click1, Click2, Snd0, Snd1, Snd2, Snd3, Snd4, Snd5, Snd6, Snd7, Snd8, Snd9, Snd10,
        Snd11, Snd12, Snd13;
    /// A sound that does not come from the catalogue; never resolves to a clip.
    static const TsSound External;
    /// No sound.
    static const TsSound Null;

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

inline constexpr TsSound TsSound::Click1{"TsSoundClick1"};
inline constexpr TsSound TsSound::Click2{"TsSoundClick2"};
inline constexpr TsSound TsSound::Snd0{"TsSoundSnd0"};
inline constexpr TsSound TsSound::Snd1{"TsSoundSnd1"};
inline constexpr TsSound TsSound::Snd2{"TsSoundSnd2"};
inline constexpr TsSound TsSound::Snd3{"TsSoundSnd3"};
inline constexpr TsSound TsSound::Snd4{"TsSoundSnd4"};
inline constexpr TsSound TsSound::Snd5{"TsSoundSnd5"};
inline constexpr TsSound TsSound::Snd6{"TsSoundSnd6"};
inline constexpr TsSound TsSound::Snd7{"TsSoundSnd7"};
inline constexpr TsSound TsSound::Snd8{"TsSoundSnd8"};
inline constexpr TsSound TsSound::Snd9{"TsSoundSnd9"};
inline constexpr TsSound TsSound::Snd10{"TsSoundSnd10"};
inline constexpr TsSound TsSound::Snd11{"TsSoundSnd11"};
inline constexpr TsSound TsSound::Snd12{"TsSoundSnd12"};
inline constexpr TsSound TsSound::Snd13{"TsSoundSnd13"};
inline constexpr TsSound TsSound::External{"@External"};
inline constexpr TsSound TsSound::Null{};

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

/*
 * Maps sound tracks to the strings used for them; for a value outside the enumeration, one lookup
 * falls back to a placeholder and the other throws.
 */
#include "framework/ts_sound.h"

namespace Tessel {

std::string_view TrackName(TsSoundTrack track) {
    switch (track) {
        case TsSoundTrack::BGM1:
            return "BGM1";
        case TsSoundTrack::BGM2:
            return "BGM2";
        case TsSoundTrack::BGM3:
            return "BGM3";
        case TsSoundTrack::SE:
            return "SE";
        case TsSoundTrack::Master:
            return "Master";
    }
    return "?";
}

std::string_view TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack track) {
    switch (track) {
        case TsSoundTrack::BGM1:
            return "VolumeBGM1";
        case TsSoundTrack::BGM2:
            return "VolumeBGM2";
        case TsSoundTrack::BGM3:
            return "VolumeBGM3";
        case TsSoundTrack::SE:
            return "VolumeSE";
        case TsSoundTrack::Master:
            return "VolumeMaster";
    }
    // std::to_string takes no scoped enumeration, hence the cast; a track value of 4 ends the
    // message with "4".
    throw TsNotImplemented("no volume parameter for sound track " + std::to_string(static_cast<int>(track)));
}

}  // namespace Tessel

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

}  // namespace Tessel

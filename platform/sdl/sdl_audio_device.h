#pragma once

#include <SDL.h>

#include "platform/audio/mixed_audio.h"
#include "platform/log.h"

namespace platform {

/// Plays the mix on the machine's audio device: SDL's audio thread asks for the next block and
/// the mixer renders it. Without a device (none present, or a server that refuses) the game runs
/// silently, and the log says so once.
class SdlAudioDevice {
  public:
    SdlAudioDevice(MixedAudio& audio, Log& log);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return m_Device != 0; }

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int length);

    MixedAudio& m_Audio;
    bool m_SubsystemStarted = false;
    SDL_AudioDeviceID m_Device = 0;
};

}  // namespace platform

#pragma once

#include <SDL.h>

#include <atomic>

#include "platform/audio/mixed_audio.h"
#include "platform/log/log.h"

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
    /// Silences the device's output. The mix runs on underneath, so the game's sounds keep their
    /// time and come back where they are when the sound is turned on again.
    void setMuted(bool muted) { m_Muted.store(muted); }
    bool muted() const { return m_Muted.load(); }

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int length);

    MixedAudio& m_Audio;
    bool m_SubsystemStarted = false;
    SDL_AudioDeviceID m_Device = 0;
    std::atomic<bool> m_Muted{false};
};

}  // namespace platform

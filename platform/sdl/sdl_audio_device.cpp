/*
 * The constructor opens the device and starts it; from then on SDL calls `fill` on its own thread
 * with this object as user data, so the mixer must outlive the object. If either setup step fails,
 * m_Device stays 0 and `fill` is never called.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <string>

namespace platform {
namespace {

// About 10 ms at 48 kHz: short enough that a tap's sound follows the tap at once.
constexpr Uint16 k_DeviceFrames = 512;

}  // namespace

SdlAudioDevice::SdlAudioDevice(MixedAudio& audio, Log& log) : m_Audio(audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silently");
        return;
    }
    // Kept apart from m_Device because the subsystem may start and the device still fail to open.
    m_SubsystemStarted = true;

    SDL_AudioSpec wanted{};
    wanted.freq = k_AudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = k_AudioChannels;
    wanted.samples = k_DeviceFrames;
    wanted.callback = &SdlAudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device really takes.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_Device == 0) {
        log.warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silently");
        return;
    }
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(m_Device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing comes first: once it returns, no callback can still be using this object.
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    if (m_SubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDevice::fill(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // `length` is in bytes: with two channels a frame takes 8, so 4096 bytes are 512 frames.
    const std::size_t frames = static_cast<std::size_t>(length) / (sizeof(float) * k_AudioChannels);
    device->m_Audio.render(reinterpret_cast<float*>(stream), frames);
    if (device->m_Muted.load()) SDL_memset(stream, 0, static_cast<std::size_t>(length));
}

}  // namespace platform

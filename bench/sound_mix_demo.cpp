// Plays, through the sound engine, the calls the game makes on a title screen and in an Endless
// game (levels in the first second, menu tune, playing tune, swaps, eating, a level up, danger,
// game over), renders the mix frame by frame as the headless runner does, writes it to a WAV file
// and prints the peak and loudness of each part:
//   build/bench/sound_mix_demo OUT.wav
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "framework/behaviour_base.h"
#include "framework/ts_context.h"
#include "framework/ts_proxy.h"
#include "platform/audio/wav_file.h"

namespace {

using Tessel::TsSound;
using Tessel::TsSoundTrack;

class QuietGame final : public Tessel::GameBase {
  public:
    using GameBase::GameBase;
};

struct Measure {
    double peak = 0.0;
    double sum = 0.0;
    std::size_t count = 0;
    void add(const std::vector<float>& samples) {
        for (float s : samples) {
            peak = std::fmax(peak, std::fabs(s));
            sum += static_cast<double>(s) * s;
        }
        count += samples.size();
    }
    double peakDb() const { return 20.0 * std::log10(std::fmax(peak, 1e-9)); }
    double rmsDb() const { return 10.0 * std::log10(std::fmax(sum / std::fmax(1.0, count), 1e-18)); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_mix_demo OUT.wav\n");
        return 2;
    }
    bench::BenchPlatform platform;
    for (const TsSound& catalogued : TsSound::All()) {
        const std::string name(catalogued.Path());
        auto clip = std::make_shared<platform::AudioClip>();
        std::string error;
        const std::string path = std::string(PLATEWISE_SOUND_DIRECTORY) + "/" + name + ".wav";
        if (!platform::readWav(path, *clip, error)) {
            std::fprintf(stderr, "sound_mix_demo: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        platform.clips.add(name, clip);
    }
    QuietGame game(platform.services);
    game.Create();
    Tessel::Engine::TsSoundEngine& sound = game.Proxy().Context().Sound();

    platform::WavWriter out;
    if (!out.open(argv[1])) {
        std::fprintf(stderr, "sound_mix_demo: cannot write %s\n", argv[1]);
        return 1;
    }
    std::vector<float> frame(800 * 2);
    int frameNumber = 0;
    Measure whole;
    // Runs `frames` game frames; `each` is called at the start of every one with its number.
    auto run = [&](const char* part, int frames, const std::function<void(int)>& each) {
        Measure m;
        for (int i = 0; i < frames; ++i, ++frameNumber) {
            sound.OnBeforeUpdate(Tessel::TsTimeStamp{});
            if (frameNumber < 60) {  // the game's first second
                for (TsSoundTrack t :
                     {TsSoundTrack::BGM1, TsSoundTrack::BGM2, TsSoundTrack::BGM3, TsSoundTrack::Master}) {
                    sound.SetSoundLevel(30.0f, t);
                }
                sound.SetSoundLevel(5.0f, TsSoundTrack::SE);
            }
            each(i);
            platform.audio.render(frame.data(), 800);
            out.append(frame.data(), 800);
            m.add(frame);
            whole.add(frame);
        }
        std::printf("%-44s peak %6.1f dBFS  RMS %6.1f dBFS\n", part, m.peakDb(), m.rmsDb());
    };
    auto se = [&](TsSound s) { sound.PlaySound(s, TsSoundTrack::SE, false); };

    run("title: menu tune", 600, [&](int i) {
        if (i == 0) sound.PlaySound(TsSound::Snd3, TsSoundTrack::BGM1, true);
    });
    run("title: menu tune and clicks", 240, [&](int i) {
        if (i % 60 == 0) se(TsSound::Snd12);
    });
    run("Endless: playing tune, swaps and eating", 900, [&](int i) {
        if (i == 0) {
            se(TsSound::Snd12);
            sound.PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
        }
        if (i % 90 == 10) se(TsSound::Snd5);
        if (i % 90 == 25) se(TsSound::Snd5);
        if (i % 90 == 40) se(TsSound::Snd6);
        if (i % 180 == 60) se(TsSound::Snd7);
        if (i == 700) se(TsSound::Snd13);
    });
    run("Endless: danger tune, a chain, a piece lost", 600, [&](int i) {
        if (i == 0) sound.PlaySound(TsSound::Snd4, TsSoundTrack::BGM1, true);
        if (i >= 100 && i < 112) se(TsSound::Snd6);  // a dozen, one a frame
        if (i == 300) se(TsSound::Snd8);
    });
    run("game over: jingle, second sting", 420, [&](int i) {
        if (i == 0) {
            sound.StopSound(TsSoundTrack::BGM1);
            se(TsSound::Snd9);
        }
        if (i == 69) se(TsSound::Snd10);
    });
    run("back to the title", 300, [&](int i) {
        if (i == 0) {
            se(TsSound::Snd12);
            sound.PlaySound(TsSound::Snd3, TsSoundTrack::BGM1, true);
        }
    });
    std::printf("%-44s peak %6.1f dBFS  RMS %6.1f dBFS\n", "whole", whole.peakDb(), whole.rmsDb());
    if (!out.close()) {
        std::fprintf(stderr, "sound_mix_demo: writing %s failed\n", argv[1]);
        return 1;
    }
    game.Disable();
    return 0;
}

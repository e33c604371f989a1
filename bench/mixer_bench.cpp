// The mixer's CPU cost per second of audio: each iteration renders one second (48 000 stereo
// frames, in device blocks of 512) of a tune on BGM1 with effects on SE, so the reported time is
// the cost of one second of sound (1 ms = 0.1 % of one core).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace {

std::shared_ptr<const platform::AudioClip> tone(std::size_t frames, double frequency) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        clip->samples[2 * i] = clip->samples[2 * i + 1] = platform::sampleOfFloat(
            0.1f * static_cast<float>(std::sin(6.283185307 * frequency * static_cast<double>(i) / 48000.0)));
    }
    return clip;
}

void RenderOneSecond(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    platform::AudioMixer mixer;
    mixer.setOutputGroup(0, platform::AudioMixer::groupIndex("BGM1"));
    mixer.setOutputGroup(3, platform::AudioMixer::groupIndex("SE"));
    mixer.setGroupVolume(platform::AudioMixer::k_MasterGroup, 20.0f);
    mixer.setGroupVolume(platform::AudioMixer::groupIndex("BGM1"), 20.0f);
    mixer.setGroupVolume(platform::AudioMixer::groupIndex("SE"), 5.0f);
    mixer.setClip(0, tone(48000 * 16, 220.0));
    mixer.setLoop(0, true);
    mixer.play(0, 1);
    const auto effect = tone(48000 * 4, 880.0);  // long enough to sound through the whole second

    constexpr std::size_t k_Block = 512;
    std::vector<float> out(2 * k_Block);
    for (auto _ : state) {
        for (int i = 0; i < effects; ++i)
            mixer.playOneShot(3, effect);
        for (std::size_t done = 0; done < 48000; done += k_Block) {
            mixer.render(out.data(), std::min(k_Block, 48000 - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
}

}  // namespace

// A tune alone, a tune with two effects, and a tune under a dozen overlapping effects.
BENCHMARK(RenderOneSecond)->Arg(0)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

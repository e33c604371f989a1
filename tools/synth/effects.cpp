/*
 * Builds each sound effect by mixing a few synthetic notes into a new buffer of fixed length, then
 * picks the right builder for a requested sound. A builder places notes at offsets in seconds
 * converted to frames, may add a room, and finally calls finish. That order matters: the room
 * lengthens tails and changes levels, so the fade and the peak setting have to come after it.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/synth/instruments.h"
#include "tools/synth/sounds.h"

namespace synth {
namespace {

/// The end of an effect: its last part fades to silence, so that a tail cut short by the clip's
/// length does not click; then its peak is set.
void finish(StereoBuffer& out, double peakDb) {
    const std::size_t n = out.frames();
    // The fade takes at most a quarter of the clip: 0.03 s of a 0.12 s click, but 0.3 s of a 3 s
    // effect. An empty buffer gives a fade of 0, so the loop below never indexes it.
    const std::size_t fade = std::min(n / 4, framesOf(0.3));
    for (std::size_t i = 0; i < fade; ++i) {
        // Runs backwards from the end: x is 0 at the last frame, which becomes silent, and the
        // gain approaches 1 at the frame where the fade begins.
        const double x = static_cast<double>(i) / static_cast<double>(fade);
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(k_Pi * x));
        out.left()[n - 1 - i] *= g;
        out.right()[n - 1 - i] *= g;
    }
    // Done after the fade, so that the peak is measured on the samples that will be heard.
    normalisePeak(out, peakDb);
}

// The bell lasts only six times 0.012 s, or 0.072 s, and supplies the tick; the quieter marimba at
// half the frequency gives it some body.
StereoBuffer click(double freq) {
    StereoBuffer out(framesOf(0.12), false);
    bell(out, 0, freq, 0.012, 1.0f, 0.0f, 1.41, 0.6);
    marimba(out, 0, freq / 2.0, 0.25f, 0.0f);
    finish(out, -10.0);
    return out;
}

StereoBuffer selected() {
    StereoBuffer out(framesOf(0.7), false);
    marimba(out, 0, frequencyOf(81), 0.8f, -0.1f);
    marimba(out, framesOf(0.045), frequencyOf(88), 0.7f, 0.1f);
    addRoom(out, 0.12f);
    finish(out, -5.0);
    return out;
}

StereoBuffer eat() {
    StereoBuffer out(framesOf(0.9), false);
    // The upward glide lasts 0.07 s and overlaps the notes, which start at 0.03, 0.065 and 0.1 s
    // and move from left to right.
    glide(out, 0, 380.0, 900.0, 0.07, 0.35f, 0.0f);
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        bell(out, framesOf(0.03 + 0.035 * i), frequencyOf(notes[i]), 0.22, 0.45f, -0.3f + 0.3f * i, 2.0, 1.2);
        marimba(out, framesOf(0.03 + 0.035 * i), frequencyOf(notes[i] - 12), 0.25f, 0.0f);
    }
    addRoom(out, 0.15f);
    finish(out, -3.0);
    return out;
}

StereoBuffer refused() {
    StereoBuffer out(framesOf(0.6), false);
    marimba(out, 0, frequencyOf(57), 0.9f, 0.0f);
    marimba(out, framesOf(0.1), frequencyOf(56), 0.8f, 0.0f);
    // Its sound ends after 0.26 s: 0.18 s held plus the 0.08 s release that pluck adds.
    pluck(out, 0, frequencyOf(45), 0.18, 0.4f, 0.0f, 7u, 0.2);
    finish(out, -5.0);
    return out;
}

StereoBuffer pieceLost() {
    StereoBuffer out(framesOf(0.9), false);
    // The vibrato sways the pitch by 1.2 percent either way. The marimba enters at 0.4 s, before
    // the glide has quite faded out at 0.45 s.
    glide(out, 0, 700.0, 240.0, 0.45, 0.6f, 0.0f, 0.012);
    marimba(out, framesOf(0.4), frequencyOf(50), 0.5f, 0.0f);
    addRoom(out, 0.15f);
    finish(out, -4.0);
    return out;
}

StereoBuffer gameOver() {
    StereoBuffer out(framesOf(3.0), false);
    const int notes[] = {79, 75, 72, 71};
    for (int i = 0; i < 4; ++i) {
        bell(out, framesOf(0.24 * i), frequencyOf(notes[i]), 0.5, 0.5f, 0.2f - 0.13f * i, 2.0, 1.0);
        marimba(out, framesOf(0.24 * i), frequencyOf(notes[i] - 12), 0.3f, 0.0f);
    }
    // The chord enters at 0.7 s, just before the last melody note at 0.72 s. Held 0.9 s and
    // released over 1 s, it ends at 2.6 s and leaves room for the reverberation.
    for (int tone : {60, 63, 67})
        pad(out, framesOf(0.7), frequencyOf(tone), 0.9, 0.18f, 0.2, 1.0);
    addRoom(out, 0.3f, 0.85f);
    finish(out, -3.0);
    return out;
}

StereoBuffer gameOverSting() {
    StereoBuffer out(framesOf(3.2), false);
    for (int tone : {50, 53, 57, 60, 64})
        pad(out, 0, frequencyOf(tone), 1.2, 0.14f, 0.05, 1.2);
    // This bell would ring for 5.4 s, longer than the 3.2 s clip, so it relies on the closing fade
    // in finish.
    bell(out, 0, frequencyOf(62), 0.9, 0.45f, 0.0f, 3.5, 1.4);
    pluck(out, 0, frequencyOf(38), 1.4, 0.45f, 0.0f, 19u, 0.25);
    addRoom(out, 0.3f, 0.85f);
    finish(out, -4.0);
    return out;
}

StereoBuffer cleared() {
    StereoBuffer out(framesOf(3.0), false);
    const int run[] = {72, 76, 79, 84};
    // The two instruments cross over: the marimba pans from -0.3 to 0.3 while the bell goes from
    // 0.3 to -0.3.
    for (int i = 0; i < 4; ++i) {
        marimba(out, framesOf(0.09 * i), frequencyOf(run[i]), 0.5f, -0.3f + 0.2f * i);
        bell(out, framesOf(0.09 * i), frequencyOf(run[i] + 12), 0.25, 0.25f, 0.3f - 0.2f * i, 2.0, 1.0);
    }
    const std::size_t chord = framesOf(0.4);
    for (int tone : {84, 88, 91})
        bell(out, chord, frequencyOf(tone), 0.7, 0.3f, 0.0f, 2.0, 1.0);
    for (int tone : {60, 64, 67, 72})
        pad(out, chord, frequencyOf(tone), 1.0, 0.12f, 0.05, 1.2);
    addRoom(out, 0.3f, 0.85f);
    finish(out, -2.0);
    return out;
}

StereoBuffer levelUp() {
    StereoBuffer out(framesOf(1.8), false);
    const int run[] = {79, 81, 83, 86, 91};
    for (int i = 0; i < 5; ++i) {
        bell(out, framesOf(0.06 * i), frequencyOf(run[i]), 0.35, 0.45f, -0.4f + 0.2f * i, 2.0, 1.1);
    }
    // Falls on the next step of the run, since 5 times 0.06 s is 0.3 s.
    bell(out, framesOf(0.3), frequencyOf(98), 0.5, 0.2f, 0.3f, 3.5, 1.5);
    marimba(out, 0, frequencyOf(67), 0.35f, 0.0f);
    addRoom(out, 0.25f);
    finish(out, -3.0);
    return out;
}

StereoBuffer chime() {
    StereoBuffer out(framesOf(2.0), false);
    bell(out, 0, frequencyOf(88), 0.6, 0.6f, 0.1f, 3.5, 1.5);
    addRoom(out, 0.2f);
    finish(out, -6.0);
    return out;
}

StereoBuffer pop() {
    StereoBuffer out(framesOf(0.5), false);
    pluck(out, 0, frequencyOf(72), 0.2, 0.7f, 0.0f, 23u, 0.6);
    marimba(out, 0, frequencyOf(84), 0.25f, 0.0f);
    finish(out, -6.0);
    return out;
}

}  // namespace

// Renders afresh on each call and gives nullopt for a sound without a recipe, so the caller has to
// check the result.
std::optional<StereoBuffer> synthesise(const Tessel::TsSound& sound) {
    using Tessel::TsSound;
    struct Recipe {
        TsSound sound;
        StereoBuffer (*make)();
    };
    // The table holds functions rather than finished buffers, so a lookup renders just the
    // matching sound. The clicks need a frequency, which a plain function pointer cannot carry,
    // hence the lambdas without captures.
    static const Recipe k_Recipes[] = {
        {TsSound::Click1, [] { return click(2400.0); }},
        {TsSound::Click2, [] { return click(1200.0); }},
        {TsSound::Snd0, chime},
        {TsSound::Snd1, pop},
        {TsSound::Snd2, playingTune},
        {TsSound::Snd3, menuTune},
        {TsSound::Snd4, dangerTune},
        {TsSound::Snd5, selected},
        {TsSound::Snd6, eat},
        {TsSound::Snd7, refused},
        {TsSound::Snd8, pieceLost},
        {TsSound::Snd9, gameOver},
        {TsSound::Snd10, gameOverSting},
        {TsSound::Snd11, cleared},
        {TsSound::Snd12, [] { return click(1800.0); }},
        {TsSound::Snd13, levelUp},
    };
    for (const Recipe& recipe : k_Recipes) {
        if (recipe.sound == sound) return recipe.make();
    }
    return std::nullopt;
}

}  // namespace synth

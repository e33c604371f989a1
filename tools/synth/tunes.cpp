/*
 * Composes three eight-bar loops from note tables. Each tune picks a grid, makes a looping buffer
 * of exactly eight bars, and adds chords, bass and percussion bar by bar, then a melody from a
 * list of notes. The instruments all mix into that one buffer, so their order does not matter to
 * the tune, but the room and the final level must follow the last note. Note numbers become
 * pitches through frequencyOf, and positions become frames through the grid.
 */
#include <array>
#include <vector>

#include "tools/synth/instruments.h"
#include "tools/synth/sounds.h"

namespace synth {
namespace {

/// A tune's time grid: a whole number of frames per beat, so that the loop is exactly its bars.
struct Grid {
    // At 48000 frames a second, 30000 frames a beat last 0.625 s, which is 96 beats a minute.
    std::size_t framesPerBeat;
    std::size_t at(int bar, double beat) const {
        // Bars count from 0 and have four beats; adding 0.5 rounds to the nearest frame. With
        // 30000 frames a beat, bar 1, beat 0.5 is 4.5 beats, or frame 135000.
        return static_cast<std::size_t>((bar * 4 + beat) * static_cast<double>(framesPerBeat) + 0.5);
    }
    double seconds(double beats) const { return beats * static_cast<double>(framesPerBeat) / k_Rate; }
};

// Bar and beat both count from 0, so {1, 0.5, 83} sounds half a beat into the second bar.
struct Note {
    int bar;
    double beat;
    int midi;
};

using Chord = std::array<int, 3>;

}  // namespace

StereoBuffer menuTune() {
    // Unhurried, 96 beats a minute, C major: marimba arpeggios under a soft tine melody.
    const Grid grid{30000};
    // Bar 8 is the first one past the end, so its start is the length: 32 beats of 30000 frames
    // make 960000 frames, or 20 s.
    StereoBuffer out(grid.at(8, 0), true);
    const std::array<Chord, 8> chords{{{60, 64, 67},
                                       {57, 60, 64},
                                       {53, 57, 60},
                                       {55, 59, 62},
                                       {60, 64, 67},
                                       {57, 60, 64},
                                       {50, 53, 57},
                                       {55, 59, 62}}};
    // Each bass root lies an octave below the first tone of its bar's chord, so a changed chord
    // needs its root changed too.
    const std::array<int, 8> roots{48, 45, 41, 43, 48, 45, 38, 43};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar];
        for (int tone : c)
            pad(out, grid.at(bar, 0), frequencyOf(tone), grid.seconds(3.6), 0.07f, 0.6, 1.2);
        const int root = roots[bar];
        // The bass plays root, fifth and octave on beats 0, 2 and 3.5; root 48 gives 48, 55 and
        // 60.
        pluck(out, grid.at(bar, 0), frequencyOf(root), grid.seconds(1.8), 0.30f, -0.1f, 11u + bar, 0.3);
        pluck(out, grid.at(bar, 2), frequencyOf(root + 7), grid.seconds(1.2), 0.22f, -0.1f, 31u + bar, 0.3);
        pluck(out, grid.at(bar, 3.5), frequencyOf(root + 12), grid.seconds(0.4), 0.16f, -0.1f, 51u + bar,
              0.3);
        // The chord an octave up, with its first tone two octaves up at the middle of the bar: 60,
        // 64, 67 becomes 72, 76, 79, 76, 84, 79, 76, 79.
        const std::array<int, 8> arpeggio{c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12,
                                          c[0] + 24, c[2] + 12, c[1] + 12, c[2] + 12};
        for (int step = 0; step < 8; ++step) {
            // Steps on the beat are louder and sit on the left, those between beats on the right.
            const float amp = step % 2 == 0 ? 0.15f : 0.10f;
            marimba(out, grid.at(bar, step * 0.5), frequencyOf(arpeggio[step]), amp,
                    step % 2 ? 0.35f : -0.35f);
            shaker(out, grid.at(bar, step * 0.5 + 0.25), 0.025f, 0.4f, 700u + bar * 8 + step);
        }
    }
    const std::vector<Note> melody{
        {0, 0, 76},   {0, 1.5, 79}, {0, 3, 84}, {1, 0.5, 83}, {1, 1, 81},   {1, 2, 76}, {2, 0, 77},
        {2, 1.5, 81}, {2, 3, 84},   {3, 0, 86}, {3, 1, 83},   {3, 2, 79},   {4, 0, 76}, {4, 1, 79},
        {4, 1.5, 81}, {4, 2, 79},   {4, 3, 76}, {5, 0, 81},   {5, 2, 76},   {5, 3, 84}, {6, 0, 86},
        {6, 1, 84},   {6, 2, 81},   {6, 3, 77}, {7, 0, 79},   {7, 1.5, 83}, {7, 2, 86}};
    for (const Note& n : melody) {
        bell(out, grid.at(n.bar, n.beat), frequencyOf(n.midi), 0.7, 0.20f, 0.15f, 2.0, 1.0);
    }
    addRoom(out, 0.35f, 0.85f);
    // Set last, so that the level takes in the room as well as the notes.
    normaliseRms(out, k_MusicRmsDb);
    return out;
}

StereoBuffer playingTune() {
    // Bright and steady, 120 beats a minute, F major: a bouncing bass, offbeat marimba chords,
    // a tine lead, soft kick and shaker.
    const Grid grid{24000};
    StereoBuffer out(grid.at(8, 0), true);
    const std::array<Chord, 8> chords{{{53, 57, 60},
                                       {50, 53, 57},
                                       {50, 53, 58},
                                       {52, 55, 60},
                                       {53, 57, 60},
                                       {50, 53, 57},
                                       {50, 55, 58},
                                       {52, 55, 60}}};
    // Kept apart from the chords because some of these are inverted: the third bar's 50, 53, 58
    // has its root in the top tone, so the bass takes 46, not 38.
    const std::array<int, 8> roots{41, 38, 46, 48, 41, 38, 43, 48};
    // Paired by index with bassSteps, so both arrays must keep the same length and order.
    const std::array<double, 6> bassBeats{0, 1, 1.5, 2, 3, 3.5};
    const std::array<int, 6> bassSteps{0, 12, 7, 0, 12, 7};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[bar];
        for (int tone : c)
            pad(out, grid.at(bar, 0), frequencyOf(tone), grid.seconds(3.5), 0.04f, 0.3, 0.8);
        for (std::size_t i = 0; i < bassBeats.size(); ++i) {
            // A note of 0.45 beat is shorter than the smallest gap of 0.5. Six notes fit in the
            // eight numbers set aside per bar, so bar 0 uses 100 to 105 and bar 1 starts at 108.
            pluck(out, grid.at(bar, bassBeats[i]), frequencyOf(roots[bar] + bassSteps[i]), grid.seconds(0.45),
                  0.30f, 0.0f, 100u + bar * 8 + static_cast<unsigned>(i), 0.35);
        }
        for (double beat : {0.5, 1.5, 2.5, 3.5}) {
            for (int tone : c)
                marimba(out, grid.at(bar, beat), frequencyOf(tone + 12), 0.07f, 0.3f);
        }
        kick(out, grid.at(bar, 0), 0.32f);
        kick(out, grid.at(bar, 2), 0.26f);
        for (int step = 0; step < 16; ++step) {
            // Sixteen quarter-beat steps a bar; the louder ones are 2, 6, 10 and 14, halfway
            // between the beats.
            const float amp = step % 4 == 2 ? 0.035f : 0.018f;
            shaker(out, grid.at(bar, step * 0.25), amp, step % 2 ? 0.45f : 0.25f, 900u + bar * 16 + step);
        }
    }
    const std::vector<Note> melody{
        {0, 0, 84},   {0, 0.5, 81}, {0, 1, 77}, {0, 2, 81},   {0, 2.5, 84}, {0, 3, 86},   {1, 0, 84},
        {1, 1, 81},   {1, 1.5, 79}, {1, 2, 77}, {1, 3, 81},   {2, 0, 82},   {2, 0.5, 81}, {2, 1, 79},
        {2, 2, 86},   {2, 3, 82},   {3, 0, 84}, {3, 1, 79},   {3, 2, 76},   {3, 2.5, 79}, {3, 3, 84},
        {4, 0, 84},   {4, 0.5, 81}, {4, 1, 77}, {4, 2, 81},   {4, 2.5, 84}, {4, 3, 86},   {5, 0, 86},
        {5, 0.5, 84}, {5, 1, 81},   {5, 2, 77}, {5, 3, 86},   {6, 0, 82},   {6, 1, 86},   {6, 1.5, 84},
        {6, 2, 82},   {6, 3, 79},   {7, 0, 76}, {7, 0.5, 79}, {7, 1, 84},   {7, 2, 82},   {7, 3, 79}};
    for (const Note& n : melody) {
        bell(out, grid.at(n.bar, n.beat), frequencyOf(n.midi), 0.45, 0.17f, -0.2f, 1.0, 1.3);
    }
    addRoom(out, 0.25f, 0.75f);
    normaliseRms(out, k_MusicRmsDb);
    return out;
}

StereoBuffer dangerTune() {
    // Tense and faster, 150 beats a minute, A minor: a driving string ostinato, a bell motif that
    // leans on the semitone above, a kick on every beat.
    const Grid grid{19200};
    StereoBuffer out(grid.at(8, 0), true);
    const std::array<Chord, 8> chords{{{57, 60, 64},
                                       {57, 60, 64},
                                       {53, 57, 60},
                                       {52, 56, 59},
                                       {57, 60, 64},
                                       {57, 60, 64},
                                       {50, 53, 57},
                                       {52, 56, 59}}};
    const std::array<int, 8> roots{45, 45, 41, 40, 45, 45, 38, 40};
    // Semitones above the bar's root, one each half beat. The 8 at beat 3 is a semitone over the
    // fifth.
    const std::array<int, 8> ostinato{0, 12, 7, 12, 0, 12, 8, 12};
    for (int bar = 0; bar < 8; ++bar) {
        for (int tone : chords[bar]) {
            // The pad sits an octave below the written chord, leaving the upper range to the bell.
            pad(out, grid.at(bar, 0), frequencyOf(tone - 12), grid.seconds(3.7), 0.06f, 0.2, 0.5);
        }
        for (int step = 0; step < 8; ++step) {
            // A gap of 4 between the first two tones marks a major chord, where the 8 falls back
            // to the plain fifth. Over root 41 that step plays 48, while in the minor first bar it
            // stays at 45 + 8 = 53.
            const int offset =
                chords[bar][1] - chords[bar][0] == 4 && ostinato[step] == 8 ? 7 : ostinato[step];
            pluck(out, grid.at(bar, step * 0.5), frequencyOf(roots[bar] + offset), grid.seconds(0.4),
                  step % 2 == 0 ? 0.30f : 0.22f, step % 2 ? 0.25f : -0.25f, 300u + bar * 8 + step, 0.45);
            // Half a beat after the pluck of the same step, so step 7 falls on the next bar's
            // first beat. In the last bar that is frame 614400, the buffer's length, which a
            // looping buffer wraps to frame 0.
            shaker(out, grid.at(bar, step * 0.5 + 0.5), 0.03f, 0.35f, 1300u + bar * 8 + step, 0.02);
        }
        for (int beat = 0; beat < 4; ++beat)
            kick(out, grid.at(bar, beat), beat % 2 == 0 ? 0.34f : 0.26f);
    }
    // The semitone lean is 76, 77, 76 in the first two bars and returns higher as 81, 82, 81 in
    // the fifth and sixth.
    const std::vector<Note> motif{
        {0, 0, 76}, {0, 1, 77}, {0, 2, 76}, {1, 0, 76}, {1, 0.5, 77}, {1, 1, 76}, {1, 2, 72}, {1, 3, 71},
        {2, 0, 81}, {2, 1, 79}, {2, 2, 77}, {2, 3, 76}, {3, 0, 80},   {3, 1, 83}, {3, 2, 76}, {3, 3, 74},
        {4, 0, 81}, {4, 1, 82}, {4, 2, 81}, {5, 0, 81}, {5, 0.5, 82}, {5, 1, 81}, {5, 2, 76}, {5, 3, 77},
        {6, 0, 74}, {6, 1, 77}, {6, 2, 81}, {6, 3, 86}, {7, 0, 83},   {7, 1, 80}, {7, 2, 76}, {7, 3, 71}};
    for (const Note& n : motif) {
        bell(out, grid.at(n.bar, n.beat), frequencyOf(n.midi), 0.3, 0.16f, 0.1f, 3.5, 1.2);
    }
    addRoom(out, 0.2f, 0.7f);
    normaliseRms(out, k_MusicRmsDb);
    return out;
}

}  // namespace synth

/*
 * Computes notes sample by sample and mixes them into a caller's buffer, then offers a
 * reverberation and two level adjustments for the finished mix. The voices share one pattern: time
 * comes from the frame number, a waveform is multiplied by an envelope that starts and ends at
 * zero, and the result is added to what is already there. Steady pitches use the time directly,
 * while moving pitches accumulate a phase. The room and the level functions measure the whole
 * buffer, so they belong after the last note, with the level set last.
 */
#include "tools/synth/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace synth {
namespace {

constexpr double k_TwoPi = 2.0 * k_Pi;

/// A short raised-cosine rise: a note starting at full level would click.
double rise(double t, double time) {
    // Also covers a rise time of 0, which would otherwise divide by zero. Halfway through the rise
    // the gain is 0.5.
    if (t >= time) return 1.0;
    return 0.5 - 0.5 * std::cos(k_Pi * t / time);
}

/// A raised-cosine fall over the last `time` seconds of `length`.
double fall(double t, double length, double time) {
    const double left = length - t;
    if (left >= time) return 1.0;
    // Times past the end give silence; without this the cosine would rise again.
    if (left <= 0.0) return 0.0;
    return 0.5 - 0.5 * std::cos(k_Pi * left / time);
}

// A delay line that feeds its output back through a low-pass filter, so that echoes repeat at a
// fixed interval and grow duller each time. The length must be above 0, because the index wraps by
// a modulo.
class Comb {
  public:
    explicit Comb(std::size_t length) : m_Line(length, 0.0f) {}
    float process(float input, float feedback, float damp) {
        // The old sample is read before its slot is overwritten, which makes the delay exactly the
        // length of the line.
        const float out = m_Line[m_Index];
        // A damp of 0.35 mixes 65 percent of the new echo with 35 percent of the last filtered
        // value; more damp dulls the echoes faster.
        m_Filter = out * (1.0f - damp) + m_Filter * damp;
        m_Line[m_Index] = input + m_Filter * feedback;
        m_Index = (m_Index + 1) % m_Line.size();
        return out;
    }

  private:
    std::vector<float> m_Line;
    std::size_t m_Index = 0;
    float m_Filter = 0.0f;
};

// Thickens the combs' echoes by splitting each into a series. A single input of 1 comes out as -1
// at once, then as 1, 0.5 and 0.25 after one, two and three lengths of the line.
class AllPass {
  public:
    explicit AllPass(std::size_t length) : m_Line(length, 0.0f) {}
    float process(float input) {
        const float delayed = m_Line[m_Index];
        const float out = delayed - input;
        m_Line[m_Index] = input + delayed * 0.5f;
        m_Index = (m_Index + 1) % m_Line.size();
        return out;
    }

  private:
    std::vector<float> m_Line;
    std::size_t m_Index = 0;
};

// Reverberation for one channel: combs in parallel make the echoes, then the all-passes in series
// blur them. It keeps its state between calls, so samples must arrive in time order.
class Room {
  public:
    Room(float size, std::size_t spread) {
        // The delays, in frames, all differ so that their echoes rarely coincide. The spread
        // lengthens every one, which makes two rooms with different spreads sound unlike each
        // other and so gives width.
        for (std::size_t length : {1215u, 1293u, 1390u, 1476u, 1548u, 1623u})
            m_Combs.emplace_back(length + spread);
        for (std::size_t length : {605u, 480u})
            m_AllPasses.emplace_back(length + spread);
        // Size 0.8 gives 0.924 and size 1 gives 0.98. The feedback must stay below 1, or the
        // echoes would grow instead of dying away.
        m_Feedback = 0.7f + 0.28f * size;
    }
    float process(float input) {
        float sum = 0.0f;
        for (Comb& c : m_Combs)
            sum += c.process(input, m_Feedback, 0.35f);
        for (AllPass& a : m_AllPasses)
            sum = a.process(sum);
        return sum;
    }

  private:
    std::vector<Comb> m_Combs;
    std::vector<AllPass> m_AllPasses;
    float m_Feedback;
};

double rmsOf(const StereoBuffer& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < b.frames(); ++i)
        sum += b.left()[i] * b.left()[i] + b.right()[i] * b.right()[i];
    // The divisor is at least 1, so an empty buffer yields 0 rather than a division by zero.
    return std::sqrt(sum / std::max<std::size_t>(1, 2 * b.frames()));
}

}  // namespace

void bell(StereoBuffer& out, std::size_t start, double freq, double decay, float amp, float pan, double ratio,
          double index) {
    // After six decay times the exponential is down to about 0.0025, so the closing fall removes
    // almost nothing audible.
    const double length = decay * 6.0;
    const std::size_t n = framesOf(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        const double env = std::exp(-t / decay) * rise(t, 0.003) * fall(t, length, 0.05);
        // The modulation fades in about a third of the note's decay time, so the overtones go
        // first and a purer sine is left.
        const double modIndex = index * std::exp(-t / (decay * 0.35));
        const double modulator = std::sin(k_TwoPi * freq * ratio * t);
        const double s = std::sin(k_TwoPi * freq * t + modIndex * modulator);
        out.addPanned(start + i, static_cast<float>(s * env * amp), pan);
    }
}

// The main decay shrinks with the square root of the frequency: 0.9 s at 220 Hz, 0.45 s at 880 Hz,
// kept between 0.15 and 1.2 s.
void marimba(StereoBuffer& out, std::size_t start, double freq, float amp, float pan) {
    // Lower bars ring longer, as real ones do.
    const double body = std::clamp(0.9 * std::pow(220.0 / freq, 0.5), 0.15, 1.2);
    const std::array<double, 3> ratios{1.0, 3.93, 9.2};
    const std::array<double, 3> levels{1.0, 0.3, 0.08};
    const std::array<double, 3> decays{body, body * 0.18, body * 0.05};
    const double length = body * 5.0;
    const std::size_t n = framesOf(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        double s = 0.0;
        for (std::size_t p = 0; p < ratios.size(); ++p) {
            // Very high modes are left out, as they add little and could fold back as false tones
            // near half the sample rate. The third mode drops out for notes above about 1739 Hz.
            if (freq * ratios[p] > 16000.0) continue;
            s += levels[p] * std::exp(-t / decays[p]) * std::sin(k_TwoPi * freq * ratios[p] * t);
        }
        s *= rise(t, 0.0015) * fall(t, length, 0.05);
        // The three levels add up to 1.38, so the factor 0.75 keeps the peak close to `amp`.
        out.addPanned(start + i, static_cast<float>(s * amp * 0.75), pan);
    }
}

void pluck(StereoBuffer& out, std::size_t start, double freq, double length, float amp, float pan,
           unsigned seed, double brightness) {
    // One trip round the line is one period, rounded to whole frames, so high notes are tuned more
    // coarsely. At least two samples are needed for the averaging below.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(k_Rate / freq + 0.5));
    std::vector<float> line(period);
    Noise noise(seed);
    // Softened noise as the initial shape: a pick, not a scrape.
    float smooth = 0.0f;
    // The lower limit matters: at 0 the filter would never move and the string would be silent.
    const float a = static_cast<float>(std::clamp(brightness, 0.05, 1.0));
    for (float& v : line) {
        smooth += (noise.next() - smooth) * a;
        v = smooth;
    }
    // A constant offset would survive the averaging and fade only slowly, so it is removed before
    // the string starts.
    float mean = 0.0f;
    for (float v : line)
        mean += v;
    mean /= static_cast<float>(period);
    for (float& v : line)
        v -= mean;

    const double release = 0.08;
    const double total = length + release;
    const std::size_t n = framesOf(total);
    std::size_t index = 0;
    float previous = line[period - 1];
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        const float current = line[index];
        // Averaging neighbours wears away the high overtones on every trip, and 0.996 makes the
        // whole string lose energy. `previous` keeps the value from before the overwrite, so both
        // inputs come from the same trip.
        line[index] = 0.996f * 0.5f * (current + previous);
        previous = current;
        index = (index + 1) % period;
        const double env = rise(t, 0.002) * fall(t, total, release);
        out.addPanned(start + i, static_cast<float>(current * env * amp * 1.6), pan);
    }
}

void pad(StereoBuffer& out, std::size_t start, double freq, double length, float amp, double attack,
         double release) {
    const double total = length + release;
    const std::size_t n = framesOf(total);
    const std::array<double, 4> detune{-0.004, 0.0, 0.004, 1.0};  // the last is an octave above, faint
    const std::array<float, 4> pans{-0.6f, 0.0f, 0.6f, 0.2f};
    const std::array<double, 4> levels{0.35, 0.4, 0.35, 0.12};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        double env = rise(t, attack);
        // The release multiplies the attack envelope, so a note whose attack is longer than its
        // held time fades from the level it has reached, without a jump.
        if (t > length) env *= 0.5 + 0.5 * std::cos(k_Pi * std::min(1.0, (t - length) / release));
        // A slow swell keeps a held chord alive without any beating harshness.
        const double swell = 1.0 + 0.08 * std::sin(k_TwoPi * 0.3 * t);
        for (std::size_t v = 0; v < detune.size(); ++v) {
            const double f = v == 3 ? freq * 2.0 : freq * (1.0 + detune[v]);
            const double s = std::sin(k_TwoPi * f * t) * levels[v] * env * swell * amp;
            out.addPanned(start + i, static_cast<float>(s), pans[v]);
        }
    }
}

void kick(StereoBuffer& out, std::size_t start, float amp) {
    const double length = 0.35;
    const std::size_t n = framesOf(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        const double f = 48.0 + 70.0 * std::exp(-t / 0.025);
        // The pitch drops from 118 Hz towards 48 Hz. Adding up phase keeps the wave continuous,
        // which multiplying a changing frequency by the time would not.
        phase += k_TwoPi * f / k_Rate;
        const double env = std::exp(-t / 0.12) * rise(t, 0.001) * fall(t, length, 0.05);
        const float s = static_cast<float>(std::sin(phase) * env * amp);
        out.add(start + i, s, s);
    }
}

void shaker(StereoBuffer& out, std::size_t start, float amp, float pan, unsigned seed, double decay) {
    Noise noise(seed);
    // The default decay of 0.025 s gives a puff of 0.15 s.
    const double length = decay * 6.0;
    const std::size_t n = framesOf(length);
    float low = 0.0f;
    float band = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        const float x = noise.next();
        low += (x - low) * 0.35f;  // take away the lows: what is left is the hiss of the shaker
        const float high = x - low;
        band += (high - band) * 0.6f;  // and soften the very top
        const double env = std::exp(-t / decay) * rise(t, 0.002) * fall(t, length, 0.01);
        out.addPanned(start + i, static_cast<float>(band * env * amp), pan);
    }
}

void glide(StereoBuffer& out, std::size_t start, double from, double to, double length, float amp, float pan,
           double vibrato) {
    const std::size_t n = framesOf(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / k_Rate;
        const double x = t / length;
        // Moves by equal ratios, as the ear hears pitch: halfway from 380 to 900 Hz is about 585
        // Hz, not 640. Both ends must be above 0.
        double f = from * std::pow(to / from, x);
        f *= 1.0 + vibrato * std::sin(k_TwoPi * 7.0 * t);
        phase += k_TwoPi * f / k_Rate;
        const double env = rise(t, 0.01) * fall(t, length, length * 0.4);
        // A touch of the second harmonic makes it a voice rather than a test tone.
        const double s = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        out.addPanned(start + i, static_cast<float>(s * env * amp), pan);
    }
}

void addRoom(StereoBuffer& buffer, float wet, float size) {
    const std::size_t n = buffer.frames();
    Room left(size, 0);
    Room right(size, 23);
    // The wet signal is kept apart until its level is known, so that the dry level can still be
    // measured.
    std::vector<float> wetLeft(n), wetRight(n);
    const int passes = buffer.looping() ? 2 : 1;
    // The rooms are not reset between passes, so the second starts with the echoes of the loop's
    // end and overwrites the first.
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const float mono = 0.5f * (buffer.left()[i] + buffer.right()[i]);
            wetLeft[i] = left.process(mono);
            wetRight[i] = right.process(mono);
        }
    }
    double dry = 0.0, reverb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        dry += buffer.left()[i] * buffer.left()[i] + buffer.right()[i] * buffer.right()[i];
        reverb += wetLeft[i] * wetLeft[i] + wetRight[i] * wetRight[i];
    }
    // A silent or empty buffer has no reverberation to scale, and the ratio below would divide by
    // zero.
    if (reverb <= 0.0) return;
    // Makes `wet` a ratio of RMS levels: 0.3 puts the reverberation at 30 percent of the dry
    // sound, whatever the room's own gain.
    const float gain = wet * static_cast<float>(std::sqrt(dry / reverb));
    for (std::size_t i = 0; i < n; ++i) {
        buffer.left()[i] += wetLeft[i] * gain;
        buffer.right()[i] += wetRight[i] * gain;
    }
}

float normalisePeak(StereoBuffer& buffer, double peakDb) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        peak = std::max({peak, std::fabs(buffer.left()[i]), std::fabs(buffer.right()[i])});
    }
    // Silence cannot be scaled to a level, so it is left alone and the gain is reported as 1.
    if (peak <= 0.0f) return 1.0f;
    // For a target of -6 dB the level is about 0.501; a peak of 0.8 then gives a gain of about
    // 0.63. Both channels share it, which preserves the panning.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        buffer.left()[i] *= gain;
        buffer.right()[i] *= gain;
    }
    return gain;
}

float normaliseRms(StereoBuffer& buffer, double rmsDb) {
    const double rms = rmsOf(buffer);
    if (rms <= 0.0) return 1.0f;
    // A target of -20 dB means an RMS of 0.1, so a measured 0.05 is doubled. Peaks are not limited
    // here: one of 0.6 would become 1.2.
    const float gain = static_cast<float>(std::pow(10.0, rmsDb / 20.0) / rms);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        buffer.left()[i] *= gain;
        buffer.right()[i] *= gain;
    }
    return gain;
}

}  // namespace synth

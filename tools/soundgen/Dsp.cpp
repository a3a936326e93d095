/*
 * Synthesises sounds as buffers of float samples at the fixed rate kRate. The generators start
 * from silence of the wanted length and fill it, filters and a reverberating room then work
 * through it sample by sample, and addAt and mixed layer the parts. Random draws come from the Rng
 * the caller passes in, so the same state and order of calls give the same sound. Levels are best
 * set at the end, since filtering, mixing and the room all change them.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
// The length must not be negative: the cast would turn it into a huge size.
Signal silence(double seconds) {
    return Signal(static_cast<std::size_t>(samplesIn(seconds)), 0.0f);
}
double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kRate;
}

double Rng::uniform() {
    // Shifts and xors alone can never leave zero, so the state must start as something else.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53: from 0
    // up to but not including 1.
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 once spares process a division per sample. The filter's history is left
    // alone, so it can be retuned while a sound runs through it.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(double hz, double q) {
    // The cap stays below half the sample rate, where sin(w) would fall to 0 and the filter
    // degenerate. q must not be 0.
    const double w = 2 * kPi * std::min(hz, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The gain at the centre is 1 whatever the q, which sets only the width of the band.
void Biquad::setBandpass(double hz, double q) {
    const double w = 2 * kPi * std::min(hz, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::lowpass(double hz, double q) {
    Biquad f;
    f.setLowpass(hz, q);
    return f;
}

Biquad Biquad::highpass(double hz, double q) {
    Biquad f;
    const double w = 2 * kPi * std::min(hz, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    f.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::bandpass(double hz, double q) {
    Biquad f;
    f.setBandpass(hz, q);
    return f;
}

Biquad Biquad::peak(double hz, double q, double gainDb) {
    Biquad f;
    // Divided by 40, not 20, because `a` acts twice, in the numerator and inverted in the
    // denominator: 6 dB gives a = 1.41 and a gain of about 2 at the centre. 0 dB passes the sound
    // unchanged.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = 2 * kPi * std::min(hz, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    f.set(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
    return f;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or both would end up holding the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// The filter is a copy, so the caller's own keeps its history and can be used again for another
// signal.
void apply(Signal& s, Biquad filter) {
    for (float& x : s) {
        x = filter.process(x);
    }
}

Signal filtered(Signal s, Biquad filter) {
    apply(s, filter);
    return s;
}

Signal whiteNoise(double seconds, Rng& rng) {
    Signal s = silence(seconds);
    for (float& x : s) {
        x = static_cast<float>(rng.bipolar());
    }
    return s;
}

Signal crackle(double seconds, double perSecond, Rng& rng) {
    Signal s = silence(seconds);
    // Chance per sample, giving about perSecond clicks a second on average.
    const double chance = perSecond / kRate;
    for (float& x : s) {
        if (rng.uniform() < chance) {
            x = static_cast<float>(rng.bipolar() * (0.3 + 0.7 * rng.uniform()));
        }
    }
    return s;
}

Signal struck(const std::vector<Mode>& modes, double seconds, Rng& rng) {
    Signal s = silence(seconds);
    for (const Mode& m : modes) {
        // A phase drawn for each mode makes repeated strikes of the same modes differ.
        const double phase = rng.range(0, 2 * kPi);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = timeOf(i);
            s[i] += static_cast<float>(m.amplitude * std::exp(-t / m.decaySeconds) *
                                       std::sin(2 * kPi * m.hz * t + phase));
        }
    }
    // Whatever still rings at the end fades out rather than stopping with a click.
    fadeOut(s, seconds * 0.1);
    return s;
}

Signal thump(double startHz, double endHz, double decaySeconds, double seconds) {
    Signal s = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double hz = endHz + (startHz - endHz) * std::exp(-t / 0.03);
        // The phase is summed step by step because the pitch moves; sin(2 * pi * hz * t) with a
        // changing hz would sound the wrong pitch.
        phase += 2 * kPi * hz / kRate;
        s[i] = static_cast<float>(std::sin(phase) * hit(t, 0.002, decaySeconds));
    }
    fadeOut(s, seconds * 0.1);
    return s;
}

double hit(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    // Rises in a straight line to 1 at `attack`, then falls to about 37% after each further
    // `decay`. An attack of 0 skips the ramp and so its division.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

void addAt(Signal& into, const Signal& what, double atSeconds, double gain) {
    // A negative time is moved to 0, so the sound is shifted rather than cut. `into` grows when
    // needed and is never shortened.
    const auto start = static_cast<std::size_t>(std::max(0, samplesIn(atSeconds)));
    if (into.size() < start + what.size()) {
        into.resize(start + what.size(), 0.0f);
    }
    for (std::size_t i = 0; i < what.size(); ++i) {
        into[start + i] += static_cast<float>(what[i] * gain);
    }
}

Signal mixed(std::initializer_list<std::pair<const Signal*, double>> parts) {
    Signal out;
    for (const auto& [signal, gain] : parts) {
        addAt(out, *signal, 0.0, gain);
    }
    return out;
}

namespace {

// A reverberator: combs side by side build up decaying echoes, then all-passes in a row smear them
// into a dense tail. The lines differ in length so that their echoes do not fall together. The
// lines keep their contents between calls, so unrelated signals need a Room each.
class Room {
public:
    Room(double size, double damping) {
        static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr int kPasses[] = {556, 441, 341, 225};
        for (int n : kCombs) {
            combs_.push_back({Signal(static_cast<std::size_t>(n), 0.0f), 0, 0.0f});
        }
        for (int n : kPasses) {
            passes_.push_back({Signal(static_cast<std::size_t>(n), 0.0f), 0});
        }
        // Sizes from 0 to 1 give a feedback of 0.7 to 0.98. It must stay below 1 or the echoes
        // would never die away.
        feedback_ = 0.7 + 0.28 * size;
        damping_ = 0.05 + 0.6 * damping;
    }
    float process(float x) {
        double out = 0;
        for (Comb& c : combs_) {
            const float y = c.line[c.at];
            // A lowpass inside the loop: high tones lose more on every round than low ones.
            // Damping 0.5 gives 0.35, so 65% of the new sample joins 35% of the old value.
            c.low = static_cast<float>(y * (1 - damping_) + c.low * damping_);
            c.line[c.at] = static_cast<float>(x * 0.015 + c.low * feedback_);
            c.at = (c.at + 1) % c.line.size();
            out += y;
        }
        for (Pass& p : passes_) {
            const float delayed = p.line[p.at];
            // Stored before `out` changes on the next line, as the line needs this stage's input.
            p.line[p.at] = static_cast<float>(out + delayed * 0.5);
            out = delayed - out;
            p.at = (p.at + 1) % p.line.size();
        }
        return static_cast<float>(out);
    }

private:
    struct Comb {
        Signal line;
        std::size_t at;
        float low;
    };
    struct Pass {
        Signal line;
        std::size_t at;
    };
    std::vector<Comb> combs_;
    std::vector<Pass> passes_;
    double feedback_;
    double damping_;
};

} // namespace

// The result is as long as `dry`, so the tail after its end is lost unless `dry` ends in silence.
Signal withRoom(const Signal& dry, double size, double damping, double wet) {
    Room room(size, damping);
    Signal out = dry;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(dry[i] + wet * room.process(dry[i]));
    }
    return out;
}

Signal withRoomLooped(const Signal& dry, double size, double damping, double wet) {
    // One room serves all the passes, which carries the tail of the loop's end over into its
    // beginning.
    Room room(size, damping);
    // Three passes: the room fills up, settles, and the last pass is what a listener hears
    // once the loop has gone round a few times.
    Signal out = dry;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const float r = room.process(dry[i]);
            if (pass == 2) {
                out[i] = static_cast<float>(dry[i] + wet * r);
            }
        }
    }
    return out;
}

void fadeIn(Signal& s, double seconds) {
    // A fade longer than the signal covers all of it. With n at 0 the loop does not run, so
    // nothing is divided by 0.
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(samplesIn(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        s[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
    }
}

void fadeOut(Signal& s, double seconds) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(samplesIn(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        // Counted back from the end, so the last sample becomes exactly 0.
        s[s.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
    }
}

float peak(const Signal& s) {
    float p = 0.0f;
    for (float x : s) {
        p = std::max(p, std::fabs(x));
    }
    return p;
}

void normalize(Signal& s, double peakDb) {
    const float p = peak(s);
    // Silence has no peak to scale by and stays as it is.
    if (p <= 0.0f) {
        return;
    }
    const double gain = std::pow(10.0, peakDb / 20.0) / p;
    for (float& x : s) {
        x = static_cast<float>(x * gain);
    }
}

void softClip(Signal& s, double drive) {
    for (float& x : s) {
        // Dividing by tanh(drive) keeps an input of 1 at 1 while quieter samples are lifted: 0.5
        // at drive 2 becomes 0.76 / 0.96 = 0.79. The drive must not be 0.
        x = static_cast<float>(std::tanh(x * drive) / std::tanh(drive));
    }
}

double rmsDb(const Signal& s) {
    double power = 0;
    for (float x : s) {
        power += static_cast<double>(x) * x;
    }
    // -200 stands for silence, whose logarithm does not exist; levelRms tests for it.
    return s.empty() || power <= 0 ? -200.0
                                   : 10.0 * std::log10(power / static_cast<double>(s.size()));
}

double loudestDb(const Signal& s, double windowSeconds) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(samplesIn(windowSeconds)));
    if (n == 0) {
        return -200.0;
    }
    double power = 0;
    for (std::size_t i = 0; i < n; ++i) {
        power += static_cast<double>(s[i]) * s[i];
    }
    double loudest = power;
    for (std::size_t i = n; i < s.size(); ++i) {
        // The window slides by adding the sample that enters and taking off the one that leaves,
        // so its length does not add to the work.
        power += static_cast<double>(s[i]) * s[i] - static_cast<double>(s[i - n]) * s[i - n];
        loudest = std::max(loudest, power);
    }
    return loudest <= 0 ? -200.0 : 10.0 * std::log10(loudest / static_cast<double>(n));
}

void levelRms(Signal& s, double targetDb) {
    const double now = rmsDb(s);
    if (now <= -200.0) {
        return;
    }
    // Decibels over 20, since the gain multiplies amplitude, not power: from -26 to -20 dB is
    // about 2. Peaks are not limited here and may pass 1.
    const double gain = std::pow(10.0, (targetDb - now) / 20.0);
    for (float& x : s) {
        x = static_cast<float>(x * gain);
    }
}

} // namespace soundgen

#pragma once

#include <cstdint>
#include <vector>

// The small synthesis kit the game's sounds are made with: mono float signals at 44.1 kHz,
// noise, decaying resonances, filters, a room and levels.
namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

int samplesIn(double seconds);
Signal silence(double seconds);
double timeOf(std::size_t sample);

// Deterministic randomness, so every build makes the same files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double uniform(); // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    double bipolar() { return range(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

// A two-pole filter section (the usual cookbook forms).
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q);
    static Biquad peak(double hz, double q, double gainDb);
    float process(float x);
    void setLowpass(double hz, double q);
    void setBandpass(double hz, double q);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void apply(Signal& s, Biquad filter);
Signal filtered(Signal s, Biquad filter);

Signal whiteNoise(double seconds, Rng& rng);
// Sparse random clicks, `perSecond` on average: the stuff of crackle, crunch and paper.
Signal crackle(double seconds, double perSecond, Rng& rng);

// One ringing mode of a struck object.
struct Mode {
    double hz;
    double amplitude;
    double decaySeconds; // time to fall to 1/e
};
Signal struck(const std::vector<Mode>& modes, double seconds, Rng& rng);
// A low body thump whose pitch falls from `startHz` to `endHz`.
Signal thump(double startHz, double endHz, double decaySeconds, double seconds);

// Multiplies by a curve of time.
template <class F> void shape(Signal& s, F curve) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * curve(timeOf(i)));
    }
}
// Attack then exponential decay.
double hit(double t, double attack, double decay);

void addAt(Signal& into, const Signal& what, double atSeconds, double gain = 1.0);
Signal mixed(std::initializer_list<std::pair<const Signal*, double>> parts);

// A room: a bank of damped echoes. `size` 0..1 sets the tail, `damping` 0..1 darkens it.
Signal withRoom(const Signal& dry, double size, double damping, double wet);
// For loops: the room processed as if the loop had been playing forever, so it joins.
Signal withRoomLooped(const Signal& dry, double size, double damping, double wet);

void fadeIn(Signal& s, double seconds);
void fadeOut(Signal& s, double seconds);
void normalize(Signal& s, double peakDb);
void softClip(Signal& s, double drive);
float peak(const Signal& s);
// Levels in dB of full scale: of the whole signal, and of its loudest stretch `window` long
// (what the ear makes of a short sound).
double rmsDb(const Signal& s);
double loudestDb(const Signal& s, double windowSeconds);
// Scales the whole signal so that its RMS is `rmsDb`.
void levelRms(Signal& s, double rmsDb);

} // namespace soundgen

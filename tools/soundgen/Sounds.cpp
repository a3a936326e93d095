#include "tools/soundgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace soundgen {

namespace {

// The loops are levelled by their RMS, in dB of full scale. The menu music and the loading
// screen's air play at full volume; a level's ambience is made louder than it is heard, with
// the headroom of a loud clip, and its source in the level plays it at a quarter (-12 dB),
// some 7 dB under the music.
constexpr double kMusicRmsDb = -26.0;
constexpr double kLoadingRmsDb = -25.0;
constexpr double kLevelAmbienceRmsDb = -21.0;

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Signal band(Signal s, double lowHz, double highHz) {
    apply(s, Biquad::highpass(lowHz));
    apply(s, Biquad::lowpass(highHz));
    return s;
}

// Noise through a band-pass whose centre follows `centre(t)`.
Signal sweptNoise(double seconds, double q, const std::function<double(double)>& centre, Rng& rng) {
    Signal s = whiteNoise(seconds, rng);
    Biquad f = Biquad::bandpass(centre(0), q);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % 32 == 0) {
            f.setBandpass(centre(timeOf(i)), q);
        }
        s[i] = f.process(s[i]);
    }
    return s;
}

// A sawtooth from its harmonics (no aliasing), following `hz(t)`.
Signal saw(double seconds, const std::function<double(double)>& hz, int maxHarmonics) {
    Signal s = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double f = hz(timeOf(i));
        phase += 2 * kPi * f / kRate;
        const int harmonics = std::max(1, std::min(maxHarmonics, static_cast<int>(18000.0 / f)));
        double v = 0;
        for (int k = 1; k <= harmonics; ++k) {
            v += std::sin(k * phase) / k;
        }
        s[i] = static_cast<float>(v * 0.55);
    }
    return s;
}

Signal sine(double seconds, double hz, double phase = 0) {
    Signal s = silence(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(std::sin(2 * kPi * hz * timeOf(i) + phase));
    }
    return s;
}

// Adds with the end wrapping round to the start: for loops whose notes ring over the seam.
void addWrapped(Signal& loop, const Signal& what, double atSeconds, double gain) {
    const auto start = static_cast<std::size_t>(samplesIn(atSeconds));
    for (std::size_t i = 0; i < what.size(); ++i) {
        loop[(start + i) % loop.size()] += static_cast<float>(what[i] * gain);
    }
}

// Filters a loop as if it had been repeating: the filter runs over it twice.
Signal loopFiltered(const Signal& loop, Biquad f) {
    Signal out = loop;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const float y = f.process(loop[i]);
            if (pass == 1) {
                out[i] = y;
            }
        }
    }
    return out;
}

Signal finished(Signal s, double peakDb, double tailFade = 0.03) {
    fadeOut(s, tailFade);
    normalize(s, peakDb);
    return s;
}

// The player's own sounds share one source that plays at a tenth of the volume, so they are
// made dense: rounded off harder and harder until their loudest 50 ms come up to
// `loudestDb` with the peaks just under full scale. Heard at a tenth, they stand out of the
// building's ambience as a step or a door should.
Signal hot(Signal s, double loudestTarget, double tailFade) {
    fadeOut(s, tailFade);
    Signal out = s;
    for (double drive = 1.0; drive <= 16.0; drive += 0.25) {
        out = s;
        normalize(out, 0.0);
        softClip(out, drive);
        normalize(out, -0.3);
        if (loudestDb(out, 0.05) >= loudestTarget) {
            break;
        }
    }
    return out;
}

// ---- steps ------------------------------------------------------------------------------

// A hard shoe on a school's floor: the heel's tap and knock, the sole's slap a moment
// later, the corridor answering.
Signal footstep(int variant) {
    Rng rng(100 + variant);
    const double v = 1.0 + 0.07 * (variant - 2.5);
    Signal s = silence(0.5);

    Signal heel = filtered(whiteNoise(0.06, rng), Biquad::bandpass(2700 * v, 1.1));
    shape(heel, [](double t) { return hit(t, 0.0008, 0.010); });
    Signal knock = thump(190 * v, 100 * v, 0.03, 0.15);
    Signal ring = struck({{760 * v, 0.35, 0.018}, {1420 * v, 0.25, 0.012}, {2330 * v, 0.18, 0.008}},
                         0.1, rng);
    Signal sole = filtered(whiteNoise(0.1, rng), Biquad::bandpass(1500 * v, 0.9));
    shape(sole, [](double t) { return hit(t, 0.002, 0.016); });
    Signal grit = band(crackle(0.06, 900, rng), 2500, 9000);
    shape(grit, [](double t) { return hit(t, 0.004, 0.02); });

    const double slap = rng.range(0.05, 0.075);
    addAt(s, heel, 0.004, 1.0);
    addAt(s, knock, 0.004, 0.8);
    addAt(s, ring, 0.004, 0.4);
    addAt(s, sole, 0.004 + slap, 0.6);
    addAt(s, grit, 0.004 + slap, 0.35);
    return hot(withRoom(s, 0.55, 0.4, 0.4), -5.5, 0.08);
}

Signal footstep1() {
    return footstep(1);
}
Signal footstep2() {
    return footstep(2);
}
Signal footstep3() {
    return footstep(3);
}
Signal footstep4() {
    return footstep(4);
}

// Pushing off: the soles scuff and clothes move.
Signal jump() {
    Rng rng(7);
    Signal s = silence(0.45);
    Signal scuff = filtered(whiteNoise(0.15, rng), Biquad::bandpass(1300, 0.8));
    shape(scuff, [](double t) { return hit(t, 0.015, 0.035); });
    Signal cloth = band(whiteNoise(0.35, rng), 1800, 6000);
    shape(cloth, [](double t) {
        return std::sin(kPi * std::min(1.0, t / 0.3)) * (0.6 + 0.4 * std::sin(t * 60));
    });
    addAt(s, scuff, 0.0, 1.0);
    addAt(s, thump(140, 90, 0.03, 0.12), 0.0, 0.6);
    addAt(s, cloth, 0.02, 0.25);
    return hot(withRoom(s, 0.5, 0.4, 0.3), -7.0, 0.1);
}

// Both feet come down hard, one a moment after the other.
Signal land() {
    Rng rng(8);
    Signal s = silence(0.6);
    for (int foot = 0; foot < 2; ++foot) {
        const double at = 0.004 + foot * 0.028;
        Signal heel = filtered(whiteNoise(0.05, rng), Biquad::bandpass(2300, 1.0));
        shape(heel, [](double t) { return hit(t, 0.001, 0.012); });
        addAt(s, heel, at, 0.9);
        addAt(s, thump(150, 55, 0.07, 0.3), at, 1.0);
        addAt(s, struck({{650, 0.3, 0.02}, {1250, 0.2, 0.015}}, 0.1, rng), at, 0.4);
    }
    return hot(withRoom(s, 0.6, 0.4, 0.4), -5.0, 0.1);
}

// ---- doors and the lock -----------------------------------------------------------------

Signal metalClick(Rng& rng, double scale, double seconds = 0.12) {
    Signal s = struck(
        {{2300 * scale, 0.55, 0.025}, {3850 * scale, 0.35, 0.018}, {5600 * scale, 0.22, 0.01}},
        seconds, rng);
    Signal tick = band(whiteNoise(0.01, rng), 2000, 12000);
    shape(tick, [](double t) { return hit(t, 0.0003, 0.002); });
    addAt(s, tick, 0.0, 0.8);
    return s;
}

// A hinge that wants oil: the door sticks and slips many times a second, and the wood
// and the hinge ring with every slip.
Signal creak(double seconds, Rng& rng) {
    Signal pulses = silence(seconds);
    double next = 0;
    while (next < seconds) {
        const double progress = next / seconds;
        const double rate = 110 + 130 * std::sin(kPi * progress) + 40 * std::sin(progress * 23);
        const std::size_t i = static_cast<std::size_t>(samplesIn(next));
        if (i < pulses.size()) {
            pulses[i] = static_cast<float>(0.6 + 0.4 * rng.uniform());
        }
        next += (1.0 / rate) * rng.range(0.9, 1.1);
    }
    Signal out = silence(seconds);
    addAt(out, filtered(pulses, Biquad::bandpass(620, 7)), 0, 1.0);
    addAt(out, filtered(pulses, Biquad::bandpass(1180, 9)), 0, 0.8);
    addAt(out, filtered(pulses, Biquad::bandpass(2150, 11)), 0, 0.5);
    addAt(out, filtered(pulses, Biquad::bandpass(3400, 12)), 0, 0.25);
    shape(out, [seconds](double t) {
        const double x = t / seconds;
        return std::pow(std::sin(kPi * x), 0.6) * (0.75 + 0.25 * std::sin(x * 31));
    });
    return out;
}

Signal doorOpen() {
    Rng rng(20);
    Signal s = silence(1.8);
    addAt(s, metalClick(rng, 1.0), 0.02, 0.35);  // the handle goes down
    addAt(s, metalClick(rng, 0.62), 0.13, 0.45); // the latch lets go
    addAt(s, thump(160, 110, 0.05, 0.2), 0.15, 0.3);
    addAt(s, creak(1.1, rng), 0.25, 2.2);
    Signal air = filtered(whiteNoise(1.0, rng), Biquad::lowpass(500));
    shape(air, [](double t) { return std::sin(kPi * t); });
    addAt(s, air, 0.3, 0.12);
    return hot(withRoom(s, 0.65, 0.4, 0.4), -7.0, 0.1);
}

Signal doorClose() {
    Rng rng(21);
    Signal s = silence(1.4);
    Signal air = filtered(whiteNoise(0.35, rng), Biquad::lowpass(700));
    shape(air, [](double t) { return std::pow(t / 0.35, 2.0); });
    addAt(s, air, 0.0, 0.2);
    addAt(s, creak(0.3, rng), 0.02, 0.2);
    const double slam = 0.35;
    addAt(s, thump(150, 58, 0.12, 0.5), slam, 1.0);
    addAt(
        s,
        struck({{175, 0.6, 0.16}, {305, 0.45, 0.1}, {520, 0.3, 0.06}, {880, 0.2, 0.03}}, 0.5, rng),
        slam, 0.7);
    Signal crack = filtered(whiteNoise(0.1, rng), Biquad::lowpass(2200));
    shape(crack, [](double t) { return hit(t, 0.0008, 0.025); });
    addAt(s, crack, slam, 0.9);
    addAt(s, metalClick(rng, 0.8), slam + 0.012, 0.6);
    for (int i = 0; i < 3; ++i) {
        addAt(s, metalClick(rng, 1.3, 0.05), slam + 0.05 + 0.03 * i,
              0.12 / (i + 1)); // the latch settles
    }
    return finished(withRoom(s, 0.7, 0.35, 0.45), -1.5, 0.1);
}

// The key scrapes in and turns, the lock clicks open, the shackle clacks free and the
// padlock drops to the floor, bouncing once.
Signal unlock() {
    Rng rng(30);
    Signal s = silence(1.5);
    Signal scrape = band(crackle(0.14, 2500, rng), 2500, 8000);
    Signal grind = band(whiteNoise(0.14, rng), 3000, 7000);
    addAt(scrape, grind, 0, 0.15);
    shape(scrape, [](double t) { return std::sin(kPi * t / 0.14); });
    addAt(s, scrape, 0.0, 0.35);
    addAt(s, metalClick(rng, 0.92), 0.17, 0.85);
    addAt(s, struck({{1250, 0.6, 0.04}, {2650, 0.4, 0.03}, {4100, 0.2, 0.015}}, 0.2, rng), 0.29,
          0.8);
    addAt(s, thump(320, 200, 0.02, 0.08), 0.29, 0.3);

    auto clank = [&](double at, double gain) {
        Signal c = struck({{470, 0.5, 0.22},
                           {1160, 0.42, 0.16},
                           {2040, 0.35, 0.1},
                           {3310, 0.25, 0.07},
                           {4720, 0.15, 0.045}},
                          0.6, rng);
        Signal impact = filtered(whiteNoise(0.05, rng), Biquad::highpass(800));
        shape(impact, [](double t) { return hit(t, 0.0005, 0.006); });
        addAt(c, impact, 0, 0.8);
        addAt(c, thump(220, 90, 0.04, 0.15), 0, 0.6);
        addAt(s, c, at, gain);
    };
    clank(0.66, 1.0);
    clank(0.83, 0.35);
    addAt(s, metalClick(rng, 0.7, 0.06), 0.92, 0.15);
    addAt(s, metalClick(rng, 0.75, 0.05), 0.96, 0.08);
    return hot(withRoom(s, 0.55, 0.4, 0.35), -7.0, 0.1);
}

// ---- items ------------------------------------------------------------------------------

Signal pickUp() {
    Rng rng(40);
    Signal s = silence(0.4);
    Signal rustle = filtered(whiteNoise(0.2, rng), Biquad::bandpass(2600, 0.7));
    shape(rustle,
          [](double t) { return std::sin(kPi * t / 0.2) * (0.7 + 0.3 * std::sin(t * 140)); });
    addAt(s, rustle, 0.0, 0.4);
    addAt(s, thump(280, 180, 0.02, 0.1), 0.06, 0.7);
    addAt(s, struck({{930, 0.35, 0.03}, {1710, 0.2, 0.02}}, 0.12, rng), 0.06, 0.5);
    return finished(withRoom(s, 0.35, 0.4, 0.2), -5.0, 0.08);
}

// Air torn by a thrown object: a band of noise that rises and falls as it passes.
Signal throwWhoosh() {
    Rng rng(50);
    const double length = 0.6;
    auto bell = [](double t) { return std::exp(-std::pow((t - 0.2) / 0.1, 2.0)); };
    Signal s = sweptNoise(
        length, 1.4, [&](double t) { return 350 + 1900 * bell(t); }, rng);
    Signal body = filtered(whiteNoise(length, rng), Biquad::lowpass(450));
    addAt(s, body, 0, 0.5);
    shape(s, [&](double t) { return std::pow(bell(t), 0.7) + 0.0 * t; });
    return hot(withRoom(s, 0.45, 0.4, 0.25), -7.0, 0.1);
}

// Three bites into something crisp: a snap, then crackling that dies as it is chewed.
Signal eat() {
    Rng rng(60);
    Signal s = silence(1.05);
    const double bites[] = {0.0, 0.34, 0.63};
    for (int i = 0; i < 3; ++i) {
        const double g = 1.0 - 0.22 * i;
        Signal crunch = band(crackle(0.2, 2600, rng), 900, 7000);
        shape(crunch,
              [](double t) { return hit(t, 0.004, 0.045) * (0.6 + 0.4 * std::sin(t * 220)); });
        Signal chew = filtered(whiteNoise(0.15, rng), Biquad::bandpass(650, 1.1));
        shape(chew, [](double t) { return hit(t, 0.01, 0.035); });
        Signal snap = band(whiteNoise(0.02, rng), 1500, 9000);
        shape(snap, [](double t) { return hit(t, 0.0004, 0.003); });
        addAt(s, snap, bites[i], 0.7 * g); // the teeth break through
        addAt(s, crunch, bites[i] + 0.004, 1.0 * g);
        addAt(s, chew, bites[i] + 0.01, 0.6 * g);
    }
    return hot(withRoom(s, 0.25, 0.5, 0.12), -8.0, 0.08);
}

// A sheet of paper taken up: crinkles in handfuls and the swish of the sheet.
Signal pageTaken() {
    Rng rng(70);
    const double length = 0.8;
    Signal paper = band(crackle(length, 1600, rng), 1500, 11000);
    double bumps[6][2];
    for (auto& b : bumps) {
        b[0] = rng.range(0.04, 0.6);
        b[1] = rng.range(0.015, 0.04);
    }
    shape(paper, [&](double t) {
        double a = 0.04;
        for (auto& b : bumps) {
            a += std::exp(-std::pow((t - b[0]) / b[1], 2.0));
        }
        return a;
    });
    Signal swish = filtered(whiteNoise(length, rng), Biquad::bandpass(4200, 0.8));
    shape(swish, [](double t) { return std::exp(-std::pow((t - 0.42) / 0.12, 2.0)); });
    Signal s = silence(length);
    addAt(s, paper, 0, 1.0);
    addAt(s, swish, 0, 0.2);
    return finished(withRoom(s, 0.3, 0.4, 0.15), -4.0, 0.08);
}

// A window pane: the hit, the crack through it, and shards ringing as they fall and land.
Signal glassBreak() {
    Rng rng(80);
    Signal s = silence(2.0);
    Signal burst = filtered(whiteNoise(0.2, rng), Biquad::highpass(1200));
    shape(burst, [](double t) { return hit(t, 0.0004, 0.035); });
    addAt(s, burst, 0.0, 1.0);
    addAt(s, thump(320, 140, 0.03, 0.15), 0.0, 0.5);
    addAt(s, struck({{2900, 0.5, 0.05}, {4650, 0.4, 0.04}, {7100, 0.3, 0.03}}, 0.3, rng), 0.0, 0.6);
    for (int k = 0; k < 110; ++k) {
        // Most shards fly at once; a few fall further and land late.
        const double at =
            k < 70 ? -std::log(1.0 - rng.uniform() * 0.95) * 0.08 : rng.range(0.25, 1.2);
        const double hz = rng.range(2400, 9000);
        const double decay = rng.range(0.015, 0.09);
        Signal shard = struck({{hz, 1.0, decay}, {hz * rng.range(1.5, 1.8), 0.5, decay * 0.6}},
                              decay * 6, rng);
        addAt(s, shard, at, rng.range(0.05, 0.22) * std::exp(-at / 0.6));
    }
    Signal sprinkle = band(crackle(1.3, 700, rng), 3000, 12000);
    shape(sprinkle, [](double t) { return hit(t, 0.002, 0.3); });
    addAt(s, sprinkle, 0.02, 0.5);
    return finished(withRoom(s, 0.55, 0.3, 0.35), -1.0, 0.15);
}

// ---- the enemy --------------------------------------------------------------------------

// Caught: a boom, a dissonant brass-and-strings stab and a violin's scream over it.
Signal caught() {
    Rng rng(90);
    const double length = 2.8;
    Signal s = silence(length);
    addAt(s, thump(95, 30, 0.7, 2.0), 0.0, 1.0);
    Signal hitNoise = filtered(whiteNoise(0.6, rng), Biquad::lowpass(3500));
    shape(hitNoise, [](double t) { return hit(t, 0.002, 0.09); });
    addAt(s, hitNoise, 0.0, 0.7);

    const int cluster[] = {45, 46, 51, 52, 58, 63}; // A, B flat, D sharp, E, B flat, D sharp
    for (int note : cluster) {
        for (double detune : {-0.006, 0.007}) {
            const double f0 = midiHz(note) * (1 + detune);
            Signal voice = saw(
                length, [f0](double t) { return f0 * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)); },
                40);
            Biquad opening = Biquad::lowpass(900, 0.9);
            for (std::size_t i = 0; i < voice.size(); ++i) {
                if (i % 64 == 0) {
                    opening.setLowpass(600 + 3400 * std::exp(-timeOf(i) / 0.5), 0.9);
                }
                voice[i] = opening.process(voice[i]);
            }
            shape(voice, [](double t) { return hit(t, 0.015, 0.9); });
            addAt(s, voice, 0.0, 0.16);
        }
    }
    for (double start : {1480.0, 1568.0}) {
        Signal scream = saw(
            length,
            [start](double t) {
                return start * (1 + 0.35 * std::min(1.0, t / 0.6)) *
                       (1 + 0.03 * std::sin(2 * kPi * 7 * t));
            },
            12);
        apply(scream, Biquad::bandpass(2600, 1.2));
        apply(scream, Biquad::lowpass(6500));
        shape(scream, [](double t) { return hit(t, 0.04, 0.8); });
        addAt(s, scream, 0.03, 0.5);
    }
    softClip(s, 1.6);
    return hot(withRoom(s, 0.85, 0.35, 0.5), -3.0, 0.4);
}

// Its walk, loopable: a heavy, uneven gait. The heel comes down hard and knocks on the
// floor, the other foot drags a moment before it lands, and the old floor creaks under it.
// The knock and the scrape sit where a phone's speaker and the ear are keenest, well apart
// from the player's own brisk taps, so it is heard through walls and told from them.
Signal enemyWalk() {
    Rng rng(100);
    const double length = 1.4;
    Signal s = silence(length);
    for (int step = 0; step < 2; ++step) {
        const double at = 0.05 + step * 0.7;
        const double v = step == 0 ? 1.0 : 0.93;
        if (step == 1) {
            // The dragged foot scrapes along before it comes down.
            Signal scrape = band(whiteNoise(0.32, rng), 900, 3800);
            apply(scrape, Biquad::peak(1700, 1.2, 6.0));
            shape(scrape,
                  [](double t) { return std::pow(std::sin(kPi * std::min(1.0, t / 0.32)), 1.5); });
            addAt(s, scrape, at - 0.3, 0.22);
        }
        addAt(s, thump(110 * v, 48 * v, 0.14, 0.6), at, 1.0);
        Signal knock =
            struck({{230 * v, 0.6, 0.06}, {410 * v, 0.45, 0.04}, {760 * v, 0.3, 0.025}}, 0.4, rng);
        addAt(s, knock, at, 0.9);
        Signal heel = band(whiteNoise(0.08, rng), 400, 2600);
        shape(heel, [](double t) { return hit(t, 0.001, 0.018); });
        addAt(s, heel, at, 0.8);
        addAt(s, creak(0.22, rng), at + 0.06, 0.25 * v);
    }
    s.resize(static_cast<std::size_t>(samplesIn(length)));
    Signal out = withRoomLooped(s, 0.7, 0.45, 0.4);
    softClip(out, 1.8);
    normalize(out, -1.0);
    return out;
}

// The chase: a racing heartbeat under a dark, beating drone and a thin string shiver.
// Every frequency makes whole cycles in the loop's four seconds, so it repeats seamlessly.
Signal enemyChase() {
    Rng rng(110);
    const double length = 4.0;
    Signal s = silence(length);
    for (int beat = 0; beat < 8; ++beat) {
        const double at = beat * 0.5;
        addAt(s, thump(78, 46, 0.08, 0.3), at, 1.0);
        addAt(s, thump(66, 42, 0.07, 0.3), at + 0.15, 0.75);
    }
    // A little grit so the beat still reads on a phone's small speaker.
    softClip(s, 2.5);
    Signal heart = loopFiltered(s, Biquad::lowpass(420));
    Signal drone = silence(length);
    for (double hz : {55.0, 55.25, 82.5, 58.25, 110.25}) {
        Signal v = saw(
            length, [hz](double) { return hz; }, 30);
        addAt(drone, v, 0, hz > 100 ? 0.25 : 0.5);
    }
    Biquad dark = Biquad::lowpass(400, 1.2);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < drone.size(); ++i) {
            if (i % 64 == 0) {
                dark.setLowpass(300 + 350 * (0.5 + 0.5 * std::sin(2 * kPi * timeOf(i) / length)),
                                1.2);
            }
            const float y = dark.process(drone[i]);
            if (pass == 1) {
                drone[i] = y;
            }
        }
    }
    shape(drone,
          [](double t) { return 0.7 + 0.3 * std::sin(2 * kPi * 2.0 * t); }); // beats with the heart
    Signal shiver = silence(length);
    addAt(shiver, sine(length, 880.0), 0, 0.5);
    addAt(shiver, sine(length, 933.0), 0, 0.5);
    shape(shiver, [](double t) { return 0.5 + 0.5 * std::sin(2 * kPi * 8.0 * t); });
    Signal mix = silence(length);
    addAt(mix, heart, 0, 1.0);
    addAt(mix, drone, 0, 0.22);
    addAt(mix, shiver, 0, 0.05);
    mix.resize(static_cast<std::size_t>(samplesIn(length)));
    Signal out = withRoomLooped(mix, 0.7, 0.5, 0.3);
    (void)rng;
    normalize(out, -2.0);
    return out;
}

// ---- menus ------------------------------------------------------------------------------

// An old music box's tine: bright partials that die fast over a rounder one.
Signal musicBoxNote(double hz, Rng& rng) {
    const double wobble = 1 + rng.range(-0.003, 0.003);
    const double f = hz * wobble;
    Signal s = struck({{f, 0.6, 1.1},
                       {f * 2.0, 0.22, 0.5},
                       {f * 3.01, 0.12, 0.25},
                       {f * 4.23, 0.08, 0.12},
                       {f * 6.8, 0.04, 0.05}},
                      2.6, rng);
    fadeIn(s, 0.003);
    return s;
}

Signal bell(double hz, Rng& rng) {
    Signal s = struck({{hz, 0.5, 3.0},
                       {hz * 2.0, 0.3, 2.2},
                       {hz * 2.76, 0.25, 1.6},
                       {hz * 5.4, 0.12, 0.8},
                       {hz * 8.93, 0.06, 0.4}},
                      5.0, rng);
    fadeIn(s, 0.004);
    return s;
}

// A slow, eerie lullaby in A minor over a soft pad, one chord every eight beats. The last
// chord and the room ring on into the first bar, so the loop never seams.
Signal menuMusic() {
    Rng rng(120);
    const double beat = 0.8;
    const double length = 32 * beat;
    Signal music = silence(length);
    const std::vector<std::vector<int>> chords = {
        {57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        for (int note : chords[c]) {
            for (double detune : {-0.003, 0.0035}) {
                const double f = midiHz(note - 12) * (1 + detune);
                Signal pad = saw(
                    8 * beat + 2.0, [f](double) { return f; }, 8);
                apply(pad, Biquad::lowpass(700, 0.7));
                shape(pad, [beat](double t) {
                    const double hold = 8 * beat;
                    const double in = std::min(1.0, t / 1.6);
                    const double out = t < hold ? 1.0 : std::max(0.0, 1.0 - (t - hold) / 2.0);
                    return in * out * (0.8 + 0.2 * std::sin(2 * kPi * t / 3.2));
                });
                addWrapped(music, pad, c * 8 * beat, 0.018);
            }
        }
    }
    struct Note {
        int midi;
        double beatAt;
    };
    const Note melody[] = {{76, 0},  {69, 1},  {72, 2},  {71, 3},  {69, 4},  {64, 5},
                           {77, 8},  {72, 9},  {69, 10}, {68, 11}, {69, 12}, {74, 16},
                           {77, 17}, {81, 18}, {80, 19}, {76, 20}, {74, 21}, {72, 24},
                           {71, 25}, {68, 26}, {71, 27}, {64, 28}};
    for (const Note& n : melody) {
        addWrapped(music, musicBoxNote(midiHz(n.midi), rng), n.beatAt * beat + rng.range(0.0, 0.03),
                   0.32);
    }
    addWrapped(music, bell(midiHz(45), rng), 0.0, 0.6);
    addWrapped(music, bell(midiHz(44), rng), 16 * beat, 0.45); // a semitone low: not quite right
    Signal out = withRoomLooped(music, 0.88, 0.45, 0.55);
    // As loud as a level's ambience, give or take: entering a level is no drop into silence.
    levelRms(out, kMusicRmsDb);
    return out;
}

// The loading screen: a cold draught through an empty building, a low hum, a far creak and
// a few drips. Noise and hum repeat exactly every twelve seconds.
Signal loadingAmbience() {
    Rng rng(130);
    const double length = 12.0;
    Signal air = whiteNoise(length, rng);
    Biquad wind = Biquad::bandpass(400, 0.9);
    Signal draught = air;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < air.size(); ++i) {
            if (i % 64 == 0) {
                const double t = timeOf(i);
                wind.setBandpass(320 + 260 * (0.5 + 0.5 * std::sin(2 * kPi * t / 12.0)) +
                                     90 * std::sin(2 * kPi * t / 4.0),
                                 1.1);
            }
            const float y = wind.process(air[i]);
            if (pass == 1) {
                draught[i] = y;
            }
        }
    }
    shape(draught, [](double t) {
        return 0.55 + 0.3 * std::sin(2 * kPi * t / 6.0) + 0.15 * std::sin(2 * kPi * t / 2.0 + 1.0);
    });
    Signal s = silence(length);
    addAt(s, draught, 0, 0.6);
    addAt(s, sine(length, 41.25), 0, 0.12);
    addAt(s, sine(length, 61.75), 0, 0.06);
    Signal far = creak(0.9, rng);
    apply(far, Biquad::lowpass(1500));
    addWrapped(s, far, 3.1, 0.3);
    for (double at : {7.4, 9.95}) {
        Signal drip = silence(0.08);
        double phase = 0;
        for (std::size_t i = 0; i < drip.size(); ++i) {
            const double t = timeOf(i);
            phase += 2 * kPi * (1100 + 1400 * std::min(1.0, t / 0.02)) / kRate;
            drip[i] = static_cast<float>(std::sin(phase) * hit(t, 0.001, 0.015));
        }
        addWrapped(s, drip, at, 0.7);
    }
    s.resize(static_cast<std::size_t>(samplesIn(length)));
    Signal out = withRoomLooped(s, 0.85, 0.5, 0.5);
    levelRms(out, kLoadingRmsDb);
    return out;
}

// A school at night, heard from its corridors: the ventilation's low rush, the mains hum and
// buzz of the tube lamps, wind pressing on the windows, and now and then the building
// settling: a radiator ticking as it cools, a far door, a drip. Everything repeats exactly
// every twenty-four seconds, so the loop never seams and never falls silent.
Signal levelAmbience() {
    Rng rng(150);
    const double length = 24.0;
    auto slow = [length](double t, double cycles, double phase) {
        return std::sin(2 * kPi * cycles * t / length + phase);
    };
    Signal rush = loopFiltered(whiteNoise(length, rng), Biquad::lowpass(260, 0.8));
    rush = loopFiltered(rush, Biquad::highpass(35));
    shape(rush, [&](double t) { return 0.8 + 0.2 * slow(t, 3, 0.4); });

    Signal wind = whiteNoise(length, rng);
    Biquad gust = Biquad::bandpass(500, 1.4);
    Signal gusts = wind;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < wind.size(); ++i) {
            if (i % 64 == 0) {
                const double t = timeOf(i);
                gust.setBandpass(420 + 220 * (0.5 + 0.5 * slow(t, 2, 1.0)) + 80 * slow(t, 7, 0.3),
                                 1.4);
            }
            const float y = gust.process(wind[i]);
            if (pass == 1) {
                gusts[i] = y;
            }
        }
    }
    shape(gusts, [&](double t) {
        const double swell = 0.5 + 0.5 * slow(t, 2, 1.0);
        return 0.25 + 0.75 * swell * swell * (0.8 + 0.2 * slow(t, 11, 2.0));
    });

    // 50 Hz mains and the tubes' rattle on its even harmonics: whole cycles in the loop.
    Signal hum = silence(length);
    const double harmonics[][2] = {{50, 0.5},   {100, 1.0},  {150, 0.25},
                                   {200, 0.35}, {300, 0.12}, {400, 0.08}};
    for (const auto& h : harmonics) {
        addAt(hum, sine(length, h[0]), 0, h[1]);
    }
    Signal buzz = saw(
        length, [](double) { return 100.0; }, 40);
    apply(buzz, Biquad::bandpass(1200, 0.8));
    shape(buzz, [&](double t) { return 0.6 + 0.4 * slow(t, 5, 0.0); });

    Signal s = silence(length);
    addAt(s, rush, 0, 1.0);
    addAt(s, gusts, 0, 0.55);
    addAt(s, hum, 0, 0.025);
    addAt(s, buzz, 0, 0.01);
    // A radiator cooling: runs of ticks.
    for (double start : {2.7, 13.9, 19.2}) {
        double at = start;
        for (int i = 0; i < 5 + static_cast<int>(rng.range(0, 4)); ++i) {
            Signal tick =
                struck({{rng.range(1900, 2600), 0.6, 0.01}, {rng.range(4100, 5200), 0.3, 0.006}},
                       0.06, rng);
            addWrapped(s, tick, at, rng.range(0.015, 0.03));
            at += rng.range(0.18, 0.6);
        }
    }
    // A door somewhere far off, muffled by the walls between.
    Signal far = thump(120, 55, 0.12, 0.6);
    addAt(far,
          filtered(struck({{175, 0.6, 0.16}, {305, 0.45, 0.1}}, 0.6, rng), Biquad::lowpass(600)), 0,
          0.6);
    addWrapped(s, far, 8.6, 0.06);
    Signal drip = silence(0.08);
    double phase = 0;
    for (std::size_t i = 0; i < drip.size(); ++i) {
        const double t = timeOf(i);
        phase += 2 * kPi * (1200 + 1300 * std::min(1.0, t / 0.02)) / kRate;
        drip[i] = static_cast<float>(std::sin(phase) * hit(t, 0.001, 0.015));
    }
    for (double at : {5.3, 16.45}) {
        addWrapped(s, drip, at, 0.03);
    }
    s.resize(static_cast<std::size_t>(samplesIn(length)));
    Signal out = withRoomLooped(s, 0.8, 0.5, 0.35);
    levelRms(out, kLevelAmbienceRmsDb);
    return out;
}

// The interface's click: a short, dry tick.
Signal buttonClick() {
    Rng rng(140);
    Signal s = silence(0.09);
    Signal tick = filtered(whiteNoise(0.01, rng), Biquad::highpass(2500));
    shape(tick, [](double t) { return hit(t, 0.0002, 0.0015); });
    Signal tone = sine(0.09, 1750);
    shape(tone, [](double t) { return hit(t, 0.0008, 0.01); });
    Signal overtone = sine(0.09, 3600);
    shape(overtone, [](double t) { return hit(t, 0.0005, 0.005); });
    addAt(s, tick, 0, 0.8);
    addAt(s, tone, 0, 0.6);
    addAt(s, overtone, 0, 0.25);
    return finished(s, -6.0, 0.02);
}

} // namespace

const std::vector<Sound>& gameSounds() {
    static const std::vector<Sound> sounds = {
        {"footstep1", footstep1, false},
        {"footstep2", footstep2, false},
        {"footstep3", footstep3, false},
        {"footstep4", footstep4, false},
        {"jump", jump, false},
        {"land", land, false},
        {"door_open", doorOpen, false},
        {"door_close", doorClose, false},
        {"unlock", unlock, false},
        {"pick_up", pickUp, false},
        {"throw", throwWhoosh, false},
        {"eat", eat, false},
        {"page_taken", pageTaken, false},
        {"glass_break", glassBreak, false},
        {"caught", caught, false},
        {"enemy_walk", enemyWalk, true},
        {"enemy_chase", enemyChase, true},
        {"menu_music", menuMusic, true},
        {"loading_ambience", loadingAmbience, true},
        {"level_ambience", levelAmbience, true},
        {"button_click", buttonClick, false},
    };
    return sounds;
}

} // namespace soundgen

/*
 * Builds each instrument as a mono wave by passing a formula to one shared sampling loop, which
 * hands it the elapsed time and the share of the wave passed. Plucked and struck sounds sum
 * decaying sine partials, while the others shape tones or filtered noise with a sine envelope.
 */
#include "tools/sounds/voices.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

using std::numbers::pi;

/// Samples a function of the time in seconds and of the share of the wave that has passed.
Wave sampled(double seconds, auto&& value) {
    Wave wave(samples(seconds));
    // Runs strictly in time order, which rub needs because its filter carries state from sample to
    // sample.
    for (std::size_t at = 0; at < wave.size(); ++at) {
        const double time = static_cast<double>(at) / sample_rate;
        wave[at] = value(time, time / seconds);
    }
    return wave;
}

double sine(double cycles) {
    return std::sin(2 * pi * cycles);
}

double swell(double way) {
    return std::pow(std::sin(pi * way), 2);
}

struct Partial {
    double ratio;
    double gain;
    double decay; ///< How many times it falls by a factor of e over the whole wave.
};

Wave struck(double hertz, double seconds, double attack, std::initializer_list<Partial> partials) {
    return sampled(seconds, [&](double time, double way) {
        double sum = 0;
        for (const auto& [ratio, gain, decay] : partials)
            sum += gain * std::exp(-decay * way) * sine(hertz * ratio * time);
        // The exponentials never reach zero, so the last factor brings the end to silence, as the
        // attack ramp does the start.
        return sum * std::min(time / attack, 1.0) * (1 - way * way);
    });
}

} // namespace

double pitch(std::string_view note) {
    // A letter's index in the string is its semitone above C, so "G#5" gives 7 + 1 = 8 and 440 *
    // 2^(1 - 1/12), about 831.
    const auto step = static_cast<int>(std::string_view("C D EF G A B").find(note.front())) + (note[1] == '#');
    return 440 * std::exp2(note.back() - '4' + (step - 9) / 12.0);
}

Wave wood(double hertz, double seconds) {
    return struck(hertz, seconds, 0.0015, {{1, 1, 5}, {2.31, 0.35, 10}, {3.87, 0.15, 18}});
}

Wave chime(double hertz, double seconds) {
    return struck(hertz, seconds, 0.004, {{1, 1, 4}, {2, 0.16, 7}, {4.02, 0.07, 16}, {6.27, 0.02, 40}});
}

Wave harp(double hertz, double seconds) {
    return struck(hertz, seconds, 0.009, {{1, 1, 4}, {2, 0.4, 6}, {3, 0.14, 9}, {4, 0.05, 13}});
}

Wave pad(double hertz, double seconds) {
    return sampled(seconds, [hertz](double time, double way) {
        // The slightly sharp second sine beats slowly against the first, about 1.3 times a second
        // at 440 hertz.
        return swell(way) * (sine(hertz * time) + 0.4 * sine(hertz * 1.003 * time) + 0.2 * sine(hertz * 2 * time));
    });
}

Wave glide(double from_hertz, double to_hertz, double seconds) {
    return sampled(seconds, [=](double time, double way) {
        // Phase is the integral of the pitch, hence the half: with the full way, a slide from 400
        // to 800 would end at 1200.
        const double cycles = time * std::lerp(from_hertz, to_hertz, way / 2);
        return swell(std::sqrt(way)) * (sine(cycles) + 0.2 * sine(2 * cycles));
    });
}

Wave rub(double from_hertz, double to_hertz, double seconds) {
    std::minstd_rand random; // Unseeded, so that every build makes the same sound.
    double band = 0;
    double low = 0;
    double smooth = 0;
    return sampled(seconds, [&](double, double way) {
        const double noise = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * pi * std::lerp(from_hertz, to_hertz, way) / sample_rate;
        // A resonant band-pass filter, where the 0.4 below damps the ringing around the sliding
        // pitch.
        low += tuning * band;
        band += tuning * (noise - low - 0.4 * band);
        smooth = std::lerp(smooth, band, 0.2);
        return std::sin(pi * way) * smooth;
    });
}

} // namespace sounds

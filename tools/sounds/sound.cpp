/*
 * Holds stereo sound as two waves of samples and mixes, measures and saves them. Voices are mixed
 * in with add, and reverberate and fold then work on the sum. Each of these treats both channels
 * alike, so their lengths stay equal, which seconds, loudness and save rely on. Measurements are
 * in decibels relative to a sample value of 1, and save expects samples within that range.
 */
#include "tools/sounds/sound.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sounds {
namespace {

/// Schroeder's reverberator: echoes in parallel, each duller on every return, then smeared by all-pass filters.
Wave echo_of(const Wave& dry, double seconds, std::size_t spread) {
    Wave wet(dry.size());
    for (const std::size_t base : {1087, 1223, 1361, 1499, 1627, 1783}) {
        Wave line(base + spread);
        // Chosen so that the echo falls to a thousandth, or 60 dB, after the given time. A line of
        // 0.03 s and a time of 1.2 s make 40 returns, so each keeps about 0.84.
        const double feedback = std::pow(0.001, static_cast<double>(line.size()) / sample_rate / seconds);
        double dulled = 0;
        for (std::size_t at = 0; at < dry.size(); ++at) {
            // The slot holds what was written one line length ago. It has to be read before it is
            // overwritten below.
            double& held = line[at % line.size()];
            wet[at] += held / 6;
            // A low-pass filter inside the feedback loop, so treble is lost again on each return.
            dulled = std::lerp(dulled, held, 0.6);
            held = dry[at] + feedback * dulled;
        }
    }
    // These run in series: each filter rewrites wet in place and the next one takes the result.
    for (const std::size_t base : {557, 347, 211}) {
        Wave line(base + spread);
        for (std::size_t at = 0; at < wet.size(); ++at) {
            double& held = line[at % line.size()];
            const double entering = wet[at] + held / 2;
            wet[at] = held - entering / 2;
            held = entering;
        }
    }
    return wet;
}

} // namespace

std::size_t samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

Sound& Sound::add(double at_seconds, const Wave& wave, double gain, double pan) {
    const std::size_t start = samples(at_seconds);
    // Pan -1 is all left and 1 all right. In the middle both shares are about 0.707; their squares
    // always add up to 1, so panning leaves the power unchanged.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::array shares{std::cos(angle), std::sin(angle)};
    for (std::size_t side = 0; side < channels_.size(); ++side) {
        Wave& channel = channels_[side];
        channel.resize(std::max(channel.size(), start + wave.size()));
        for (std::size_t at = 0; at < wave.size(); ++at) channel[start + at] += wave[at] * gain * shares[side];
    }
    return *this;
}

Sound& Sound::reverberate(double seconds, double wetness) {
    std::size_t spread = 0; // The two ears hear slightly different rooms.
    for (Wave& channel : channels_) {
        // The echo is only as long as its input, so silence is appended first to give the tail
        // room.
        channel.resize(channel.size() + samples(seconds));
        const Wave wet = echo_of(channel, seconds, spread += 26);
        for (std::size_t at = 0; at < wet.size(); ++at) channel[at] += wetness * wet[at];
    }
    return *this;
}

Sound& Sound::fold(double seconds) {
    const std::size_t length = samples(seconds);
    for (Wave& channel : channels_) {
        // The remainder lets a tail longer than the loop wrap round more than once.
        for (std::size_t at = length; at < channel.size(); ++at) channel[at % length] += channel[at];
        channel.resize(length);
    }
    return *this;
}

Sound& Sound::set_loudness(double level) {
    // 20 dB is a factor of 10 in the samples. The sound must not be silent, as its loudness would
    // then be minus infinity.
    const double gain = std::pow(10, (level - loudness()) / 20);
    for (Wave& channel : channels_)
        for (double& sample : channel) sample *= gain;
    return *this;
}

double Sound::seconds() const {
    return static_cast<double>(channels_[0].size()) / sample_rate;
}

// A highest sample of 0.5 gives about -6 dB, and silence gives minus infinity.
double Sound::peak() const {
    double peak = 0;
    for (const Wave& channel : channels_)
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

// Measures the loudest tenth of a second, with the bass taken out and the power averaged over both
// channels.
double Sound::loudness() const {
    constexpr double bass_hertz = 200;
    Wave power(channels_[0].size());
    for (const Wave& channel : channels_) {
        double bass = 0;
        for (std::size_t at = 0; at < channel.size(); ++at) {
            // Tracks the slow part of the wave, which the next line subtracts to leave what lies
            // above the bass.
            bass = std::lerp(bass, channel[at], 2 * std::numbers::pi * bass_hertz / sample_rate);
            power[at] += std::pow(channel[at] - bass, 2) / 2;
        }
    }
    const std::size_t window = samples(0.1);
    double sum = 0;
    double most = 0;
    for (std::size_t at = 0; at < power.size(); ++at) {
        // A running sum: the newest sample enters and the one that leaves the window is dropped. A
        // sound shorter than the window is still divided by its full length, so it counts as
        // softer.
        sum += power[at] - (at < window ? 0 : power[at - window]);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

// Compares the jump from the last sample to the first with the largest step in the final 10 ms.
// Above 1, the jump stands out from its surroundings. The sound must be longer than those 10 ms.
double Sound::seam() const {
    double worst = 0;
    for (const Wave& channel : channels_) {
        // One step of a 16-bit sample is the least, so a silent ending does not divide by zero.
        double nearby = 1.0 / 32767;
        for (std::size_t at = channel.size() - samples(0.01); at < channel.size(); ++at)
            nearby = std::max(nearby, std::abs(channel[at] - channel[at - 1]));
        worst = std::max(worst, std::abs(channel.front() - channel.back()) / nearby);
    }
    return worst;
}

void Sound::save(const std::filesystem::path& file) const {
    std::string bytes;
    // Writes the lowest byte first, as the format demands, whatever the machine's own order: 16 in
    // four bytes becomes 16, 0, 0, 0.
    const auto put = [&bytes](long value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte));
    };
    constexpr long frame_size = 4;
    const long size = std::ssize(channels_[0]) * frame_size;
    bytes += "RIFF";
    // The header has 44 bytes, and this size leaves out the first 8.
    put(36 + size, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The size of the format's description.
    put(1, 2);  // Plain samples.
    put(2, 2);  // Channels.
    put(sample_rate, 4);
    put(sample_rate * frame_size, 4);
    put(frame_size, 2);
    put(16, 2); // Bits in a sample.
    bytes += "data";
    put(size, 4);
    // The channels alternate sample by sample. Only the low 16 bits are kept, so a value beyond 1
    // would wrap round to the opposite sign.
    for (std::size_t at = 0; at < channels_[0].size(); ++at)
        for (const Wave& channel : channels_) put(std::lround(channel[at] * 32767), 2);
    // Flushing before the test brings out write errors that would otherwise wait in the buffer.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace sounds

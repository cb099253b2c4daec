#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace sounds {

inline constexpr int sample_rate = 44100;

/// One channel, with full scale at 1.
using Wave = std::vector<double>;

std::size_t samples(double seconds);

/// A stereo sound in the making. Levels are in decibels below full scale.
class Sound {
public:
    /// Mixes a wave in, growing to hold it. `pan` runs from -1, the left, to 1.
    Sound& add(double at_seconds, const Wave& wave, double gain = 1, double pan = 0);
    /// Puts it in a room whose echo takes that long to die away.
    Sound& reverberate(double seconds, double wetness);
    /// Cuts it to a loop. What rings on past the end is laid over the beginning, which leaves no seam.
    Sound& fold(double seconds);
    Sound& set_loudness(double level);

    double seconds() const;
    double peak() const;
    /// The level of its loudest tenth of a second, with the bass discounted as the ear discounts it.
    double loudness() const;
    /// The step from its last sample to its first, as a share of the largest step nearby. Up to 1 cannot be heard.
    double seam() const;
    /// As a 16-bit WAV file.
    void save(const std::filesystem::path& file) const;

private:
    std::array<Wave, 2> channels_;
};

} // namespace sounds

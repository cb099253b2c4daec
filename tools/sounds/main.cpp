// Makes the game's sounds in a folder and prints their measurements. It fails if one is too near to clipping, or has a
// click at its ends.

#include "tools/sounds/score.hpp"

#include <cstdio>

namespace {

constexpr double effect_loudness = -23;
constexpr double music_loudness = -27;
constexpr double highest_peak = -6; // Leaves room for two effects and the music at once.

void finish(sounds::Sound& sound, double loudness, const std::filesystem::path& folder, const std::string& name) {
    sound.set_loudness(loudness);
    std::printf("%-9s %5.2f s  peak %5.1f dB  loudness %5.1f dB  seam %.2f\n", name.c_str(), sound.seconds(),
                sound.peak(), sound.loudness(), sound.seam());
    if (sound.peak() > highest_peak) throw std::runtime_error(name + " peaks too high");
    if (sound.seam() > 1) throw std::runtime_error(name + " clicks at its ends");
    sound.save(folder / (name + ".wav"));
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: make_sounds FOLDER");
    std::filesystem::create_directories(argv[1]);
    for (auto& [name, effect] : sounds::effects()) finish(effect, effect_loudness, argv[1], name);
    sounds::Sound loop = sounds::music();
    finish(loop, music_loudness, argv[1], "bgsnd");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "make_sounds: %s\n", error.what());
    return 1;
}

/*
 * Builds each sound effect by placing voices at times in seconds on a Sound and, for most, adding
 * an echo to the sum. The gains matter only relative to each other within one effect, because the
 * caller that saves them brings each to a common loudness. The echo comes last, since voices added
 * after it would stay dry.
 */
#include "tools/sounds/score.hpp"
#include "tools/sounds/voices.hpp"

namespace sounds {
namespace {

/// Chimes one after another, from left to right. All tuned effects keep to the music's key.
Sound run_of(std::initializer_list<const char*> notes, double gap, double ring) {
    Sound sound;
    for (double index = 0; const char* note : notes) {
        // Four notes are panned to -0.4, -0.15, 0.1 and 0.35.
        sound.add(index * gap, chime(pitch(note), ring), 1, index / static_cast<double>(notes.size()) - 0.4);
        ++index;
    }
    return sound;
}

Sound sliding_door() {
    Sound sound;
    sound.add(0, wood(520, 0.07), 0.35);
    sound.add(0.04, rub(230, 430, 0.7), 1.3, -0.2).add(0.1, rub(800, 1250, 0.6), 0.2, 0.2);
    sound.add(0.68, wood(170, 0.2), 0.6);
    return sound.reverberate(0.4, 0.25);
}

Sound fanfare() {
    Sound sound = run_of({"G4", "C5", "E5", "G5"}, 0.13, 0.9);
    // The step is added before each note, so the chimes enter at 0.62, 0.64, 0.66 and 0.68, just
    // after the harp chord at 0.6.
    for (double at = 0.6; const char* note : {"E5", "G5", "C6", "E6"})
        sound.add(at += 0.02, chime(pitch(note), 2), 0.7);
    for (const char* note : {"C3", "G3", "E4"}) sound.add(0.6, harp(pitch(note), 2.2), 0.6);
    return sound.reverberate(1.2, 0.4);
}

} // namespace

// The keys also serve as file names, so renaming one renames the file that is written.
std::map<std::string, Sound> effects() {
    return {
        {"button", Sound().add(0, harp(pitch("A4"), 0.25)).add(0.07, harp(pitch("E5"), 0.35)).reverberate(0.3, 0.2)},
        {"button2", Sound().add(0, wood(880, 0.09)).add(0, wood(440, 0.11), 0.5)},
        {"button3", Sound().add(0, glide(520, 330, 0.1)).add(0, wood(660, 0.04), 0.3)},
        {"taken", run_of({"E5", "A5", "E6"}, 0.07, 0.6).reverberate(0.6, 0.35)},
        {"drag", Sound().add(0, rub(600, 1500, 0.15), 1.5).add(0.01, glide(300, 520, 0.13), 0.5)},
        {"drop", Sound().add(0, wood(262, 0.16)).add(0.07, chime(pitch("C6"), 0.45), 0.4).reverberate(0.4, 0.25)},
        {"dropfail", Sound().add(0, glide(247, 233, 0.13)).add(0.13, glide(196, 165, 0.22))},
        {"slider", sliding_door()},
        {"win", fanfare()},
    };
}

} // namespace sounds

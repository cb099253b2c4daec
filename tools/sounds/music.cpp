/*
 * Composes the background loop from a table of bars, each with a chord and a melody. For every
 * bar, accompany lays down harp and pads and play_melody adds chimes, all into one Sound at the
 * bar's start time. The end is then folded onto the beginning, so that ringing notes and echo
 * carry over when the loop repeats.
 */
#include "tools/sounds/score.hpp"
#include "tools/sounds/voices.hpp"

#include <sstream>

namespace sounds {
namespace {

// About 0.714 seconds, which makes a bar about 2.143 seconds.
constexpr double beat = 60.0 / 84;
constexpr double bar_length = 3 * beat;

/// From the bass upwards.
using Chord = std::array<const char*, 4>;
constexpr Chord a_minor{"A2", "E3", "A3", "C4"};
constexpr Chord c_major{"C3", "G3", "C4", "E4"};
constexpr Chord d_minor{"D3", "A3", "D4", "F4"};
constexpr Chord e_major{"E2", "E3", "G#3", "B3"};
constexpr Chord e_minor{"E2", "E3", "G3", "B3"};
constexpr Chord f_major{"F2", "F3", "A3", "C4"};
constexpr Chord g_major{"G2", "D3", "G3", "B3"};

// The lengths in a melody should add up to 3, as in "C6 1.5 B5 .5 A5 1", because the next bar
// starts on time whatever they come to.
struct Bar {
    Chord chord;
    const char* melody; ///< Notes, each followed by its length in beats.
};

// clang-format off
constexpr Bar bars[] = {
    // A question,
    {a_minor, "E5 2 A5 1"},      {f_major, "C6 1.5 B5 .5 A5 1"}, {c_major, "G5 2 E5 1"},          {g_major, "D5 3"},
    {a_minor, "C5 1 E5 1 A5 1"}, {f_major, "A5 1.5 G5 .5 F5 1"}, {d_minor, "F5 1 E5 1 D5 1"},     {e_major, "E5 3"},
    // its answer,
    {a_minor, "E5 2 A5 1"},      {f_major, "C6 1.5 B5 .5 A5 1"}, {c_major, "G5 2 E5 1"},          {g_major, "B5 2 G5 1"},
    {f_major, "A5 2 F5 1"},      {d_minor, "D5 1 F5 1 A5 1"},    {e_major, "G#5 1.5 A5 .5 B5 1"}, {a_minor, "A5 3"},
    // and a walk that leads back to the start.
    {f_major, "C5 1 F5 1 A5 1"}, {g_major, "B5 2 D6 1"},         {e_minor, "B5 1.5 A5 .5 G5 1"},  {a_minor, "E5 3"},
    {d_minor, "F5 1 A5 1 F5 1"}, {a_minor, "E5 2 C5 1"},         {f_major, "A4 1 C5 1 D5 1"},     {e_major, "B4 3"},
};
// clang-format on

void accompany(Sound& sound, double start, const Chord& chord) {
    sound.add(start, harp(pitch(chord[0]), 3.2), 0.6, -0.1);
    // Half a beat is added before each note, so the harp plays at 0.5, 1, 1.5 and 2 beats, after
    // the bass on the first.
    for (double at = start; const int voice : {1, 2, 3, 2})
        sound.add(at += beat / 2, harp(pitch(chord[voice]), 2), 0.3, -0.6 + 0.15 * voice);
    // The pads last a quarter longer than the bar, so they overlap those of the next chord.
    sound.add(start, pad(2 * pitch(chord[1]), 1.25 * bar_length), 0.04, -0.6);
    sound.add(start, pad(pitch(chord[3]), 1.25 * bar_length), 0.06, 0.6);
}

void play_melody(Sound& sound, double start, const char* melody) {
    std::istringstream notes(melody);
    std::string note;
    // Reads pairs until the text runs out. The first note of the bar is a little louder, and
    // longer notes ring longer: 2.2 for one beat, 3.4 for three.
    for (double at = start, beats = 0; notes >> note >> beats; at += beats * beat)
        sound.add(at, chime(pitch(note), 1.6 + 0.6 * beats), at == start ? 0.5 : 0.4, 0.25);
}

} // namespace

Sound music() {
    Sound sound;
    double start = 0;
    for (const Bar& bar : bars) {
        accompany(sound, start, bar.chord);
        play_melody(sound, start, bar.melody);
        start += bar_length;
    }
    // By now start is the length of all 24 bars, about 51.4 seconds. The echo must come before the
    // fold, or its tail would be left hanging past the loop's end.
    return sound.reverberate(2.5, 0.4).fold(start);
}

} // namespace sounds

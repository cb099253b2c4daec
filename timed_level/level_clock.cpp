/*
 * Counts the unpaused seconds of a play and turns them into text and a score.
 */
#include "timed_level/level_clock.hpp"

#include <fmt/format.h>

namespace timed_level {

std::string clock_text(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

int escape_score(int seconds) {
    // Zero is caught to avoid dividing by it. The division drops fractions: 7 seconds give 85714.
    return seconds == 0 ? 0 : 600000 / seconds;
}

void LevelClock::start(Clip& time_txt, const Var& var) {
    timeCount_ = 0;
    time_txt.set_text(clock_text(timeCount_));
    time_txt.every(std::chrono::seconds{1}, [this, &time_txt, &var] {
        if (!var.Pause) time_txt.set_text(clock_text(++timeCount_));
    });
}

} // namespace timed_level

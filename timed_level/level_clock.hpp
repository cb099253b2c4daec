#pragma once

#include "timed_level/game.hpp"

namespace timed_level {

/// Minutes and seconds, each of at least two digits: "01:05".
std::string clock_text(int seconds);
/// Ten minutes earn 1000, and the score falls as the seconds grow.
int escape_score(int seconds);

/// Counts the seconds of a play that are not paused, and shows them.
class LevelClock {
public:
    /// Starts from 0. The timer belongs to the text, so it ends when the play's controls leave the stage.
    void start(Clip& time_txt, const Var& var);
    int timeCount() const { return timeCount_; }

private:
    int timeCount_ = 0;
};

} // namespace timed_level

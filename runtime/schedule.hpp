#pragma once

#include "runtime/motion.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace runtime {

class Clip;

using Ms = std::chrono::milliseconds;
using Action = std::function<void()>;

enum class Timer : std::uint64_t { none };

/// Where a clip is to go. What is not given stays as it is.
struct Tween {
    std::optional<Point> position;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Ms duration{};
    Ease ease = Ease::out;
    Action done;
};

/// The timers and tweens under way. Each has a clip for its owner and ends with it. They fall due in order of time,
/// and those of one millisecond in the order in which they were started.
class Schedule {
public:
    /// A `period` above zero makes it repeat.
    Timer start_timer(Clip& owner, Ms due, Ms period, Action action);
    void cancel(Timer timer);
    void start_tween(Clip& clip, Ms now, Tween tween);
    void stop_tween(const Clip& clip);
    void forget(const Clip& owner);

    std::optional<Ms> next_due() const;
    void fire_next();
    void move_tweens(Ms now);

    bool tweening() const { return !moves_.empty(); }
    /// Whether anything but repeating timers is under way.
    bool busy() const;

private:
    struct Entry {
        Timer id;
        Clip* owner;
        Ms due;
        Ms period;
        Action action;
    };
    struct Move {
        Clip* clip;
        Ms start;
        Tween from;
        Tween to;
        Timer end;
    };

    std::vector<Entry> timers_;
    std::vector<Move> moves_;
    std::uint64_t started_ = 0;
};

} // namespace runtime

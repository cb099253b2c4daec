#pragma once

#include "runtime/stage.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace runtime {

using namespace std::chrono_literals;

/// A stage for drawings built by hand, with a behaviour for each symbol and a log of what ran.
class StageFixture : public testing::Test {
protected:
    using Log = std::vector<std::string>;
    using Behaviours = std::map<std::string, std::function<void(Clip&)>>;

    // A sound lasts until it is stopped, so channels shows what the stage has left running.
    // Numbers start at 1 and are not reused.
    struct EndlessSounds : Speaker {
        Channel play(std::string_view, Repeat) override { return *channels.insert(Channel{++played}).first; }
        bool playing(Channel channel) const override { return channels.contains(channel); }
        void stop(Channel channel) override { channels.erase(channel); }
        void stop_all() override { channels.clear(); }

        std::set<Channel> channels;
        std::uint64_t played = 0;
    };

    // Adds to the stage's root beside what was loaded before. The stage owns the clip, so the
    // reference is good only until it is removed.
    Clip& load(Drawing drawing, Behaviours behaviours = {}) {
        struct BySymbol : Script {
            explicit BySymbol(Behaviours all) : table(std::move(all)) {}
            // A symbol without a behaviour in the table throws std::out_of_range.
            void attach(Clip& clip) override { table.at(clip.symbol())(clip); }
            Behaviours table;
        };
        return stage.root().load(std::make_shared<Drawing>(std::move(drawing)),
                                 std::make_unique<BySymbol>(std::move(behaviours)));
    }

    Action note(std::string line) {
        return [this, line] { log.push_back(line); };
    }
    /// What was noted since the last call.
    Log noted() { return std::exchange(log, {}); }
    void wait(Ms time) { stage.advance_to(stage.now() + time); }
    void tap(Point point) {
        stage.pointer_down(point);
        stage.pointer_up(point);
    }

    Log log;
    EndlessSounds speaker;
    // Declared last, so it is destroyed before the speaker it refers to and the log its actions
    // write to.
    Stage stage{speaker};
};

} // namespace runtime

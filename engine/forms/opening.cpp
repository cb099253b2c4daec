/*
 * Puts the scripts of one stage on a clip: wait or skip ahead on the first frame, lock and unlock
 * input in between, and give the reward on the last.
 */
#include "engine/forms/opening.hpp"

#include "engine/room.hpp"

namespace engine {
namespace {

void give_returned(const Reward& reward, Room& room) {
    if (reward.returned && !room.has(h(*reward.returned))) room.return_inv_fun(*reward.returned);
}

void give(const Reward& reward, Clip& clip, Room& room) {
    give_returned(reward, room);
    for (const int object : reward.objects) room.add_obj_fun(clip.child("obj_mc", object));
    if (reward.flag) room.set(*reward.flag);
    // Comes last, since the steps before it still need this clip's children.
    if (!reward.view.empty()) room.gameMc().goto_and_stop(reward.view);
}

} // namespace

void Opening::attach(Clip& clip, Room& room, std::vector<Flag> done, runtime::Action wait) const {
    const int first = clip.frame_of(from);
    const int last = clip.frame_of(to);
    clip.on_frame(first, [&clip, &room, last, done = std::move(done), wait = std::move(wait)] {
        clip.stop();
        // has_all is true for an empty list, so without the first test a stage with no flags would
        // skip its animation.
        if (!done.empty() && room.has_all(done))
            clip.goto_and_stop(last);
        else if (wait)
            wait();
    });
    // Locking needs two separate frames in between. From 1 to 4, input goes off on 2 and comes
    // back on 3; from 1 to 3, both would fall on 2.
    if (input == Input::locked && last - first > 2) {
        clip.on_frame(first + 1, [&clip, &room] { room.stag_disable_fun(clip); });
        clip.on_frame(last - 1, [&room, reward = reward] {
            room.stag_enable_fun();
            give_returned(reward, room);
        });
    }
    clip.on_frame(last, [&clip, &room, reward = reward] {
        clip.stop();
        give(reward, clip, room);
    });
}

} // namespace engine

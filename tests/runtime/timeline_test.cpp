/*
 * Follows clips through their frames: when children appear and vanish, when scripts run, and what
 * survives a jump, a move or a removal. Scripts are run in awkward places, such as removing the
 * clip they belong to or sending the parent elsewhere while a frame is being filled. The log then
 * shows that nothing ran twice, too late or after its clip was gone.
 */
#include "tests/runtime/stage_fixture.hpp"

namespace runtime {
namespace {

using Timeline = StageFixture;

// Keeps the order of the children; an unnamed one gives an empty string.
std::vector<std::string> names_in(const Clip& clip) {
    std::vector<std::string> names;
    for (const auto& child : clip.children()) names.push_back(child->name());
    return names;
}

TEST_F(Timeline, ChildrenLastThroughTheirRangeAndAreMadeAfreshAfterIt) {
    Clip& room = load({.frames = 4,
                       .labels = {{"dark", 3}},
                       .children = {{.name = "rug", .on = {{2, 2}}},
                                    {.name = "lamp", .on = {{1, 2}, {4, 4}}},
                                    {.children = {{.name = "moth", .on = {{3, 4}}}}}}});
    // The lamp's first range covers frames 1 and 2, so it stays the same clip and keeps this
    // alpha. After the gap at frame 3 it is made anew with alpha 1.
    room["lamp"].set_alpha(0.5);
    room.goto_and_stop(2);
    // The rug appears later than the lamp but stands before it, as in the drawing.
    EXPECT_EQ(names_in(room), (Log{"rug", "lamp", ""}));
    EXPECT_EQ(room["lamp"].alpha(), 0.5);
    EXPECT_FALSE(room.find("moth"));

    room.goto_and_stop("dark");
    EXPECT_FALSE(room.find("lamp"));
    // The moth sits inside the unnamed child, and find looks through it.
    EXPECT_TRUE(room.find("moth"));

    room.next_frame();
    // Already at the last frame, so this stays at 4 and does not wrap. The label set at 3 still
    // holds there.
    room.next_frame();
    EXPECT_EQ(room.frame(), 4);
    EXPECT_EQ(room.label(), "dark");
    EXPECT_EQ(room["lamp"].alpha(), 1);
    EXPECT_THROW(room.goto_and_stop("light"), std::logic_error);
}

TEST_F(Timeline, PlaysThirtyFramesASecondWithMotionBetweenThem) {
    const Motion slide{{{Property::x, {{1, 0}, {31, 300}}}}};
    Clip& clip = load({.frames = 40, .children = {{.name = "ball", .motion = slide}}});
    EXPECT_FALSE(stage.moving());
    clip.play();
    // Integer milliseconds: 1000 / 60 is 16, times 31 is 496 ms, or 14.88 frames. At 10 units a
    // frame the ball is at 148.8, where whole frames alone would give 140.
    wait(1000ms / 60 * 31);
    EXPECT_TRUE(stage.moving());
    EXPECT_NEAR(clip["ball"].to_stage().e, 149, 0.5);
    stage.advance_to(1000ms);
    EXPECT_EQ(clip.frame(), 31);
    wait(400ms);
    // Twelve more frames from 31 make 43, which wraps in a drawing of 40 to frame 3.
    EXPECT_EQ(clip.frame(), 3);
}

TEST_F(Timeline, ChildrenAreReadyBeforeTheirParentsScriptsRun) {
    const auto announce = [this](Clip& clip) {
        log.push_back("attach " + clip.name());
        clip.on_frame(1, note("frame " + clip.name()));
    };
    load({.name = "box", .symbol = "S", .children = {{.name = "a", .symbol = "S"}, {.name = "b", .symbol = "S"}}},
         {{"S", announce}});
    // The box is attached first, but its frame script waits until both children have been attached
    // and have run theirs.
    EXPECT_EQ(noted(), (Log{"attach box", "attach a", "frame a", "attach b", "frame b", "frame box"}));
}

TEST_F(Timeline, AFramesScriptsRunUntilOneLeavesTheFrame) {
    Clip& clip = load({.frames = 3});
    clip.on_frame(2, note("first"));
    // Leaving the frame drops the scripts still to come on it, so "too late" is not noted.
    clip.on_frame(2, [&] { clip.goto_and_stop(3); });
    clip.on_frame(2, note("too late"));
    clip.on_frame(3, note("third frame"));
    clip.goto_and_stop(2);
    // The clip is already on frame 3, so its script must not run again.
    clip.goto_and_stop(3);
    EXPECT_EQ(noted(), (Log{"first", "third frame"}));
}

TEST_F(Timeline, AScriptMayRemoveItsOwnClip) {
    Clip& root = load({.children = {{.name = "puff", .frames = 3}}});
    Clip& puff = root["puff"];
    puff.on_frame(2, [&] {
        // The clip must stay usable until this script returns: the timer and the jump are ignored,
        // while the name can still be read.
        puff.remove();
        puff.after(1ms, note("timer"));
        puff.goto_and_play(3);
        log.push_back(puff.name());
    });
    puff.on_frame(2, note("second script"));
    puff.on_frame(3, note("next frame"));
    puff.play();
    wait(1s);
    EXPECT_EQ(noted(), Log{"puff"});
    EXPECT_FALSE(root.find("puff"));
}

TEST_F(Timeline, AFirstFrameScriptMayJumpItsParent) {
    Clip& room = load({.frames = 3,
                       .children = {{.name = "trapdoor", .symbol = "Trap", .on = {{2, 2}}},
                                    {.name = "skipped", .symbol = "Other", .on = {{2, 2}}},
                                    {.name = "kept", .symbol = "Other", .on = {{2, 3}}}}},
                      {{"Trap", [](Clip& trap) { trap.on_frame(1, [&trap] { trap.parent()->goto_and_stop(3); }); }},
                       {"Other", [this](Clip& other) { other.on_frame(1, note(other.name())); }}});
    room.on_frame(2, note("frame 2"));
    room.on_frame(3, note("frame 3"));
    // Frame 2 is still being filled when the trapdoor's script jumps to 3. Frame 2's own script
    // and the child that lives only there are passed over, while the child on frames 2 to 3 stays
    // and runs its script once.
    room.goto_and_stop(2);
    wait(100ms);
    EXPECT_EQ(noted(), (Log{"kept", "frame 3"}));
    EXPECT_EQ(names_in(room), Log{"kept"});
}

TEST_F(Timeline, UnloadingInsideAHandlerEndsAllThatThePackStarted) {
    Clip& level = load({.frames = 2, .children = {{.name = "exit", .hit = Rect{0, 0, 50, 50}}}});
    // The level holds the only strong pointer, so its expiry tells when the level's state is
    // really freed.
    const std::weak_ptr<int> state = level.keep<std::shared_ptr<int>>(std::make_shared<int>());
    Clip& exit = level["exit"];
    exit.every(10ms, note("timer"));
    exit.tween({.alpha = 0, .duration = 50ms, .done = note("tween")});
    exit.on_key([this](Key) { log.push_back("key"); });
    exit.play_sound("hum", Repeat::loop);
    for (const StageEvent event : {StageEvent::frame, StageEvent::release, StageEvent::move})
        exit.listen(event, note("listener"));
    level.on_frame(2, note("frame"));
    level.play();
    exit.on_press([&] { exit.start_drag(Grip::origin); });
    exit.on_click(note("click"));
    exit.on_release([&] {
        // Removes the level from inside a handler of its own child. The state has to live until
        // that handler returns, and must be gone once tap is over.
        level.remove();
        EXPECT_FALSE(state.expired());
    });

    tap({10, 10});
    EXPECT_TRUE(state.expired());
    // The move, the key and the second of waiting would wake the listeners, timer, tween and frame
    // script if one had outlived the level. The click is dropped as well.
    stage.pointer_move({20, 20});
    stage.key_down(Key::back);
    wait(1s);
    EXPECT_EQ(noted(), Log{});
    // The looping sound does not end by itself here, so unloading must have stopped it.
    EXPECT_TRUE(speaker.channels.empty());
    EXPECT_FALSE(stage.busy());
}

TEST_F(Timeline, APackThatUnloadsAsItStartsRunsNothingMore) {
    struct Quitter : Script {
        void start(Clip& root) override { root.remove(); }
        void attach(Clip&) override { ADD_FAILURE() << "attached after its removal"; }
    };
    // Loaded directly because it needs its own Script. The start call removes the root, so attach
    // must not follow even though the drawing has a symbol.
    stage.root().load(std::make_shared<Drawing>(Drawing{.symbol = "Root"}), std::make_unique<Quitter>());
    EXPECT_TRUE(stage.root().children().empty());
}

TEST_F(Timeline, AMovedClipKeepsItsPlaceAndOutlivesItsOldHome) {
    Clip& level = load(
        {.frames = 2,
         .children = {
             {.matrix = {2, 0, 0, 2, 100, 0}, .on = {{1, 1}}, .children = {{.name = "key", .hit = Rect{5, 5, 10, 10}}}},
             {.name = "coin", .on = {{1, 1}}}}});
    Clip& key = level["key"];
    // Takes the key out of a parent that exists only on frame 1, so it is still there on frame 2.
    key.move_to(level);
    // Moving a clip to the parent it already has also frees it from its frame range.
    level["coin"].move_to(level);
    level.goto_and_stop(2);
    wait(100ms);
    EXPECT_EQ(names_in(level), (Log{"key", "coin"}));

    key.move_to(stage.root());
    level.remove();
    wait(100ms);
    // The old parent's scale and shift are kept: 5 * 2 + 100 = 110, 5 * 2 = 10, and size 10
    // becomes 20.
    EXPECT_EQ(key.bounds(), (Rect{110, 10, 20, 20}));
}

} // namespace
} // namespace runtime

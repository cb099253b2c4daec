/*
 * Plays a solution command by command and chooses one picture for each step whose condition comes
 * true. A step command starts a camera, which listens to the session and keeps the few views that
 * could serve while the following commands run. As soon as the condition holds or the level is
 * won, the best view is taken and the camera dropped, so what is left of the step goes unpictured.
 * The session has room for one watcher, so two cameras must not listen at once.
 */
#include "tools/pages/steps.hpp"

#include "tools/playtest/state.hpp"

#include <nlohmann/json.hpp>

namespace pages {
namespace {

using playtest::Command;
using playtest::Moment;
using playtest::Session;

std::size_t things_held(const Session& session) {
    std::size_t count = 0;
    for (const auto& slot : session.progress().held) count += slot.size();
    return count;
}

/// Watches the touches of one step, for as long as it exists.
class Camera {
public:
    explicit Camera(Session& session) : session_(session), held_(things_held(session)) {
        // A press can come before any time has passed, so the view at rest is taken once by hand.
        watch(Moment::ticked);
        // The callback holds the address of this camera, which is why copying is ruled out and the
        // destructor unhooks it.
        session_.watcher = [this](Moment moment) { watch(moment); };
    }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera() { session_.watcher = {}; }

    bool saw_nothing() const { return presses_.empty(); }

    // Needs at least one press, so ask saw_nothing first. A final drag wins; then comes a lone tap
    // that neither took a thing nor won.
    Step best() const {
        if (drop_) return *drop_;
        if (presses_.size() == 1 && !session_.won() && things_held(session_) <= held_) return {.picture = resting_};
        // True if all the presses hit one point. Presses at A, B, B count 2 of 3, so they are
        // shown as a code, after the last release.
        if (std::ranges::count(presses_, presses_.back()) == std::ssize(presses_))
            return {.picture = before_press_, .ring = presses_.back()};
        return {.picture = after_release_};
    }

private:
    void watch(Moment moment) {
        const runtime::Stage& stage = session_.stage();
        switch (moment) {
        case Moment::ticked:
            resting_ = stage.display_list();
            resting_view_ = session_.label();
            break;
        case Moment::pressed:
            // The exchange gives the view of the previous press. Presses in views a, a, b leave
            // just the last one, so taps that merely led here do not count.
            if (std::exchange(pressed_view_, resting_view_) != resting_view_) presses_.clear();
            presses_.push_back(stage.pointer());
            // The stage has handled the press by the time the watcher hears of it, so the earlier
            // view must come from the last tick.
            before_press_ = resting_;
            drop_.reset();
            break;
        // Each move replaces the last, so what remains is the view just before the release.
        case Moment::moved: drop_ = {.picture = stage.display_list(), .ring = stage.pointer()}; break;
        case Moment::released: after_release_ = stage.display_list(); break;
        }
    }

    Session& session_;
    std::size_t held_; ///< When the step began.
    std::string resting_view_, pressed_view_;
    std::vector<runtime::Point> presses_; ///< Those made in the same view as the latest.
    runtime::DisplayList resting_, before_press_, after_release_;
    std::optional<Step> drop_; ///< The end of the latest touch, if that was a drag.
};

} // namespace

std::vector<Step> picture_steps(Session& session, std::span<const Command> solution) {
    playtest::Player player(session);
    std::vector<Step> steps;
    std::optional<Camera> camera;
    const Command* step = nullptr;
    runtime::DisplayList outcome = session.stage().display_list();
    for (const Command& command : solution) {
        try {
            player.execute(command);
        } catch (const std::exception& error) {
            throw playtest::Failure(command.place + ": " + error.what());
        }
        if (command.is_step()) {
            step = &command;
            // The player has gone home by now, so the way there is not pictured. The old camera is
            // destroyed before the new one is built, and so cannot unhook it.
            camera.emplace(session);
        }
        if (camera && (session.won() || playtest::holds(session, step->words[1]))) {
            // A step that needs no touch tells of what the one before it brought about.
            if (!camera->saw_nothing()) outcome = session.stage().display_list();
            steps.push_back(camera->saw_nothing() ? Step{.picture = outcome} : camera->best());
            // The first two words are the verb and the condition; the rest is the sentence for the
            // reader.
            steps.back().sentence = step->text(2);
            camera.reset();
        }
    }
    // Throws if the last step did not reach its condition, so a solution that falls short yields
    // no pages.
    player.end_step();
    return steps;
}

} // namespace pages

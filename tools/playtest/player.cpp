/*
 * Turns the words of a command into calls on a session, and their outcome into JSON. Commands pass
 * through one gate, which skips them while the current step has nothing left to do, and are then
 * told apart by their first word. A step goes home and sets a condition, which is checked when the
 * next step begins or the run ends. Failures travel as exceptions, and running a whole script puts
 * the place of the command in front.
 */
#include "tools/playtest/player.hpp"

#include "tools/common/png.hpp"
#include "tools/playtest/home.hpp"
#include "tools/playtest/state.hpp"
#include "tools/playtest/targets.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace playtest {
namespace {

using nlohmann::json;

constexpr int moves_in_a_drag = 4;
constexpr int deepest_run = 16;

// Gives a missing word a message with the verb in it, in place of a read past the end.
const std::string& word(const Command& command, std::size_t index) {
    if (index >= command.words.size()) throw Failure(command.words.front() + " needs more words");
    return command.words[index];
}

int number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end must be the string's
    // terminator. "12" gives 12, while "12a", "-3", an empty word and a number too big for an int
    // all throw.
    if (error != std::errc{} || *end != '\0' || value < 0) throw Failure("not a number: " + text);
    return value;
}

runtime::Key key_named(const std::string& name) {
    if (name == "back") return runtime::Key::back;
    if (name == "home") return runtime::Key::home;
    if (name == "menu") return runtime::Key::menu;
    if (name == "search") return runtime::Key::search;
    throw Failure("no such key: " + name);
}

} // namespace

json Player::execute(const Command& command) {
    // A step has to get through even now, as it alone can end the skipping within a script.
    // Skipped commands do not reach the watcher, nor do those that throw.
    if (skipping_ && !command.is_step()) return {{"skipped", true}};
    json answer = dispatch(command);
    if (watcher) watcher(command);
    return answer;
}

json Player::dispatch(const Command& command) {
    const std::string& verb = command.words.front();
    if (verb == "look") return look(session_);
    if (verb == "events") {
        // Taking the events empties them, so a second call in a row has nothing old to tell.
        const auto [log, sounds, links, adverts] = session_.take_events();
        return {{"log", log}, {"sounds", sounds}, {"links", links}, {"adverts", adverts}};
    }

    if (verb == "down") {
        session_.down(point_to_press(session_, word(command, 1)));
    } else if (verb == "move") {
        session_.move(point_to_reach(session_, word(command, 1)));
    } else if (verb == "up") {
        session_.up(point_to_reach(session_, word(command, 1)));
    } else if (verb == "tap") {
        // One tap unless a number is given. The target is looked up again for each, as the tap
        // before may have moved or replaced it.
        for (int left = command.words.size() > 2 ? number(word(command, 2)) : 1; left > 0; --left)
            tap(session_, point_to_press(session_, word(command, 1)));
    } else if (verb == "drag") {
        drag(word(command, 1), word(command, 2));
    } else if (verb == "key") {
        session_.stage().key_down(key_named(word(command, 1)));
    } else if (verb == "deactivate") {
        session_.stage().deactivate();
    } else if (verb == "leave") {
        session_.stage().pointer_leave();
    } else if (verb == "wait") {
        session_.wait(Ms{number(word(command, 1))});
    } else if (verb == "settle") {
        session_.settle();
    } else if (verb == "enter") {
        session_.game().enter(number(word(command, 1)));
        session_.settle();
    } else if (verb == "restart") {
        session_.restart();
    } else if (verb == "home") {
        go_home(session_);
    } else if (verb == "shot") {
        const platform::Renderer& picture = session_.render();
        tools::write_png(word(command, 1), picture.pixels(), picture.width(), picture.height());
    } else if (verb == "expect") {
        if (!holds(session_, word(command, 1))) throw Failure(word(command, 1) + " does not hold");
    } else if (verb == "step") {
        begin_step(command);
    } else if (verb == "run") {
        // The outermost player stands at 0 and each nested one a step deeper, so a script that
        // runs itself is stopped when the player at depth 17 tries to run another.
        if (files_open_ > deepest_run) throw Failure("scripts run each other without end");
        // The inner player has a step and a skipping state of its own, so a file cannot disturb
        // the step around it. It gets no watcher: the outer one hears of the whole run once.
        Player inner(session_);
        inner.files_open_ = files_open_ + 1;
        inner.run(read_script(word(command, 1)));
    } else {
        throw Failure("no such command: " + verb);
    }
    return json::object();
}

void Player::drag(const std::string& from, const std::string& to) {
    // Both ends are found before the press, which may change what lies at either.
    const Point start = point_to_press(session_, from);
    const Point end = point_to_reach(session_, to);
    session_.down(start);
    for (int move = 1; move <= moves_in_a_drag; ++move) {
        const double share = 1.0 * move / moves_in_a_drag;
        // With 4 moves from x = 100 to x = 200 the pointer passes 125, 150, 175 and 200, so the
        // release comes where the last move ended.
        session_.move(start + runtime::Matrix::scaling(share, share)(end - start));
    }
    session_.up(end);
    session_.settle();
}

void Player::begin_step(const Command& command) {
    // The step before is judged first, since going home could alter what its condition looks at.
    end_step();
    const std::string& condition = word(command, 1);
    go_home(session_);
    step_ = command;
    // If the condition holds already, the step's commands are passed over, so a script can be
    // played on from a level that is partly solved.
    skipping_ = session_.won() || holds(session_, condition);
}

void Player::end_step() {
    // Cleared before anything can throw, and the step is taken out along with it, so a failed step
    // is reported once and does not hold up the commands that follow.
    skipping_ = false;
    const std::optional<Command> step = std::exchange(step_, std::nullopt);
    if (step && !session_.won() && !holds(session_, step->words[1]))
        throw Failure("the step at " + step->place + " did not bring about " + step->words[1]);
}

void Player::run(std::span<const Command> commands) {
    for (const Command& command : commands) {
        try {
            execute(command);
        } catch (const std::exception& error) {
            // Nested runs add up to a trail: the place of the outer run command, then the place in
            // the inner file, then the message.
            throw Failure(command.place + ": " + error.what());
        }
    }
    // Stands outside the loop's handler because its message names the place of the step itself.
    end_step();
}

} // namespace playtest

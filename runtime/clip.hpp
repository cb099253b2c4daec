#pragma once

#include "runtime/device.hpp"
#include "runtime/drawing.hpp"
#include "runtime/schedule.hpp"
#include "runtime/script.hpp"

#include <variant>

namespace runtime {

class Stage;

/// A frame of a timeline, by number or by label.
struct Frame {
    Frame(int number) : which(number) {}
    Frame(const char* label) : which(label) {}
    Frame(std::string label) : which(std::move(label)) {}

    std::variant<int, std::string> which;
};

/// How a dragged clip hangs on the pointer: by its origin, or where it was grabbed.
enum class Grip { origin, offset };

enum class Key { back, home, menu, search };

/// What any clip can listen for, wherever it happens and whether or not its input is on.
enum class StageEvent {
    frame,      ///< Timelines have moved on by one frame.
    move,       ///< The pointer has moved.
    release,    ///< The pointer has come up.
    cancel,     ///< The touch was taken away, and no release will follow.
    leave,      ///< The pointer has left the stage.
    deactivate, ///< The application has gone to the background.
};

/// A live copy of a drawing: a place in the display tree, a timeline, and whatever behaviour has been given to it.
///
/// Whatever is started through a clip (a timer, tween, listener, drag or sound) ends when that clip leaves the stage.
/// A removed clip stays in memory, inert, to the end of the event, so a script may safely remove the clip that it
/// runs in. A handler may therefore capture its own clip and that clip's ancestors freely; a child only if the child
/// lasts as long as the handler's owner.
class Clip {
public:
    Clip(Stage& stage, Clip* parent, const Drawing& drawing, std::shared_ptr<Script> script);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree.
    const std::string& name() const { return drawing_.name; }
    const std::string& symbol() const { return drawing_.symbol; }
    const Drawing& drawing() const { return drawing_; }
    Stage& stage() const { return stage_; }
    Script& script() const { return *script_; }
    /// The clip directly around it, which may be an unnamed group.
    Clip* parent() const { return parent_; }
    /// From back to front.
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    /// The child of that instance name, looking through groups that have neither a name nor a symbol.
    Clip* find(std::string_view name) const;
    /// As `find`, for a child that the drawing must have: throws if it is not there.
    Clip& operator[](std::string_view name) const;
    /// A member of a numbered family: `child("b", 3)` is `b3`.
    Clip& child(std::string_view prefix, int number) const;
    /// The number that its name ends in: 12 for `pMc12`.
    int number() const;
    /// Puts the root of a pack in front of its children, and starts the script.
    Clip& load(std::shared_ptr<const Drawing> pack, std::unique_ptr<Script> script);
    /// Makes it the front child of `parent` without moving it on the stage. Its old timeline lets go of it, and its
    /// present size and turn become scale 1 and rotation 0.
    void move_to(Clip& parent);
    int depth() const;
    void set_depth(int depth);
    void bring_to_front();
    void remove();
    bool removed() const { return removed_; }

    // The timeline. It rests until it is played; past its last frame it goes on from the first.
    int frame() const { return frame_; }
    int frames() const { return std::max(drawing_.frames, 1); }
    /// The last label at or before the current frame, or "".
    std::string_view label() const;
    /// Throws for a frame that it does not have.
    int frame_of(const Frame& frame) const;
    bool playing() const { return playing_; }
    void play();
    void stop() { playing_ = false; }
    /// A jump builds the frame and runs its scripts at once; a jump to the current frame does neither.
    void goto_and_stop(const Frame& frame);
    void goto_and_play(const Frame& frame);
    /// Stops on that label and shows itself, or hides itself if it has no such label. Says which.
    bool show_labelled(std::string_view label);
    /// One frame on, and stops; on the last frame it stays.
    void next_frame();
    /// Adds a script to a frame. A frame's scripts run in order, until one of them leaves the frame.
    void on_frame(const Frame& frame, Action script);

    // Its look. The position is in the units of `parent()`; scale and rotation are on top of what was drawn.
    Point position() const { return position_; }
    void set_position(Point position) { position_ = position; }
    double scale() const { return scale_; }
    void set_scale(double scale) { scale_ = scale; }
    double rotation() const { return rotation_; }
    void set_rotation(double degrees) { rotation_ = degrees; }
    double alpha() const { return alpha_; }
    void set_alpha(double alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    /// Visible, and its `data-when` holds.
    bool shown() const;
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    /// A white glow inside the edges of its pictures.
    bool glows() const { return glows_; }
    void set_glow(bool glows) { glows_ = glows; }

    // Where it is.
    /// Its place in its parent and its alpha at this moment, with its keyframed motion.
    Pose pose() const;
    /// From its own units to the stage's.
    Matrix to_stage() const;
    /// Its box on the stage: its `data-hit`, or else the box around what it shows.
    Rect bounds() const;
    /// The box on the stage around its pictures alone.
    Rect picture_bounds() const;
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Input. A press goes to the frontmost clip under the pointer that has a handler, also at alpha 0. A clip has one
    // handler of each kind: a new one replaces it, and `{}` removes it.
    void on_press(Action handler) { press_ = std::move(handler); }
    void on_release(Action handler) { release_ = std::move(handler); }
    /// Pressed and released on this clip.
    void on_click(Action handler) { click_ = std::move(handler); }
    bool has_handler() const { return press_ || release_ || click_; }
    bool hand_cursor() const { return hand_cursor_; }
    void set_hand_cursor(bool hand) { hand_cursor_ = hand; }
    /// The input switch: while it is off, neither this clip nor anything in it takes a press.
    bool input() const { return input_; }
    void set_input(bool on) { input_ = on; }
    /// It follows the pointer until `stop_drag`, or until the touch is cancelled. One drag runs at a time.
    void start_drag(Grip grip);
    void stop_drag();

    // What it owns.
    Timer after(Ms delay, Action action);
    Timer every(Ms period, Action action);
    void cancel(Timer timer);
    /// Replaces a tween that is running.
    void tween(Tween tween);
    void stop_tween();
    /// One listener for each event; `{}` removes it.
    void listen(StageEvent event, Action listener);
    /// Key listeners run in the order in which their clips first asked.
    void on_key(std::function<void(Key)> listener);
    Channel play_sound(std::string_view sound, Repeat repeat = Repeat::once);
    /// Runs as the clip leaves the stage. It must not change the tree.
    void on_removed(Action action) { farewell_ = std::move(action); }
    /// Makes an object, such as a puzzle's state, that lives as long as the clip.
    template <class T, class... Arguments>
    T& keep(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        kept_.push_back(object);
        return *object;
    }

private:
    friend class Stage;
    friend class Pointer;

    std::unique_ptr<Clip> take_out();
    void discard();
    void enter(int frame);
    void build_frame(int frame);
    void begin();
    void begin_children();
    void run_scripts();
    double playhead() const;

    // Declared first so that they outlive the children and handlers, which may refer to them.
    std::shared_ptr<const Drawing> pack_;
    std::shared_ptr<Script> script_;
    std::vector<std::shared_ptr<void>> kept_;

    Stage& stage_;
    Clip* parent_;
    const Drawing& drawing_;
    const Clip* timeline_ = nullptr; ///< The clip whose frames place and move it, unless code has taken over.
    std::vector<std::unique_ptr<Clip>> children_;
    std::vector<bool> placed_; ///< For each child of the drawing, whether the current frame has made its clip.
    bool begun_ = false;
    bool removed_ = false;

    int frame_ = 1;
    bool playing_;
    Ms entered_at_;
    unsigned entries_ = 0; ///< Counts jumps, so that a script can tell that its frame was left.
    std::vector<std::pair<int, Action>> scripts_;

    Point position_;
    Matrix shape_; ///< The drawn transform, less its translation.
    double scale_ = 1;
    double rotation_ = 0;
    double alpha_;
    bool visible_ = true;
    bool glows_ = false;
    std::string text_;

    Action press_, release_, click_, farewell_;
    bool hand_cursor_ = false;
    bool input_ = true;
};

} // namespace runtime

#pragma once

#include "engine/hand.hpp"
#include "engine/level_record.hpp"
#include "engine/sound_controls.hpp"

#include <array>

namespace engine {

/// The addresses behind the three promotion buttons of a title screen. With none, the buttons are not shown.
using Promotions = std::optional<std::array<std::string, 3>>;

/// The frames of the caption at the foot of the stage.
enum class Notice { none = 1, dial_turned, dial_at_stop, out_of_reach, keepsake };

/// The room engine with one level's table: it carries `gameMc` from the title screen through the views to the win
/// screen, and is what the level's clips talk to.
class Room : public runtime::Script {
public:
    Room(std::string package, Level level, Promotions promotions, const runtime::Device& device);

    const Level& level() const { return level_; }
    Clip& gameMc() const { return *gameMc_; }

    bool has(Flag flag) const { return save_.flags.has(flag); }
    bool has_all(const std::vector<Flag>& flags) const { return save_.flags.has_all(flags); }
    void set(Flag flag) { save_.flags.set(flag); }

    /// Offers a scene object `obj_mcN` to be taken, or hides it if it has been.
    void add_obj_fun(Clip& object);
    /// Uses up an object, if it is held.
    void panel_free_fun(int object) { play_->inventory.use_up(object); }
    /// Puts an object straight into the inventory, if it is not there. It sets no taken flag.
    void return_inv_fun(int object) { play_->inventory.add(object); }
    /// Locks input, until `stag_enable_fun` or until `holder` leaves the stage.
    void stag_disable_fun(Clip& holder) { navigation_->lock_input(holder); }
    void stag_enable_fun() { navigation_->unlock_input(); }
    void playSound(std::string_view name) { gameMc_->play_sound(name); }
    void log(std::string_view line) const { device_.system.log(line); }
    /// Shows a caption in place of the last. A change of view takes it away.
    void show(Notice notice) { gameMc()["notice"].goto_and_stop(static_cast<int>(notice)); }

    /// What the save tick would write now.
    nlohmann::json record() const;

    void start(Clip& root) override;
    void attach(Clip& clip) override;
    bool flag(std::string_view name) const override;
    runtime::Progress progress() const override;

private:
    /// What exists only from "init" to the win. The inventory panel keeps it, and owns its timers.
    struct Play {
        explicit Play(Room& room);

        Inventory inventory;
        Hand hand;
        SoundControls sound;
    };

    void attach_promotion(Clip& button);
    void obj_take_fun(Clip& object);
    void attach_timeline();
    void set_up_title();
    void play_fun();
    void resume_fun();
    void set_up_play();
    void enter_view();
    void gover_fun();
    void goverBgFun();
    void goto_again();
    void save_fun();
    void save_init_fun();
    std::optional<Save> stored_save() const;

    std::string package_;
    Level level_;
    Promotions promotions_;
    runtime::Device device_;
    Save save_;
    Clip* gameMc_ = nullptr;
    std::optional<Navigation> navigation_;
    Play* play_ = nullptr;
};

} // namespace engine

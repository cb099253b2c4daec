/*
 * Connects the clips of a level to the engine and answers for the state of the game. `start` has
 * to run before `attach`, since it finds `gameMc` and makes the navigation that the handlers use.
 * `attach` then goes by a clip's symbol: the engine's own symbols are handled here, and others are
 * offered to the rows of the level's table. Taking an object marks it as taken and hands it to the
 * inventory, and `flag` and `progress` report the same save that these changes go into.
 */
#include "engine/room.hpp"

#include "engine/take_flight.hpp"
#include "runtime/stage.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view engine_symbol = "game_mc_1";
constexpr std::string_view room_arrow = "boom77_52";
constexpr std::string_view hot_spot = "boom78_86";
// The order matters: the position of a symbol here is the index of its address in `Promotions`.
constexpr std::array<std::string_view, 3> promotion_buttons{"Symbol22_59", "Symbol22copy_61", "Symbol22copy2_63"};

/// A member of a stack group that no rule has a use for.
bool is_keepsake(const Level& level, int object) {
    return level.stack.contains(object) &&
           std::ranges::none_of(level.drops, [object](const DropRule& rule) { return rule.objects.contains(object); });
}

} // namespace

// `save_` is built from `level_`, not from the parameter, which has been moved from by then. This
// works because `level_` is declared before `save_`.
Room::Room(std::string package, Level level, Promotions promotions, const runtime::Device& device)
    : package_(std::move(package)), level_(std::move(level)), promotions_(std::move(promotions)),
      device_(device), save_{{}, HeldLists(level_.stack)} {}

void Room::start(Clip& root) {
    gameMc_ = &root["gameMc"];
    navigation_.emplace(*gameMc_);
    if (Clip* loader = root.stage().root().find("LoaderAnim")) loader->set_visible(false);
}

void Room::attach(Clip& clip) {
    if (clip.symbol() == engine_symbol) return attach_timeline();
    if (clip.symbol() == room_arrow) return clip.on_press([this, &clip] { navigation_->goto_next_room(clip); });
    if (clip.symbol() == hot_spot) {
        // The spot is made transparent instead of hidden, because it is there to be pressed.
        clip.set_alpha(0);
        clip.set_hand_cursor(true);
        return clip.on_press([this, &clip] { navigation_->goto_zoom_fun(clip); });
    }
    attach_promotion(clip);
    // The loop does not stop at a match, so each row with this symbol attaches its own form to the
    // clip.
    for (const ClipForm& row : level_.clips)
        std::visit(
            [&](const auto& form) {
                if (form.symbol == clip.symbol()) form.attach(clip, *this);
            },
            row);
}

void Room::attach_promotion(Clip& button) {
    const auto* symbol = std::ranges::find(promotion_buttons, button.symbol());
    // The second button, for example, is found at position 1 and opens the address at index 1.
    // Clips that are no promotion button leave here, as they all do when there are no addresses.
    if (!promotions_ || symbol == promotion_buttons.end()) return;
    button.set_hand_cursor(true);
    button.on_press(
        [this, address = promotions_->at(symbol - promotion_buttons.begin())] { device_.browser.open(address); });
}

void Room::add_obj_fun(Clip& object) {
    // The taken flag decides, not the inventory, so an object that has been used up does not come
    // back to the scene.
    if (has(t(object.number()))) return object.set_visible(false);
    object.set_hand_cursor(true);
    object.on_press([this, &object] { obj_take_fun(object); });
}

void Room::obj_take_fun(Clip& object) {
    // The handler goes first, so that further presses on the clip cannot take the object twice.
    object.on_press({});
    set(t(object.number()));
    playSound("taken");
    show(is_keepsake(level_, object.number()) ? Notice::keepsake : Notice::none);
    goto_inv_fun(object, play_->inventory, *navigation_);
}

bool Room::flag(std::string_view name) const {
    // Names of flags come first, then the two special names; an unknown name gives false.
    if (const auto named = flag_named(name)) return has(*named);
    if (name == "innerWindow") return navigation_->innerWindow();
    return name == "promotions" && promotions_;
}

runtime::Progress Room::progress() const {
    runtime::Progress progress{.flags = save_.flags.names()};
    // One list of names for each slot, in slot order, so members of a stack stay together.
    for (const auto& list : save_.held.slots()) {
        auto& names = progress.held.emplace_back();
        for (const int object : list) names.push_back("obj" + std::to_string(object));
    }
    return progress;
}

} // namespace engine

#include "engine/take_flight.hpp"

#include "runtime/stage.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using runtime::Point;

constexpr Point show_off_point{450, 240};
constexpr double show_off_size = 100;
constexpr double slot_size = 50;

/// Flies the middle of its picture to a point, scaling it to fit a square.
void fly(Clip& object, Point to, double size) {
    const runtime::Rect box = object.picture_bounds();
    const double growth = box.empty() ? 1 : size / std::max(box.width, box.height);
    const Point to_middle = runtime::Matrix::scaling(growth, growth)(box.centre() - object.position());
    object.tween({.position = to - to_middle, .scale = object.scale() * growth, .duration = 500ms});
}

/// The arrival: the icon takes the object's place.
void change_obj_fun(Clip& object, Inventory& inventory, Navigation& navigation) {
    navigation.unlock_input();
    inventory.arrive(object.number());
    object.remove();
}

/// The last leg, to the slot.
void goto_inv_fun2(Clip& object, Inventory& inventory, Navigation& navigation) {
    fly(object, inventory.slot_point(object.number()), slot_size);
    object.after(701ms, [&] { change_obj_fun(object, inventory, navigation); });
}

} // namespace

void goto_inv_fun(Clip& object, Inventory& inventory, Navigation& navigation) {
    inventory.expect(object.number());
    object.move_to(inventory.panel());
    object.set_position(object.position() + object.stage().pointer() - object.picture_bounds().centre());
    navigation.lock_input(object);

    const bool shows_off = !navigation.zoomed() && !navigation.innerWindow();
    if (shows_off) fly(object, show_off_point, show_off_size);
    object.after(shows_off ? 501ms : 1ms, [&] { goto_inv_fun2(object, inventory, navigation); });
}

} // namespace engine

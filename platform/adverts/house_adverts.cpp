/*
 * Serves house adverts from clips of one pack, with a stage timer where a network wait would be. A
 * load joins loading_ and starts a timer; when that fires, deliver marks the request ready and
 * tells its listener. A banner is dressed and made visible in the layer, while the other kinds
 * join covering_, whose front is the card on screen. Dismissing that card brings up the next one
 * and then tells the listener. The layer is fetched by the first delivery that needs it and shared
 * from then on.
 */
#include "platform/adverts/house_adverts.hpp"

#include "runtime/pack.hpp"

#include <utility>

namespace platform {

using runtime::AdvertKind;
using runtime::Clip;

namespace {

/// Long enough for the screen that asked to be seen, and for a double tap to miss the close button.
constexpr runtime::Ms load_time{250};
constexpr int no_pack_error = 1;

/// Also names its clip, and labels the frame of `cover` that holds it.
const char* name_of(AdvertKind kind) {
    return kind == AdvertKind::banner ? "banner" : kind == AdvertKind::interstitial ? "interstitial" : "rewarded";
}

template <class Listener, class... Arguments>
void tell(const Listener& listener, Arguments&&... arguments) {
    if (listener) listener(std::forward<Arguments>(arguments)...);
}

} // namespace

class HouseAdverts::Request : public runtime::Advert, public std::enable_shared_from_this<Request> {
public:
    Request(HouseAdverts& service, AdvertKind of_kind, runtime::AdvertListener heard_by)
        : kind(of_kind), listener(std::move(heard_by)), service_(service) {}

    // Passing a shared pointer keeps the request alive in the queue even if its owner lets go of
    // it meanwhile. This works only for a request held by a shared_ptr, as create makes it.
    void load() override { service_.load(shared_from_this()); }
    bool loaded() const override { return ready; }
    void show() override { service_.show(shared_from_this()); }

    const AdvertKind kind;
    const runtime::AdvertListener listener;
    bool ready = false;  ///< Loaded, and not yet used up by being shown.
    bool wanted = false; ///< A banner that has been told to show.

private:
    HouseAdverts& service_;
};

bool HouseAdverts::supports(AdvertKind, const std::string& unit) const {
    return !unit.empty();
}

std::shared_ptr<runtime::Advert> HouseAdverts::create(AdvertKind kind, const std::string&,
                                                      runtime::AdvertListener listener) {
    return std::make_shared<Request>(*this, kind, std::move(listener));
}

std::vector<std::string> HouseAdverts::take_requests() {
    return std::exchange(requests_, {});
}

void HouseAdverts::dismiss_all() {
    // Entries are emptied, not erased, because each one has a timer that will take one entry from
    // the front. If A were erased from A, B, then A's timer would deliver B early and B's timer
    // would find an empty queue.
    for (auto& request : loading_)
        if (request && request->kind != AdvertKind::banner) request = nullptr;
    while (!covering_.empty()) dismiss();
}

void HouseAdverts::load(std::shared_ptr<Request> request) {
    requests_.emplace_back(name_of(request->kind));
    loading_.push_back(std::move(request));
    stage_.root().after(load_time, [this] { deliver(); });
}

void HouseAdverts::deliver() {
    const std::shared_ptr<Request> request = std::move(loading_.front());
    loading_.pop_front();
    if (!request) return;
    // layer_ stays null when the pack fails to load, so the next delivery tries again.
    if (!layer_) {
        try {
            layer_ = &stage_.root().load(packs_.load("adverts"), std::make_unique<runtime::Script>());
        } catch (const runtime::PackError&) {
            tell(request->listener.error, no_pack_error);
            return;
        }
        (*layer_)["banner"].set_visible(false);
    }
    request->ready = true;
    // A banner told to show before it was loaded comes up now. The other kinds never set wanted.
    if (request->wanted) show(request);
    tell(request->listener.loaded, *request);
}

void HouseAdverts::show(std::shared_ptr<Request> request) {
    if (request->kind == AdvertKind::banner) {
        request->wanted = true;
        if (!request->ready) return;
        dress((*layer_)["banner"]);
        (*layer_)["banner"].set_visible(true);
    } else if (std::exchange(request->ready, false)) {
        covering_.push_back(std::move(request));
        // With a size of 2 or more a card is already up, and dismiss will get to this one in its
        // turn.
        if (covering_.size() == 1) cover_screen();
    }
}

void HouseAdverts::cover_screen() {
    const AdvertKind kind = covering_.front()->kind;
    Clip& cover = (*layer_)["cover"];
    cover.goto_and_stop(name_of(kind));
    Clip& card = cover[name_of(kind)];
    dress(card);
    card["close_bt"].set_hand_cursor(true);
    card["close_bt"].on_press([this] { dismiss(); });
    if (kind != AdvertKind::rewarded) return;
    card.on_frame(card.frames(), [this] {
        // The reward goes out before dismiss, which takes this request off the front.
        tell(covering_.front()->listener.reward, runtime::Reward{"reward", 1, "video"});
        dismiss();
    });
    card.play();
}

void HouseAdverts::dismiss() {
    const std::shared_ptr<Request> request = std::move(covering_.front());
    covering_.pop_front();
    (*layer_)["cover"].goto_and_stop("none");
    // The screen is settled before the listener hears of it. A listener that shows another advert
    // then either joins the queue or covers an empty screen, and its card is not wiped by the step
    // to "none".
    if (!covering_.empty()) cover_screen();
    tell(request->listener.dismissed);
}

/// Puts the next room on a card.
void HouseAdverts::dress(Clip& card) {
    if (rooms_.empty()) return;
    // Takes the next slot above the last one, and wraps at the end. With slots 2, 5 and 9, a last
    // slot of 5 gives 9, and 9 gives 2.
    auto room = rooms_.upper_bound(last_slot_);
    if (room == rooms_.end()) room = rooms_.begin();
    last_slot_ = room->first;
    card["number"].set_text("Room " + std::to_string(last_slot_));
    card["picture"].show_labelled(room->second);
    card["title"].show_labelled(room->second);
}

} // namespace platform

/*
 * Puts the real application on a fake phone and drives it through stage coordinates. The
 * constructor fills the settings, start() builds the game with one bare level for each entry in
 * rooms, and the helpers find clips by path and press their middles. The phone and level_ticks
 * belong to the fixture and not to the game, so the profile, links, log and counts carry over when
 * a test restarts it.
 */
#include "tests/shell/rig.hpp"

#include "platform/files.hpp"
#include "platform/pack_folder.hpp"
#include "runtime/pack.hpp"

#include <sstream>

namespace shell_test {
namespace {

using runtime::Drawing;

// Maps slot numbers, counted from one, to package names. The constructor and start() both read it,
// so a level added here gets its settings and its script together.
const std::map<int, std::string> rooms{{1, "one"}, {2, "two"}, {7, "seven"}, {9, "nine"}, {21, "timed"}};

// Replaces the contents of each clip called pages with hint pages known to the tests. The children
// are visited before they are replaced, so the new ones are not searched. The labels s1 and s2 sit
// at frames 2 and 4, and s3 is left out so that one view has no hint.
void add_hint_pages(Drawing& drawing) {
    for (Drawing& child : drawing.children) add_hint_pages(child);
    if (drawing.name != "pages") return;
    drawing.frames = 2;
    drawing.labels = {{"one", 1}, {"two", 2}};
    drawing.children = {{.name = "ss", .frames = 4, .labels = {{"start", 1}, {"s1", 2}, {"s2", 4}}}};
}

class BareLevel : public runtime::Script {
public:
    BareLevel(int& ticks, bool hides_loader) : ticks_(ticks), hides_loader_(hides_loader) {}

    void start(Clip& root) override {
        if (hides_loader_) root.stage().root()["LoaderAnim"].set_visible(false);
        root["gameMc"].on_press([] {});
        root.every(Ms{100}, [this] { ++ticks_; });
    }

private:
    int& ticks_;
    bool hides_loader_;
};

// Refers to the phone's own flag, so a monitor handed out earlier sees a later set_online().
struct Watch : runtime::Monitor {
    explicit Watch(const bool& state) : online(state) {}
    bool available() const override { return online; }
    const bool& online;
};

// Searches depth first and takes the first match by name or symbol. It looks inside a child only
// if that child has no name, so a path may skip unnamed clips but must spell out the named ones.
Clip* find(Clip& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name || child->symbol() == name) return child.get();
        if (Clip* inside = child->name().empty() ? find(*child, name) : nullptr) return inside;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<const Drawing> Phone::load(const std::string& name) {
    if (name == broken_pack) throw runtime::PackError("damaged");
    auto pack = std::make_shared<Drawing>();
    if (name == "shell" || name == "adverts") {
        *pack = *platform::PackFolder(platform::share_folder() / "packs").load(name);
        // The pack is changed in a copy made for this call, so each load starts again from the
        // baked drawing.
        add_hint_pages(*pack);
    } else {
        pack->children = {{.name = "gameMc",
                           .frames = 5,
                           .labels = {{"start", 1}, {"s1", 2}, {"s2", 3}, {"s3", 4}, {"end", 5}},
                           .hit = runtime::stage_area}};
    }
    return pack;
}

bool Phone::open(const std::string& address) {
    if (browser_works) links.push_back(address);
    return browser_works;
}

std::unique_ptr<runtime::Monitor> Phone::monitor(const std::string&, std::function<void()> report) {
    ++monitors;
    // Only the newest callback is kept, so set_online() reports to the last monitor made, and
    // needs one to have been made first.
    status_report = std::move(report);
    return std::make_unique<Watch>(online);
}

void Phone::set_online(bool now) {
    online = now;
    status_report();
}

Shell::Shell() {
    settings.adverts = {"banner-unit", "interstitial-unit", "rewarded-unit"};
    settings.links = {.more_games = {"page:a", "page:b", "page:c"}, .developer = "page:maker"};
    // Slots are counted from one but stored from zero: level 21 goes to index 20.
    for (const auto& [level, name] : rooms) settings.slots[level - 1] = {name, "page:" + name};
}

void Shell::start() {
    std::vector<runtime::Package> packages;
    for (const auto& [level, name] : rooms) {
        const bool hides = name != "timed";
        packages.push_back(
            {name, [this, hides](const runtime::Device&) { return std::make_unique<BareLevel>(level_ticks, hides); },
             hides});
    }
    // The old game is destroyed before the new one is built; assignment alone would have both
    // alive on the same phone for a moment.
    game.reset();
    game = std::make_unique<app::Game>(settings, runtime::Device{phone, phone, phone, phone, phone, phone}, packages);
}

void Shell::start_with(int coins) {
    phone.profile["coinPoint"] = coins;
    start();
    reach_level_select();
}

void Shell::reach_level_select() {
    wait(4000);
    tap("play_btnm");
    if (!settings.adverts.interstitial.empty()) close_interstitial();
    // Throws away the requests made so far, so that a test sees only those it causes itself.
    game->take_advert_requests();
}

void Shell::play(int coins, const char* view) {
    start_with(coins);
    tap(slot(1));
    show_view(view);
}

void Shell::show_view(const char* view) {
    clip("mc.gameMc").goto_and_stop(view);
    wait(40);
}

Clip& Shell::clip(const std::string& path) {
    Clip* found = &game->stage().root();
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '.');)
        if (!(found = find(*found, name))) throw std::runtime_error("there is no " + path);
    return *found;
}

bool Shell::reachable(const std::string& path) {
    const runtime::Point middle = clip(path).bounds().centre();
    // The hit test must return this very clip, so one that is covered, or whose middle lies off
    // the stage, does not count.
    return runtime::stage_area.contains(middle) && runtime::clip_at(game->stage().root(), middle) == &clip(path);
}

void Shell::press(const std::string& path) {
    const runtime::Point middle = clip(path).bounds().centre();
    game->stage().pointer_down(middle);
    game->stage().pointer_up(middle);
}

void Shell::tap(const std::string& path) {
    if (!reachable(path)) throw std::runtime_error(path + " is out of reach");
    press(path);
    wait(70);
}

void Shell::wait(int milliseconds) {
    game->stage().advance_to(game->stage().now() + Ms{milliseconds});
}

void Shell::close_interstitial() {
    wait(300);
    tap("cover.interstitial.close_bt");
}

} // namespace shell_test

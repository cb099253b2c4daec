#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Clip;
struct Device;

/// How far play has come, for those who watch from outside.
struct Progress {
    std::vector<std::string> flags;             ///< Those that are true.
    std::vector<std::vector<std::string>> held; ///< The names of the held items, one list a slot.
};

/// The behaviour and state of one loaded pack. Its clips keep it alive, and it dies with the last of them.
class Script {
public:
    virtual ~Script() = default;
    /// Called once, with the pack's root, as soon as that is on the stage.
    virtual void start(Clip& /*root*/) {}
    /// Called for every new clip that has a symbol. Its children exist by then; next their scripts run, and then
    /// the scripts of the clip's own first frame.
    virtual void attach(Clip& /*clip*/) {}
    /// Answers for `data-when`.
    virtual bool flag(std::string_view /*name*/) const { return false; }
    virtual Progress progress() const { return {}; }
};

/// A level as its host knows it.
struct Package {
    std::string name; ///< Names its pack, and owns its records.
    std::function<std::unique_ptr<Script>(const Device&)> make_script;
    bool hides_loader = true; ///< Whether it hides the host's loading animation itself.
};

} // namespace runtime

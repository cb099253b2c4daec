#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime {

/// A banner stays at the bottom right of the screen; the other two cover it until they are dismissed.
enum class AdvertKind { banner, interstitial, rewarded };

/// What the service reports for a video that was seen to its end.
struct Reward {
    std::string event;
    int amount = 0;
    std::string type;
};

/// One advert. From `load` on the service keeps it alive, until it has failed, been dismissed or been left unshown.
class Advert {
public:
    virtual ~Advert() = default;
    virtual void load() = 0;
    virtual bool loaded() const = 0;
    /// A banner may be shown before it has loaded, and appears once it has.
    virtual void show() = 0;
};

/// Notifications arrive between frames, never from inside a call. Any of them may be left empty.
struct AdvertListener {
    std::function<void(Advert&)> loaded;
    std::function<void(int code)> error;
    std::function<void()> dismissed;
    std::function<void(const Reward&)> reward;
};

/// Where adverts come from. `unit` is the identifier under which the game is known for that kind.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual bool supports(AdvertKind kind, const std::string& unit) const = 0;
    virtual std::shared_ptr<Advert> create(AdvertKind kind, const std::string& unit, AdvertListener listener) = 0;
};

} // namespace runtime

#pragma once

#include "runtime/advert_service.hpp"
#include "runtime/stage.hpp"

#include <deque>
#include <map>

namespace platform {

/// An advertising service that needs no network: cards for the game's own rooms, taken in turn. They are clips of the
/// pack "adverts", which is put in front of everything else on the stage when the first advert is asked for.
///
/// Adverts that cover the screen wait for one another. A video rewards only if it is seen to its end.
class HouseAdverts : public runtime::AdvertService {
public:
    /// `rooms` names the package in each slot.
    HouseAdverts(runtime::Stage& stage, runtime::Packs& packs, std::map<int, std::string> rooms)
        : stage_(stage), packs_(packs), rooms_(std::move(rooms)) {}

    bool supports(runtime::AdvertKind kind, const std::string& unit) const override;
    std::shared_ptr<runtime::Advert> create(runtime::AdvertKind kind, const std::string& unit,
                                            runtime::AdvertListener listener) override;

    /// The kinds of the loads since the last call: "banner", "interstitial" or "rewarded".
    std::vector<std::string> take_requests();
    /// Dismisses whatever covers the screen or is about to, unrewarded.
    void dismiss_all();

private:
    class Request;

    void load(std::shared_ptr<Request> request);
    void deliver();
    void show(std::shared_ptr<Request> request);
    void cover_screen();
    void dismiss();
    void dress(runtime::Clip& card);

    runtime::Stage& stage_;
    runtime::Packs& packs_;
    std::map<int, std::string> rooms_;
    int last_slot_ = 0; ///< The room on the latest card.
    runtime::Clip* layer_ = nullptr;
    std::deque<std::shared_ptr<Request>> loading_;  ///< Oldest first; a dismissed one is null.
    std::deque<std::shared_ptr<Request>> covering_; ///< The first is on show.
    std::vector<std::string> requests_;
};

} // namespace platform

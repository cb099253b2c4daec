/*
 * Requests banners, interstitials and rewarded videos, each after asking whether the service
 * supports the unit. The rest happens in callbacks: an interstitial or a video is shown when it
 * reports that it has loaded, and a reward goes on to the wallet. The callbacks hold `this`, so
 * the object must outlive them.
 */
#include "shell/adverts.hpp"

namespace shell {

using runtime::Advert;
using runtime::AdvertKind;

namespace {
constexpr runtime::Ms banner_period{60'000};
}

void Adverts::set_up() {
    // Comes before the test, so the cover goes even where banners are not supported.
    hide_cover();
    const std::string& unit = context_.config.banner_unit;
    if (!service_.supports(AdvertKind::banner, unit)) return;
    context_.log("support");
    banner_ = service_.create(AdvertKind::banner, unit,
                              {.loaded = [this](Advert&) { adverts_receivedAdHandler(); },
                               .error = [this](int code) { adverts_errorHandler(code); }});
    // Started after banner_ is set, because ban_fun uses it without a test.
    context_.root->every(banner_period, [this] { ban_fun(); });
}

void Adverts::ban_fun() {
    banner_->load();
    banner_->show();
    banner_->load();
}

void Adverts::adverts_receivedAdHandler() const {
    context_.log("Ad Received");
}

void Adverts::adverts_errorHandler(int code) const {
    context_.log("ERROR: " + std::to_string(code));
}

void Adverts::ad_play() {
    const std::string& unit = context_.config.interstitial_unit;
    if (!service_.supports(AdvertKind::interstitial, unit)) return;
    context_.log("inter");
    // Works on the advert it is handed, as no member keeps an interstitial.
    const auto show = [this](Advert& advert) {
        if (!advert.loaded()) return;
        hide_cover();
        advert.show();
    };
    const runtime::AdvertListener listener{
        .loaded = show, .error = [this](int code) { log_error(code); }, .dismissed = [this] { hide_cover(); }};
    service_.create(AdvertKind::interstitial, unit, listener)->load();
}

void Adverts::rewardedVideo_load() {
    context_.log("rewardedVideo_load");
    const std::string& unit = context_.config.rewarded_unit;
    if (!service_.supports(AdvertKind::rewarded, unit)) {
        context_.log("Rewarded Video Ads NOT SUPPORTED");
        return;
    }
    context_.log("success");
    // Looks at video_ and not at the advert that has loaded. If a first request loads after a
    // second was made, nothing is shown until the second has loaded too.
    const auto show_newest = [this](Advert&) {
        if (video_->loaded()) video_->show();
    };
    video_ = service_.create(AdvertKind::rewarded, unit,
                             {.loaded = show_newest,
                              .error = [this](int code) { log_error(code); },
                              .reward = [this](const runtime::Reward& reward) { rewardHandler(reward); }});
    // Called once video_ is set, since show_newest reads it.
    video_->load();
}

// The amount is just logged; what the player gets is up to the wallet.
void Adverts::rewardHandler(const runtime::Reward& reward) {
    context_.log(reward.event + "::" + std::to_string(reward.amount) + '[' + reward.type + ']');
    wallet_.take_video_prize();
}

void Adverts::log_error(int code) const {
    context_.log("Error" + std::to_string(code));
}

void Adverts::hide_cover() const {
    context_["ad_load"].set_visible(false);
}

} // namespace shell

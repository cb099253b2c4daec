#pragma once

#include "runtime/advert_service.hpp"
#include "shell/wallet.hpp"

namespace shell {

/// The shell's requests to the advertising service. Nothing waits for an advert, and a failure is only logged.
/// Requests belong to the shell and not to a screen, so a video pays wherever the player has gone since.
class Adverts {
public:
    Adverts(Context& context, Wallet& wallet, runtime::AdvertService& service)
        : context_(context), wallet_(wallet), service_(service) {}

    /// Makes the banner and starts its tick.
    void set_up();
    /// Requests an interstitial, and shows it once it has loaded.
    void ad_play();
    /// Requests a rewarded video, which replaces one that has not yet been shown.
    void rewardedVideo_load();

private:
    void ban_fun(); ///< The banner's tick.
    void adverts_receivedAdHandler() const;
    void adverts_errorHandler(int code) const;
    void rewardHandler(const runtime::Reward& reward);
    void log_error(int code) const;
    void hide_cover() const;

    Context& context_;
    Wallet& wallet_;
    runtime::AdvertService& service_;
    std::shared_ptr<runtime::Advert> banner_;
    std::shared_ptr<runtime::Advert> video_; ///< The newest request.
};

} // namespace shell

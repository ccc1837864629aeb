#include "services/NativeController.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/AnalyticsService.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(NativeController) {}

Survivor<NativeController> NativeController::survivor_;
std::unique_ptr<AdsUtil> NativeController::adsUtil_;

void NativeController::trackEvent(const std::string& name) {
    AnalyticsService::current().record(name);
    static std::string line; // reused: events come again and again
    line.assign("analytics: ").append(name);
    Log::info(line);
}

void NativeController::showInterstitial() {
    if (adsUtil_) {
        adsUtil_->showInterstitial();
    }
}

void NativeController::releaseInstance() {
    survivor_.reset();
    adsUtil_.reset();
}

void NativeController::awake() {
    if (!survivor_.claim(*this)) {
        return;
    }
    if (!adsUtil_) {
        adsUtil_ = std::make_unique<AdsUtil>();
    }
}

} // namespace hb

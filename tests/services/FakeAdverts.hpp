#pragma once

#include "platform/services/AdvertProvider.hpp"

#include <cstddef>

namespace hb::test {

// An advert service whose readiness the test decides; it counts the adverts shown.
class FakeAdverts final : public AdvertProvider {
public:
    explicit FakeAdverts(bool ready)
        : ready_(ready) {}

    bool isInterstitialReady() const override { return ready_; }
    void showInterstitial() override { ++shown; }

    std::size_t shown = 0;

private:
    bool ready_;
};

} // namespace hb::test

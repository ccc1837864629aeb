/*
 * Keeps the rating flag in the preference store: 1 means done, and any other value, including the
 * default 0, means not done.
 */
#include "services/RateUsUtil.hpp"

#include "platform/services/ServiceSettings.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

std::string RateUsUtil::rateUrl() {
    return ServiceSettings::current().rateUrl();
}

bool RateUsUtil::isRatingDone() {
    return PreferenceStore::current().getInt(ratingDoneKey, 0) == 1;
}

void RateUsUtil::setRatingDone() {
    PreferenceStore::current().setInt(ratingDoneKey, 1);
}

} // namespace hb

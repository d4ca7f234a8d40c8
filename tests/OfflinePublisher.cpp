// Every test runs with a publisher that cannot be reached, so a sample publisher someone runs on
// this machine never brings ads into tests that are not about them. Ad tests set their own.
#include "app/PublisherSettings.h"

namespace {
const bool offline = [] {
    PublisherSettings s;
    s.adConfigUrl = s.probeUrl = s.localAdsUrl = s.crossPromoUrl = "http://127.0.0.1:9/";
    PublisherSettings::use(s);
    return true;
}();
}  // namespace

// Every test runs with a publisher that cannot be reached, so a sample publisher someone runs on
// this machine never brings ads into tests that are not about them. Ad tests set their own.
// An address no download takes fails at once, on the first frame, so the probe's "no net" comes
// at the same moment in every run.
#include "app/PublisherSettings.h"

namespace {
const bool offline = [] {
    PublisherSettings s;
    s.adConfigUrl = s.probeUrl = s.localAdsUrl = s.crossPromoUrl = "offline:";
    PublisherSettings::use(s);
    return true;
}();
}  // namespace

#include "ads/AdManager.h"
#include "ads/AdmobController.h"
#include "ads/NetWorkCheck.h"
#include "ads/SuperAwesomeScript.h"
#include "ads/local/LocalAdmobNetwork.h"
#include "ads/local/LocalSuperAwesomeNetwork.h"
#include "app/Names.h"
#include "app/PublisherSettings.h"
#include "engine/core/World.h"
#include "scenes/Scenes.h"

// The object "AdManager": the scheduler, its two network controllers, the networks' clients
// (the local stand-ins on this machine) and the connectivity probe, valued from the publisher's
// settings. The first copy survives scene changes; a later one removes itself with all of these.
void Scenes::buildAdManager(World& w, const PublisherSettings& s) {
    World::BuildScope scope(w);
    GameObject* o = w.create(Obj::AdManager);
    auto* ads = o->add<AdManager>();  // first, so a second copy goes before the others wake
    ads->url = s.adConfigUrl;
    ads->AdmobWeight = s.admobWeight;
    ads->SuperAVideoWeight = s.superAVideoWeight;
    ads->SuperAIntertitialWeight = s.superAIntertitialWeight;
    ads->numberOfActivitiesBetweenAds = s.numberOfActivitiesBetweenAds;
    ads->numberOfScenesBetweenAds = s.numberOfScenesBetweenAds;

    auto* localAdmob = o->add<LocalAdmobNetwork>();
    localAdmob->baseUrl = s.localAdsUrl;
    localAdmob->mode = s.localAdmobMode;
    auto* localSuperAwesome = o->add<LocalSuperAwesomeNetwork>();
    localSuperAwesome->baseUrl = s.localAdsUrl;
    localSuperAwesome->mode = s.localSuperAwesomeMode;

    auto* admob = o->add<AdmobController>();
    admob->admobAndroidBanner = s.admobAndroidBanner;
    admob->admobAndroidInterstitual = s.admobAndroidInterstitual;
    admob->admobIOSBanner = s.admobIOSBanner;
    admob->admobIOSInterstitual = s.admobIOSInterstitual;
    admob->buildPlatform = s.buildPlatform;
    admob->client = localAdmob;

    auto* sa = o->add<SuperAwesomeScript>();
    sa->placementIdInterstitial = s.placementIdInterstitial;
    sa->placementIdVideo = s.placementIdVideo;
    sa->TestMode = s.testMode;
    sa->client = localSuperAwesome;

    // After the two listeners above have subscribed: the probe answers on a later frame.
    o->add<NetWorkCheck>()->url = s.probeUrl;
}

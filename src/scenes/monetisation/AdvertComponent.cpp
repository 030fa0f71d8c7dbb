/*
 * Builds the advert component's objects and fills them from settings.json. takeSettings,
 * takeAttribution and unitsOf do the reading, and both entry points go through these three:
 * advertComponent to set up live objects, checkAdvertSettings to try the file without a scene. A
 * new setting therefore belongs in one of them, or the check will miss it.
 */
#include "scenes/monetisation/AdvertComponent.h"

#include "monetisation/InfoHolder.h"
#include "monetisation/zarvento/InterestitialsManager.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/AdmobBanners.h"
#include "monetisation/zarvento/modules/AdmobOpenAds.h"
#include "monetisation/zarvento/modules/AdmobRVInter.h"
#include "monetisation/zarvento/modules/ByteBrewHelper.h"
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"
#include "monetisation/zarvento/modules/MaxBanners.h"
#include "monetisation/zarvento/modules/MaxOpenAds.h"
#include "monetisation/zarvento/modules/RVManager.h"
#include "monetisation/zarvento/modules/SetFirebaseDefaults.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"
#include "scenes/monetisation/ComponentDialogs.h"
#include "scenes/pieces/Widgets.h"

#include "engine/DataFile.h"

namespace plombix {

namespace {

using Place = DataFile::Place;

// Takes the plain state and not a Zarvento, so that the check can pass a local one with no scene
// object behind it.
void takeSettings(ZarventoState& component, const DataFile& settings) {
    component.SplashSceneName = "Startup";
    component.MainMenuSceneName = "MainMenu";
    component.isChildDirected = settings.flag(Place("/childDirected"));
    component.EnableBannerOnInit = settings.flag(Place("/bannerOnInit"));
    component.EnableByteBrew = settings.flag(Place("/gameAnalytics"));

    // Joins the section and the unit, so "banner" is read from /directNetwork/banner. The words
    // below must match the keys in the file.
    const auto direct = [&](const char* unit) { return settings.text(Place("/directNetwork") / unit); };
    component.AdmobOpenAdID = direct("appOpen");
    component.AdmobBannerID = direct("banner");
    component.AdmobBigBannerID = direct("rectangle");
    component.AdmobInterID = direct("interstitial");
    component.AdmobRVideoID = direct("rewarded");
    component.AdmobRVInterID = direct("rewardedInterstitial");

    const auto mediating = [&](const char* unit) { return settings.text(Place("/mediatingNetwork") / unit); };
    component.ApplovinSDKKey = mediating("key");
    component.ApplovinOpenAdID = mediating("appOpen");
    component.ApplovinBannerUnitID = mediating("banner");
    component.ApplovinBigBannerUnitID = mediating("rectangle");
    component.ApplovoinInterestitialUnitID = mediating("interstitial");
    component.ApplovoinInterestitialUnitIDWithoutAdmob = mediating("secondInterstitial");
    component.ApplovoinRewardedVideoUnitID = mediating("rewarded");
}

void takeAttribution(Zarvento_AppsFlyer& attributor, const DataFile& settings) {
    attributor.AppsFlyerDevKey = settings.text(Place("/attribution/key"));
    attributor.ItunesID = settings.text(Place("/attribution/appId"));
}

// Walks whatever keys the section holds, even ones that takeSettings does not name, but reads the
// values through text, so that they meet the same demands as the other settings. An empty section
// gives an empty map.
std::map<std::string, std::string> unitsOf(const DataFile& settings) {
    const Place units("/directNetwork");
    std::map<std::string, std::string> identifiers;
    for (const auto& [unit, identifier] : settings.at(units).items())
        identifiers[unit] = settings.text(units / unit);
    return identifiers;
}

// The fold runs from left to right, so the managers are attached in the order in which they are
// listed.
template <class... Managers> void attachAll(Object& object) {
    (object.attach<Managers>(), ...);
}

// The object is switched off before T goes on, so T does not start its life on an active object.
// The component receives the object and can activate it later.
template <class T> Object& dormant(Object& parent, const std::string& name) {
    return parent.add(name).setActive(false).attach<T>().object();
}

Object& openAdBackdrop(Object& parent) {
    Object& object = pressable(backdrop(parent, "adverts/backdrop")).object().setActive(false);
    object.name = "OpenAdBG";
    object.layer = Layer::Dialog;
    return object;
}

} // namespace

void advertComponent(Scene& scene) {
    const DataFile settings("settings.json");

    Object& root = scene.add("Zarvento");
    auto& component = root.attach<Zarvento>();
    // Comes before the managers, which thus find the identifiers in place from the moment they are
    // attached. Zarvento itself is attached earlier, so its constructor cannot rely on them.
    takeSettings(component, settings);
    attachAll<InterestitialsManager, RVManager, AdmobBanners, MaxBanners, AdmobOpenAds, MaxOpenAds,
              GooglePlayReviewManager, SetFirebaseDefaults>(root);
    component.ByteBrewHelperObj = dormant<ByteBrewHelper>(root, "GameAnalytics");
    component.RVInterObj = dormant<AdmobRVInter>(root, "RewardedInterstitials");
    component.OpenAdBG = openAdBackdrop(root);
    component.RateUsDialog = rateUsDialog(root);
    component.NoInternetDialog = noInternetDialog(root);

    takeAttribution(scene.add("Attribution").attach<Zarvento_AppsFlyer>(), settings);
    scene.add("InfoHolder").attach<InfoHolder>().identifiers = unitsOf(settings);
}

void checkAdvertSettings() {
    const DataFile settings("settings.json");
    ZarventoState component;
    takeSettings(component, settings);
    Zarvento_AppsFlyer attributor;
    takeAttribution(attributor, settings);
    // The map is thrown away: reading the entries is what brings a bad one to light.
    unitsOf(settings);
}

} // namespace plombix

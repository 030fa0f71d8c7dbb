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

#include <nlohmann/json.hpp>

namespace plombix {

namespace {

using Json = nlohmann::json;

void takeSettings(ZarventoState& component, const Json& settings) {
    component.SplashSceneName = "Startup";
    component.MainMenuSceneName = "MainMenu";
    component.isChildDirected = settings.at("childDirected");
    component.EnableBannerOnInit = settings.at("bannerOnInit");
    component.EnableByteBrew = settings.at("gameAnalytics");

    const Json& direct = settings.at("directNetwork");
    component.AdmobOpenAdID = direct.at("appOpen");
    component.AdmobBannerID = direct.at("banner");
    component.AdmobBigBannerID = direct.at("rectangle");
    component.AdmobInterID = direct.at("interstitial");
    component.AdmobRVideoID = direct.at("rewarded");
    component.AdmobRVInterID = direct.at("rewardedInterstitial");

    const Json& mediating = settings.at("mediatingNetwork");
    component.ApplovinSDKKey = mediating.at("key");
    component.ApplovinOpenAdID = mediating.at("appOpen");
    component.ApplovinBannerUnitID = mediating.at("banner");
    component.ApplovinBigBannerUnitID = mediating.at("rectangle");
    component.ApplovoinInterestitialUnitID = mediating.at("interstitial");
    component.ApplovoinInterestitialUnitIDWithoutAdmob = mediating.at("secondInterstitial");
    component.ApplovoinRewardedVideoUnitID = mediating.at("rewarded");
}

template <class... Managers> void attachAll(Object& object) {
    (object.attach<Managers>(), ...);
}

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
    const Json settings = Json::parse(readData("settings.json"));

    Object& root = scene.add("Zarvento");
    auto& component = root.attach<Zarvento>();
    takeSettings(component, settings);
    attachAll<InterestitialsManager, RVManager, AdmobBanners, MaxBanners, AdmobOpenAds, MaxOpenAds,
              GooglePlayReviewManager, SetFirebaseDefaults>(root);
    component.ByteBrewHelperObj = dormant<ByteBrewHelper>(root, "GameAnalytics");
    component.RVInterObj = dormant<AdmobRVInter>(root, "RewardedInterstitials");
    component.OpenAdBG = openAdBackdrop(root);
    component.RateUsDialog = rateUsDialog(root);
    component.NoInternetDialog = noInternetDialog(root);

    auto& attributor = scene.add("Attribution").attach<Zarvento_AppsFlyer>();
    attributor.AppsFlyerDevKey = settings.at("attribution").at("key");
    attributor.ItunesID = settings.at("attribution").at("appId");

    settings.at("directNetwork").get_to(scene.add("InfoHolder").attach<InfoHolder>().identifiers);
}

} // namespace plombix

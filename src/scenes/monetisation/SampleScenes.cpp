#include "scenes/monetisation/SampleScenes.h"

#include "monetisation/AdvertismentWrapper.h"
#include "monetisation/zarvento/sample/ZV_SampleScript.h"
#include "scenes/monetisation/ComponentDialogs.h"
#include "scenes/monetisation/DialogParts.h"

namespace plombix {

namespace {

struct Command {
    std::string word; // also the button's name
    Tint tint;
    Action run;
};

// Two to a row, from the top down. The bottom left stays free for the medium rectangle.
Vec2 cell(int index) {
    return {index % 2 == 0 ? -196 : 196, 380 - 136 * (index / 2)};
}

void commandGrid(Scene& scene, const std::string& title, const std::vector<Command>& commands) {
    backdrop(scene, "startup/sky");
    headline(scene, title, {0, 490}, 56);
    for (int i = 0; const Command& command : commands)
        wordButton(scene, command.word, command.tint, command.word, cell(i++), command.run, 376);
}

DropDown& placementList(Scene& scene, Vec2 at) {
    Button& button = wordButton(scene, "Placement", Tint::Grey, nameOf(Placeholders::Default), at, {}, 376);
    auto& dropDown = button.object().attach<DropDown>();
    dropDown.caption = button.object().child(0).get<Text>();
    dropDown.list = dialogRoot(scene, "Placements");
    button.onClick = action(dropDown, &DropDown::toggle);
    for (int i = 2; const Placeholders choice : ZV_SampleScript::Choices)
        wordButton(*dropDown.list, nameOf(choice), Tint::Blue, nameOf(choice), cell(i++),
                   action(dropDown, &DropDown::select, nameOf(choice)), 376);
    return dropDown;
}

Action onFacade(void (AdvertismentWrapper::*operation)()) {
    return [operation] { std::invoke(operation, *AdvertismentWrapper::Instance()); };
}

} // namespace

void buildSampleSceneForAds(Scene& scene) {
    using Sample = ZV_SampleScript;
    auto& sample = scene.add("Sample").attach<Sample>();
    commandGrid(scene, "Advert samples",
                {{"Initialise", Tint::Green, action(sample, &Sample::initAds)},
                 {"Interstitial", Tint::Purple, action(sample, &Sample::showInter)},
                 {"Rewarded video", Tint::Orange, action(sample, &Sample::showRewardedAd)},
                 {"Rewarded card", Tint::Orange, action(sample, &Sample::showRewardedInterestitial)},
                 {"Banner", Tint::Blue, action(sample, &Sample::showBanner)},
                 {"Hide banner", Tint::Pink, action(sample, &Sample::hideBanner)},
                 {"Rectangle", Tint::Blue, action(sample, &Sample::showBigBanner)},
                 {"Hide rectangle", Tint::Pink, action(sample, &Sample::hideBigBanner)},
                 {"Rate us", Tint::Yellow, action(sample, &Sample::showRateUS)}});
    sample.placeholders_DropDown = placementList(scene, cell(9));
    sample.placeholders_DropDown->onValueChanged = action(sample, &Sample::onDropDownValueChanged);
    label(scene, "Interstitials show from the second launch on, and not within three minutes of another card.",
          {240, -340}, 27, 290);
    wideButton(scene, "Other scene", Tint::Mint, "right", {240, -540}, action(sample, &Sample::changeScene));
}

void buildSampleMenu(Scene& scene) {
    auto& sample = scene.add("Sample").attach<ZV_SampleScript>();
    commandGrid(scene, "Sample menu",
                {{"Banner", Tint::Blue, onFacade(&AdvertismentWrapper::TestingBannerButton)},
                 {"Hide banner", Tint::Pink, onFacade(&AdvertismentWrapper::HideBanner)},
                 {"Rectangle", Tint::Blue, onFacade(&AdvertismentWrapper::TestingBigBannerButton)},
                 {"Hide rectangle", Tint::Pink, onFacade(&AdvertismentWrapper::HideAllBanner)},
                 {"Tracking dialog", Tint::Purple, action(trackingDialog(scene), &Object::setActive, true)},
                 {"Tracking notice", Tint::Purple, action(trackingNotice(scene), &Object::setActive, true)}});
    wideButton(scene, "Back", Tint::Mint, "left", {0, -80}, action(sample, &ZV_SampleScript::backtoMainScene));
}

} // namespace plombix

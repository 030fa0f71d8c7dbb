/*
 * Builds two test scenes from a shared grid of command buttons. commandGrid turns a list of words,
 * tints and actions into buttons, and cell gives them their places, also for the placement list
 * and the Back button. The first scene calls a sample script, the second mostly the
 * AdvertismentWrapper.
 */
#include "scenes/monetisation/SampleScenes.h"

#include "monetisation/AdvertismentWrapper.h"
#include "monetisation/zarvento/sample/ZV_SampleScript.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/monetisation/ComponentDialogs.h"
#include "scenes/monetisation/DialogParts.h"

namespace plombix {

namespace {

// The columns are 392 apart, which leaves a gap of 16 between two buttons.
constexpr float CommandWidth = 376;

struct Command {
    std::string word; // also the button's name
    Tint tint;
    Action run;
};

// Two to a row, from the top down. The bottom left stays free for the medium rectangle.
Vec2 cell(int index) {
    // The integer halving gives both buttons of a row the same y: cells 0 and 1 lie at 344, and
    // cell 9 at (196, -176).
    return {index % 2 == 0 ? -196 : 196, 344 - 130 * (index / 2)};
}

void commandGrid(Scene& scene, const std::string& title, const std::vector<Command>& commands) {
    bubbleWall(scene);
    heading(scene, title);
    for (int i = 0; const Command& command : commands)
        wordButton(scene, command.word, command.tint, command.word, cell(i++), command.run, CommandWidth);
}

// A button that opens a sheet of choices. The DropDown gets the button's text as its caption and
// the sheet's root as its list, and it is told the name of the choice that was pressed.
DropDown& placementList(Scene& scene, Vec2 at) {
    Button& button = wordButton(scene, "Placement", Tint::Grey, nameOf(Placeholders::Default), at, {}, CommandWidth);
    auto& dropDown = button.object().attach<DropDown>();
    dropDown.caption = button.object().child(0).get<Text>();
    dropDown.list = dialogRoot(scene, "Placements");
    button.onClick = action(dropDown, &DropDown::toggle);
    Object& sheet = panel(*dropDown.list, "Choices", {780, 620}).setLocalPosition({0, 84});
    // Reuses cell at 0.9 of its size and moved down to fit the sheet: the first row, at 344, comes
    // to lie at about 180 above the sheet's centre.
    Object& grid = sheet.add("Grid", Vec2{0, -130}).setScale(0.9f);
    for (int i = 0; const Placeholders choice : ZV_SampleScript::Choices)
        wordButton(grid, nameOf(choice), Tint::Blue, nameOf(choice), cell(i++),
                   action(dropDown, &DropDown::select, nameOf(choice)), CommandWidth);
    return dropDown;
}

// Looks the instance up at the press and not while the scene is being built, so the button holds
// no pointer that could go stale.
Action onFacade(void (AdvertismentWrapper::*operation)()) {
    return [operation] { std::invoke(operation, *AdvertismentWrapper::Instance()); };
}

} // namespace

void buildSampleSceneForAds(Scene& scene) {
    using Sample = ZV_SampleScript;
    auto& sample = scene.add("Sample").attach<Sample>();
    commandGrid(scene, "Adverts",
                {{"Initialise", Tint::Green, action(sample, &Sample::initAds)},
                 {"Interstitial", Tint::Purple, action(sample, &Sample::showInter)},
                 {"Rewarded video", Tint::Orange, action(sample, &Sample::showRewardedAd)},
                 {"Rewarded card", Tint::Orange, action(sample, &Sample::showRewardedInterestitial)},
                 {"Banner", Tint::Blue, action(sample, &Sample::showBanner)},
                 {"Hide banner", Tint::Pink, action(sample, &Sample::hideBanner)},
                 {"Rectangle", Tint::Blue, action(sample, &Sample::showBigBanner)},
                 {"Hide rectangle", Tint::Pink, action(sample, &Sample::hideBigBanner)},
                 {"Rate us", Tint::Yellow, action(sample, &Sample::showRateUS)}});
    // The nine commands fill cells 0 to 8, so the list takes cell 9. Another command above would
    // land on top of it.
    sample.placeholders_DropDown = placementList(scene, cell(9));
    // Needs the line before it, which sets the drop-down that is used here.
    sample.placeholders_DropDown->onValueChanged = action(sample, &Sample::onDropDownValueChanged);
    label(scene, "Interstitials show from the second launch on, and not within three minutes of another card.",
          {240, -340}, 27, 290);
    wideButton(scene, "Other scene", Tint::Mint, "right", {240, -540}, action(sample, &Sample::changeScene));
    withTapSounds(scene);
}

void buildSampleMenu(Scene& scene) {
    auto& sample = scene.add("Sample").attach<ZV_SampleScript>();
    // The two tracking dialogs are built while this list is being put together, so they exist
    // before the wall and the heading do.
    commandGrid(scene, "Sample menu",
                {{"Banner", Tint::Blue, onFacade(&AdvertismentWrapper::TestingBannerButton)},
                 {"Hide banner", Tint::Pink, onFacade(&AdvertismentWrapper::HideBanner)},
                 {"Rectangle", Tint::Blue, onFacade(&AdvertismentWrapper::TestingBigBannerButton)},
                 {"Hide rectangle", Tint::Pink, onFacade(&AdvertismentWrapper::HideAllBanner)},
                 {"Tracking dialog", Tint::Purple, action(trackingDialog(scene), &Object::setActive, true)},
                 {"Tracking notice", Tint::Purple, action(trackingNotice(scene), &Object::setActive, true)}});
    // The six commands end with cell 5, so this button goes into the next row, 30 lower and in the
    // middle: y is 344 - 390 - 30 = -76.
    wideButton(scene, "Back", Tint::Mint, "left", {0, cell(6).y - 30},
               action(sample, &ZV_SampleScript::backtoMainScene));
    picture(scene, "dialogs/privacy", {0, -420}); // where the medium rectangle comes to lie
    // Comes last, when the scene's buttons are in place.
    withTapSounds(scene);
}

} // namespace plombix

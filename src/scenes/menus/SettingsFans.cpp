/*
 * Builds three settings fans in the top left corner and wires their buttons to a settings script.
 * fanAtCorner makes the scaled holder, leaf stacks the buttons on the gear's place inside it, and
 * the script receives them through its fields. musicAndGear leaves the gear without a click, and
 * the three builders supply it, because what the gear has to call differs between them.
 */
#include "scenes/menus/SettingsFans.h"

#include "menus/settings/SettingButtonsScript.h"
#include "menus/settings/SettingButtonsScript2.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

constexpr Vec2 Corner{-322, 468};
constexpr Vec2 Hub{-6, 18}; // where the scripts' fixed places expect the gear

// The scripts' distances are fixed, so a fan whose buttons would touch is spread wider instead.
template <class Fan> Fan& fanAtCorner(Object& parent, float spread) {
    // Scaling moves the hub, so the object is shifted back by the same amount. At a spread of 1.35
    // it sits at (-313.9, 443.7), and the hub, now at (-8.1, 24.3) from there, falls on the corner
    // again.
    return parent.add("SettingsFan", Corner - Hub * spread).setScale(spread).template attach<Fan>();
}

Object& leaf(SettingsFan& fan, const std::string& name, Tint tint, const std::string& icon, Action onClick) {
    Object& button = roundButton(fan.object(), name, tint, icon, Hub, std::move(onClick)).object();
    // Divides the spread out again, so that it widens the distances but not the buttons: at 1.35
    // the local scale is about 0.696, which shows as 0.94.
    return button.setScale(0.94f / fan.object().localScale.x);
}

template <class Fan> void homeButton(Fan& fan) {
    fan.homeBtn = leaf(fan, "Home", Tint::Blue, "home", action(fan, &Fan::HomeButtonClick, "MainMenu"));
}

// The gear comes last, to lie on top of the others.
template <class Fan> Button& musicAndGear(Fan& fan) {
    fan.musicBtn = leaf(fan, "Music", Tint::Mint, "music_on", action(fan, &Fan::MusicBtnClick));
    fan.imgMusicBtn = fan.musicBtn->child(0).template get<Image>();
    fan.musicOnSprite = sprite("ui/icon/music_on");
    fan.musicOffSprite = sprite("ui/icon/music_off");
    fan.settingBtn = leaf(fan, "Settings", Tint::Purple, "gear", {});
    fan.settingBtn->localScale *= 1.06f;
    return fan.settingBtn->template get<Button>();
}

// Unfolds under the buttons, so that they stand clear of what they cover and a near miss presses nothing there.
void backing(SettingsFan& fan, float size) {
    Object& object = picture(fan.object(), "menu/fan", Hub).object().setScale(0);
    object.setSiblingIndex(0);
    object.add("Guard", Vec2(70, -70)).attach<Image>(Vec2(280), Clear).takesHits = true;

    // The size is divided by the fan's scale as in leaf: 0.84 in a fan of 0.95 becomes about
    // 0.884.
    auto& unfolding = object.attach<ScaleTween>(0.f, size / fan.object().localScale.x, 0.2f);
    unfolding.setEnabled(false);
    cue(
        fan.object(), [&fan] { return fan.isOpen(); }, action(unfolding, &ScaleTween::playForward),
        action(unfolding, &ScaleTween::playBackward));
}

} // namespace

void titleFan(Object& parent, Action openGrownUpsCorner) {
    auto& fan = fanAtCorner<SettingButtonsScript2>(parent, 0.95f);
    // Fills the script's slot for the home button; rateBtn stays unset in this fan.
    fan.homeBtn = leaf(fan, "GrownUps", Tint::Grey, "grown_ups", std::move(openGrownUpsCorner));
    Button& gear = musicAndGear(fan);
    gear.onClick = [&fan, clip = tapClip(gear.object())] { fan.settingBtnClick(clip); };
    backing(fan, 0.84f);
}

void spreadingFan(Object& parent) {
    auto& fan = fanAtCorner<SettingButtonsScript2>(parent, 1.35f);
    homeButton(fan);
    fan.rateBtn = leaf(fan, "Rate", Tint::Yellow, "star", action(fan, &SettingButtonsScript2::RateButtonClick));
    // A lambda, because a bare member pointer could not leave out the argument that titleFan
    // passes.
    musicAndGear(fan).onClick = [&fan] { fan.settingBtnClick(); };
    withTapSounds(*fan.settingBtn);
    backing(fan, 1);
}

void droppingFan(Object& parent) {
    auto& fan = fanAtCorner<SettingButtonsScript>(parent, 1.3f);
    homeButton(fan);
    musicAndGear(fan).onClick = action(fan, &SettingButtonsScript::settingBtnClick);
    withTapSounds(*fan.settingBtn);
    withTapSounds(*fan.musicBtn);
}

} // namespace plombix

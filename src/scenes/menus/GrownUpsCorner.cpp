#include "scenes/menus/GrownUpsCorner.h"

#include "menus/popups/PopupParent.h"
#include "menus/popups/RatePopuUp.h"
#include "menus/title/CrossPromoScript.h"
#include "scenes/menus/MenuWidgets.h"

namespace plombix {

namespace {

// Gives the action that brings it up.
Action ratingPopup(Object& parent) {
    Object& root = hiddenPopup(parent, "RatingPopup");
    auto& rating = root.attach<RatePopuUp>();
    Object& sheet = longDrop(root, root.add("Sheet"));
    veil(sheet).size = Screen::Largest * Vec2(1.3f, 1);
    const Question like = question(sheet, "Like Plombix?", "menu/tooth_in_love");
    like.yes.object().child(0).get<Image>().setSprite(sprite("ui/icon/star"));
    like.yes.onClick = action(rating, &RatePopuUp::Rate);
    like.no.onClick = action(rating, &RatePopuUp::Later);
    rating.parent = sheet;
    return [&root, &sheet] {
        root.setActive(false).setActive(true); // forgets that it meant to come back later
        sheet.setLocalPosition(Vec2(0));
    };
}

void crossPromotion(Object& parent, Vec2 at) {
    Image& icon = namedPicture(parent, "CrossPromotion", "menu/other_game", at);
    auto& promotion = icon.object().attach<CrossPromoScript>();
    promotion.defaultScale = 0.86f;
    promotion.enlargedScale = 1;
    promotion.anim = Ease::InOutSine;
    icon.object().setScale(promotion.defaultScale);
    asButton(icon, action(promotion, &CrossPromoScript::GoToLink));
    label(parent, "Try this", at + Vec2(0, -96), 30);
}

void link(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at, Action onClick) {
    roundButton(parent, name, tint, icon, at, std::move(onClick));
    label(parent, name, at + Vec2(0, -96), 30);
}

} // namespace

Object& grownUpsCorner(Object& parent, MainMenu& menu) {
    Object& root = hiddenPopup(parent, "GrownUpsCorner");
    auto& popup = root.attach<PopupParent>();
    veil(root);
    Object& body = panel(root, "Body", {620, 640}, "For grown-ups").setScale(0);
    popup.parent = root;
    popup.popUp = body;

    link(body, "Store", Tint::Yellow, "star", {-184, 152}, action(menu, &MainMenu::RateUs));
    link(body, "More games", Tint::Mint, "more", {0, 152}, action(menu, &MainMenu::MoreGames));
    link(body, "Privacy", Tint::Blue, "shield", {184, 152}, action(menu, &MainMenu::PrivacyPolicy));
    link(body, "Rate us", Tint::Pink, "heart", {-184, -100},
         both(action(root, &Object::setActive, false), ratingPopup(parent)));
    crossPromotion(body, {0, -100});
    link(body, "Close", Tint::Green, "tick", {184, -100}, action(popup, &PopupParent::CloseButton));
    return root;
}

} // namespace plombix

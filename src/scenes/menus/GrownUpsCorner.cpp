/*
 * Builds the popup for grown-ups, with two rows of captioned buttons, and the rating popup that
 * one of them opens. The link buttons call the main menu's script, so the menu has to live as long
 * as the popup. The rating popup is made beside this one under the same parent, since it is shown
 * just as this one is hidden.
 */
#include "scenes/menus/GrownUpsCorner.h"

#include "menus/popups/RatePopuUp.h"
#include "menus/title/CrossPromoScript.h"
#include "scenes/menus/MenuWidgets.h"

namespace plombix {

namespace {

// Shared by the links and the other game's icon, so that the captions of a row line up.
constexpr Vec2 UnderButton{0, -96};

// Gives the action that brings it up.
Action ratingPopup(Object& parent) {
    Object& root = hiddenPopup(parent, "RatingPopup");
    auto& rating = root.attach<RatePopuUp>();
    Object& sheet = longDrop(root, root.add("Sheet"));
    // The veil is part of the sheet and travels with it. It is made wider than the largest screen.
    veil(sheet).size = Screen::Largest * Vec2(1.3f, 1);
    const Question like = question(sheet, "Like Plombix?", "menu/tooth_in_love");
    // Swaps the tick for a star. This relies on the icon being the button's first child.
    like.yes.object().child(0).get<Image>().setSprite(sprite("ui/icon/star"));
    like.yes.onClick = action(rating, &RatePopuUp::Rate);
    like.no.onClick = action(rating, &RatePopuUp::Later);
    rating.parent = withTapSounds(sheet);
    // The references stand for the objects themselves, so the action works for as long as the
    // popup exists, also after this function has returned.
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
    withTapSounds(icon.object());
    label(parent, "Try this", at + UnderButton, 30);
}

// The name is both the caption and the name by which the button is found, so a new caption for
// "Rate us" must also go into the child lookup below.
void link(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at, Action onClick) {
    roundButton(parent, name, tint, icon, at, std::move(onClick));
    label(parent, name, at + UnderButton, 30);
}

} // namespace

Object& grownUpsCorner(Object& parent, MainMenu& menu) {
    PopupParent& popup = poppingPanel(parent, "GrownUpsCorner", "For grown-ups");
    Object& root = popup.object();
    Object& body = *popup.popUp;

    link(body, "Store", Tint::Yellow, "star", {-184, 152}, action(menu, &MainMenu::RateUs));
    link(body, "More games", Tint::Mint, "more", {0, 152}, action(menu, &MainMenu::MoreGames));
    link(body, "Privacy", Tint::Blue, "shield", {184, 152}, action(menu, &MainMenu::PrivacyPolicy));
    link(body, "Rate us", Tint::Pink, "heart", {-184, -100},
         both(action(root, &Object::setActive, false), ratingPopup(parent)));
    withTapSounds(body.child("Rate us"));
    crossPromotion(body, {0, -100});
    link(body, "Close", Tint::Green, "tick", {184, -100}, action(popup, &PopupParent::CloseButton));
    return root;
}

} // namespace plombix

/*
 * Builds the closing popup on one hidden parent: a light veil, sparkles at the mouth, three stars,
 * a ribbon and a card with one button. The caller gets it back still hidden and chooses when to
 * show it, while onDone is moved into the button and so is the popup's way of reporting back.
 */
#include "scenes/treatment/FinalPopup.h"

#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Popups.h"
#include "scenes/treatment/TreatmentRoom.h"

namespace plombix {

Object& finalPopup(Object& parent, Action onDone) {
    Object& popup = hiddenPopup(parent, "FinalPopup");
    veil(popup, "Veil", rgb(0x241733, 0.22f)); // light, for the patient to be seen, but the buttons behind look put away
    sparkles(popup, MouthCentre, {480, 280}).setActive(true);

    // From left to right the stars hand popIn 0.4, 0.65 and 0.9, and the middle one stands highest
    // and largest.
    for (const float place : {-1.f, 0.f, 1.f}) {
        Object& star = picture(popup, "ui/star", {place * 150, place == 0 ? 464 : 446}).object();
        popIn(star.setAngle(-place * 14).setScale(place == 0 ? 1.45f : 1.1f), 0.65f + place * 0.25f);
    }
    Object& ribbon = slab(popup, "ui/ribbon", {0, 352}, {500, 104}, 50).object();
    headline(ribbon, "Well done!", {0, 4}, 62, palette::DarkPink);
    popIn(ribbon);

    Object& card = panel(popup, "Card", BarSize + Vec2(16, 50)).setLocalPosition(BarCentre);
    popIn(card);
    for (const float side : {-1.f, 1.f})
        picture(card, "ui/mascot", {side * 268, 4}).object().setScale(0.62f).setAngle(side * -8);
    Button& done = wideButton(card, "Next", Tint::Green, "tick", Vec2(0), std::move(onDone), 300);
    pulse(done.object(), 1.08f).setEnabled(true);
    return popup;
}

} // namespace plombix

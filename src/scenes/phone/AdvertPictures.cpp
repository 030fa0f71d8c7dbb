/*
 * Draws the adverts as small tooth-care tips: a full-screen card, a banner or rectangle tile, and
 * a toast. The number passed in picks the tip, so the same number gives the same picture and words
 * on a card and on a tile. Showing, timing and closing are left to the caller, who gets back the
 * buttons and objects needed for it.
 */
#include "scenes/phone/AdvertPictures.h"

#include "scenes/monetisation/DialogParts.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

using Shape = PhoneScreen::Tile::Shape;

// The medium rectangle keeps the proportions of 300 x 250, and a banner stays within the strip that scenes leave free.
constexpr Vec2 RectangleSize{468, 390};
constexpr Vec2 BannerSize{680, 96};
constexpr Vec2 WideBannerSize{792, 96};

struct Tip {
    const char* picture;
    const char* title;
    const char* advice;
};

// Adding a tip means raising the array's size as well; tipNumber follows the size by itself.
constexpr std::array<Tip, 4> Tips{{
    {"adverts/tip_brush", "Brush, brush!", "Brush every morning and night."},
    {"adverts/tip_water", "Drink water!", "Water is a tooth's best drink."},
    {"adverts/tip_snack", "Crunch, crunch!", "Teeth love apples and carrots."},
    {"adverts/tip_visit", "Say aah!", "See your dentist twice a year."},
}};

const Tip& tipNumber(int number) {
    // Wraps round, so any number will do: 5 gives entry 1, and even -1 becomes a large unsigned
    // value that lands on entry 3.
    return Tips[static_cast<size_t>(number) % Tips.size()];
}

Object& advertMark(Object& parent, Vec2 at) {
    Object& mark = slab(parent, "adverts/badge", at, {150, 56}, 24).object();
    label(mark, "Advert", {0, 0}, 36);
    return mark;
}

// Returns the ring, so that the caller can drive its clockwise fill while the gift wiggles by
// itself.
Image& rewardTimer(Object& dial) {
    picture(dial, "adverts/timer_dial");
    Image& ring = picture(dial, "adverts/timer_ring");
    ring.fill = Fill::Clockwise;
    Object& gift = picture(dial, "adverts/gift").object();
    // The wiggle is over at 0.6 seconds, so the gift rests for the remaining 0.4 of each round.
    dial.attach<Animator>().addEntry(
        Clip("Wiggle", 1).looping().angle(gift, {{0, 0}, {0.12f, 12}, {0.3f, -12}, {0.45f, 6}, {0.6f, 0}}));
    return ring;
}

// The pulse is put on the place and not on the button, so the hint beside it swells too. The click
// is left empty for the caller to fill.
Button& carryOnButton(Object& place) {
    Button& button = wideButton(place, "CarryOn", Tint::Green, "play", Vec2(0), {}, 340);
    pulse(place, 1.08f).setEnabled(true);
    tapHint(place, {110, 24});
    return button;
}

void dressRectangle(Object& tile, const Tip& tip) {
    picture(tile, tip.picture, {0, 36}).size = Vec2(280);
    label(tile, tip.advice, {0, -138}, 29);
    advertMark(tile, {-164, 152}).setScale(0.66f);
}

// Places are reckoned from the two ends, so one layout serves both widths. At 680 the picture lies
// at x -282 and the mark at 280, and the words are about 29.6 high; at 792 they are about 34.4.
void dressBanner(Object& tile, float width, const Tip& tip) {
    picture(tile, tip.picture, {58 - width / 2, 3}).size = Vec2(90);
    label(tile, tip.advice, {0, 4}, width / 23);
    advertMark(tile, {width / 2 - 60, 3}).setScale(0.56f);
}

} // namespace

AdvertCard advertCard(Object& parent, int number) {
    constexpr Vec2 Foot{0, -496};
    const Tip& tip = tipNumber(number);
    Object& card = parent.add("AdvertCard");
    card.layer = Layer::Popup;
    // Covers the screen and takes the presses, so that they do not reach the game beneath the
    // card.
    pressable(backdrop(card, "adverts/backdrop"));
    sparkles(card, Vec2(0), Screen::Reference).setActive(true);

    Object& body = springingPanel(card, "Tip", {720, 780}, tip.title);
    Button& tipButton = asButton(namedPicture(body, "TipPicture", tip.picture, {0, 36}));
    label(body, tip.advice, {0, -290}, 40);
    tipButton.object().attach<Animator>().addEntry(
        Clip("Sway", 2.4f).looping().angle(tipButton.object(), {{0, -3}, {1.2f, 3}, {2.4f, -3}}));

    advertMark(card, {-286, 544});
    Button& close = roundButton(card, "CloseAdvert", Tint::Pink, "cross", {292, 536});
    close.object().setScale(1.25f);
    // Way back and dial share one place and both start hidden, so the caller should show one at a
    // time.
    Object& wayBack = card.add("Way back", Foot).setActive(false);
    Object& dial = card.add("RewardDial", Foot).setActive(false);
    // The values must stay in the order of AdvertCard's fields, since they are matched by
    // position.
    return {card, tipButton, close, carryOnButton(wayBack), rewardTimer(dial), wayBack, dial};
}

Button& advertTile(Object& parent, Shape shape, int number) {
    const bool rectangle = shape == Shape::Rectangle;
    // A shape that is neither the rectangle nor the wide banner gets the ordinary banner's size.
    const Vec2 size = rectangle ? RectangleSize : shape == Shape::WideBanner ? WideBannerSize : BannerSize;
    Image& face = slab(parent, "adverts/strip", Vec2(0), size, 40);
    face.object().name = rectangle ? "AdvertRectangle" : "AdvertBanner";
    face.leastHitSize = Vec2(0); // a banner must not take the presses meant for the game below it
    if (rectangle)
        dressRectangle(face.object(), tipNumber(number));
    else
        dressBanner(face.object(), size.x, tipNumber(number));
    return asButton(face);
}

// Lies on the dialog layer, whereas the advert card is on the popup layer. The words wrap at 640,
// which leaves 40 free on either side. Nothing here takes the toast away again; that is up to the
// caller, who gets the object.
Object& toastBubble(Object& parent, const std::string& message) {
    Object& toast = slab(parent, "adverts/toast", {0, -520}, {720, 136}, 44).object();
    toast.name = "Toast";
    toast.layer = Layer::Dialog;
    label(toast, message, {0, 2}, 34, 640).ink = White;
    return toast;
}

} // namespace plombix

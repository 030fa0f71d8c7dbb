// The shop with its four tabs, and the studio's panel.
#include "classic/GameManager.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Screens.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

constexpr Vec2 ShopSize{700, 1010};
constexpr float TabRow = 368;
constexpr float ButtonRow = -388;

// Three to a row.
Vec2 tilePlace(int index) {
    // Index 4 gives column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so {0, -4}; index 0 starts at {-196,
    // 190}. The division must stay a whole-number one, or the rows would slant.
    return {196 * (index % 3 - 1), 190 - 194 * (index / 3)};
}

Image& tile(Object& page, const std::string& name, const std::string& spriteName, Vec2 at) {
    Image& base = namedPicture(page, name, "clinic/tile", at);
    // Every picture is forced to 150 by 150, so sprites of different sizes fit the same tile.
    picture(base.object(), spriteName, {0, 3}).size = Vec2(150);
    return base;
}

Object& itemButton(Object& page, const std::string& name, const std::string& spriteName, int item, Action onClick) {
    // The item number serves three ends: it completes the name, as in "Design4", picks the place
    // in the grid, and is the index at which callers store the button.
    Object& button = asButton(tile(page, toText(name, item), spriteName, tilePlace(item)), std::move(onClick)).object();
    namedPicture(button, "lock", "clinic/locked");
    Object& hover = namedPicture(button, "hover", "clinic/chosen").object();
    picture(hover, "clinic/tick", {66, 66});
    return button;
}

// Gives the grey cover and the words, which lie over both faces.
std::pair<Ref<Object>, Ref<Text>> buyButton(Object& page, const std::string& name, Action onClick) {
    constexpr float Width = 564;
    Button& button = wideButton(page, name, Tint::Green, "lock", {0, ButtonRow}, std::move(onClick), Width);
    // The cover goes on before the words and the coin so that it does not hide them. The button
    // already has its icon by then, which caption() needs, because it hides the first child.
    Object& cover = slab(button.object(), "ui/button/grey/wide", Vec2(0), {Width, 128}, 60).object();
    Text& words = caption(button, "", 42);
    // Shifts the words to the right to balance the coin at the left end.
    words.object().localPosition.x = 36;
    picture(button.object(), "clinic/coin", {-218, 5});
    return {cover, words};
}

// A hidden page with its tab, which lights up while the page is shown.
Object& page(Object& body, const std::string& name, const std::string& icon, int place, Action onTab) {
    // Places 0 to 3 give x = -225, -75, 75 and 225, a row centred on the panel.
    const Vec2 at{150 * place - 225, TabRow};
    // Two buttons share one spot. The purple one belongs to the body and is there on every page;
    // the larger yellow one belongs to the page and covers it only while that page is active.
    // Showing a page therefore lights its tab with no further bookkeeping. onTab is copied for the
    // first button because the second needs it too.
    roundButton(body, name + "Tab", Tint::Purple, icon, at, onTab).object().setScale(0.94f);
    Object& page = body.add(name + "Panel").setActive(false);
    roundButton(page, name + "Tab", Tint::Yellow, icon, at, onTab).object().setScale(1.06f);
    return page;
}

void teethPage(Object& page, UIHandler& ui, GameManager& game) {
    // Tiles are appended in design order, so an index in teethDesignsShop is also the number
    // passed to TeethDesignSelect.
    for (int design = 0; design < LevelManager::designCount; ++design)
        ui.teethDesignsShop.emplace_back(
            itemButton(page, "Design", designSprite(design), design,
                       withClick(ui, action(game, &GameManager::TeethDesignSelect, design))));
    // Assigns the pair straight into the UIHandler: first the grey cover, then the words.
    std::tie(ui.TeethUnlockDisabledBtn, ui.TeethUnlockText) =
        buyButton(page, "BuyTeeth", action(ui, &UIHandler::BuyTeeth));
}

void chairPage(Object& page, UIHandler& ui, GameManager& game) {
    // The number of chairs comes from chairopen, so that list must have its full length before the
    // shop is built.
    for (int chair = 0; chair < std::ssize(ui.chairopen); ++chair)
        ui.ChairDesignsShop.emplace_back(
            itemButton(page, "Chair", toText("clinic/chair/", chair, "/picture"), chair,
                       withClick(ui, action(game, &GameManager::ChairDesignSelect, chair))));
    std::tie(ui.ChairUnlockDisabledBtn, ui.ChairUnlockText) =
        buyButton(page, "BuyChair", action(ui, &UIHandler::BuyChair));
}

// A fan of patients, and the way to their own panel.
void avatarPage(Object& page, UIHandler& ui) {
    // Order sets the depth: the light goes behind, then the two tilted patients, and the upright
    // one in the middle over them.
    rays(page, {0, 0}, 600);
    picture(page, portraitSprite(5), {-180, -20}).object().setAngle(12);
    picture(page, portraitSprite(6), {180, -20}).object().setAngle(-12);
    picture(page, portraitSprite(2), {0, 20}).object().setScale(1.15f);
    // StoreBtn is also what the shop's cross calls, so here it shuts the shop first, and only then
    // does the patients' panel open.
    wideButton(page, "ToPatients", Tint::Green, "right", {0, ButtonRow}, [&ui] {
        ui.StoreBtn();
        ui.OpenCharacterSelect();
    });
}

// The decorations are not for sale: each shows the levels that earn it.
void blingPage(Object& page) {
    for (int index = 0; index < std::ssize(DecorationSprites); ++index) {
        // The first three stand at -196, 0 and 196. The last two get 588 - 686 = -98 and 784 - 686
        // = 98, which centres the shorter row. A sixth decoration would need a new layout.
        const Vec2 at = index < 3 ? Vec2(196 * index - 196, 170) : Vec2(196 * index - 686, -100);
        Object& shown = tile(page, "Decoration", DecorationSprites[index], at).object();
        // Goes up in steps of ten, from 10 levels for the first decoration to 50 for the fifth.
        // pill() returns the words, so scaling their parent shrinks lozenge and words together.
        pill(shown, toText(10 * (index + 1), " levels"), {0, -108}, 220, 38).object().parent()->setScale(0.8f);
    }
    label(page, "Fill the gift bar to win them!", {0, ButtonRow + 30}, 40);
}

} // namespace

void shop(Object& parent, UIHandler& ui, GameManager& game) {
    Object& body = popup(parent, "ShopPanel", ShopSize, "Shop").setLocalPosition({0, -110});
    ui.ShopPanel = body.parent();
    // The teeth page is the one made active, so the shop has a page and a lit tab the first time
    // it opens.
    ui.TeethPanel = page(body, "Teeth", "tooth", 0, action(ui, &UIHandler::Teeth)).setActive(true);
    ui.ChairPanel = page(body, "Chair", "chair", 1, action(ui, &UIHandler::Chair));
    ui.AvatarPanel = page(body, "Avatar", "face", 2, action(ui, &UIHandler::Avatar));
    ui.BlingPanel = page(body, "Bling", "gift", 3, action(ui, &UIHandler::Bling));
    // The pages are reached through the UIHandler's references, so these calls must follow the
    // assignments above.
    teethPage(*ui.TeethPanel, ui, game);
    chairPage(*ui.ChairPanel, ui, game);
    avatarPage(*ui.AvatarPanel, ui);
    blingPage(*ui.BlingPanel);
    // The 30 added to the height lifts the cross by 15, from 481 to 496, while its x stays at 326.
    closeButton(body, ShopSize + Vec2(0, 30), action(ui, &UIHandler::StoreBtn));
}

void studioPanel(Object& parent, UIHandler& ui) {
    Object& root = parent.add("studioPanel").setActive(false);
    ui.studioPanel = root;
    const Vec2 size{700, 720};
    const Vec2 offScreen{0, -1400};
    // Starts where the tween starts, so the panel is not seen in the middle before it slides in.
    Object& body = panel(root, "popUp", size, "A present!").setLocalPosition(offScreen);
    body.layer = Layer::Popup; // the first child, and yet over the veil
    body.attach<PositionTween>(offScreen, Vec2(0), 0.25f).ease = Ease::OutQuad;
    veil(root);
    rays(body, {0, 70}, 520);
    Object& prize = body.add("Prize", Vec2(0, 70)).setScale(1.15f);
    pulse(prize, 1.05f).setEnabled(true);
    // The pictures lie on one spot and are stored in the order of DecorationSprites, the same
    // order in which the shop lists the decorations.
    for (const char* decoration : DecorationSprites)
        ui.reward.emplace_back(picture(prize, decoration).object());
    sparkles(body, {0, 70}, Vec2(400)).setActive(true);
    Button& take =
        wideButton(body, "ClaimReward", Tint::Green, "tick", {0, -230}, action(ui, &UIHandler::ClaimReward, 0));
    pulse(take.object(), 1.07f).setEnabled(true);
    // The cross calls studioClose and not ClaimReward, so closing and claiming stay separate.
    closeButton(body, size, action(ui, &UIHandler::studioClose));
}

} // namespace plombix

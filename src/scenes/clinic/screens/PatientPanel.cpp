// The scrolling gallery of patients.
#include "classic/CharacterSelection.h"
#include "classic/GameManager.h"
#include "classic/SideScroller.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/clinic/screens/Screens.h"
#include "scenes/menus/Backdrops.h"

namespace plombix {

namespace {

// The gallery fills downwards, one column after another, and grows to the right.
constexpr int Rows = 3;
constexpr int Columns = 3; // seen at a time, in a window that cuts the cards only while they slide
constexpr Vec2 Pitch{240, -302};
// Places the first card at {-240, 302}, the top left of a three by three grid centred on the
// window. Pitch.y is negative because rows run downwards.
constexpr Vec2 FirstCard{-Pitch.x, -Pitch.y};

// Has the children that CharacterSelection counts on.
Button& patientCard(Object& content, int patient) {
    // Both operations are on whole numbers and count from patient 1. Patient 5 gives column 4 / 3
    // = 1 and row 4 % 3 = 1, so the card lands at {0, 0}; patient 4 starts the second column at
    // the top.
    const Vec2 at = FirstCard + Pitch * Vec2((patient - 1) / Rows, (patient - 1) % Rows);
    Image& card = namedPicture(content, toText("Char_", patient), portraitSprite(patient), at);
    coinPill(card.object().add("Price", Vec2(0, -116)).setScale(0.85f), Vec2(0), 200);
    Object& mark = slab(card.object(), "clinic/chosen", {0, 3}, {236, 268}, 60).object();
    picture(mark, "clinic/tick", {80, 106}).object().setScale(1.2f); // within the column, which the window may cut
    return asButton(card);
}

// Gives what makes the popup show a patient and the price.
std::function<void(int)> buyPopup(Object& screen, UIHandler& ui, CharacterSelection& selection) {
    Object& body = notice(screen, "BuyPatient", {600, 760}, "New patient");
    // The root is what gets shown and hidden, not the panel that notice() returns.
    selection._goBuyCharacterPopup = body.parent();
    rays(body, {0, 120}, 480);
    Image& portrait = picture(body, portraitSprite(1), {0, 120});
    portrait.object().setScale(1.25f);
    Text& price = coinPill(body, {0, -104}, 230);
    roundButton(body, "Close", Tint::Pink, "cross", {-160, -250},
                withClick(ui, action(selection, &CharacterSelection::NoBuyChar)));
    wideButton(body, "YesBuy", Tint::Green, "tick", {85, -250},
               withClick(ui, action(selection, &CharacterSelection::YesBuyCharacter)));
    // The closure holds the portrait and the price by reference, so it may only be called while
    // the popup's objects exist. Until its first call the popup shows patient 1 and no price.
    return [&portrait, &price, &selection](int patient) {
        portrait.setSprite(sprite(portraitSprite(patient)));
        // Prices are indexed from 0 and patients from 1. at() throws if the price list is shorter
        // than the list of patients.
        price.text = toText(selection._lm->_EconomyData.CharacterPrice.at(patient - 1));
    };
}

void tooDearPopup(Object& screen, UIHandler& ui, CharacterSelection& selection) {
    Object& body = notice(screen, "NotEnoughCoins", {600, 760}, "Not yet!");
    Object& root = *body.parent();
    selection._goPopup_NotEnoughCoins = root;
    picture(body, "menu/tooth_doctor", {-40, 140});
    for (const Vec2& at : {Vec2(170, 60), Vec2(206, 120), Vec2(166, 184)})
        picture(body, "clinic/coin", at);
    label(body, "Treat more patients to earn more coins.", {0, -80}, 42, 480);
    // Hides this popup itself and then goes through NoBuyChar, the same operation that the other
    // popup's cross uses.
    wideButton(body, "Close", Tint::Green, "tick", {0, -250}, withClick(ui, [&root, &selection] {
                   root.setActive(false);
                   selection.NoBuyChar();
               }));
}

void bottomRow(Object& screen, UIHandler& ui, SideScroller& scroller) {
    constexpr float Y = -560;
    // One press moves a whole window of columns, 3 * 240 = 720. Going back is positive because the
    // content itself slides to the right.
    constexpr float Stride = Columns * Pitch.x;
    roundButton(screen, "ScrollBack", Tint::Yellow, "left", {-300, Y},
                withClick(ui, action(scroller, &SideScroller::glideBy, Stride)));
    roundButton(screen, "ScrollOn", Tint::Yellow, "right", {300, Y},
                withClick(ui, action(scroller, &SideScroller::glideBy, -Stride)));
    // Swaps the gallery for the menu, so exactly one of the two panels is left showing.
    wideButton(screen, "Close", Tint::Green, "tick", {0, Y}, withClick(ui, [&ui] {
                   ui.charSelection->setActive(false);
                   ui.MenuPanel->setActive(true);
               }));
}

} // namespace

void patientPanel(Object& parent, UIHandler& ui, GameManager& game) {
    Object& screen = parent.add("charSelection").setActive(false);
    ui.charSelection = screen;
    auto& selection = screen.attach<CharacterSelection>();
    // Has to be set before a price is looked up, since the closure from buyPopup() reads the
    // prices through it.
    selection._lm = game.levelManager;
    const int count = static_cast<int>(game.levelManager->_CharacterData._characters.size());

    bubbleWall(screen);
    headline(slab(screen, "ui/ribbon", {130, 490}, {440, 104}, 50).object(), "Patients", {0, 4}, 54, palette::DarkPink);
    // Added before the window, so it lies beneath the cards and catches only the drags that miss
    // them.
    Object& gaps = veil(screen, "Gaps", Clear).object(); // between the cards the gallery can be dragged too
    Object& window = screen.add("Window", Vec2(0, -18));
    window.attach<Clipper>(Vec2(Columns * Pitch.x - 4, 940)); // a shade narrower, or a mark next door would peep in
    Object& content = window.add("Content");
    selection._trRect = content;
    selection.ContentOffsetStart = 0;
    auto& scroller = content.attach<SideScroller>();
    scroller.step = Pitch.x;
    // Counts the columns beyond the three in view. Ten patients need 9 / 3 + 1 = 4 columns, so the
    // content may move to -240; nine or fewer give 0 and no scrolling, and the max also covers an
    // empty list.
    scroller.leftmost = -Pitch.x * static_cast<float>(std::max((count - 1) / Rows + 1 - Columns, 0));
    scroller.followDragsOn(gaps.get<PointerTarget>());
    bottomRow(screen, ui, scroller);

    // The popups come after the window so that they lie over the cards, and before the loop
    // because every card copies this closure.
    const auto offer = buyPopup(screen, ui, selection);
    tooDearPopup(screen, ui, selection);
    for (int patient = 1; patient <= count; ++patient) {
        Button& card = patientCard(content, patient);
        // A card covers the gaps layer, so drags that start on it must be passed to the scroller
        // as well.
        scroller.followDragsOn(card);
        card.onClick = [&ui, &selection, &scroller, &card, offer, patient] {
            // A drag that ends on a card would otherwise count as a tap and choose that patient.
            if (scroller.wasScrolled())
                return;
            ui.playClick();
            // Fills in the portrait and the price before the selection runs, so a popup opened by
            // it already shows the right patient.
            offer(patient);
            selection.OnCharaterSelect(card.object());
        };
        selection._goPlayers.emplace_back(card.object());
    }
    // Both calls wait until the loop is done, when _goPlayers holds the cards in order, with
    // patient 1 at index 0.
    selection.AssignSelectImgAndTray();
    selection.AssignCharacterPrices();
}

} // namespace plombix

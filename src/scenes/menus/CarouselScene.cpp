/*
 * Builds the screen where a patient is chosen from a sliding row, and then a kind of visit from a
 * popup with three pages. The NewSelectionManager is made first, because the cards, arrows and
 * pages all bind to it and the row, locks, popup and fade are stored in it. The popup's pages are
 * moved by a separate pager script with its own arrows.
 */
#include "menus/career/CareerModeSelection.h"
#include "menus/selection/NewSelectionManager.h"
#include "menus/selection/Selection_Sorvel.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/menus/PatientCard.h"
#include "scenes/menus/SettingsFans.h"

namespace plombix {

namespace {

// Card n stands n - 1 spacings to the right of the holder, so patient 1 is in the middle at first
// and moving the holder left by one spacing centres patient 2.
void patientRow(Scene& scene, NewSelectionManager& carousel) {
    Object& row = scene.add("Row", Vec2(0, -60));
    sunRays(row, Vec2(0)).setScale(1.5f);
    carousel.playerParent = row.add("Patients");
    for (int patient = 1; patient <= PatientCount; ++patient) {
        const PatientCard card =
            patientCard(*carousel.playerParent, patient, {NewSelectionManager::Spacing * (patient - 1), 0});
        card.object.setScale(1.4f);
        card.button.onClick = action(carousel, &NewSelectionManager::SelectCharacter, patient);
        // Patients count from 1 and the array from 0. Every card gets a pane, which the script can
        // hide by this entry. As a child of the card it shares the scale of 1.4.
        carousel.unlockImages[patient - 1] = frostedGlass(card, toText("Lock", patient)).object();
    }
    roundButton(row, "Backward", Tint::Orange, "left", {-320, 0}, action(carousel, &NewSelectionManager::Backward));
    roundButton(row, "Forward", Tint::Orange, "right", {320, 0}, action(carousel, &NewSelectionManager::Forward));
    // Comes after the arrows and cards are made, so that it reaches them all.
    withTapSounds(row);
}

// The middle page starts a whole visit; those to its sides go straight to one of the four treatments.
void visitPages(Object& pages, NewSelectionManager& carousel) {
    Image& visit = namedPicture(pages, "Visit", "menu/card_visit");
    visit.size *= 0.74f;
    asButton(visit, action(carousel, &NewSelectionManager::LoadGameplay));

    // The badge number only picks the picture. The select functions are static, so no
    // CareerModeSelection has to exist in this scene.
    const auto treatment = [&](const std::string& name, int badge, float x, Action select) {
        Image& face = namedPicture(pages, name, toText("menu/career/level_", badge), {x, 0});
        face.size *= 1.25f;
        asButton(face, std::move(select));
    };
    // Pages must lie exactly one step of the pager apart, or a slide would stop off centre. Each
    // side page holds two treatments, 130 to the left and right of its middle.
    constexpr float Page = Selection_Sorvel::Spacing;
    treatment("Normal", 3, -Page - 130, CareerModeSelection::SelectNormal);
    treatment("Golden", 5, -Page + 130, CareerModeSelection::SelectGolden);
    treatment("Crown", 6, Page - 130, CareerModeSelection::SelectCrown);
    treatment("Replace", 7, Page + 130, CareerModeSelection::SelectReplace);
}

Object& visitChoice(Scene& scene, NewSelectionManager& carousel) {
    PopupParent& popup = poppingPanel(scene, "GameplaySelection", "What today?");
    Object& body = *popup.popUp;

    // Cuts off the pages that lie outside it, so that they do not show beside the panel while they
    // wait or slide.
    Object& window = body.add("Window", Vec2(0, 76));
    window.attach<Clipper>(Vec2(590, 340));
    auto& pager = scene.add("Pager").attach<Selection_Sorvel>(); // outside the popup, which may close in mid-slide
    pager.chair = window.add("Pages");
    visitPages(*pager.chair, carousel);

    pager.leftButton =
        roundButton(body, "Left", Tint::Blue, "left", {-190, -190}, action(pager, &Selection_Sorvel::OnClick_Left))
            .object();
    pager.rightbutn =
        roundButton(body, "Right", Tint::Blue, "right", {190, -190}, action(pager, &Selection_Sorvel::OnClick_right))
            .object();
    // Called before the close button is made, so that one gets no tap sound from here.
    withTapSounds(body);
    roundButton(body, "Close", Tint::Pink, "cross", {0, -190}, action(popup, &PopupParent::CloseButton));
    return popup.object();
}

} // namespace

void buildPatientCarousel(Scene& scene) {
    auto& carousel = scene.add("Carousel").attach<NewSelectionManager>();
    bubbleWall(scene);
    heading(scene, "Who is next?");
    patientRow(scene, carousel);
    backButton(scene, "home", [] { scenes().load("MainMenu"); });
    droppingFan(scene);
    carousel.GameplaySelection = visitChoice(scene, carousel);

    carousel._fade = screenFade(scene);
    carousel.loadingGO = loadingPanel(scene);
    carousel.loadingGO->layer = Layer::Fade; // this fade never clears, so the panel lies on top of it
}

} // namespace plombix

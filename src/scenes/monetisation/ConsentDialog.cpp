/*
 * Builds the consent question over a meadow of its own and links its buttons to ConsentScript.
 * Yes, No and Later call three different methods, so the script can tell a refusal from a
 * postponement.
 */
#include "scenes/monetisation/ConsentDialog.h"
#include "scenes/menus/Backdrops.h"

#include "core/MyConstants.h"
#include "monetisation/ConsentScript.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/monetisation/DialogParts.h"

namespace plombix {

void consentDialog(Object& parent) {
    // The script sits on an object above the dialog, so that hiding the dialog does not switch the
    // script off with it.
    auto& consent = parent.add("Consent").attach<ConsentScript>();
    consent.PrivacyPolicy = MyConstants::PRIVACY_URL();
    consent.dialog = dialogRoot(consent.object(), "ConsentDialog");
    meadow(*consent.dialog); // the first screen that waits for the child should be a bright one

    Object& body = springingPanel(*consent.dialog, "Question", {720, 1020}, "Hello!");
    picture(body, "dialogs/grown_up", {0, 258});
    label(body, "Please ask a grown-up.", {0, 36}, 44);
    label(body, "Plombix shows adverts made for children.\nDo you agree to our privacy policy?", {0, -52}, 30);

    roundButton(body, "ConsentNo", Tint::Pink, "cross", {-190, -200}, action(consent, &ConsentScript::No));
    wideButton(body, "ConsentYes", Tint::Green, "tick", {84, -200}, action(consent, &ConsentScript::Yes), 340);

    // Scales the places along with the buttons: the x of -150 shows as -112.5, and the width of
    // 400 as 300.
    Object& small = body.add("Small print", Vec2{0, -376}).setScale(0.75f);
    wordButton(small, "PrivacyPolicy", Tint::Blue, "Privacy policy", {-150, 0},
               action(consent, &ConsentScript::openPrivacyPolicy), 400);
    wordButton(small, "ConsentLater", Tint::Grey, "Later", {216, 0}, action(consent, &ConsentScript::Decline), 270);
    withTapSounds(body);
}

} // namespace plombix

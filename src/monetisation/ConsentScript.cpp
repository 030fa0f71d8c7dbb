/*
 * Shows a consent dialog and stops game time while it is up and unanswered. One preference records
 * that the question was answered and another whether the player agreed, and close() writes the
 * second and starts time again. A third marks an arrival from another scene: onStart() then leaves
 * the dialog as the scene has it and clears the mark.
 */
#include "monetisation/ConsentScript.h"

#include "services/Device.h"

namespace plombix {

namespace {

constexpr const char* AnsweredKey = "showConsent";
constexpr const char* AgreedKey = "setConsent";
constexpr const char* FromOtherSceneKey = "Coming_From_OtherScene";

void forgetOtherScene() {
    if (preferences().getInt(FromOtherSceneKey) == 1)
        preferences().setInt(FromOtherSceneKey, 0);
}

} // namespace

bool ConsentScript::showConsent() {
    return preferences().getInt(AnsweredKey) == 0;
}

bool ConsentScript::getuserconsent() {
    return preferences().getInt(AgreedKey) != 0;
}

void ConsentScript::onStart() {
    if (preferences().getInt(FromOtherSceneKey) == 0)
        dialog->setActive(showConsent());
    forgetOtherScene();
    // Only the dialog's buttons set the game going again, so it must not stand still without them.
    setTimeScale(showConsent() && dialog->activeSelf() ? 0.f : 1.f);
}

void ConsentScript::onDestroy() {
    // The mark is cleared here only on quitting. An ordinary scene change destroys this object
    // too, and the next onStart() still needs the mark.
    if (app().quitting())
        forgetOtherScene();
}

void ConsentScript::Yes() {
    preferences().setInt(AnsweredKey, 1);
    close(true);
}

void ConsentScript::No() {
    preferences().setInt(AnsweredKey, 1);
    close(false);
}

void ConsentScript::Decline() {
    close(false);
}

// Yes(), No() and Decline() all end here, so game time resumes whichever is chosen.
void ConsentScript::close(bool agreed) {
    dialog->setActive(false);
    preferences().setInt(AgreedKey, agreed ? 1 : 0);
    setTimeScale(1);
}

void ConsentScript::openPrivacyPolicy() {
    preferences().setInt(AnsweredKey, 1);
    service<Device>().openLink(PrivacyPolicy);
}

} // namespace plombix

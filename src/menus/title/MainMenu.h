/*
 * Holds the title menu's state and the methods that its buttons can call. The canvas is fitted on
 * creation and the entrance runs from onStart().
 */
#pragma once

#include "menus/title/CanvasScaler.h"

namespace plombix {

class MainMenu : public Script {
public:
    Ref<Object> loadingGO;
    // Shown by SelectCareerMode(), which stays in this scene.
    Ref<Object> careerModePopup;
    Ref<Animator> chumta; // the mascot's act, switched off until the entrance is over
    Ref<CanvasScaler> scaler;

    void FixForTablet();

    void SelectAdvancedMode(Ref<Animator> animation);
    void SelectCareerMode(Ref<Animator> animation);
    void PlayButtonAnimation(Ref<Animator> animation);
    void ChangeScene();
    void LoadSceneCustom(const std::string& sceneName) { scenes().load(sceneName); }

    void MoreGames();
    void RateUs();
    void PrivacyPolicy();

private:
    void onCreate() override { FixForTablet(); }
    void onStart() override;

    Routine MainMenUAnimation();
    Routine ChangeScene_E();

    // Set by the first ChangeScene() and not cleared, so it lasts as long as this object.
    bool playPressed = false;
};

} // namespace plombix

#pragma once

#include "engine/Engine.h"

namespace plombix {

// Ends a career level: ticks the finished ones, and offers the next level or the way home.
class CareerModePopup : public Script {
public:
    std::vector<Ref<Object>> modes; // a badge for each level; child 0 is its lock, child 1 its tick
    Ref<Object> mainPopup;
    Ref<Object> continueCareerPopup;
    Ref<Object> goToHomePopup;
    Ref<Image> subPopupBG;

    void ContinueCareer() { ask(*continueCareerPopup); }
    void GoToHome() { ask(*goToHomePopup); }
    void Yes_ContinueCareer();
    void Yes_GoToHome();
    void CloseSubPopup();
    void PlayButtonTapAnim(Ref<Animator> animation);

private:
    void onEnable() override;

    void ask(Object& question);
    bool leaving() const { return !sceneName.empty(); }
    void showOpenLevels();
    void selectNextLevel();
    Routine tickPassedLevels();
    Routine closeSubPopups();
    Routine loadScene();

    int selectedlevel = 0;
    std::string sceneName; // empty until the first Yes, which is final: a second would skip a level
};

} // namespace plombix

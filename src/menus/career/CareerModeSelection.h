#pragma once

#include "core/Visit.h"
#include "engine/Engine.h"

namespace plombix {

// The main menu's popup of career levels.
class CareerModeSelection : public Script {
public:
    static inline PerRun<int> levelNo{0};          // the career level last started
    static inline PerRun<bool> isCareerMode{true}; // when false, the scene change opens the patient selection

    Ref<Image> BG;
    std::vector<Ref<Object>> careerModes; // in the order in which they unlock; child 0 is the button, 1 the lock
    Ref<Object> popup;
    Ref<Object> loadingGO;

    CareerModeSelection() { answers("PopupOut", &CareerModeSelection::PopupOut); }

    void PopupIn();
    void PopupOut() { start(slideOut()); }
    void SelectCareerModeLevel(int level_No);
    void SelectCareerModeLevelAnimation(Ref<Animator> animation);
    void SelectAdvancedMode(bool isCareer_Mode);
    void ChangeScene() { start(changeScene()); }

    // Straight into a treatment, with no check-up.
    static void SelectCareerMode(const std::string& scene);
    static void SelectNormal() { select(Treatment::Normal); }
    static void SelectGolden() { select(Treatment::GoldenTooth); }
    static void SelectCrown() { select(Treatment::ToothCrown); }
    static void SelectReplace() { select(Treatment::ToothReplace); }

    static void enterCareer();

private:
    void onCreate() override { BG->setFade(0); } // not at the start, which comes after the first PopupIn
    void onStart() override;

    static void select(Treatment treatment);
    Routine slideOut();
    Routine changeScene();
};

} // namespace plombix

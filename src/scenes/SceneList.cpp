#include "scenes/SceneList.h"

#include "engine/App.h"
#include "scenes/Splash.h"

namespace plombix {

namespace {

[[maybe_unused]] void bare(Scene&) {}

[[maybe_unused]] void straightToTheMenu(Scene&) {
    scenes().load("MainMenu");
}

} // namespace

std::vector<SceneEntry> sceneList() {
    return {
        {"Splash", buildSplash},

        {"Startup", straightToTheMenu},

        {"MainMenu", bare},
        {"ModeSelection", bare},
        {"SelectionScreen", bare},
        {"PatientCarousel", bare},

        {"GameplayCommon", bare},

        {"GameplayMain", bare},
        {"GameplayMain_GoldenTooth", bare},
        {"GameplayMain_ToothCrown", bare},
        {"GameplayMain_ToothReplace", bare},
        {"GameplayCareerMode_1", bare},
        {"GameplayCareerMode_2", bare},
        {"GameplayCareerMode_3", bare},
        {"GameplayCareerMode_4", bare},
        {"GameplayCareerMode_5", bare},
        {"GameplayCareerMode_6", bare},
        {"GameplayCareerMode_7", bare},
        {"GameplayCareerMode_8", bare},

        {"Dentist Game", bare},
        {"Workbench", bare},

        {"ZV_MainMenu", bare},
        {"SampleSceneForAds", bare},
    };
}

} // namespace plombix

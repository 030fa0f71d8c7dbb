/*
 * Pairs each scene name with the function that builds the scene. The App receives this table from
 * launchGame and loads by index or by name, so Splash and Startup must keep the first two places.
 * The order of the others carries no such meaning.
 */
#include "scenes/SceneList.h"

#include "scenes/Splash.h"
#include "scenes/Workbench.h"
#include "scenes/checkup/GameplayCommon.h"
#include "scenes/clinic/DentistGame.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/monetisation/SampleScenes.h"
#include "scenes/monetisation/Startup.h"
#include "scenes/treatment/Treatments.h"

namespace plombix {

// Makes a new list on each call and builds no scene, as the entries only name their builders. The
// names of treatments and career levels must match sceneOf and careerScene exactly: headFor would
// still load a scene whose name differs, but without storing its mode.
std::vector<SceneEntry> sceneList() {
    return {
        {"Splash", buildSplash},

        {"Startup", buildStartup},

        {"MainMenu", buildMainMenu},
        {"ModeSelection", buildModeSelection},
        {"SelectionScreen", buildSelectionScreen},
        {"PatientCarousel", buildPatientCarousel},

        {"GameplayCommon", buildGameplayCommon},

        {"GameplayMain", buildGameplayMain},
        {"GameplayMain_GoldenTooth", buildGoldenToothTreatment},
        {"GameplayMain_ToothCrown", buildToothCrownTreatment},
        {"GameplayMain_ToothReplace", buildToothReplaceTreatment},
        {"GameplayCareerMode_1", buildCareerLevel1},
        {"GameplayCareerMode_2", buildCareerLevel2},
        {"GameplayCareerMode_3", buildCareerLevel3},
        {"GameplayCareerMode_4", buildCareerLevel4},
        {"GameplayCareerMode_5", buildCareerLevel5},
        {"GameplayCareerMode_6", buildCareerLevel6},
        {"GameplayCareerMode_7", buildCareerLevel7},
        {"GameplayCareerMode_8", buildCareerLevel8},

        {"Dentist Game", buildDentistGame},
        {"Workbench", buildWorkbench},

        {"ZV_MainMenu", buildSampleMenu},
        {"SampleSceneForAds", buildSampleSceneForAds},
    };
}

} // namespace plombix

/*
 * Creates the app on the scene list, checks the install, and takes a running app straight to a
 * named scene. For such a jump it finishes start-up by running frames, stores the mode and
 * treatment that belong to the scene, and only then loads it, so the scene finds its settings in
 * place.
 */
#include "scenes/Game.h"

#include "classic/LevelManager.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/Visit.h"
#include "engine/DataFile.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "scenes/SceneList.h"
#include "scenes/monetisation/AdvertComponent.h"
#include "scenes/phone/PhoneDisplay.h"
#include "services/local/StandIns.h"

namespace plombix {

namespace {

bool isStartingUp(const std::string& scene) {
    return scene.empty() || scene == "Splash" || scene == "Startup";
}

void finishStartUp(App& app) {
    // That is 3600 frames, one minute at 60 a second; a start-up stuck for longer ends in an error
    // instead of an endless loop.
    constexpr int MostFrames = 60 * 60;
    for (int frames = 0; isStartingUp(app.scenes().currentName()) && !app.quitting(); ++frames) {
        if (frames == MostFrames)
            throw EngineError("start-up does not end");
        app.frame();
    }
}

// Career level 3, for example, turns career mode on, stores 3 as the level and passes no
// treatment. A name that is neither a treatment's nor a level's leaves the stored values as they
// are.
void storeTheWayTo(const std::string& scene) {
    for (int i = 0; i < TreatmentCount; ++i)
        if (const auto treatment = static_cast<Treatment>(i); scene == sceneOf(treatment)) {
            MyUtils::SetBool(MyConstants::CAREER_MODE, false);
            storeTreatment(treatment);
        }
    for (int level = 1; level <= CareerLevelCount; ++level)
        if (scene == careerScene(level)) {
            MyUtils::SetBool(MyConstants::CAREER_MODE, true);
            MyUtils::SetInt(MyConstants::CAREER_MODE_SELECTED_LEVEL, level);
            storeTreatment(std::nullopt);
        }
}

} // namespace

std::unique_ptr<App> launchGame(AppSettings settings) {
    settings.windowFrame = {rgb(0x8fd3dc), sprite("room/frame"), Vec2(340, 300), rgb(0x74b8c6)};
    auto app = std::make_unique<App>(std::move(settings), sceneList());
    provideStandIns(app->system().root().add("Display").attach<PhoneDisplay>());
    // Index 0 is Splash, the first entry of sceneList().
    app->scenes().load(0);
    return app;
}

void checkInstall() {
    checkAssets();
    LevelManager::fromJson(DataFile("levels.json"));
    checkAdvertSettings();
    checkOutsideLinks();
    PlaceholderReader::checkShippedText();
}

void checkSceneName(const std::string& scene) {
    // The result is dropped; the call is made for the error it throws on an unknown name.
    sceneNamed(sceneList(), scene);
}

void headFor(App& app, const std::string& scene) {
    checkSceneName(scene);
    // Splash and Startup belong to start-up themselves, so waiting for its end would run past
    // them.
    if (!isStartingUp(scene))
        finishStartUp(app);
    else if (app.scenes().currentName().empty() && scene != "Splash")
        app.frame(); // the splash makes what lasts for the run
    storeTheWayTo(scene);
    // The scene left behind may have changed the time scale; the new one begins at normal speed.
    setTimeScale(1);
    app.scenes().load(scene);
}

} // namespace plombix

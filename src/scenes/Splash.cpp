/*
 * Fills the first scene with a wallpaper, logo and mascot, and adds the objects whose scripts work
 * behind them.
 */
#include "scenes/Splash.h"

#include "core/SplashManager.h"
#include "core/notifications/LOcalNotification.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/pieces/Pictures.h"
#include "scenes/pieces/Sounds.h"

namespace plombix {

void buildSplash(Scene& scene) {
    // Few pictures: the window stays empty until they are loaded.
    backdrop(scene, "menu/wallpaper");
    picture(scene, "ui/logo", {0, 170}).object().setScale(0.9f);
    picture(scene, "ui/mascot", {0, -150}).object().setScale(1.3f);

    // What lasts for the whole run is made in this scene, which is why headFor runs a frame before
    // it goes straight to Startup.
    scene.add("SplashManager").attach<SplashManager>();
    soundController(scene);
    backKeyPanel(scene);
    scene.add("LocalNotification").attach<LOcalNotification>();
}

} // namespace plombix

#include "scenes/Splash.h"

#include "core/SplashManager.h"
#include "core/notifications/LOcalNotification.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/pieces/Pictures.h"
#include "scenes/pieces/Sounds.h"

namespace plombix {

void buildSplash(Scene& scene) {
    backdrop(scene, "menu/sky");
    picture(scene, "ui/logo", {0, 160});
    picture(scene, "ui/mascot", {0, -140});

    scene.add("SplashManager").attach<SplashManager>();
    soundController(scene);
    backKeyPanel(scene);
    scene.add("LocalNotification").attach<LOcalNotification>();
}

} // namespace plombix

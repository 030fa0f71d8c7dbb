#include "scenes/Splash.h"

#include "core/SplashManager.h"
#include "core/notifications/LOcalNotification.h"
#include "scenes/menus/Backdrops.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/menus/Mascot.h"
#include "scenes/pieces/Pictures.h"
#include "scenes/pieces/Sounds.h"

namespace plombix {

void buildSplash(Scene& scene) {
    meadow(scene);
    picture(scene, "ui/logo", {0, 262}).object().setScale(0.82f);
    mascot(scene, {0, -280}).root.setScale(0.8f);

    scene.add("SplashManager").attach<SplashManager>();
    soundController(scene);
    backKeyPanel(scene);
    scene.add("LocalNotification").attach<LOcalNotification>();
}

} // namespace plombix

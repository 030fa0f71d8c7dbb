#include "core/SplashManager.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"

namespace plombix {

void SplashManager::onStart() {
    // A marker that holds nonsense was still written by an earlier launch, whose career must not be wiped.
    if (MyUtils::GetInt(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME) == 0)
        MyUtils::SetInt(MyConstants::CAREER_MODE_LEVEL, 0);
    MyUtils::SetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
    MyUtils::SetInt(MyConstants::SELECTED_CHARACTER, 1);
    MyUtils::SetBool(MyConstants::UNLOCK_CHAR_1, true);
    callLater("loadMenu", 0.5f);
}

void SplashManager::loadMenu() {
    scenes().load(1);
}

} // namespace plombix

/*
 * Fills the timer's picture while a brace sets, then slides its parent away. toolSelected is held
 * true from the start until the slide out has begun.
 */
#include "treatment/braces/BracesTimer.h"

#include "treatment/GameplayMainManager.h"

namespace plombix {

Routine BracesTimer::TimerE() {
    const Ref<GameplayMainManager> manager = GameplayMainManager::Instance();
    Image& imgOfTimer = get<Image>();
    manager->toolSelected = true;
    co_await seconds(1);
    float fill = 0;
    // A hundred steps of 0.015 seconds take about 1.5 seconds. The fill passes 1 at step 67, as 67
    // times 0.015 is 1.005.
    for (int step = 0; step < 100; ++step) {
        imgOfTimer.fillAmount = fill;
        fill += 0.015f;
        co_await seconds(0.015f);
    }
    co_await seconds(0.5f);

    tween(parent).moveTo(Vec2(object().localPosition.x + 30, 0), linear(0.3f));
    co_await seconds(0.25f);
    tween(parent).moveTo(Vec2(object().localPosition.x - 500, 0), linear(0.5f));
    manager->toolSelected = false;
}

} // namespace plombix

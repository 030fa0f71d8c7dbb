/*
 * Both answers slide the body away through hide(), which goes on into reappear(). A stored rating
 * ends the cycle there; otherwise the body returns after a random wait.
 */
#include "menus/popups/RatePopuUp.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "services/Device.h"

namespace plombix {

void RatePopuUp::Rate() {
    service<Device>().openLink(MyConstants::RATE_URL());
    // Stored before Later(), so that reappear() finds it and stops.
    MyUtils::SetBool(MyConstants::RATE_CLICKED, true);
    Later();
}

void RatePopuUp::Later() {
    stopAllRoutines(); // however often it is pressed, it comes back once
    start(hide());
}

Routine RatePopuUp::hide() {
    co_await seconds(0.5f);
    tween(parent).moveTo({0, 100, 0}, linear(0.2f));
    co_await seconds(0.15f);
    tween(parent).moveTo({0, -1200, 0}, linear(0.4f));
    co_await seconds(0.5f);
    // reappear() goes on only while this is set, and clears it once the body is back.
    appear = true;
    co_await reappear();
}

Routine RatePopuUp::reappear() {
    co_await seconds(1);
    if (MyUtils::GetBool(MyConstants::RATE_CLICKED) || !appear)
        co_return;
    co_await seconds(static_cast<float>(randomInt(100, 150)));
    tween(parent).moveTo({0, 400, 0}, linear(0.4f));
    co_await seconds(0.35f);
    tween(parent).moveTo(Vec3(0), linear(0.15f));
    appear = false;
}

} // namespace plombix

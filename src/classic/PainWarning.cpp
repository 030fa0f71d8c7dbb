#include "classic/PainWarning.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/ToolWork.h"

namespace plombix {

namespace {

// Only a bar that would be full within a child's time to react, and is at least half full, is warned of, so that a
// child who lets go before half never sees the sign, however fast the bar rises.
constexpr float Notice = 0.75f; // seconds
constexpr float Mild = 0.5f;
constexpr float Eased = 0.05f;

bool taskCanBeLost() {
    const GPType type = GameManager::instance->gamePlay().type;
    return type == GPType::Fill || type == GPType::Change;
}

} // namespace

void PainWarning::onLateFrame() {
    const float rise = pain() - std::exchange(lastPain, pain());
    if (pain() < Eased || !taskCanBeLost())
        sign->setActive(false);
    else if (!sign->active() && pain() > Mild && rise * Notice > (1 - pain()) * clock().delta)
        warn();
}

void PainWarning::warn() {
    sign->setActive(true);
    if (AudioManager::effectsOn())
        ouch->play();
}

} // namespace plombix

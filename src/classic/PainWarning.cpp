#include "classic/PainWarning.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/ToolWork.h"

namespace plombix {

namespace {

constexpr float Notice = 0.75f; // seconds before the bar would be full
constexpr float Mild = 0.25f;   // is never warned of, however fast it rises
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

/*
 * Switches between two objects so that one face shows at a time. While enabled, it answers events
 * of pain and failure with SadFace and those of relief and success with HappyFace; tools such as
 * HoleFillScript also call the two directly through instance.
 */
#include "classic/ExpressionsScript.h"

#include "classic/GameManager.h"
#include "classic/PlierAnim.h"
#include "classic/RayCastingTool.h"

namespace plombix {

void ExpressionsScript::onCreate() {
    if (!instance)
        instance = this;
}

void ExpressionsScript::onEnable() {
    for (Event<>* hurt : {&GameManager::onLevelFailed, &PlierAnim::onPain})
        hurt->add(*this, &ExpressionsScript::SadFace);
    for (Event<>* relief : {&GameManager::onLevelComplete, &PlierAnim::onRelieve, &RayCastingTool::onHappy})
        relief->add(*this, &ExpressionsScript::HappyFace);
}

void ExpressionsScript::onDisable() {
    // Must name every event that onEnable subscribes to: the events are static and outlive this
    // script, so one left out would keep its subscription.
    for (Event<>* event : {&GameManager::onLevelFailed, &PlierAnim::onPain, &GameManager::onLevelComplete,
                           &PlierAnim::onRelieve, &RayCastingTool::onHappy})
        event->remove(*this);
}

void ExpressionsScript::SadFace() {
    Sad->setActive(true);
    Happy->setActive(false);
}

void ExpressionsScript::HappyFace() {
    Sad->setActive(false);
    Happy->setActive(true);
}

} // namespace plombix

/*
 * Turns its object with sideways swipes and moves the current tool with the finger. Movement is
 * gathered in each frame and spent as torque in the next step, so none is lost or used twice when
 * frames and steps differ in number. The late frame then drags the tool and sets its pose. A
 * change of gameplay fetches the tool anew.
 */
#include "classic/ToolRotate.h"

#include "classic/GameManager.h"
#include "classic/ToolWork.h"

namespace plombix {

void ToolRotate::onEnable() {
    GameManager::onGamePlayChange.add(*this, &ToolRotate::GetObject);
    // A swipe left over from before must not turn it now.
    unspentSwipe = 0;
}

void ToolRotate::onDisable() {
    GameManager::onGamePlayChange.remove(*this);
}

void ToolRotate::onStart() {
    rb = get<Turntable>();
    GetObject();
}

void ToolRotate::GetObject() {
    tool = GameManager::instance->currentTool;
}

float ToolRotate::swipeToward(Vec3 point) const {
    const Vec3 way = point - object().position();
    const float turn = shortestTurn(object().localEuler().y, glm::degrees(std::atan2(-way.x, -way.z)));
    // Undoes the factor and sign of the torque in onStep().
    return -turn / rb->turnAtRest(rotationSpeed * Contacts::StepTime);
}

void ToolRotate::onFrame() {
    if (fingerAtWork())
        unspentSwipe += pointer().movement().x;
}

void ToolRotate::onStep() {
    const Vec3 euler = object().localEuler();
    const float swipe = std::exchange(unspentSwipe, 0.f);
    // Free from 290 through 0 to 65. Beyond that it is put back just inside, 70 to 64.99 and 280
    // to 290.01, so the next step takes torque again.
    if (euler.y <= 65 || euler.y >= 290)
        rb->addTorque(-swipe * rotationSpeed * Contacts::StepTime);
    else
        object().setLocalEuler({euler.x, euler.y < 270 ? 64.99f : 290.01f, euler.z});
}

void ToolRotate::onLateFrame() {
    const Camera& camera = Camera::main();
    if (pointer().wentDown())
        drag.begin(*tool, camera);
    if (fingerAtWork() && pointer().movement() != Vec2(0))
        drag.follow(*tool, camera, minUp, maxUp);

    const GPType type = GameManager::instance->gamePlay().type;
    minUp = type == GPType::Change ? 2.93f : 2.2f;
    maxUp = type == GPType::Change ? 3.6f : 4.2f;
    poseTool(type);
}

// Tells the tool on which side of the mouth it is, so that it can hold its handle out of the way.
void ToolRotate::poseTool(GPType type) {
    const float yaw = object().localEuler().y;
    if (yaw == 0 || yaw == 180 || type == GPType::Bling || type == GPType::Braces)
        return;
    const bool right = yaw > 180;
    const bool upper = tool->localPosition.y > 0;
    Animator& pose = tool->get<Animator>();
    if (type == GPType::Change) {
        pose.setParameter("State", right ? (upper ? 2 : 3) : (upper ? 1 : 0));
    } else if (type == GPType::Color) {
        pose.setParameter("isLeft", !right);
    } else if (tool->active()) {
        pose.setParameter("isRight", right);
        // Yaw over 180 is the right side, so 290 and 70 are both corners, while 310 and 50 are
        // not.
        pose.setParameter("isCorner", right ? yaw < 300 : yaw > 60);
    }
}

} // namespace plombix

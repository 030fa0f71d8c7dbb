#include "classic/SwipeHint.h"

#include "classic/GameManager.h"
#include "classic/ToolRotate.h"
#include "engine/space/Camera.h"

namespace plombix {

namespace {

constexpr int TeachingLevels = 6;
constexpr float Patience = 0.8f; // seconds

// The finger's way from the tool to the swipe's end that turns the tool in front of the target and lifts it to there.
Vec2 swipeOnto(const Object& target) {
    const GameManager& game = *GameManager::instance;
    const Camera& camera = Camera::main();
    const Vec3 tool = game.currentTool->position();
    const Vec3 aim = target.position();
    const float lift = camera.toScreen(Vec3(tool.x, aim.y, tool.z)).y - camera.toScreen(tool).y;
    return {game.toolParent->get<ToolRotate>().swipeToward(aim), lift};
}

} // namespace

void SwipeHint::onFrame() {
    const GameManager& game = *GameManager::instance;
    const Object* target = game.nextTarget();
    if (pointer().held() || !target || game.userLevel >= TeachingLevels) {
        stopAllRoutines();
        tween(hand).stop();
        hand->setActive(false);
        idleTime = 0;
        return;
    }
    idleTime += clock().delta;
    if (hand->active() || idleTime < Patience)
        return;

    const Vec2 tool = Camera::main().toScreen(game.currentTool->position());
    const GPType type = game.gamePlay().type;
    if (game.currentTool->active())
        start(actOut(tool, tool + swipeOnto(*target),
                     type == GPType::Dirt || type == GPType::Color || type == GPType::Shape));
    else // the pliers are on the tooth, and the pull leads away from its gum
        start(actOut(tool, tool + Vec2(0, game.currentTool->localPosition.y > 0 ? -220 : 220), false));
}

Routine SwipeHint::actOut(Vec2 from, Vec2 to, bool rubs) {
    hand->setActive(true).setLocalPosition(from).setScale(1.3f);
    tween(hand).scaleTo(1, local(0.3f));
    co_await seconds(0.3f);
    tween(hand).moveTo(to, local(0.7f, Ease::InOutSine));
    co_await seconds(0.7f);
    for (int stroke = 0; stroke < 5; ++stroke) {
        if (rubs)
            tween(hand).moveTo(to + Vec2(stroke % 2 == 0 ? 35 : -35, 24 - 12 * stroke), local(0.2f, Ease::InOutSine));
        co_await seconds(0.2f);
    }
    hand->setActive(false);
    idleTime = Patience / 2;
}

} // namespace plombix

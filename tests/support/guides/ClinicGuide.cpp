#include "support/guides/ClinicGuide.h"

#include "classic/GameManager.h"
#include "classic/UIHandler.h"
#include "engine/space/Camera.h"

namespace plombix {

namespace {

const bool Announced = guides<ClinicGuide>({"Dentist Game"});

constexpr float BearablePain = 0.75f;
constexpr float Careful = 0.4f; // where a careful child lets go of a filling

GameManager& game() {
    return *GameManager::instance;
}

float painShown() {
    return UIHandler::instance->painBar->fillAmount;
}

Vec2 toolPlace() {
    return Camera::main().toScreen(game().currentTool->position());
}

// Where on the screen the tool is when it points at that point.
Vec2 toolPlaceFor(Vec3 point) {
    const Vec3 tool = game().currentTool->position();
    const Vec2 around = glm::normalize(Vec2(point.x, point.z)) * glm::length(Vec2(tool.x, tool.z));
    return Camera::main().toScreen({around.x, point.y, around.y});
}

// Not when the pliers have taken hold of a tooth, nor when a filling begun on the way hurts.
bool steering() {
    return game().currentTool->active() && (game().gamePlay().type != GPType::Fill || painShown() < Careful);
}

// None, when the tool is near enough, or else at least the smallest move.
float childlike(float move) {
    if (std::abs(move) < SmallestMove / 2)
        return 0;
    return std::copysign(std::max(std::abs(move), SmallestMove), move);
}

void swipeBy(Player& player, Vec2 swipe, float speed) {
    const Vec2 to = glm::clamp(player.finger() + swipe, screen().view().min, screen().view().max);
    while (player.finger() != to && steering())
        player.move(Vec2(moveToward(Vec3(player.finger(), 0), Vec3(to, 0), speed * FrameTime)));
}

void waitForTheTool(Player& player) {
    for (int frame = 0; frame < 12 && steering(); ++frame) {
        const Vec2 before = toolPlace();
        player.frame();
        if (frame > 0 && glm::distance(toolPlace(), before) < 0.5f)
            return;
    }
}

// Closes whatever has come over the clinic screen, and starts the level.
void getToTheLevel(Player& player) {
    for (const char* button : {"TapToStart", "Close"})
        if (player.canPress(button))
            return player.tap(button);
}

void fill(Player& player, const Object& tooth) {
    player.waitUntil([&] { return game().nextTarget() != &tooth || painShown() > Careful; }, 3);
}

// In small circles, so that the finger is still on the move when the new tooth comes.
void pull(Player& player) {
    const Vec2 grip = player.finger();
    for (int frame = 0; frame < 150 && !game().currentTool->active() && painShown() < BearablePain; ++frame)
        player.move(grip + 40.f * heading(8.f * static_cast<float>(frame)));
}

void rub(Player& player, const Object& tooth) {
    for (int stroke = 0; stroke < 10 && game().nextTarget() == &tooth; ++stroke)
        steerTool(player, tooth, {stroke % 2 == 0 ? -0.24f : 0.24f, player.whim().range(-0.3f, 0.3f)}, RubbingSpeed);
}

} // namespace

void steerTool(Player& player, const Object& tooth, Vec2 spot, float speed) {
    steerToolTo(player, Vec3(tooth.worldMatrix() * glm::vec4(spot, -0.2f, 1)), speed,
                [] { return game().nextTarget() != nullptr; });
}

void steerToolTo(Player& player, Vec3 point, float speed, const std::function<bool()>& worthIt) {
    if (!pointer().held())
        player.down(toolPlace());
    Vec2 feel(1); // how far the tool goes on the screen for each unit of a swipe, as far as the child has seen
    for (int tries = 0; tries < 8 && worthIt() && steering(); ++tries) {
        const Vec2 gap = toolPlaceFor(point) - toolPlace();
        const Vec2 swipe(childlike(gap.x / feel.x), childlike(gap.y / feel.y));
        if (swipe == Vec2(0))
            return;
        if (!screen().view().contains(player.finger() + swipe)) {
            player.up();
            player.down(toolPlace());
        }
        const Vec2 from = toolPlace();
        swipeBy(player, swipe, speed);
        waitForTheTool(player);
        const Vec2 went = toolPlace() - from;
        for (const int axis : {0, 1})
            if (swipe[axis] != 0)
                feel[axis] = glm::clamp(went[axis] / swipe[axis], 0.3f, 3.f);
    }
}

bool ClinicGuide::finished(Player& player) {
    return player.sees("LevelCompletePanel");
}

std::string ClinicGuide::step(Player&) {
    const Object* tooth = game().nextTarget();
    return toText("level ", game().userLevel + 1, ", ", nameOf(game().gamePlay().type), " ", tooth ? tooth->name : "");
}

void ClinicGuide::play(Player& player) {
    if (!game().GamePlayCam->active())
        return getToTheLevel(player);
    const Object* tooth = game().nextTarget();
    const GPType type = game().gamePlay().type;
    const bool canFail = type == GPType::Fill || type == GPType::Change;
    if (!tooth || (canFail && painShown() > 0 && (type == GPType::Fill || !game().currentTool->active())))
        return; // the pain is left to ebb first

    steerTool(player, *tooth);
    if (type == GPType::Fill)
        fill(player, *tooth);
    else if (type == GPType::Change)
        pull(player);
    else if (type != GPType::Braces)
        rub(player, *tooth);
    player.up();
}

} // namespace plombix

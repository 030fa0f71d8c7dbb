#include "ClinicVisit.h"
#include "classic/ToolWork.h"
#include "engine/space/Camera.h"

namespace plombix {
namespace {

struct Steering : ClinicVisit {};

constexpr float ChildsStep = 30; // the finest move that a child's finger makes on purpose

Vec2 onScreen(const Object& object) {
    return Camera::main().toScreen(object.position());
}

Rect mouthOnScreen() {
    const MeshRenderer& lips = *ClinicVisit::game().lips;
    Rect mouth = Rect::around(onScreen(lips.object()), Vec2(0));
    for (const Vertex& vertex : lips.mesh->vertices())
        mouth =
            mouth.including(Camera::main().toScreen(Vec3(lips.object().worldMatrix() * glm::vec4(vertex.position, 1))));
    return mouth;
}

float holderYaw() {
    const float yaw = ClinicVisit::game().toolParent->localEuler().y;
    return yaw > 180 ? yaw - 360 : yaw;
}

// The finger's moves reach the game only on every `frames`th frame, as from a window that draws slowly.
void swipe(Player& player, Vec2 from, float length, float speed, int frames) {
    player.down(from);
    for (float done = 0; done < length;) {
        done = std::min(length, done + speed * FrameTime * static_cast<float>(frames));
        for (int frame = 1; frame < frames; ++frame)
            player.frame();
        player.move(from + Vec2(done, 0));
    }
}

TEST_F(Steering, ASwipeTurnsTheToolInProportionHoweverFastAndStopsWithTheFinger) {
    play(FillLevel);
    struct Swipe {
        float length, speed;
        int frames;
    };
    std::optional<float> perUnit;
    for (const Swipe& each : std::initializer_list<Swipe>{
             {6, 100, 1}, {15, 300, 1}, {30, 900, 1}, {40, 3000, 1}, {40, 900, 5}, {120, 2000, 3}, {300, 900, 2}}) {
        player.drag({390, -450}, {-390, -450});
        const float before = holderYaw();
        swipe(player, {-300, -450}, each.length, each.speed, each.frames);
        player.wait(0.1f);
        const float stopped = holderYaw();
        player.wait(0.5f);
        EXPECT_NEAR(holderYaw(), stopped, 0.05f) << "it stops with the finger";
        player.up();
        const float turn = (before - stopped) / each.length;
        perUnit = perUnit.value_or(turn);
        EXPECT_NEAR(turn, *perUnit, 0.01f * *perUnit) << each.length << " units at " << each.speed;
    }
    EXPECT_NEAR(*perUnit * mouthOnScreen().size().x, 65 + 70, 25) << "a swipe across the mouth goes from end to end";

    const Object& tool = *game().currentTool;
    const Vec2 low = onScreen(tool);
    player.drag({0, -450}, {0, -380});
    player.wait(0.5f);
    EXPECT_LT(glm::distance(onScreen(tool), low + Vec2(0, 70)), 5) << "a lift keeps pace with the finger";
    player.drag({-380, -500}, {380, 300});
    EXPECT_NEAR(game().toolParent->localEuler().y, 290, 0.5f);
    EXPECT_NEAR(tool.position().y, 4.2f, 1e-3f);
    player.drag({390, 300}, {-390, -600});
    EXPECT_NEAR(game().toolParent->localEuler().y, 65, 0.5f);
    EXPECT_NEAR(tool.position().y, 2.2f, 1e-3f);
}

// The hand's place in each frame, from when it shows until it goes.
std::vector<Vec2> watchTheHand(Player& player) {
    const Object& hand = player.object("SwipeHand");
    std::vector<Vec2> path;
    player.waitUntil([&] { return !player.sees(hand); }, 4);
    player.waitUntil([&] { return player.sees(hand); }, 4);
    for (; player.sees(hand); player.frame())
        path.emplace_back(hand.position());
    return path;
}

// Grows as the tool works on the tooth at that position.
float workOn(GPType type, int position) {
    Object& tooth = ClinicVisit::tooth(position);
    const auto triangles = [](const Object& piece) {
        return static_cast<float>(piece.get<MeshRenderer>().mesh->triangleCount());
    };
    switch (type) {
    case GPType::Dirt: return -triangles(overlayOf(tooth, type));
    case GPType::Fill: return overlayOf(tooth, type).get<MeshRenderer>().material.color.a;
    case GPType::Shape:
        return -triangles(tooth.child("shaped").child("a")) - triangles(tooth.child("shaped").child("b"));
    case GPType::Braces: return tooth.get<TeethRef>().braces->active();
    case GPType::Change: return tooth.get<TeethRef>().plier->active();
    default: return 0;
    }
}

TEST_F(Steering, WhoeverDoesWhatTheHandShowsOnTheFirstLevelsBringsTheToolToWork) {
    for (const int level : {DirtLevel, FillLevel, BracesLevel, ChangeLevel, ShapeLevel}) {
        play(level);
        const GPType type = game().gamePlay().type;
        const int target = game().nextTarget()->get<TeethRef>().teethPos;
        const float before = workOn(type, target);
        const std::vector<Vec2> path = watchTheHand(player);
        ASSERT_GT(path.size(), 40u) << level;
        EXPECT_GT(glm::distance(path.front(), path.back()), 60) << "it swipes";

        player.down(path.front());
        EXPECT_FALSE(player.sees("SwipeHand"));
        for (const Vec2& place : path)
            player.move(place);
        EXPECT_GT(workOn(type, target), before) << level;
        player.up();
    }
    play(6);
    EXPECT_FALSE(player.waitUntil([&] { return player.sees("SwipeHand"); }, 4));
}

// Whether the tool is at work on the tooth at that position: pointing at it, within reach, or having touched it.
bool atWork(GPType type, int position) {
    const Object& tooth = ClinicVisit::tooth(position);
    const Object& tool = *ClinicVisit::game().currentTool;
    const auto pointsAt = [&](Vec3 axis, float reach) {
        const auto hit = aim(tool, axis, reach);
        return hit && &toothAbove(hit->object()).object() == &tooth;
    };
    switch (type) {
    case GPType::Fill: return pointsAt(Backward, 1.5f);
    case GPType::Color: return pointsAt(Leftward, 5);
    case GPType::Braces: return tooth.get<TeethRef>().braces->active();
    case GPType::Change: return tooth.get<TeethRef>().plier->active();
    default: throw std::invalid_argument("no such check");
    }
}

// A child who moves only by whole steps of a grid, trying the points of the grid nearest to the tooth first. The grid
// runs through where the tool stands, which a first move of `shift` sets off from where the level left it; the tool
// keeps pace with the finger, about.
bool reachedByWholeSteps(Player& player, GPType type, int position, float shift) {
    constexpr Vec2 Grip{0, -150};
    player.drag(Grip, Grip + Vec2(shift));
    player.wait(0.2f);
    const Vec2 wanted = Grip + onScreen(ClinicVisit::tooth(position)) - onScreen(*ClinicVisit::game().currentTool);
    const Vec2 nearest = Grip + ChildsStep * glm::round((wanted - Grip) / ChildsStep);
    std::vector<Vec2> points;
    for (int column = -3; column <= 3; ++column)
        for (int row = -3; row <= 3; ++row)
            points.push_back(nearest + ChildsStep * Vec2(column, row));
    std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, wanted); });

    player.down(Grip);
    for (const Vec2& point : points) {
        player.glide(point);
        player.wait(0.15f);
        if (atWork(type, position))
            return true;
    }
    return false;
}

// Level by level, as the first ones bring in the tools, and wherever on the grid the finger happens to go down.
TEST_F(Steering, EveryTargetIsReachedWithMovesNoFinerThanAChildsStep) {
    for (const int level : {FillLevel, ColorLevel, BracesLevel, ChangeLevel})
        for (const float shift : {0.f, ChildsStep / 3, -ChildsStep / 3}) {
            play(level);
            const GPType type = game().gamePlay().type;
            for (const auto& [position] : game().gamePlay()._teeths) {
                EXPECT_TRUE(reachedByWholeSteps(player, type, position, shift)) << nameOf(type) << " " << position;
                player.up();
                player.wait(1);
            }
        }
}

} // namespace
} // namespace plombix

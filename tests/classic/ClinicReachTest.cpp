#include "ClinicVisit.h"
#include "classic/GridMaskCounter.h"
#include "classic/RenderTeethRef.h"
#include "classic/ShapeProgress.h"
#include "classic/ToolWork.h"
#include "engine/space/MeshCollider.h"

namespace plombix {
namespace {

constexpr Vec2 StillFinger{0, -420}; // presses nothing there
constexpr float YawStep = 1.5f;      // degrees: finer than the brush's dab and the scaler's wipe
constexpr float HeightStep = 0.04f;  // world units, the same
constexpr float HandleTurn = 0.25f;  // seconds that a tool takes to turn its handle to the other side
constexpr int Passes = 3;            // over the whole reach: work that one wears down but leaves gets more
constexpr int MostFramesAtAPose = 600;
constexpr float Beyond = 100; // the mouth, in world units

bool pointing(GPType type) {
    return type == GPType::Dirt || type == GPType::Fill || type == GPType::Shape || type == GPType::Color;
}

// The turn of the holder from straight ahead, in degrees to the left (positive) or to the right (negative).
float turnOf(const Object& holder) {
    const float yaw = holder.localEuler().y;
    return yaw > 180 ? yaw - 360 : yaw;
}

// What a task still asks of a tooth: an amount that falls as the tool works and is 0 once the tooth is finished,
// and the same in words.
struct Remainder {
    float amount = 0;
    std::string words;
};

Remainder remainderOf(GPType type, Object& tooth, int position) {
    switch (type) {
    case GPType::Dirt: {
        const Object& dirt = overlayOf(tooth, type);
        if (!dirt.active())
            return {};
        const int left = dirt.get<MeshRenderer>().mesh->triangleCount();
        const int whole = tooth.get<MeshRenderer>().mesh->triangleCount();
        return {static_cast<float>(left), toText(left, " of its ", whole, " triangles of dirt")};
    }
    case GPType::Fill: {
        const Object& filling = overlayOf(tooth, type);
        if (filling.tag != nameOf(type))
            return {};
        const float alpha = filling.get<MeshRenderer>().material.color.a;
        return {1 - alpha, toText("a filling at ", alpha, " of 1")};
    }
    case GPType::Shape: {
        const Object& shaped = tooth.child("shaped");
        const auto& progress = shaped.get<ShapeProgress>();
        const float least = progress.completionThreshold * shaped.get<MeshRenderer>().mesh->triangleCount();
        Remainder remainder;
        for (const Ref<Object>& lump : {progress.a, progress.b})
            if (lump->active()) {
                const int left = lump->get<MeshCollider>().mesh->triangleCount();
                remainder.amount += static_cast<float>(left);
                remainder.words += toText(remainder.words.empty() ? "" : " and ", "lump ", lump->name, " with ", left,
                                          " triangles, which crumbles below ", least);
            }
        return remainder;
    }
    case GPType::Color: {
        constexpr int Cells = GridMaskCounter::CellsAcross * GridMaskCounter::CellsAcross;
        const Object& paintScene = *GameManager::instance->renderTeethRef->renderTeethObjects.at(position);
        const int painted = paintScene.get<GridMaskCounter>().count;
        if (2 * painted > Cells)
            return {};
        return {static_cast<float>(Cells - painted), toText(painted, " of ", Cells, " cells painted, half needed")};
    }
    default: return {};
    }
}

// Proves, level by level, that what each task asks of a pointing tool lies within the poses to which a player's
// finger can bring it: the holder turned anywhere in its arc, the tool at any height between its limits. The finger
// finds those limits, and is then only held down while the test sets the poses directly, row by row over the whole
// reach, so that the tool's own script does the work wherever its ray lands. This checks the geometry of reach; the
// child who plays by eye checks that what is left can be seen and aimed at. The other tasks are left to the guide.
struct WorkInReach : ClinicVisit, testing::WithParamInterface<int> {
    struct Limits {
        float lowest, highest; // world heights of the tool
        float right, left;     // turns of the holder
    };

    int task = 0; // the index of the one in hand

    const LevelManager::GamePlays& gamePlay() const { return game().level()._gamePlays.at(task); }
    GPType type() const { return gamePlay().type; }
    // Finished, though the next may not have come yet.
    bool over() const { return game().currentGamePlay != task || !game().nextTarget(); }

    Object& holder() const { return *game().toolParent; }
    Object& tool() const { return *game().currentTool; }
    bool done() const { return levelDone(player); }
    bool lost() const { return player.sees("LevelFailedPanel"); }

    // How far the finger takes the tool, sliding on (and gripping afresh at the edge of the screen) until the tool
    // goes no further. It waits for the pain to ebb first, as what the tool passes over may hurt.
    float farthest(Vec2 way, const std::function<float()>& along) {
        letPainEbb(player);
        EXPECT_EQ(pointer().targetAt(StillFinger), nullptr);
        player.down(StillFinger);
        float best = along();
        for (int still = 0; still < 3;) {
            if (!screen().view().contains(player.finger() + way)) {
                player.up();
                player.down(StillFinger);
            }
            player.move(player.finger() + way);
            still = along() > best ? 0 : still + 1;
            best = std::max(best, along());
        }
        player.up();
        player.wait(0.5f); // for the holder to come to rest
        return along();
    }

    Limits limitsOfTheFinger() {
        const float step = Player::FingerSpeed * FrameTime;
        const auto height = [this] { return tool().position().y; };
        const auto turn = [this] { return turnOf(holder()); };
        return {.lowest = -farthest({0, -step}, [&] { return -height(); }),
                .highest = farthest({0, step}, height),
                .right = -farthest({step, 0}, [&] { return -turn(); }),
                .left = farthest({-step, 0}, turn)};
    }

    float remainder() const {
        float sum = 0;
        for (const auto& [position] : gamePlay()._teeths)
            sum += remainderOf(type(), tooth(position), position).amount;
        return sum;
    }

    void pose(float turn, float height) {
        holder().setLocalEuler({0, turn < 0 ? 360 + turn : turn, 0});
        Vec3 at = tool().position();
        at.y = height;
        tool().setPosition(at);
    }

    // Whether the tool's line of aim lands on the task: elsewhere the tool can do nothing for it, and no frame need be
    // spent there. Of the two axes along which tools work, it is the one that faces the teeth.
    bool aimsAtTheTask() const {
        const Vec3 inward = holder().position() - tool().position();
        const auto facing = [&](Vec3 axis) { return glm::dot(tool().rotation() * axis, inward); };
        const auto hit = aim(tool(), std::ranges::max(std::array{Backward, Leftward}, {}, facing), Beyond);
        return hit && hit->object().tag == nameOf(type());
    }

    // A frame at this pose, and more for as long as the work there goes on. The finger lets go while it hurts.
    void workAt(float turn, float height) {
        for (int frame = 0; frame < MostFramesAtAPose; ++frame) {
            if (painShown() > BearablePain) {
                player.up();
                letPainEbb(player);
                player.down(StillFinger);
                pose(turn, height);
            }
            const float before = remainder();
            player.frame();
            if (remainder() == before)
                return;
        }
    }

    // Row by row, the holder swept through its arc at each height, to and fro.
    void sweep(const Limits& limits) {
        player.down(StillFinger);
        const int rows = static_cast<int>(std::ceil((limits.highest - limits.lowest) / HeightStep));
        const int columns = static_cast<int>(std::ceil((limits.left - limits.right) / YawStep));
        float lastTurn = limits.right;
        for (int row = 0; row <= rows && !over(); ++row) {
            const float height = glm::mix(limits.lowest, limits.highest, static_cast<float>(row) / rows);
            for (int column = 0; column <= columns && !over(); ++column) {
                const int across = row % 2 == 0 ? column : columns - column;
                const float turn = glm::mix(limits.right, limits.left, static_cast<float>(across) / columns);
                pose(turn, height);
                if (std::signbit(turn) != std::signbit(std::exchange(lastTurn, turn))) {
                    player.up(); // while the tool turns its handle to the other side
                    player.wait(HandleTurn);
                    player.down(StillFinger);
                }
                if (aimsAtTheTask())
                    workAt(turn, height);
            }
        }
        player.up();
    }

    std::string whatIsLeft() const {
        std::string words = toText("level ", GetParam() + 1, ", task ", task + 1, " (", nameOf(type()), ") left");
        for (const auto& [position] : gamePlay()._teeths)
            if (const Remainder left = remainderOf(type(), tooth(position), position); left.amount > 0)
                words += toText("; on tooth ", position, ", ", left.words);
        return words;
    }
};

TEST_P(WorkInReach, EveryTaskOfTheLevelLiesWithinTheToolsReach) {
    play(GetParam());
    const GameManager* running = &game();
    for (; task < static_cast<int>(game().level()._gamePlays.size()); ++task) {
        player.waitUntil([this] { return game().currentGamePlay == task && tool().active(); }, 5);
        if (pointing(type())) {
            const Limits limits = limitsOfTheFinger();
            for (int pass = 0; pass < Passes && !over(); ++pass)
                sweep(limits);
        } else {
            solve(player, [this] { return over(); });
        }
        ASSERT_EQ(&game(), running) << "level " << GetParam() + 1 << " was lost in task " << task + 1;
        ASSERT_TRUE(over()) << whatIsLeft();
    }
    player.waitUntil([this] { return done() || lost(); }, 10);
    EXPECT_TRUE(done()) << "level " << GetParam() + 1 << (lost() ? " was lost" : " did not end");
}

INSTANTIATE_TEST_SUITE_P(AllLevels, WorkInReach, testing::Range(0, LevelManager::levelWrap));

} // namespace
} // namespace plombix

/*
 * Plays levels of the 3D clinic through a simulated player and checks what the tools do to teeth,
 * pain, coins and the picture on screen. A test stores the preferences it needs, then play() loads
 * the level and runs it until the first tool is in hand, so stored choices must come before
 * play(). From there steerTool() presses the tool onto a tooth, waits let it work, and solve()
 * finishes the level or stops at a given condition. Results are read from the live scene, from
 * stored preferences, or from two pictures taken by an Eye before and after the work.
 */
#include "ClinicVisit.h"
#include "classic/BracesJointScript.h"
#include "classic/GridMaskCounter.h"
#include "classic/RenderTeethRef.h"
#include "classic/ToolRotate.h"
#include "classic/TouchManager.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/TextureCamera.h"
#include "support/Eye.h"

#include <set>

namespace plombix {
namespace {

struct ClinicTools : ClinicVisit {
    // One that begins with a filling too painful for one press.
    int lateFillingLevel() {
        // The level list hangs on the GameManager instance, so a scene has to be loaded before it
        // can be read; which level is entered does not matter here.
        enter(0);
        const auto& levels = game().levelManager->_LevelsData._Levels;
        const auto beginsWithFilling = [](const auto& level) { return level._gamePlays[0].type == GPType::Fill; };
        // The search skips the first 50 levels but the distance is taken from begin(), so the
        // result is an index into the whole list, ready for play(). It needs a list of at least 50
        // levels, and gives the list's size if none of the later ones begins with a filling.
        return static_cast<int>(std::find_if(levels.begin() + 50, levels.end(), beginsWithFilling) - levels.begin());
    }
};

// The mean colour of the picture around a spot on a tooth's front.
Vec3 seenOn(Eye& eye, const Object& tooth, Vec2 spot) {
    // The spot is in the tooth's own space, slightly in front of its origin; w = 1 lets the
    // tooth's position count as well as its rotation and scale.
    const Vec3 point(tooth.worldMatrix() * glm::vec4(spot, -0.2f, 1));
    const glm::ivec2 pixel(screen().toPixels(Camera::main().toScreen(point)));
    const Bitmap picture = eye.look();
    Vec3 sum(0);
    // Walks a 5 by 5 block centred on the pixel: i = 0 reads offset (-2, -2), i = 12 the centre, i
    // = 24 offset (2, 2). Averaging keeps one odd pixel from deciding a test.
    for (int i = 0; i < 25; ++i)
        sum += Vec3(picture.at(pixel.x - 2 + i % 5, pixel.y - 2 + i / 5));
    // 25 samples of up to 255 each, so the mean comes out between 0 and 1.
    return sum / (25 * 255.f);
}

TEST_F(ClinicTools, TheMouseControlLiftsALittleHigherAndTurnsNothing) {
    play(FillLevel);
    // Both controls sit on the same parent. ToolRotate is switched off so that the drag is
    // answered by TouchManager alone.
    game().toolParent->get<ToolRotate>().setEnabled(false);
    game().toolParent->get<TouchManager>().setEnabled(true);
    player.drag({-380, -500}, {380, 300});
    EXPECT_NEAR(game().currentTool->position().y, 4.38f, 1e-3f);
    // The finger travelled 760 sideways, yet x is compared exactly: even the slightest sideways
    // shift of the tool fails.
    EXPECT_EQ(game().currentTool->position().x, 0);
}

TEST_F(ClinicTools, TheCameraLeansTowardACornerAndComesBack) {
    play(ShapeLevel);
    // The middle tooth comes last on purpose: with side 0 the expected x is 0, which shows that
    // the camera returns after leaning to -1.83 and then to 1.83.
    for (const auto& [position, side] : {std::pair(6, -1), std::pair(11, 1), std::pair(8, 0)}) {
        steerTool(player, tooth(position));
        player.wait(2);
        EXPECT_NEAR(Camera::main().object().position().x, 1.83f * side, 0.05f);
    }
}

TEST_F(ClinicTools, DirtComesOffOnlyWhereTheScalerPointsAndAllGoesWithTheFirstFifth) {
    play(DirtLevel);
    // Held by reference, so the later counts read the same mesh after the scaler has cut into it.
    const Mesh& dirt = *overlay(2, GPType::Dirt).mesh;
    const int whole = dirt.triangleCount();
    steerTool(player, tooth(2));
    player.wait(0.5f);
    const int scratched = dirt.triangleCount();
    EXPECT_LT(scratched, whole);
    // A ray from the tool along its own forward direction meets nothing within 9, so the dirt is
    // gone just where the tool points.
    EXPECT_FALSE(castRay({game().currentTool->position(), game().currentTool->rotation() * Vec3(0, 0, -1)}, 9));
    player.wait(1);
    EXPECT_EQ(dirt.triangleCount(), scratched) << "holding still scrapes no further";
    // The neighbour is measured against the count of tooth 2, which works because both layers of
    // dirt start with equally many triangles.
    EXPECT_EQ(overlay(3, GPType::Dirt).mesh->triangleCount(), whole);
    EXPECT_EQ(painShown(), 0);

    solve(player, [] { return game().nextTarget() != &tooth(2); });
    EXPECT_FALSE(overlay(2, GPType::Dirt).running());
    // Integer form of "less than four fifths are left". With 100 triangles the limit is 399 / 5 =
    // 79, so 80 left, exactly a fifth gone, would still fail.
    EXPECT_LE(dirt.triangleCount(), (whole * 4 - 1) / 5);
    // The tooth's own mesh has as many triangles as its dirt had at first, so this shows that
    // scraping took none from the tooth itself.
    EXPECT_EQ(tooth(2).get<MeshRenderer>().mesh->triangleCount(), whole);
    EXPECT_TRUE(player.ear().heard("clinic/tooth_done"));
}

// How much bluer the picture has grown over the corners of a model that face the camera: over those wiped bare, and
// over those half wiped, each sorted. Blue tells the enamel apart from dirt and tartar, which have little.
struct BlueGains {
    std::vector<float> bare, thinned;
};

// Both pictures must be taken from where the camera stands at the time of the call, since one
// projection serves for both. The cover of the corners is read now too, so the call belongs after
// the wear.
BlueGains blueGains(const MeshRenderer& model, const Bitmap& before, const Bitmap& after) {
    const Mat4 toWorld = model.object().worldMatrix();
    const Vec3 eye = Camera::main().object().position();
    BlueGains gains;
    std::set<std::pair<int, int>> pixels; // once each, where corners meet
    for (const Vertex& corner : model.mesh->vertices()) {
        const Vec3 point(toWorld * glm::vec4(corner.position, 1));
        // With w = 0 the normal is turned but not moved; a shifted normal would spoil the facing
        // test below.
        const Vec3 normal = glm::normalize(Vec3(toWorld * glm::vec4(corner.normal, 0)));
        // A cosine of 0.6 lets through corners turned up to about 53 degrees away from the eye.
        if (glm::dot(normal, glm::normalize(eye - point)) < 0.6f) // seen square enough on
            continue;
        const glm::ivec2 pixel(screen().toPixels(Camera::main().toScreen(point)));
        // The first corner to reach a pixel claims it, even if its cover then puts it in neither
        // list.
        if (!pixels.emplace(pixel.x, pixel.y).second)
            continue;
        const float gain = (after.at(pixel.x, pixel.y).b - before.at(pixel.x, pixel.y).b) / 255.f;
        // Corners with a cover above 0 up to 0.2, or from 0.8 up, go in neither list, so that the
        // two groups stay clearly apart.
        if (corner.cover == 0)
            gains.bare.push_back(gain);
        else if (corner.cover > 0.2f && corner.cover < 0.8f)
            gains.thinned.push_back(gain);
    }
    std::ranges::sort(gains.bare);
    std::ranges::sort(gains.thinned);
    return gains;
}

// Compares medians, which is why blueGains() sorts its lists: of five gains, index 2 is taken. A
// failed ASSERT leaves only this function, not the test that called it, but it does keep the
// medians from being read out of lists too short to mean anything.
void expectSoftWear(const BlueGains& gains) {
    ASSERT_GT(gains.bare.size(), 2);
    ASSERT_GT(gains.thinned.size(), 2);
    const float bare = gains.bare[gains.bare.size() / 2];
    const float thinned = gains.thinned[gains.thinned.size() / 2];
    EXPECT_GT(bare, 0.4f) << "the enamel shows where the tool went";
    EXPECT_GT(thinned, 0.1f) << "and what covers it thins out around there";
    // A median of 0.5 on the bare enamel, for example, asks for a thinned median above 0.1 and
    // below 0.4.
    EXPECT_LT(thinned, bare - 0.1f);
}

TEST_F(ClinicTools, ScrapedDirtFadesSoftlyWhereTheScalerWent) {
    play(DirtLevel);
    Eye eye;
    // The tool is parked at tooth 9 and the finger lifted before either picture, so that tool and
    // camera are alike in both and only the dirt differs.
    steerTool(player, tooth(9));
    player.up();
    const Bitmap before = eye.look();
    for (const Vec2& spot : {Vec2(-0.15f, -0.2f), Vec2(0.1f, -0.2f), Vec2(0.1f, 0.1f)})
        steerTool(player, tooth(2), spot);
    steerTool(player, tooth(9)); // out of the way
    player.up();
    expectSoftWear(blueGains(overlay(2, GPType::Dirt), before, eye.look()));
}

TEST_F(ClinicTools, GroundLumpsWearDownSoftlyWhereTheGrinderWent) {
    play(ShapeLevel);
    Eye eye;
    Object& target = *game().nextTarget();
    const MeshRenderer& lump = target.child("shaped").child("a").get<MeshRenderer>();
    const int whole = lump.mesh->triangleCount();
    steerTool(player, tooth(8)); // out of the way, and held, so that no hint comes over the lump
    player.wait(2);
    const Bitmap before = eye.look();
    for (const Vec2& spot : {Vec2(-0.12f, 0.2f), Vec2(-0.04f, 0.14f)})
        steerTool(player, target, spot);
    steerTool(player, tooth(8));
    // Gives the camera time to settle back to where it stood for the first picture; otherwise the
    // same pixel would show different spots in the two.
    player.wait(2);
    // A lump that had been ground away completely would be switched off and could show nothing
    // about soft edges, so the test stops here in that case.
    ASSERT_TRUE(lump.object().active());
    EXPECT_LT(lump.mesh->triangleCount(), whole) << "it still comes off piece by piece";
    expectSoftWear(blueGains(lump, before, eye.look()));
}

TEST_F(ClinicTools, NoToolWorksBehindThePausePopup) {
    play(DirtLevel);
    steerTool(player, tooth(2), {0, -0.5f});
    player.up();
    player.tap("Pause");
    // Taken with the popup already called up, so the drag that follows, which would otherwise move
    // the tool, has to leave the position exactly equal.
    const Vec3 place = game().currentTool->position();
    player.drag({-380, -500}, {-380, -300});
    EXPECT_EQ(game().currentTool->position(), place);
}

TEST_F(ClinicTools, TwoSecondsOfFillingCloseACavity) {
    play(FillLevel);
    steerTool(player, tooth(3));
    player.wait(1.5f);
    EXPECT_TRUE(tooth(3).get<TeethRef>().hole->active());
    // Brings the waits to 2.1 seconds in all, just past the two seconds that close the cavity.
    player.wait(0.6f);
    EXPECT_FALSE(tooth(3).get<TeethRef>().hole->active());
    // The finger stays down on the finished tooth; were it counted again, the target would move on
    // past tooth 8.
    player.wait(3);
    EXPECT_EQ(game().nextTarget(), &tooth(8)) << "a filled tooth counts once";
}

TEST_F(ClinicTools, HoldingAFillingTooLongLosesALateLevelAndRestartReplaysIt) {
    const int late = lateFillingLevel();
    play(late);
    steerTool(player, *game().nextTarget());
    player.wait(1.1f);
    EXPECT_TRUE(looksSad());
    player.up();
    ASSERT_TRUE(player.waitUntil([&] { return player.canPress("Restart"); }, 5));
    EXPECT_TRUE(player.sees("LettingGoLesson"));
    EXPECT_EQ(preferences().getInt("coins"), 0);

    // Carries on from the failed screen. The stored level ends at late + 1 only if Restart
    // replayed the lost level instead of skipping it.
    solve(player);
    EXPECT_EQ(preferences().getInt("level"), late + 1);
}

TEST_F(ClinicTools, WhoeverLetsGoAtTheSignEvenSlowlyLosesNeitherLevelNorCoins) {
    constexpr float Reaction = 0.3f;
    // The enumerator is turned into an int because the braced list needs elements of one type.
    for (const int level : {lateFillingLevel(), int{ChangeLevel}}) {
        play(level);
        const Object& target = *game().nextTarget();
        steerTool(player, target);
        ASSERT_TRUE(player.waitUntil([&] { return player.sees("LetGo"); }, 2));
        EXPECT_TRUE(player.sees("PainBar"));
        EXPECT_TRUE(player.ear().heard("effects/boy_ouch"));
        // Keeps pressing for a while after the sign has appeared, as a slow child would, before
        // the finger goes up.
        player.wait(Reaction);
        player.up();
        EXPECT_TRUE(player.waitUntil([&] { return !player.sees("LetGo"); }, 1));
        EXPECT_LT(painShown(), 0.1f);
        EXPECT_EQ(game().nextTarget(), &target);
        EXPECT_EQ(game().levelReward, game().CalculateLevelScore());
    }
}

TEST_F(ClinicTools, FillingInPressesThatStopShortOfHalfNeverShowsTheStopHandHoweverFastItHurts) {
    for (const int level : {10, lateFillingLevel()}) {
        play(level);
        ASSERT_EQ(game().gamePlay().type, GPType::Fill);
        const Object& target = *game().nextTarget();
        int presses = 0;
        // Runs after each frame, so a hand that flashes up for a single frame is caught too.
        player.afterEachFrame = [&] { ASSERT_FALSE(player.sees("LetGo")) << level; };
        for (; game().nextTarget() == &target && presses < 10; ++presses) {
            steerTool(player, target);
            // Lets go once the bar passes 0.4, or earlier if the tooth is finished; the limit of 3
            // seconds keeps a stuck press from hanging the test.
            player.waitUntil([&] { return game().nextTarget() != &target || painShown() > 0.4f; }, 3);
            player.up();
            // The next press starts from no pain at all, otherwise what is left would add up over
            // the presses.
            player.waitUntil([] { return painShown() == 0; }, 2);
        }
        // The hook refers to this round's level, so it has to be taken off before the round ends.
        player.afterEachFrame = {};
        EXPECT_NE(game().nextTarget(), &target);
        EXPECT_EQ(presses, level == 10 ? 1 : 5) << "at the later level it hurts from the first press";
    }
}

TEST_F(ClinicTools, APullMovesOnlyWithTheFingerAndLeavesTheChosenDesign) {
    // Stored before play(), so that the level starts with design 2 both owned and chosen.
    preferences().setInt("TeethUnlock2", 1);
    preferences().setInt("TeethDesign", 2);
    play(ChangeLevel);
    steerTool(player, tooth(3));
    player.up();
    const Object& plier = *tooth(3).get<TeethRef>().plier;
    ASSERT_TRUE(plier.active());
    player.wait(0.5f);

    player.down({0, 0});
    player.move({0, -17});
    player.wait(0.3f);
    // With the finger 17 below where it went down the plier has not moved at all; at 18 it has.
    // The threshold lies between the two.
    EXPECT_EQ(plier.localPosition, Vec3(0));
    player.move({0, -18});
    player.wait(0.3f);
    player.up();
    const Vec3 halfway = plier.localPosition;
    EXPECT_NE(halfway, Vec3(0));
    player.wait(1);
    // With the finger up the tooth neither slips back nor goes on by itself.
    EXPECT_EQ(plier.localPosition, halfway);

    solve(player);
    EXPECT_EQ(overlay(3, GPType::Change).material.texture.name(), "clinic3d/design/2");
    EXPECT_LT(glm::distance(overlay(3, GPType::Change).object().position(), tooth(3).position()), 1e-3f);
    EXPECT_EQ(preferences().getInt("coins"), game().CalculateLevelScore());
}

TEST_F(ClinicTools, OneUnbrokenDragPullsAToothWithoutLosingCoins) {
    play(ChangeLevel);
    steerTool(player, tooth(3));
    // Starts from where the finger already is and without lifting it, so the press that steered
    // the tool turns straight into the pull.
    player.glide(player.finger() - Vec2(0, 580), 300);
    EXPECT_EQ(preferences().getInt("coins"), game().CalculateLevelScore());
}

TEST_F(ClinicTools, APainfulPullHalvesTheRewardOnceAndHoldingOnLosesTheLevel) {
    play(ChangeLevel);
    const int reward = game().levelReward;
    steerTool(player, tooth(3));
    for (int time = 0; time < 2; ++time) {
        player.up();
        player.wait(1);
        player.down({0, 0});
        player.wait(2.2f);
        // Checked after both painful holds: a reward of 100 must read 50 each time, not 25 after
        // the second.
        EXPECT_EQ(game().levelReward, reward / 2);
    }
    // The loop ends with the finger still down, so this belongs to the second hold, which goes on
    // for another 0.4 seconds.
    EXPECT_TRUE(looksSad());
    player.wait(0.4f);
    player.up();
    EXPECT_TRUE(player.waitUntil([&] { return player.canPress("Restart"); }, 5));
    EXPECT_EQ(preferences().getInt("level"), ChangeLevel);
    EXPECT_TRUE(player.ear().loopsPlaying().size() == 1) << "only the music plays on";
}

TEST_F(ClinicTools, LosingWithTheFingerOnThePauseButtonStillLeadsToTheFailedScreen) {
    play(ChangeLevel);
    steerTool(player, tooth(3));
    player.up();
    player.down(*player.pressPoint(player.object("Pause")));
    ASSERT_TRUE(player.waitUntil([] { return painShown() == 1; }, 3));
    // The finger comes up over the Pause button after the level is already lost; that release must
    // not get in the way of the failed screen.
    player.up();
    EXPECT_TRUE(player.waitUntil([&] { return player.sees("LevelFailedPanel"); }, 5));
}

TEST_F(ClinicTools, PaintShowsWhereTheBrushWentAndTheToothIsDoneAtHalf) {
    preferences().setInt("TeethUnlock1", 1);
    preferences().setInt("TeethDesign", 1); // gold: no blue in it
    play(ColorLevel);
    constexpr Vec2 Brushed{0.1f, -0.2f};
    steerTool(player, tooth(2), Brushed);
    player.wait(0.2f);
    // Leaves the spot straight downwards at the same x, so the stroke stays in one column and the
    // two other spots checked below remain unpainted.
    steerTool(player, tooth(2), {0.1f, -0.7f});
    player.up();
    player.wait(1);
    Eye eye;
    EXPECT_LT(seenOn(eye, tooth(2), Brushed).b, 0.65f);
    EXPECT_GT(seenOn(eye, tooth(2), {-0.15f, -0.2f}).b, 0.8f);
    EXPECT_GT(seenOn(eye, tooth(2), {0.1f, 0.2f}).b, 0.8f);

    const auto& counter = game().renderTeethRef->renderTeethObjects[2]->get<GridMaskCounter>();
    EXPECT_EQ(counter.count, std::ssize(SpriteMask::listed()));
    // Holds in both directions on each frame: at a count of 162 tooth 2 is still the target, at
    // 163 the game has moved on.
    player.afterEachFrame = [&] { ASSERT_EQ(counter.count > 162, game().nextTarget() != &tooth(2)); };
    solve(player, [] { return game().nextTarget() != &tooth(2); });
    player.wait(0.5f);
    EXPECT_EQ(overlay(2, GPType::Color).material.texture.name(), "clinic3d/design/1");
    EXPECT_GE(overlay(2, GPType::Color).material.color.a, 0.9f);
}

TEST_F(ClinicTools, TheWireRunsOnlyBetweenBracketsThatAreOn) {
    play(BracesLevel);
    // Returns a reference, so the checks look at the joint in the scene and see it change as
    // brackets are put on.
    const auto joint = [](int position) -> auto& {
        return tooth(position).get<TeethRef>().braces->get<BracesJointScript>();
    };
    steerTool(player, tooth(1), {0, -0.7f});
    steerTool(player, tooth(1));
    EXPECT_TRUE(joint(1).running());
    EXPECT_FALSE(joint(1).Sphere->active());

    steerTool(player, tooth(2));
    // Only the halves facing each other appear: the right one of tooth 1 and the left one of tooth
    // 2. The outer ends stay off, having no neighbour to reach.
    EXPECT_TRUE(joint(1).RightCylinder->active() && joint(2).LeftCylinder->active() && joint(2).Sphere->active());
    EXPECT_FALSE(joint(1).LeftCylinder->active() || joint(2).RightCylinder->active());
}

TEST_F(ClinicTools, GrindingStingsButCostsNeitherTheLevelNorCoins) {
    play(ShapeLevel);
    float worst = 0;
    player.afterEachFrame = [&] {
        worst = std::max(worst, painShown());
        ASSERT_FALSE(player.sees("LetGo"));
    };
    solve(player);
    // Shows that grinding did hurt; without it the absence of the stop hand would prove nothing.
    EXPECT_GT(worst, 0.3f);
    EXPECT_EQ(preferences().getInt("coins"), game().CalculateLevelScore());
}

TEST_F(ClinicTools, VibrationFollowsItsSwitch) {
    int rumbles = 0;
    app().shell().rumble = [&] { ++rumbles; };
    preferences().setInt("Vibration", 0);
    play(FillLevel);
    steerTool(player, tooth(3));
    EXPECT_EQ(rumbles, 0);
    preferences().setInt("Vibration", 1);
    // The finger is still down from before the switch was turned, so one frame brings one rumble:
    // the setting is obeyed in the middle of a press.
    player.frame();
    EXPECT_EQ(rumbles, 1);
}

} // namespace
} // namespace plombix

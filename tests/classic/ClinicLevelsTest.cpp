/*
 * Plays clinic levels through a simulated player and checks what they leave in the preferences, on
 * the HUD and in the scene, then checks the level data without playing. The visit tests enter or
 * play a level by its index from 0, act through the player or call the game directly, and read the
 * stored values back. The data tests build a LevelManager from the shipped JSON, from a few levels
 * put in front of it, or from nothing, and inspect the tasks and teeth it holds.
 */
#include "ClinicVisit.h"
#include "classic/CharacterManager.h"
#include "classic/Clock.h"
#include "classic/TasksIcon.h"
#include "engine/DataFile.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace plombix {
namespace {

using ClinicLevels = ClinicVisit;

// The shipped data with these levels first, and then the shipped ones up to as many as the clinic needs.
LevelManager withLevels(const std::string& levels) {
    nlohmann::json data = nlohmann::json::parse(readData("levels.json"));
    nlohmann::json first = nlohmann::json::parse(levels);
    // Starts at first.size() so that each shipped level kept stays at its own index: with two
    // levels given, the shipped indices 2 and up follow, and 0 and 1 are replaced.
    for (size_t i = first.size(); i < LevelManager::levelWrap; ++i)
        first.push_back(data["levels"][i]);
    data["levels"] = first;
    // Passed on under the shipped name, since the refusals tested below must begin with
    // "levels.json".
    return LevelManager::fromJson(DataFile("levels.json", data.dump()));
}

struct ClinicLevel : ClinicVisit, testing::WithParamInterface<int> {};

TEST_P(ClinicLevel, IsWonByPointerAfterMischiefAndPaysItsReward) {
    play(GetParam());
    monkey(player, 15);
    solve(player);
    EXPECT_EQ(preferences().getInt("level"), GetParam() + 1);
    // Exact equality also relies on the visit starting with no coins.
    EXPECT_EQ(preferences().getInt("coins"), game().levelReward);
    EXPECT_GE(game().levelReward, game().CalculateLevelScore() / 2);
}

INSTANTIATE_TEST_SUITE_P(Spread, ClinicLevel, testing::Values(0, 1, 2, 3, 4, 5, 17, 48, 77, 99));

TEST_F(ClinicLevels, TasksFollowEachOtherOnTheHudAndTheWinSurvivesARelaunch) {
    play(107); // the eighth again: four brackets, then three dirty teeth
    EXPECT_EQ(UIHandler::instance->levelNumComplete->text, "LEVEL 108 COMPLETE");
    const auto& icon = UIHandler::instance->TasksImages[static_cast<int>(GPType::Braces)]->get<TasksIcon>();
    steerTool(player, tooth(3));
    EXPECT_EQ(icon.teethNoX->text, "3x");
    // On the way from tooth 3 to tooth 0 the tool finishes the three brackets left. The tick shows
    // at once, but the tool changes only during the wait that follows.
    steerTool(player, tooth(0));
    EXPECT_TRUE(player.sees(*icon.Tick));
    EXPECT_EQ(game().currentTool->name, "BracesTool");
    player.wait(0.6f);
    EXPECT_EQ(game().currentTool->name, "DirtTool");
    EXPECT_FALSE(player.object("BracesTool").active());

    solve(player);
    player.relaunch();
    EXPECT_EQ(preferences().getInt("level"), 108);
    // Four brackets at 10 coins and three dirty teeth at 15 make 85.
    EXPECT_EQ(preferences().getInt("coins"), 4 * 10 + 3 * 15);
    EXPECT_EQ(preferences().getInt("RewarProgressText"), 10);
    EXPECT_FLOAT_EQ(preferences().getFloat("RewarProgressBar"), 0.1f);
}

TEST_F(ClinicLevels, TheFirstOfWinningAndLosingStands) {
    play(DirtLevel);
    game().LevelFailed();
    game().LevelComplete();
    // Long enough for a late panel of the second outcome to show itself.
    player.wait(3);
    EXPECT_FALSE(player.sees("LevelCompletePanel"));
    EXPECT_EQ(preferences().getInt("level"), 0);

    play(DirtLevel);
    game().LevelComplete();
    game().LevelFailed();
    player.wait(3);
    EXPECT_FALSE(player.sees("LevelFailedPanel"));
    EXPECT_EQ(preferences().getInt("level"), 1);
}

TEST_F(ClinicLevels, StoredValuesOutOfRangeFallBack) {
    // INT_MAX would wrap to level index 47 if taken by hundreds, as 107 becomes 7; expecting 0
    // shows that it falls back instead. As a purse, it would overflow with any reward added, which
    // the check for positive coins would notice.
    for (const int wild : {-7, INT_MIN, INT_MAX}) {
        for (const char* key : {"SelectedPlayer", "TeethDesign", "coins", "RewarProgressText"})
            preferences().setInt(key, wild);
        enter(wild);
        EXPECT_EQ(game().currentLevel, 0);
        EXPECT_TRUE(player.object("Milo").active());
        solve(player);
        EXPECT_GT(preferences().getInt("coins"), 0);
    }
}

TEST_F(ClinicLevels, TheArrowsWalkTheNextPatientInWhoIsThenTreated) {
    preferences().setInt("SelectedPlayer", 17);
    enter(DirtLevel);
    player.wait(1);
    for (int press = 0; press < 3; ++press) { // the second comes too soon, the third has nobody left to fetch
        game().NextCharacter();
        // 0.3 seconds leaves the first walk unfinished when the second press comes; 1.5 lets it
        // end before the third.
        player.wait(press == 0 ? 0.3f : 1.5f);
    }
    EXPECT_FALSE(player.object("Ivy").active());
    EXPECT_TRUE(player.object("Bloop").active());
    EXPECT_EQ(player.object("Bloop").position(), GameManager::PatientSpot);

    beginLevel();
    EXPECT_EQ(game().face->material.color, rgb(0xa5e07a));
    // Walking another patient in must not overwrite the stored choice.
    EXPECT_EQ(preferences().getInt("SelectedPlayer"), 17);
}

TEST_F(ClinicLevels, ADeveloperStepsThroughTheLevelsInACircle) {
    enter(0);
    game().PreviousLevelOnKey();
    player.frame();
    EXPECT_EQ(game().currentLevel, 99);
    game().NextLevelOnKey();
    player.frame();
    EXPECT_EQ(game().currentLevel, 0);
    // The number shown runs on while the level played wraps: 0 back to 99, then forward to index 0
    // again, labelled 101.
    EXPECT_EQ(UIHandler::instance->levelText->text, "LEVEL 101");
}

TEST_F(ClinicLevels, TheClockStepsOrSweeps) {
    enter(DirtLevel);
    auto& clock = player.script<classic::Clock>();
    const auto points = [](const Object& hand, float clockwise) {
        // Compares directions rather than angles, so that 0 and 360 count as the same. The
        // tolerance is about half a degree, fine enough to tell 90 from 93.
        return glm::distance(Vec2(hand.localRotation * Vec3(0, 1, 0)), heading(90 - clockwise)) < 0.01f;
    };
    clock.show((10 * 60 + 15) * 60 + 30);
    // At 10:15:30 the stepping hands ignore the smaller units: 10 * 30, 15 * 6 and 30 * 6 degrees.
    EXPECT_TRUE(points(*clock.hoursTransform, 300) && points(*clock.minutesTransform, 90) &&
                points(*clock.secondsTransform, 180));
    clock.continuous = true;
    clock.show((10 * 60 + 15) * 60 + 30);
    // Sweeping, the hour hand adds 15.5 minutes at half a degree each, 7.75, and the minute hand
    // half a minute, 3.
    EXPECT_TRUE(points(*clock.hoursTransform, 307.75f) && points(*clock.minutesTransform, 93));
}

// Pain is carried from task to task, so a task that can be lost must not follow one that leaves the bar high.
TEST(LevelData, NoShippedLevelBeginsARiskyTaskInPain) {
    const LevelManager data = LevelManager::fromJson(DataFile("levels.json"));
    EXPECT_EQ(data._LevelsData._Levels.size(), 100);
    EXPECT_EQ(data._CharacterData._characters.size(), data._EconomyData.CharacterPrice.size());
    for (const LevelManager::Levels& level : data._LevelsData._Levels) {
        std::set<GPType> before;
        for (const auto& [type, teeth] : level._gamePlays) {
            if (type == GPType::Change || type == GPType::Fill) {
                EXPECT_FALSE(before.contains(GPType::Shape) || before.contains(GPType::Fill));
            }
            // Inserted after the check above, so that a task is compared with earlier ones only.
            EXPECT_TRUE(before.insert(type).second) << "two tasks of one type would share an icon";
        }
    }
}

TEST(LevelData, AnUnplayableLevelIsRefusedByItsNumber) {
    for (const char* level :
         {R"([])", R"([{"Dirt": []}])", R"([{"Dirt": [12]}])", R"([{"Dirt": [-1]}])", R"([{"Floss": [1]}])",
          R"([{"Bling": [1]}])", R"([{"Shape": [2]}])", R"([{"Dirt": [1]}, {"Fill": [1]}])", R"([{"Dirt": "all"}])"}) {
        try {
            // A valid level goes first, so the refusal must single out the second: index 1 in the
            // path, but "level 2" in the words.
            withLevels(toText(R"([[{"Dirt": [0]}], )", level, "]"));
            ADD_FAILURE() << level << " was accepted";
        } catch (const EngineError& refusal) {
            EXPECT_TRUE(std::string(refusal.what()).starts_with("levels.json at /levels/1")) << refusal.what();
            EXPECT_THAT(refusal.what(), testing::HasSubstr(": level 2: "));
        }
    }
}

TEST(LevelData, TheLaterLevelsCanBeFilledFromTheEarlierOnes) {
    LevelManager data;
    auto& levels = data._LevelsData._Levels;
    levels.resize(100);
    for (size_t index = 0; index < 50; ++index)
        levels[index]._gamePlays.resize(index); // the count tells the levels apart
    data.After50Levels();
    data.After80Levels();
    // Both ends of each copied block: 50 to 79 come from 30 levels earlier, 80 to 99 from 50
    // earlier, and 49 stays as it was.
    for (const auto& [copy, original] : {std::pair(49, 49), {50, 20}, {79, 49}, {80, 30}, {99, 49}})
        EXPECT_EQ(std::ssize(levels[copy]._gamePlays), original);
}

TEST(LevelData, DealingGivesEveryToothOnceEvenWhenAllAreNeeded) {
    const Player player;
    LevelManager data = withLevels(R"([[{"Dirt": [1, 2, 3, 4, 7, 8, 9, 10]}, {"Shape": [0, 5, 6, 11]}]])");
    for (int deal = 0; deal < 20; ++deal) {
        data.AssignTeethRef();
        std::set<int> dealt;
        for (const auto& [type, teeth] : data._LevelsData._Levels[0]._gamePlays)
            for (const auto& [position] : teeth) {
                EXPECT_TRUE(dealt.insert(position).second);
                // Shaping is dealt only the ends of each row of six, 0, 5, 6 and 11, and dirt only
                // the other eight.
                EXPECT_EQ(type == GPType::Shape, position % 6 == 0 || position % 6 == 5);
            }
    }
    // A thirteenth tooth, with twelve positions to deal.
    data._LevelsData._Levels[0]._gamePlays[0]._teeths.push_back({0});
    EXPECT_THROW(data.AssignTeethRef(), EngineError);
}

} // namespace
} // namespace plombix

#pragma once

#include "classic/GameManager.h"
#include "classic/TeethRef.h"
#include "classic/ToothTasks.h"
#include "classic/UIHandler.h"
#include "engine/space/MeshRenderer.h"
#include "support/guides/ClinicGuide.h"

#include <gtest/gtest.h>

namespace plombix {

// The first levels bring in one tool each.
enum FirstLevel { DirtLevel, FillLevel, ColorLevel, BracesLevel, ChangeLevel, ShapeLevel };

// A player in the 3D clinic.
struct ClinicVisit : testing::Test {
    Player player;

    explicit ClinicVisit(PlayerOptions options = {}) : player(std::move(options)) {}

    void enter(int level) {
        preferences().setInt("level", level);
        player.load("Dentist Game");
    }

    // Up to the moment when the first tool is in hand.
    void beginLevel() {
        solve(player, [] { return game().GamePlayCam->active(); });
        player.wait(1.5f);
    }

    void play(int level) {
        enter(level);
        beginLevel();
    }

    static GameManager& game() { return *GameManager::instance; }
    static Object& tooth(int position) { return *game().teethPositions.at(position); }
    static MeshRenderer& overlay(int position, GPType type) {
        return overlayOf(tooth(position), type).get<MeshRenderer>();
    }
    static float painShown() { return UIHandler::instance->painBar->fillAmount; }
    static constexpr float BearablePain = 0.6f; // where a child who plays on lets go
    // With the finger up.
    static void letPainEbb(Player& player) {
        player.waitUntil([] { return painShown() == 0; }, 5);
    }
    static bool levelDone(const Player& player) { return player.sees("LevelCompletePanel"); }
    bool looksSad() const { return player.object("Sad").active(); }
};

} // namespace plombix

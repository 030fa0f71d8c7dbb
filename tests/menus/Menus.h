#pragma once

#include "core/MyUtils.h"
#include "core/Visit.h"
#include "support/Guide.h"

#include <gmock/gmock.h>

namespace plombix {

// A player who has launched the game on a fresh data folder and answered its first question.
struct Menus : testing::Test {
    Player player;
    int loadsAtLastPress = 0;

    Menus() { reachTheTitle(); }

    void reachTheTitle() {
        player.frame();
        solve(player);
    }

    void relaunch() {
        player.relaunch();
        reachTheTitle();
    }

    // Waits, closing any advert that comes up.
    bool eventually(const std::function<bool()>& holds, float mostSeconds = 12) {
        return player.waitUntil(
            [&] {
                if (player.canPress("CloseAdvert"))
                    player.tap("CloseAdvert");
                return holds();
            },
            mostSeconds);
    }

    // Each as soon as it has come to rest on the screen.
    void press(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) {
            eventually([&] { return player.canPress(button); });
            player.wait(0.6f);
            eventually([&] { return player.canPress(button); });
            loadsAtLastPress = scenes().loadCount();
            player.tap(button);
        }
    }

    // The scene that the last press leads to.
    std::string nextScene() {
        return eventually([&] { return scenes().loadCount() != loadsAtLastPress; }) ? player.scene() : "none";
    }

    static bool timeRuns() { return app().game().clock.scale == 1; }
};

} // namespace plombix

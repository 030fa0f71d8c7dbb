#pragma once

#include "ClinicVisit.h"
#include "services/local/StandIns.h"

#include <gmock/gmock.h>

namespace plombix {

// A visit that is about the clinic's screens and buttons.
struct FrontDesk : ClinicVisit {
    static UIHandler& ui() { return *UIHandler::instance; }
    static int stored(std::string_view key) { return preferences().getInt(key); }
    static std::string coinsShown() { return ui().coinText->text; }

    static void store(std::initializer_list<std::pair<std::string, int>> values) {
        for (const auto& [key, value] : values)
            preferences().setInt(key, value);
    }

    // The indexes of those that are switched on.
    static std::vector<int> shown(const std::vector<Ref<Object>>& objects) {
        std::vector<int> indexes;
        for (int i = 0; i < std::ssize(objects); ++i)
            if (objects[i]->activeSelf())
                indexes.push_back(i);
        return indexes;
    }

    void waitFor(const std::string& button) {
        for (int glance = 0; glance < 150 && !player.canPress(button); ++glance) {
            if (player.canPress("CloseAdvert"))
                player.tap("CloseAdvert");
            player.wait(0.2f);
        }
    }

    // Waits for the button, and afterwards for popups to come to rest.
    void press(const std::string& button) {
        waitFor(button);
        player.tap(button);
        player.wait(0.4f);
    }

    // Up to the clinic screen.
    void arrive() {
        player.load("Dentist Game");
        player.waitUntil([&] { return ui().clinic->active(); });
        player.wait(1);
    }

    void comeBackAnotherDay() {
        player.relaunch();
        arrive();
    }
};

} // namespace plombix

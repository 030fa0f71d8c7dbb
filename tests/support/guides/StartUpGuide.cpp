#include "support/Guide.h"

namespace plombix {

namespace {

// Waits for the main menu and answers its first-run question.
class StartUpGuide : public Guide {
public:
    bool finished(Player& player) override { return player.scene() == "MainMenu" && !player.sees("ConsentDialog"); }

    std::string step(Player& player) override {
        return player.scene() == "MainMenu" ? "the first-run question" : "waiting for the main menu";
    }

    void play(Player& player) override {
        if (player.canPress("ConsentYes"))
            player.tap("ConsentYes");
    }
};

const bool Announced = guides<StartUpGuide>({"Splash", "Startup", "MainMenu"});

} // namespace

} // namespace plombix

/*
 * Plays the checkup by working whichever CheckupTool is in the scene: one that can move is dragged
 * to its hint, and otherwise the "PressHere" mark is tapped if it is in sight. While there is no
 * tool, or it cannot be pressed, play() does nothing.
 */
#include "checkup/StethoTool.h"
#include "support/Guide.h"

namespace plombix {

namespace {

class CheckupGuide : public Guide {
public:
    bool finished(Player& player) override { return player.scene() != "GameplayCommon"; }

    std::string step(Player&) override {
        const CheckupTool* tool = findScript<CheckupTool>();
        return tool ? className(typeid(*tool)) : "the end";
    }

    void play(Player& player) override {
        CheckupTool* tool = findScript<CheckupTool>();
        const std::optional<Vec2> grip = tool ? player.pressPoint(tool->object()) : std::nullopt;
        if (!grip)
            return;
        if (tool->canMove) {
            player.drag(*grip, Vec2(tool->hint->position()));
        } else if (player.sees("PressHere")) {
            player.tap(Vec2(player.object("PressHere").position()));
            player.wait(0.4f);
        }
    }
};

// Initialising this constant is what registers the guide.
const bool Announced = guides<CheckupGuide>({"GameplayCommon"});

} // namespace

} // namespace plombix

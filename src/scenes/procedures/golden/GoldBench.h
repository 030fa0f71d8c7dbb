#pragma once

#include "procedures/golden/grinderAnimationScript.h"
#include "procedures/golden/hammerTool.h"
#include "scenes/procedures/Workshop.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

// What the stages of the golden-tooth panel are built on. The first three lie on the middle of the block, back to
// front.
struct GoldBench {
    Object& slab;
    Object& tooth;
    Object& marks;
    Object& tray;
    hintController& hints;
    changeToothImage& fader;
};

// Each stage is brought on by the last tool of the one before.
grinderAnimationScript& cuttingStage(const GoldBench& bench);
hammerTool& shapingStage(const GoldBench& bench, grinderAnimationScript& grinder);
void finishingStage(const GoldBench& bench, hammerTool& hammer);

// Brings the object from out of sight below the tray to where it is now.
PositionTween& slideUp(Object& object, float duration);

// Tools slide out only as far as the ordinary screen needs. In a taller window the object fades away below that.
void fadeBelowTheTray(Object& object);

// A turning ring that stands out against gold.
Image& benchRing(Object& parent, Vec2 at, float diameter = 120);

// A short spray of gold, which waits for `play`.
Particles& goldSparks(Object& parent, Vec2 at);

// A locked tool with no picture yet. Its collider reaches from the finger to `tip`, so either may meet the target.
void equip(GoldsmithTool& tool, Vec2 tip, float reach, const std::string& target);

template <class Tool> Tool& goldsmithTool(Object& tray, Vec2 home, Vec2 tip, float reach, const std::string& target) {
    Tool& tool = tray.add(className(typeid(Tool)), home).template attach<Tool>();
    equip(tool, tip, reach, target);
    return tool;
}

// Its motor is heard for as long as the tool is held.
void whirWhileHeld(const GoldBench& bench, const GoldsmithTool& tool);

// A picture of a tool, by which it can be taken up.
Image& handle(Object& tool, const std::string& spriteName, Vec2 at = Vec2(0));

} // namespace plombix

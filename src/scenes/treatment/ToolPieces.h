#pragma once

#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Widgets.h"
#include "treatment/tools/ReturningTool.h"
#include "treatment/tools/TrayTool.h"
#include "treatment/tools/TurnHint.h"

namespace plombix {

struct ToolLook {
    std::string rest;     // sprite names
    std::string held{};   // of a tray tool
    Vec2 tip{0};          // the middle of its collider, from the pivot of the held picture
    Vec2 reach{60};       // the size of its collider
    std::string target{}; // the tag or name that its turn hint points to; without one it gets no hint
};

// Gives the object a picture, a collider and a pulse, the last two switched off.
Image& dressTool(Object& tool, const ToolLook& look);

// The glow lies behind the tool's siblings, and the hand over the siblings of its parent.
TurnHint& turnHint(Object& tool, const std::string& target);

// Holds while the tool pulses and can be taken.
std::function<bool()> isDue(DragTool& tool);

// Holds while the tool is in the hand and looks for its target.
std::function<bool()> isSeeking(DragTool& tool);

// Makes the object a tool named after its script, with its pointer operations bound.
template <class Tool> Tool& makeTool(Object& tool, const ToolLook& look) {
    tool.name = className(typeid(Tool));
    Image& image = dressTool(tool, look);
    Tool& script = tool.attach<Tool>();
    bindPointer(image, script);
    if constexpr (std::derived_from<Tool, TrayTool>) {
        script.spriteOfStationaryTool = image.sprite();
        script.spriteOfMovableTool = look.held.empty() ? image.sprite() : sprite(look.held);
    }
    if constexpr (std::derived_from<Tool, ReturningTool>)
        script.returningPos = Vec2(tool.localPosition);
    if constexpr (std::derived_from<Tool, DragTool>) {
        if (!look.target.empty())
            turnHint(tool, look.target).condition = isDue(script);
    }
    return script;
}

// Makes a picture something that tools can touch.
Object& asTarget(Image& image, const std::string& tag, Vec2 size);

// Hidden: what flies off where a tool drills or scratches.
Object& crumbs(Object& parent, Vec2 at, std::vector<Color> colors);

// Holds while the object exists and is shown.
std::function<bool()> isShown(Ref<Object> object);

// Gives a voice to a step that its script takes in silence: the effect is played whenever that begins to hold.
void soundWhen(Object& owner, std::function<bool()> holds, void (SoundController::*play)());

// Jobs that can be done in any order, but that a hand should show one at a time.
class JobQueue {
public:
    // Gives what holds while this job is left and none of those added before it is.
    std::function<bool()> add(std::function<bool()> left);

private:
    std::vector<std::function<bool()>> jobs_;
};

} // namespace plombix

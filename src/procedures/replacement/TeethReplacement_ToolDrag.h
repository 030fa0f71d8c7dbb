#pragma once

#include "engine/Engine.h"

namespace plombix {

// Carries a tool of the replacement workshop. Its tag is its only gate: the sequencer gives it MoveTag, and the tool's
// own script takes that away at its target.
class TeethReplacement_ToolDrag : public Script {
public:
    static constexpr const char* MoveTag = "move";

    std::vector<Ref<Object>> hints;
    Vec2 retPos{0};
    float rotate_value = 0; // while it is held
    float rotate_back_value = 0;

    TeethReplacement_ToolDrag() { answers("MoveBack", &TeethReplacement_ToolDrag::MoveBack); }

    void ObjectPointerDown();
    void ObjectDrag();
    void ObjectPointerUp();

    // Sends a finished tool home and hands over to the next.
    void MoveBack();

    bool movable() const { return object().tag == MoveTag; }

private:
    void onStart() override;
    void showHeld(bool held);
    void showHints(bool shown);
    Routine reset();

    bool begin = false;
    Ref<Object> OldParent;
    Ref<Object> MovingTool;
    Ref<Image> ToolIcon;
};

} // namespace plombix

/*
 * Holds the parts that the tools share: their outfit, hints, targets and crumbs, and conditions
 * that are asked again and again. Those conditions are small functions that read the scripts'
 * present state, so hints and sounds can follow a tool without its script knowing of them.
 */
#include "scenes/treatment/ToolPieces.h"

#include "scenes/pieces/Effects.h"

#include <algorithm>

namespace plombix {

Image& dressTool(Object& tool, const ToolLook& look) {
    // Off until the tool is taken, since `isSeeking` reads an enabled collider as being in the
    // hand.
    tool.attach<Collider>(look.reach, look.tip).setEnabled(false);
    pulse(tool);
    return tool.attach<Image>(sprite(look.rest));
}

TurnHint& turnHint(Object& tool, const std::string& target) {
    // The tool must already have a parent and a grandparent, for both are used here.
    Object& tray = *tool.parent();
    Object& owner = tray.parent()->add("TurnHint");
    auto& hint = owner.attach<TurnHint>();
    hint.tool = tool;
    hint.targetTag = target;
    hint.hand = picture(owner, "hint/hand").object().setActive(false);
    hint.glow = picture(tray, "hint/glow").object();
    hint.glow->opacity = 0;
    hint.glow->setSiblingIndex(0);
    return hint;
}

std::function<bool()> isDue(DragTool& tool) {
    // Needs the tween that `dressTool` adds, and must not be called after the tool is gone.
    return [&tool, &pulsing = tool.get<ScaleTween>()] { return tool.canMove && pulsing.running(); };
}

std::function<bool()> isSeeking(DragTool& tool) {
    return [&tool, &tip = tool.get<Collider>()] { return tool.canMove && tip.enabled(); };
}

Object& asTarget(Image& image, const std::string& tag, Vec2 size) {
    image.object().tag = tag;
    image.object().attach<Collider>(size).passive = true;
    return image.object();
}

Object& crumbs(Object& parent, Vec2 at, std::vector<Color> colors) {
    return effect(parent, "Crumbs", at,
                  {.sprites = {sprite("fx/dot"), sprite("fx/sparkle")},
                   .colors = std::move(colors),
                   .rate = 36,
                   .spread = 200,
                   .speed = {120, 320},
                   .life = {0.3f, 0.6f},
                   .size = {10, 24},
                   .gravity = 700});
}

std::function<bool()> isShown(Ref<Object> object) {
    return [object] { return object && object->active(); };
}

void soundWhen(Object& owner, std::function<bool()> holds, void (SoundController::*play)()) {
    cue(owner, std::move(holds), [play] { (sound().*play)(); });
}

std::function<bool()> JobQueue::add(std::function<bool()> left) {
    // Copies the earlier jobs before this one joins them, so a job never blocks itself and the
    // queue need not outlive its conditions. With A and C left and B done, only A's condition
    // holds; C's follows once A is done.
    auto isNext = [earlier = jobs_, left] {
        return left() && std::ranges::none_of(earlier, [](const auto& job) { return job(); });
    };
    jobs_.push_back(std::move(left));
    return isNext;
}

} // namespace plombix

#include "scenes/treatment/Brush.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToothpasteKitchen.h"
#include "treatment/kitchen/TeethBrushTool.h"
#include "treatment/kitchen/TeethYellowness.h"

#include <algorithm>

namespace plombix {

namespace {

// A stain counts entries, so the triggers are small: ordinary scrubbing must carry the bristles right across.
constexpr Vec2 StainReach{32, 60};
constexpr Vec2 BristleReach{30};

TeethYellowness& stainOn(TreatmentRoom& room, Tooth tooth, Object& brush) {
    const char* art = tooth < Tooth::L0 ? "treatment/brush/stain_upper" : "treatment/brush/stain_lower";
    Object& object = asTarget(picture(room.tooth(tooth), art), "TeethYellownessCollider", StainReach);
    auto& stain = object.attach<TeethYellowness>();
    stain.teethBrushToolGO = brush;
    stain.finishParticle = room.finishSparkles(placeOf(tooth), Vec2(70));
    stain.bubbleParticle = bubbles(object, Vec2(0));
    stain.bubbleParticle->layer = Layer::Foreground;
    return stain;
}

// While the brush is in the hand, a hand rubs over the first of the stains that are left.
void addStains(TreatmentRoom& room, TeethBrushTool& brush) {
    Object& hints = room.hints();
    showWhile(hints, [&brush] { return brush.get<Image>().sprite() != brush.spriteOfStationaryTool; });
    const auto dirty = [](const Ref<TeethYellowness>& stain) { return stain && !stain->isFinished; };
    std::vector<Ref<TeethYellowness>> earlier;
    for (const Tooth tooth : {Tooth::U3, Tooth::U4, Tooth::L3, Tooth::L4}) {
        const Ref<TeethYellowness> stain = stainOn(room, tooth, brush.object());
        showWhile(rubHint(hints, placeOf(tooth), {60, 0}), [=] {
            return dirty(stain) && !stain->bubbleParticle->active() && std::ranges::none_of(earlier, dirty);
        });
        showWhile(ringHint(hints, placeOf(tooth), 100), [=] { return dirty(stain); });
        earlier.push_back(stain);
    }
}

} // namespace

void brush(TreatmentRoom& room, Object& tool) {
    auto& toothbrush = makeTool<TeethBrushTool>(
        tool, {.rest = "treatment/brush/brush", .held = "treatment/brush/brush_held", .reach = BristleReach});
    tool.tag = "TeethBrush";
    tool.setAngle(TeethBrushTool::RestingAngle);
    toothbrush.spriteOfMovableTool2 = sprite("treatment/brush/brush_foaming");
    toothbrush.moveableParent = room.overlay();
    toothbrush.toothPastePanel = toothpasteKitchen(room.panels(), tool);
    addStains(room, toothbrush);

    const auto& pulsing = tool.get<ScaleTween>();
    turnHint(tool, "").condition = [&] { return pulsing.running() && toothbrush.isFirst; };
    turnHint(tool, "TeethYellownessCollider").condition = [&] { return pulsing.running() && !toothbrush.isFirst; };
}

} // namespace plombix

/*
 * Puts a stain on each of four front teeth and equips the brush that removes them, along with the
 * kitchen where it gets its toothpaste. Each stain knows the brush and has its own bubbles and
 * sparkles, and the hints follow the state of brush and stains.
 */
#include "scenes/treatment/Brush.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToothpasteKitchen.h"
#include "treatment/kitchen/TeethBrushTool.h"
#include "treatment/kitchen/TeethYellowness.h"

namespace plombix {

namespace {

// A stain counts entries, so the triggers are small: ordinary scrubbing must carry the bristles right across.
constexpr Vec2 StainReach{32, 60};
constexpr Vec2 BristleReach{30};

// The choice of picture relies on the enum listing the upper teeth before L0: U3 and U4 get the
// upper stain, L3 and L4 the lower.
TeethYellowness& stainOn(TreatmentRoom& room, Tooth tooth, Object& brush) {
    const char* art = tooth < Tooth::L0 ? "treatment/brush/stain_upper" : "treatment/brush/stain_lower";
    Object& object = asTarget(picture(room.tooth(tooth), art), "TeethYellownessCollider", StainReach);
    auto& stain = object.attach<TeethYellowness>();
    stain.teethBrushToolGO = brush;
    stain.finishParticle = room.finishSparkles(placeOf(tooth), Vec2(70));
    stain.bubbleParticle = bubbles(object, Vec2(0));
    stain.bubbleParticle->layer = Layer::Foreground;
    soundWhen(object, isShown(stain.finishParticle), &SoundController::PlayCatchingBugsSound);
    return stain;
}

// While the brush is in the hand, a hand rubs over the first of the stains that are left.
void addStains(TreatmentRoom& room, TeethBrushTool& brush) {
    Object& hints = room.hints();
    // The brush counts as held whenever it shows a sprite other than its resting one, so these
    // sprites must differ.
    showWhile(hints, [&brush] { return brush.get<Image>().sprite() != brush.spriteOfStationaryTool; });
    JobQueue stains;
    for (const Tooth tooth : {Tooth::U3, Tooth::U4, Tooth::L3, Tooth::L4}) {
        const Ref<TeethYellowness> stain = stainOn(room, tooth, brush.object());
        // The reference is tested first, so a stain that no longer exists counts as clean and its
        // flag is not read.
        const auto dirty = [stain] { return stain && !stain->isFinished; };
        showWhile(ringHint(hints, placeOf(tooth), 100), dirty);
        // Rings mark all the dirty teeth at once, but the hand follows the queue, U3 first, and
        // gives way while that stain bubbles.
        showWhile(rubHint(hints, placeOf(tooth), {60, 0}),
                  [stain, isNext = stains.add(dirty)] { return isNext() && !stain->bubbleParticle->active(); });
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

    // Both hints need the tool to be due and differ only in `isFirst`, so they cannot show
    // together.
    const auto due = isDue(toothbrush);
    turnHint(tool, "").condition = [due, &toothbrush] { return due() && toothbrush.isFirst; };
    turnHint(tool, "TeethYellownessCollider").condition = [due, &toothbrush] { return due() && !toothbrush.isFirst; };
}

} // namespace plombix

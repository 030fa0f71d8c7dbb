/*
 * Builds the stage in which a line is marked round the tooth and then cut along, so that the rest
 * of the gold can fall away. Each tool is built twice: one copy lies on the tray and is dragged to
 * the first corner, while a double waits on that corner and is moved along the four sides by
 * animation clips. The tray copy refers to its double, both marker scripts refer to the grinder on
 * the tray, and the grinder's double gathers the lines, slides and blocks that the end of the cut
 * involves.
 */
#include "core/SoundController.h"
#include "procedures/golden/cutLine.h"
#include "procedures/golden/markerLine.h"
#include "procedures/golden/markerTool.h"
#include "scenes/procedures/golden/GoldBench.h"

namespace plombix {

namespace {

// The way round the tooth, one stroke for each side.
constexpr std::array<Vec2, 5> Corners{{{-205, 185}, {205, 185}, {135, -205}, {-135, -205}, {-205, 185}}};
// The first corner is repeated at the end to close the way round, so five points give four
// strokes.
constexpr int StrokeCount = Corners.size() - 1;

// Both offsets run from the middle of the tool's picture to its working point. A double draws its
// picture at the negated offset, which puts that point on its own origin: the marker's picture
// goes to (62, -108), and its tip to (0, 0).
constexpr Vec2 MarkerTip{-62, 108};
constexpr Vec2 GrinderDisc{-62, 15};

// What differs between drawing and cutting; addStrokes supplies the path, the clips and the hints
// for both.
struct Strokes {
    std::string trace; // the sprite that a stroke leaves behind
    float duration;
    Action onBegin;
    Action onEnd;
    Action allowNext; // follows every stroke but the last
    Action finish;
};

// One side of the line, not yet drawn.
Image& side(Object& line, const std::string& trace, Vec2 from, Vec2 to) {
    // The picture is centred between the two corners and turned so that its left end lies at
    // `from`, which makes FromLeft fill it in the direction of the stroke even where the side runs
    // leftwards.
    Image& image = picture(line, trace, (from + to) / 2.f);
    image.object().setAngle(glm::degrees(glm::atan(to.y - from.y, to.x - from.x)));
    // The extra thickness carries each end half a thickness past its corner, so that neighbouring
    // sides meet without a notch. The first side is 410 long, so its picture is 410 plus its own
    // height.
    image.size.x = glm::distance(from, to) + image.size.y;
    image.fill = Fill::FromLeft;
    image.fillAmount = 0;
    return image;
}

// Gives the line a clip for each stroke, and a hand that acts the stroke out while it is awaited.
void addStrokes(Object& line, StrokeDouble& tool, const Strokes& strokes) {
    // The hints below keep references to this animator and to the tool, so both must live as long
    // as the hints do.
    auto& animator = line.attach<Animator>();
    tool.lineAnim = animator;
    std::string before;
    for (int i = 0; i < StrokeCount; ++i) {
        const std::string step = toText("step", i + 1);
        const float end = strokes.duration;
        animator.addTransition({.parameter = step, .to = step});
        // Position and fill share the same start and end times, so the trace grows just as far as
        // the tool has come. On the fourth stroke i + 1 equals StrokeCount, and `finish` takes the
        // place of `allowNext`.
        animator.add(Clip(step, end)
                         .position(tool.object(), {{0, Corners[i]}, {end, Corners[i + 1]}})
                         .fill(side(line, strokes.trace, Corners[i], Corners[i + 1]), {{0, 0}, {end, 1}})
                         .event(0, strokes.onBegin)
                         .event(end, strokes.onEnd)
                         .event(end, i + 1 < StrokeCount ? strokes.allowNext : strokes.finish));
        Object& hand = dragHint(*line.parent(), Corners[i], Corners[i + 1]);
        hand.name = "StrokeHint";
        // `before` is captured by value because it changes on the next line. The second hand, for
        // example, must go on waiting for step1 to be the current clip.
        showWhile(hand, [&tool, &animator, before] { return tool.hasCollided && animator.currentClip() == before; });
        before = step;
    }
}

// A hidden double that waits on the first corner.
template <class Double> Double& strokeDouble(const GoldBench& bench) {
    // Only the start of a drag is wired up, since the clips move the double and it need not follow
    // the finger.
    Object& object = bench.marks.add(className(typeid(Double)), Corners[0]).setActive(false);
    auto& tool = object.attach<Double>();
    tool.tray = bench.tray;
    fadeBelowTheTray(object);
    object.attach<PointerTarget>().onBeginDrag = action(tool, &Double::BeginDrag);
    return tool;
}

// The double's look at work. A drag anywhere near it counts as a stroke.
Object& workingLook(StrokeDouble& tool) {
    Object& look = tool.object().add("Working");
    look.attach<Image>(Vec2(560), Clear).takesHits = true;
    return look;
}

// Only the ring starts hidden; the trigger is there from the beginning. The tag must be the target
// given to the tray tool in goldsmithTool.
Object& startingPoint(const GoldBench& bench, const std::string& tag) {
    trigger(bench.marks, tag, Corners[0], Vec2(130));
    return benchRing(bench.marks, Corners[0]).object().setActive(false);
}

// Goes straight down from `home`, keeping its x, and stays still until it is switched on.
PositionTween& slideOut(Object& tool, Vec2 home) {
    auto& slide = tool.attach<PositionTween>(home, Vec2{home.x, -400}, 0.4f);
    slide.setEnabled(false);
    return slide;
}

// Gives back the double, not the tray tool, because cuttingStage attaches the slide and the cut
// guide to it.
markerAnimationScript& marker(const GoldBench& bench, Object& line, grinderTool& grinder) {
    auto& tool =
        goldsmithTool<markerTool>(bench.tray, markerAnimationScript::Home, MarkerTip, 50, "markerToolCollider");
    tool.toolStationaryImage = handle(tool.object(), "golden/marker");
    tool.toolMovableImage = handle(tool.object(), "golden/marker_held");
    tool.toolMovableImage->object().setActive(false);
    tool.hint = startingPoint(bench, "markerToolCollider");
    tool._grinderTool = grinder;

    auto& drawing = strokeDouble<markerAnimationScript>(bench);
    tool.markerAnimationGO = drawing.object();
    tool._markerAnimationScript = drawing;
    drawing.markerMovable = workingLook(drawing);
    picture(*drawing.markerMovable, "golden/marker_held", -MarkerTip);
    drawing.markerStationary = picture(drawing.object(), "golden/marker").object().setActive(false);
    drawing._grinderTool = grinder;

    // The line object holds both this script and the animator that addStrokes attaches, and the
    // clips' last events call back into the script.
    auto& events = line.attach<markerLine>();
    events._markerTool = drawing;
    addStrokes(line, drawing,
               {.trace = "golden/ink",
                .duration = 0.6f,
                .onBegin = [] { sound().PlayScratchSound(); },
                .onEnd = [] { sound().PlayButtonTapSound(); },
                .allowNext = action(events, &markerLine::EnableBool),
                .finish = action(events, &markerLine::MarkerReturn)});
    return drawing;
}

// Two equal discs lie on the same spot, one for rest and one for work, and the second starts
// switched off. The body is a plain picture, so taking hold of the tool depends on the discs.
grinderTool& grinderOnTray(const GoldBench& bench) {
    auto& tool =
        goldsmithTool<grinderTool>(bench.tray, grinderAnimationScript::Home, GrinderDisc, 100, "grinderToolCollider");
    Object& body = picture(tool.object(), "golden/grinder").object();
    tool.stationaryImage = handle(body, "golden/disc_1", GrinderDisc);
    tool.movableImage = handle(body, "golden/disc_1", GrinderDisc);
    tool.movableImage->setEnabled(false);
    tool.stationaryImage->leastHitSize = {400, 200}; // the disc takes the hits for the whole tool
    for (size_t i = 0; i < tool.rotorImages.size(); ++i)
        tool.rotorImages[i] = sprite(toText("golden/disc_", i + 1));
    tool.grinderHint = startingPoint(bench, "grinderToolCollider");
    whirWhileHeld(bench, tool);
    return tool;
}

// Must follow grinderOnTray, whose tool it links to the double in both directions.
grinderAnimationScript& grinderAtWork(const GoldBench& bench, Object& line, grinderTool& grinder) {
    auto& cutting = strokeDouble<grinderAnimationScript>(bench);
    grinder.grinderAnimationGO = cutting.object();
    grinder._grinderAnimationScript = cutting;
    cutting._grinderTool = grinder;
    cutting.grinderMovable = workingLook(cutting);
    picture(*cutting.grinderMovable, "golden/grinder", -GrinderDisc);
    cutting.toolMovableImage = picture(*cutting.grinderMovable, "golden/disc_1");
    cutting.grinderStationary = picture(cutting.object(), "golden/grinder").object().setActive(false);
    picture(*cutting.grinderStationary, "golden/disc_1", GrinderDisc);
    // The turn does not take the disc off the line, because in the working look the disc's middle
    // is the double's own origin.
    cutting.object().setAngle(-30);

    // The sparks belong to the working look and so travel with the disc. They start and stop with
    // the sound at the two ends of each stroke.
    Particles& sparks = goldSparks(*cutting.grinderMovable, {-30, 30});
    sparks.style.rate = 60;
    auto& events = line.attach<cutLine>();
    events._grinderTool = cutting;
    addStrokes(line, cutting,
               {.trace = "golden/groove",
                .duration = 1,
                .onBegin =
                    [&sparks] {
                        sound().PlayTeethFillingSound();
                        sparks.play();
                    },
                .onEnd =
                    [&sparks] {
                        sound().StopTeethFillingSound();
                        sparks.stop();
                    },
                .allowNext = action(events, &cutLine::EnableBool),
                .finish = action(events, &cutLine::GrinderReturn)});
    return cutting;
}

// The tooth comes to rest 55 below this object, so with its origin this high the tooth lifts out of the slab.
Object& waste(const GoldBench& bench) {
    // The picture is shifted back by the same amount, (0, 110) + (0, -110) = (0, 0), so the rim
    // still lies on the middle of the slab although its object stands higher.
    constexpr Vec2 Origin{0, 110};
    Object& rim = bench.slab.add("Waste", Origin).setActive(false);
    picture(rim, "golden/slab_rim", -Origin);
    auto& drop = rim.attach<PositionTween>(Origin, Vec2{0, -1200}, 0.9f);
    drop.ease = Ease::InQuad;
    drop.setEnabled(false);
    return rim;
}

} // namespace

grinderAnimationScript& cuttingStage(const GoldBench& bench) {
    Object& inkLine = bench.marks.add("MarkerLine");
    // Only the image is switched off. The object stays active, since it also carries the cutting
    // script, the animator and the grooves.
    Image& cutGuide = namedPicture(bench.marks, "CutLine", "golden/cut_guide");
    cutGuide.setEnabled(false);

    // The grinder on the tray comes first because the marker's two scripts need a reference to it.
    grinderTool& grinder = grinderOnTray(bench);
    markerAnimationScript& drawing = marker(bench, inkLine, grinder);
    drawing.cutLineGO = cutGuide.object();

    grinderAnimationScript& cutting = grinderAtWork(bench, cutGuide.object(), grinder);
    // The slides move the doubles, starting from the same Home that each tray tool was given.
    cutting._markerToolOut = slideOut(drawing.object(), markerAnimationScript::Home);
    cutting._grinderToolOut = slideOut(cutting.object(), grinderAnimationScript::Home);
    cutting.markerLine = inkLine;
    cutting.cutLine = cutGuide.object();
    cutting.goldBlock = picture(bench.slab, "golden/slab");
    cutting.goldCutBlock = waste(bench);
    cutting.goldToothBlock = bench.tooth;
    cutting.nextTooth = picture(bench.tooth, "golden/blank").object().setActive(false);
    return cutting;
}

} // namespace plombix

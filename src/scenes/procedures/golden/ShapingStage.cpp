#include "procedures/golden/hintItem.h"
#include "scenes/procedures/golden/GoldBench.h"

namespace plombix {

namespace {

using Die = hammerAndShapeTool;

// Top first, so that the tools on a lower spot are drawn over the dents above.
constexpr std::array<Vec2, Die::SpotTags.size()> Dents{{{0, 98}, {-114, -50}, {114, -50}}};

// The die is drawn on a slant that its seat turns upright, and the hammer with its head up to the left.
constexpr float DieSlant = -90 - Die::SeatAngle;
constexpr float DieHalfLength = 90;
constexpr float HammerSlant = 160;
constexpr float HammerLength = 140; // from the grip to the middle of the head
constexpr float HammerHalfHead = 56;

Vec2 turned(Vec2 point, float degrees) {
    return heading(degrees) * point.x + heading(degrees + 90) * point.y;
}

// The spot stands where it must for the seated die's point to be on the dent. Gives its hint.
Object& dieSpot(Object& blank, const std::string& tag, Vec2 dent) {
    const Vec2 toDent = Die::SeatPosition - Vec2{0, DieHalfLength};
    Collider& box = trigger(blank, tag, dent - toDent, Vec2(100));
    box.offset = toDent;
    Object& spot = box.object();
    spot.name = "DieSpot";
    Image& ring = benchRing(spot, toDent);
    ring.setEnabled(false);
    ring.object().attach<hintItem>();
    picture(spot, "golden/dent", toDent).object().setActive(false);
    return ring.object();
}

// It rides on the die, posed so that a blow comes from the left and lands on the die's top; its box covers that top.
Collider& hammerTarget(Object& die, Vec2 top) {
    const float hammerAngle = -HammerSlant - Die::SeatAngle;
    const float angle = hammerAngle - hammerTool::StrikeAngle;
    const Vec2 grip = top + turned({-HammerLength, HammerHalfHead}, -Die::SeatAngle);
    const Vec2 place = grip - turned(hammerTool::StrikePosition, angle);
    Collider& box = trigger(die, "hammerToolCollider", place, Vec2(120));
    box.object().setAngle(angle);
    box.offset = turned(top - place, -angle);
    box.setEnabled(false);
    return box;
}

} // namespace

hammerTool& shapingStage(const GoldBench& bench, grinderAnimationScript& grinder) {
    const Vec2 point = heading(DieSlant) * DieHalfLength;
    auto& die = goldsmithTool<Die>(bench.tray, Die::Home, point, 50, "DieSpot");
    Image& diePicture = handle(die.object(), "golden/die", Die::PictureAtRest);
    die._hintController = bench.hints;
    die.hammerToolCollider = hammerTarget(die.object(), -point);
    for (size_t i = 0; i < Dents.size(); ++i)
        die.hints.push_back(dieSpot(*grinder.nextTooth, Die::SpotTags[i], Dents[i]));

    const Vec2 head = heading(HammerSlant) * HammerLength;
    auto& hammer = goldsmithTool<hammerTool>(bench.tray, hammerTool::Home, head, 90, "hammerToolCollider");
    handle(hammer.object(), "golden/hammer");
    die._hammerTool = hammer;
    hammer._hammerAndShapeTool = die;
    hammer.shapeTool = diePicture.object();
    hammer.hammerToolCollider = die.hammerToolCollider;
    hammer.tray = bench.tray;
    hammer._changeToothImage = bench.fader;
    hammer.currentTooth = grinder.nextTooth;
    hammer.sparks = goldSparks(die.object(), point);
    showWhile(benchRing(die.object(), -point).object(), [&hammer] { return hammer.canMove; });

    for (Object* tool : {&die.object(), &hammer.object()})
        slideUp(tool->setActive(false), 0.4f).setEnabled(false);
    grinder.nextTool = die.object();
    grinder.nextToolHammer = hammer.object();
    return hammer;
}

} // namespace plombix

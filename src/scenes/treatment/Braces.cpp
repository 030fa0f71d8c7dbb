/*
 * Sets up the two tools that straighten a pair of crooked front teeth. Both get a target on each
 * tooth through targetsFor, and both walk the `Crooked` table by index, so target, angle and
 * stopwatch stay matched. bracesCream turns the teeth and hides a cream picture in each; braces
 * then finds that picture by its name, which is why it has to run second.
 */
#include "scenes/treatment/Braces.h"

#include "treatment/braces/BracesCollider.h"
#include "treatment/braces/BracesCreamCollider.h"
#include "treatment/braces/BracesCreamTool.h"
#include "treatment/braces/BracesTimer.h"
#include "treatment/braces/BracesTool.h"

namespace plombix {

namespace {

// The angle goes on the tooth itself, while the timer's place is measured in the room's overlay.
struct CrookedTooth {
    Tooth tooth;
    float angle;
    Vec2 timerPlace; // each has its own, because the second brace can go on while the first still sets
};

constexpr std::array<CrookedTooth, 2> Crooked{{{Tooth::U3, -19, {-296, 400}}, {Tooth::U4, 16, {-116, 436}}}};

// A place for the tool on each crooked tooth, with a ring that marks it until it is used.
template <class Target> std::array<Target*, 2> targetsFor(TreatmentRoom& room, TwoTeethTool& tool) {
    // The trigger's tag is the name of the Target class, so it must agree with the `target` text
    // that each caller passes to makeTool.
    tool.moveableParent = room.mouth();
    tool.finishParticle = room.finishSparkles({0, placeOf(Tooth::U3).y}, {170, 100});
    tool.hintParent1 = room.hints();
    tool.hintParent2 = room.hints();
    const auto targetOn = [&](Tooth tooth, Object& hints) {
        Object& place = trigger(room.mouth(), className(typeid(Target)), placeOf(tooth), {84, 108}).object();
        auto& target = place.attach<Target>();
        target.hint = ringHint(hints, placeOf(tooth), 96);
        return &target;
    };
    // The results keep the order of `Crooked`, and the callers rely on that when they index both
    // together.
    return {targetOn(Crooked[0].tooth, *tool.hintParent1), targetOn(Crooked[1].tooth, *tool.hintParent2)};
}

// Gives the hidden part that runs round; the watch comes up with it.
Object& stopwatch(Object& parent, Vec2 at) {
    // The timer is the object of the `elapsed` picture, so showing it brings up the clockwise fill
    // and the dial inside it. The watch is a sibling added earlier, which keeps it behind the
    // fill, and so it needs its own condition to appear with the timer.
    Object& slider = parent.add("Stopwatch", at).add("Slider");
    Object& watch = picture(slider, "treatment/braces/stopwatch").object();
    Image& elapsed = picture(slider, "treatment/braces/elapsed");
    elapsed.fill = Fill::Clockwise;
    elapsed.fillAmount = 0;
    Object& timer = elapsed.object().setActive(false);
    timer.attach<BracesTimer>().parent = slider;
    popIn(picture(timer, "treatment/braces/dial").object());
    popIn(showWhile(watch, isShown(timer)));
    return timer;
}

} // namespace

void bracesCream(TreatmentRoom& room, Object& tool) {
    auto& tube = makeTool<BracesCreamTool>(tool, {.rest = "treatment/braces/cream_rest",
                                                  .held = "treatment/braces/cream_held",
                                                  .tip = {44, 24},
                                                  .reach = {100, 70},
                                                  .target = "BracesCreamCollider"});
    tube.spriteOfMovableTool2 = sprite("treatment/braces/cream_squeezed");
    const auto targets = targetsFor<BracesCreamCollider>(room, tube);
    for (size_t index = 0; index < Crooked.size(); ++index) {
        // The cream starts at scale 0: present, so that braces can find it, but not to be seen.
        Object& tooth = room.tooth(Crooked[index].tooth).setAngle(Crooked[index].angle);
        targets[index]->creamImageGO = namedPicture(tooth, "Cream", "treatment/braces/cream").object().setScale(0);
    }
}

void braces(TreatmentRoom& room, Object& tool) {
    auto& script = makeTool<BracesTool>(
        tool, {.rest = "treatment/braces/rest", .held = "treatment/braces/held", .target = "BracesCollider"});
    const auto targets = targetsFor<BracesCollider>(room, script);
    for (size_t index = 0; index < Crooked.size(); ++index) {
        Object& tooth = room.tooth(Crooked[index].tooth);
        BracesCollider& target = *targets[index];
        // Finds the picture that bracesCream added to this tooth; the name must stay the same in
        // both places.
        target.bracesCreamGO = tooth.search([](Object& each) { return each.name == "Cream"; });
        // Added after the cream and therefore drawn over it, also starting at scale 0.
        target.bracesImageGO = picture(tooth, "treatment/braces/brace").object().setScale(0);
        target.teethToCorrect = tooth;
        target.timer = stopwatch(room.overlay(), Crooked[index].timerPlace);
    }
}

} // namespace plombix

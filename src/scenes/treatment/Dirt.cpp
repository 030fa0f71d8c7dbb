#include "scenes/treatment/Dirt.h"

#include "scenes/pieces/Effects.h"
#include "treatment/dirt/BrownDirtCollider.h"
#include "treatment/dirt/BrownDirtRemoverTool.h"
#include "treatment/dirt/GreenDirtCollider.h"
#include "treatment/dirt/GreenDirtTool.h"
#include "treatment/dirt/YellowDirtTool.h"
#include "treatment/dirt/YellowDirtTool2.h"

#include <algorithm>

namespace plombix {

namespace {

using enum Tooth;

std::string art(const std::string& name) {
    return "treatment/dirt/" + name;
}

bool hasToolOnIt(const Object& spot) {
    return std::ranges::any_of(spot.children(), &Object::active);
}

// Gives the hidden parent of their hints.
Object& addSpots(TreatmentRoom& room, const char* colour, Color crumbColour, const char* tag,
                 std::initializer_list<Tooth> teeth) {
    Object& hints = room.hints();
    for (const Tooth tooth : teeth) {
        Image& spot = picture(room.mouth(), art(colour), rootOf(tooth));
        asTarget(spot, tag, Vec2(64)).attach<GreenDirtCollider>().hint = ringHint(hints, rootOf(tooth), 90);
        showWhile(room.finishSparkles(rootOf(tooth), Vec2(50)),
                  [&spot] { return spot.fade() == 0 && hasToolOnIt(spot.object()); });
        Object& flying = crumbs(room.mouth(), rootOf(tooth), {crumbColour});
        showWhile(flying, [&spot] { return spot.fade() > 0 && spot.fade() < 1; }).layer = Layer::Popup;
    }
    return hints;
}

// The scripts fix some places within a tool's parent, so each gets a parent that puts it where it should lie.
template <class Tool> Tool& putOut(TreatmentRoom& room, Bar bar, Vec2 onBar, Vec2 local, const ToolLook& look) {
    Object& object = room.addTool(bar, onBar);
    object.setParent(room.bar(bar).add("Place", onBar - local));
    return makeTool<Tool>(object, look);
}

// These tools do not pulse again after a spot, so their hints go by whether they wait to be taken.
void hintWhileWaiting(SpotTool& tool, const std::string& target) {
    turnHint(tool.object(), target).condition = [&tool] { return tool.canMove && !tool.get<Collider>().enabled(); };
}

// It is held by the end of its handle, and its whole length counts: a child may aim with the hook or with her finger.
// Its parent lies low, so that it leaves even the tallest window at the end.
GreenDirtTool& scraper(TreatmentRoom& room, Bar bar) {
    auto& tool = putOut<GreenDirtTool>(room, bar, {-220, -72}, {0, 130},
                                       {.rest = art("scraper"), .tip = {0, 85}, .reach = {70, 220}});
    tool.get<Image>().pivot = {0.5f, 30.f / 220};
    tool.object().layer = Layer::Popup; // from a lower tooth its handle reaches over the other two
    return tool;
}

// A wooden pick in two halves; its own picture is unseen, and only takes the presses.
YellowDirtTool2& decoy(TreatmentRoom& room, Bar bar) {
    constexpr Vec2 Crack{-48, 33};
    auto& tool = putOut<YellowDirtTool2>(room, bar, Vec2(0, 6) - Crack, Vec2(0),
                                         {.rest = art("decoy_handle"), .tip = Crack, .reach = {190, 140}});
    Image& grip = tool.get<Image>();
    grip.color = Clear;
    grip.pivot = 0.5f - Crack / grip.size;
    tool.part1 = picture(tool.object(), art("decoy_tip"), Crack).object();
    tool.part2 = picture(tool.object(), art("decoy_handle"), Crack).object();
    return tool;
}

YellowDirtTool& laser(TreatmentRoom& room, Bar bar) {
    auto& tool = putOut<YellowDirtTool>(room, bar, {225, 22}, YellowDirtTool::RestingPlace,
                                        {.rest = art("laser"), .tip = {20, 56}, .reach = Vec2(70)});
    tool.sprite1 = sprite(art("laser"));
    tool.sprite2 = sprite(art("laser_beam"));
    return tool;
}

// A faint copy of the tool's pictures where it rests, shown while the tool is away: lit while it works, and with a
// tick once it is done, so that the bar shows what is at work and what is left.
void keepPlace(ReturningTool& tool, std::function<bool()> done) {
    Object& place = *tool.object().parent();
    const Vec2 rest = tool.returningPos;
    Object& ghost = place.parent()->add("Place", Vec2(place.localPosition) + rest);
    ghost.layer = Layer::Foreground;
    const auto home = [&tool, &place, rest] {
        const Object& object = tool.object();
        return object.active() && object.parent() == &place && glm::distance(Vec2(object.localPosition), rest) < 40;
    };
    showWhile(ghost, [home] { return !home(); });
    showWhile(picture(ghost, "hint/glow").object(), [home, done] { return !home() && !done(); });
    const auto copy = [&ghost](const Image& image, Vec2 at) {
        if (image.color.a == 0)
            return;
        Image& shade = picture(ghost, image.sprite().name(), at);
        shade.size = image.size;
        shade.pivot = image.pivot;
        shade.color = rgb(0x9db4cf, 0.55f);
    };
    copy(tool.get<Image>(), Vec2(0));
    for (const Object* part : tool.object().children())
        if (const Image* image = part->find<Image>())
            copy(*image, Vec2(part->localPosition));
    constexpr float TickHeight = -50; // on the bar, low in it whatever the tool's shape
    const Vec2 tick{44, TickHeight - ghost.localPosition.y};
    showWhile(picture(ghost, "treatment/done", tick).object(), std::move(done));
}

} // namespace

void scrubber(TreatmentRoom& room, Object& tool) {
    auto& scrub = makeTool<BrownDirtRemoverTool>(
        tool, {.rest = art("scrubber"), .held = art("scrubber_1"), .reach = Vec2(70), .target = "BrownDirtCollider"});
    scrub.spriteOfMovableTool2 = sprite(art("scrubber_2"));
    scrub.finishParticle = room.finishSparkles(Vec2(0), {480, 240});
    scrub.hintParent = room.hints();
    showWhile(bubbles(tool, Vec2(0)), isSeeking(scrub));

    Object& spots = room.mouth().add("BrownSpots");
    for (const Vec2& at :
         {placeOf(U0), edgeOf(U1), edgeOf(U6), placeOf(U7), placeOf(L7), edgeOf(L6), edgeOf(L1), placeOf(L0)}) {
        Image& image = picture(spots, art(spots.childCount() % 2 == 0 ? "brown_1" : "brown_2"), at);
        auto& spot = asTarget(image, "BrownDirtCollider", Vec2(50)).attach<BrownDirtCollider>();
        spot.brownDirtRemoverToolGO = tool;
        spot.hint = ringHint(*scrub.hintParent, at, 70);
        soundWhen(
            spots, [&image] { return image.color.a == 0; }, &SoundController::PlayCatchingBugsSound);
    }
    // Seven are enough for the scrubber; the sparkles then take the eighth away.
    showWhile(spots, [&] { return scrub.canMove || scrub.proccessedDirtCount < BrownDirtRemoverTool::EnoughSpots; });
}

void dirtChain(TreatmentRoom& room, Bar bar) {
    GreenDirtTool& first = scraper(room, bar);
    YellowDirtTool2& second = decoy(room, bar);
    YellowDirtTool& third = laser(room, bar);
    first.nextTool1 = second.object();
    second.myPartner = third.object();
    third.nextTool = room.manager().object();
    keepPlace(first, [&first] { return first.allSpotsDone(); });
    keepPlace(second, [&second] { return !second.object().active(); });
    keepPlace(third, [&third] { return third.allSpotsDone(); });

    first.hintParent = addSpots(room, "green", palette::Green, "GreenDirt", {U1, L3, L6});
    second.hintParent = third.hintParent = addSpots(room, "yellow", palette::Orange, "YellowDirt", {U6, L1, L4});
    hintWhileWaiting(first, "GreenDirt");
    hintWhileWaiting(second, "YellowDirt");
    hintWhileWaiting(third, "YellowDirt");
}

} // namespace plombix

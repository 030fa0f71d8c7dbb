/*
 * Feeds presses, moves and focus changes to a scene and checks which object hears them and in what
 * order, then checks contacts between colliders. Listening objects append to one shared list,
 * their own name on a press and fixed words for the rest; contact tests count entries and exits
 * instead. Each test lets a frame or a wait pass after placing its objects.
 */
#include "support/EmptyScene.h"

namespace plombix {
namespace {

using testing::ElementsAre;

struct Touch : EmptyScene {
    std::vector<std::string> events;

    Image& box(Object& parent, const std::string& name, Vec2 at) {
        Image& image = parent.add(name, at).attach<Image>(Vec2(40), White);
        image.takesHits = true;
        return image;
    }

    PointerTarget& listen(Object& object) {
        const auto note = [&](std::string event) { return [this, event] { events.push_back(event); }; };
        PointerTarget& target = object.attach<PointerTarget>();
        target.onDown = note(object.name);
        target.onBeginDrag = note("begin");
        target.onUp = note("up");
        target.onClick = note("click");
        target.onEndDrag = note("end");
        return target;
    }
};

TEST_F(Touch, APressGoesToTheTopmostImageAndUpToItsBinding) {
    Object& raised = box(scene, "Raised", {300, 0}).object();
    raised.layer = Layer::Popup;
    listen(raised);
    listen(box(scene, "Under", {0, 0}).object());
    Object& group = scene.add("Group");
    listen(group);
    // At 700 wide, Over spans x -350 to 350 and covers both the earlier Under and Raised. It has
    // no target itself, so its press goes up to Group; Raised still wins at 300 through its layer.
    box(group, "Over", {0, 0}).size.x = 700;
    player.frame();
    player.tap(Vec2(0, 55)); // outside the picture, inside the least target
    player.tap(Vec2(300, 0));
    EXPECT_THAT(events, ElementsAre("Group", "up", "click", "Raised", "up", "click"));
}

// A clear veil still takes the presses meant for what lies behind it, but not once its branch has faded out.
TEST_F(Touch, APanelFadedOutTakesNoPressButAClearVeilDoes) {
    listen(box(scene, "Room", {0, 0}).object());
    Object& panel = scene.add("Panel");
    Image& veil = box(panel, "Veil", {0, 0});
    veil.color = Clear;
    listen(veil.object());
    player.frame();
    player.tap(Vec2(0));
    panel.opacity = 0.01f;
    player.tap(Vec2(0));
    panel.opacity = 0;
    player.tap(Vec2(0));
    EXPECT_THAT(events, ElementsAre("Veil", "up", "click", "Veil", "up", "click", "Room", "up", "click"));
}

TEST_F(Touch, ThePressedObjectKeepsTheDragWhateverBecomesOfIt) {
    Image& tool = box(scene, "Tool", {0, 0});
    listen(tool.object());
    player.frame();
    player.down({0, 0});
    // Neither losing its hits nor gaining a new parent takes the drag from the pressed tool. A
    // move of 9 is too small to begin a drag, 200 begins one, and a drag ends without a click.
    tool.takesHits = false;
    tool.object().setParent(scene.add("Elsewhere"));
    player.move({9, 0});
    EXPECT_THAT(events, ElementsAre("Tool"));
    player.move({200, 0});
    player.up();
    EXPECT_THAT(events, ElementsAre("Tool", "begin", "up", "end"));
    EXPECT_EQ(pointer().position(), Vec2(200, 0));
}

// A finger that pressed where nothing listened goes to a draggable thing that comes to listen there, and drags it at
// once when it has moved on; a button that wakes under it is neither pressed nor clicked.
TEST_F(Touch, AHeldFingerThatPressedNothingGoesToADragThatWakesUnderItButNotToAButton) {
    Image& tool = box(scene, "Tool", {0, 0});
    listen(tool.object());
    Image& button = box(scene, "Button", {200, 0});
    button.object().attach<Button>().onClick = [&] { events.push_back("Button"); };
    tool.takesHits = button.takesHits = false;
    player.frame();
    player.down({200, 0});
    button.takesHits = true;
    player.frame();
    player.up();
    player.down({0, 0});
    // The finger pressed on the tool and is now 150 away; when the tool wakes, one frame delivers
    // both the press and the start of the drag.
    player.move({0, 150});
    EXPECT_THAT(events, ElementsAre());
    tool.takesHits = true;
    player.frame();
    EXPECT_THAT(events, ElementsAre("Tool", "begin"));
    player.up();
    EXPECT_THAT(events, ElementsAre("Tool", "begin", "up", "end"));
}

TEST_F(Touch, AWobblyPressOnAButtonsRimStillClicks) {
    Image& card = scene.add("Card").attach<Image>(Vec2(600), White);
    card.takesHits = true;
    card.object().attach<Button>().onClick = [&] { events.push_back("click"); };
    player.frame();
    player.drag({290, 0}, {290, 30});
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(Touch, LosingFocusLetsGoWithoutAClick) {
    listen(box(scene, "Button", {0, 0}).object());
    player.frame();
    player.down({0, 0});
    player.focus(false);
    player.focus(true);
    // The up was already sent when focus was lost, so the real release adds nothing.
    player.up();
    EXPECT_THAT(events, ElementsAre("Button", "up"));
}

struct Feeler : Script {
    int entries = 0;
    int exits = 0;
    Action onEntry = [] {};

    // The count rises before the hook runs, so an entry counts even if the hook switches the
    // collider off.
    void onContactEnter(Collider&) override { ++entries, onEntry(); }
    void onContactExit(Collider&) override { ++exits; }
};

struct Contact : EmptyScene {
    Feeler& feeler(Vec2 at) {
        Object& object = scene.add("Feeler", at);
        object.attach<Collider>(Vec2(100, 20));
        return object.attach<Feeler>();
    }
};

TEST_F(Contact, BothSidesHearEvenWhenTheFirstEndsItAndNoSecondTargetIsUsedUp) {
    // Colliders 100 wide and 80 apart overlap by 20, so tool touches both others, which are 160
    // apart and do not meet. The first contact disables tool, so another gets none.
    Feeler &tool = feeler({0, 0}), &target = feeler({80, 0}), &another = feeler({-80, 0});
    tool.onEntry = [&] {
        tool.get<Collider>().setEnabled(false);
        target.object().setActive(false);
    };
    player.wait(0.2f);
    EXPECT_EQ(std::tuple(tool.entries, target.entries, another.entries), std::tuple(1, 1, 0));
}

TEST_F(Contact, SwitchingMeetsAfreshReparentingDoesNotAndTurningCounts) {
    Feeler &tool = feeler({0, 0}), &target = feeler({80, 0});
    player.wait(0.1f);
    tool.object().setParent(scene.add("Mouth"));
    player.wait(0.1f);
    EXPECT_EQ(std::pair(target.entries, target.exits), std::pair(1, 0));
    // Off and on again between two frames still counts as an exit and a new entry. Turned by 90
    // degrees later, tool reaches only 10 to the side while target begins at 30, so they part.
    tool.get<Collider>().setEnabled(false);
    tool.get<Collider>().setEnabled(true);
    player.wait(0.1f);
    EXPECT_EQ(std::pair(target.entries, target.exits), std::pair(2, 1));
    tool.object().setAngle(90);
    player.wait(0.1f);
    EXPECT_EQ(target.exits, 2);
}

TEST_F(Contact, ADestroyedTargetIsLeftOnce) {
    Feeler &tool = feeler({0, 0}), &target = feeler({80, 0});
    player.wait(0.1f);
    // The wait goes on after the target is gone, yet tool hears of the exit just once.
    target.object().destroy();
    player.wait(0.1f);
    EXPECT_EQ(tool.exits, 1);
}

} // namespace
} // namespace plombix

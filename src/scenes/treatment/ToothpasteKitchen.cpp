/*
 * Builds the kitchen in which honey and vegetables are poured into a bowl and stirred into
 * toothpaste. `toothpasteKitchen` makes the recipe, the bowl and the stick first and links their
 * scripts, then stocks the shelf, which needs the recipe and the bowl. Hints and effects watch the
 * scripts' state: enabled colliders, `canMove`, the stirring clip and the fade of the paste. The
 * order of building also sets what lies in front, and the room is moved out of sight only at the
 * end.
 */
#include "scenes/treatment/ToothpasteKitchen.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"
#include "treatment/kitchen/Bar_Script.h"
#include "treatment/kitchen/BowlStick.h"
#include "treatment/kitchen/MoveObjects_Script.h"

namespace plombix {

namespace {

constexpr Vec2 BowlMiddle{0, -215};
constexpr float ShelfHeight = 215; // of the middle of what stands on it

struct Ingredient {
    const char* name;
    const char* tag; // shared by its icon and its picture in the bowl
    std::string art;
    Vec2 place;
    Color juice;
};

const Ingredient Honey{"Honey_Shelf", "Honey", "honey", {-270, ShelfHeight}, rgb(0xffb92e)};
const std::array Vegetables{
    Ingredient{"Tomato_Shelf", "Tomato", "tomato", {-90, ShelfHeight}, rgb(0xff5a4f)},
    Ingredient{"Cucumber_shelf", "Cucumber", "cucumber", {90, ShelfHeight}, rgb(0x5cc04f)},
    Ingredient{"Carrot_Shelf", "Carrot", "carrot", {270, ShelfHeight}, rgb(0xff9f43)},
};

std::string art(const std::string& name) {
    return "treatment/kitchen/" + name;
}

void furnish(Object& room) {
    constexpr float Wide = Screen::Largest.x;
    slab(room, art("wall"), {0, 60}, Screen::Largest + Vec2(0, 120), 0); // the kitchen dips before it leaves
    picture(room, art("bunting"), {0, 590});
    picture(room, art("tiles"), {0, -245});
    slab(room, art("cupboard"), {0, -680}, {Wide, 510}, 0);
    slab(room, art("counter"), {0, -390}, {Wide, 120}, 0);
    for (const float x : {-300.f, 0.f, 300.f})
        picture(room, art("door"), {x, -595});
    picture(room, art("shelf"), {0, ShelfHeight - 120});
    picture(room, art("tube"), {-300, -240});
    // Only the back of the bowl: the paste and then the front are added later, so that the paste
    // lies between the two.
    picture(room, art("bowl_back"), BowlMiddle);
}

// An icon for the recipe or a heap for the bowl, unseen until a script moves it there.
Object& spare(Object& parent, const Ingredient& ingredient, const std::string& artName) {
    Image& image = picture(parent, art(artName));
    // Switches off the picture alone and leaves the object active.
    image.setEnabled(false);
    image.object().tag = ingredient.tag;
    return image.object();
}

Object& recipeIcon(Object& parent, const Ingredient& ingredient) {
    return spare(parent, ingredient, ingredient.art).setScale(0.68f);
}

// What the bowl expects of anything that is poured into it. Gives the heap.
Object& makePourable(Object& item, const Ingredient& ingredient, const std::string& heapArt) {
    // Off at first, because `hintTheRecipe` takes an enabled collider to mean that the ingredient
    // is wanted now.
    item.attach<Collider>(Vec2(100)).setEnabled(false);
    Object& heap = spare(item, ingredient, heapArt);
    // The object is made active at once, but with `playsWhenShown` off no juice falls until the
    // effect is played.
    effect(item, "Juice", {0, -60},
           {.sprites = {sprite("fx/drop"), sprite("fx/dot")},
            .colors = {ingredient.juice},
            .rate = 26,
            .area = {50, 10},
            .direction = -90,
            .spread = 50,
            .speed = {60, 160},
            .life = {0.35f, 0.5f},
            .size = {22, 36},
            .gravity = 700,
            .playsWhenShown = false})
        .setActive(true);
    return heap;
}

// Each has a holder of its own, which comes to the front while it is dragged.
Object& onShelf(Object& room, const Ingredient& ingredient, Object& bowl) {
    Image& image = namedPicture(room.add("Holder"), ingredient.name, art(ingredient.art), ingredient.place);
    Object& item = image.object();
    item.tag = "ShelfObjects";
    auto& drag = item.attach<MoveObjects_Script>();
    drag.returnPosition = ingredient.place;
    drag.bowl = bowl;
    drag.MovingObj = item;
    PointerTarget& target = pressable(image);
    target.onBeginDrag = action(drag, &MoveObjects_Script::BeginDrag);
    target.onDrag = action(drag, &MoveObjects_Script::Drag);
    target.onEndDrag = action(drag, &MoveObjects_Script::EndDrag);
    // Holds only while this very item is the pressed one, so the sound comes once for each press.
    soundWhen(
        item, [&item] { return pointer().pressed() == &item; }, &SoundController::PlayButtonTapSound);
    return item;
}

// A hand carries the first ingredient that is still wanted to the bowl.
void hintTheRecipe(Object& parent, const std::vector<Ref<Object>>& items, Ref<BowlCollider> bowl) {
    JobQueue ingredients;
    for (const Ref<Object>& item : items) {
        const auto isNext = ingredients.add([item] { return item->get<Collider>().enabled(); });
        // The place is read once, while the kitchen still stands where it will be played in; after
        // the room has been moved away it would be wrong. The order of `items` decides which of
        // several wanted ingredients is shown, and the hand hides while the bowl is busy or the
        // pointer is down.
        showWhile(dragHint(parent, Vec2(item->position()), BowlMiddle),
                  [=] { return isNext() && !bowl->animation_on && !pointer().held(); });
    }
}

// The honey comes first, so that the recipe can draw any of the vegetables. Gives all that can be poured.
std::vector<Ref<Object>> stockTheShelf(Object& room, Bar_Script& recipe, BowlCollider& bowl) {
    bowl.Honey_Shelf = onShelf(room, Honey, bowl.object());
    // A child of the honey on the shelf, so it moves along with it.
    Image& stick = namedPicture(*bowl.Honey_Shelf, "Honey_Stick", art("honey_stick"));
    stick.setEnabled(false);
    recipe.honey_stick = stick.object();
    recipe.honey_bowl = makePourable(stick.object(), Honey, "honey_pool");
    recipe.honey_bar = recipeIcon(room, Honey);

    // For honey the list takes the stick and not the jar, since it is the stick that gets the
    // collider the hint asks about.
    std::vector<Ref<Object>> items{stick.object()};
    for (const Ingredient& vegetable : Vegetables) {
        Object& item = onShelf(room, vegetable, bowl.object());
        // The icon and the heap are not handed to a script as those of the honey are; they stay
        // children of the item, marked by the shared tag.
        recipeIcon(item, vegetable);
        makePourable(item, vegetable, vegetable.art + "_slices");
        items.emplace_back(item);
    }
    return items;
}

// One round takes 0.8 seconds: right, near, left, far and back to the right, with the near and far
// points 12 below and above the sides. The last keys repeat the first, so the loop runs on
// smoothly.
Clip stirring(Object& stick) {
    constexpr Vec2 Right = BowlStick::InTheBowl;
    constexpr Vec2 Left{-Right.x, Right.y};
    constexpr Vec2 Near{0, Right.y - 12};
    constexpr Vec2 Far{0, Right.y + 12};
    return Clip("Stir", 0.8f)
        .looping()
        .position(stick, {{0, Right}, {0.2f, Near}, {0.4f, Left}, {0.6f, Far}, {0.8f, Right}})
        .angle(stick, {{0, 0}, {0.2f, -20}, {0.6f, 20}, {0.8f, 0}});
}

// It waits in a pot beside the bowl.
BowlStick& stirringStick(Object& room) {
    Object& stand = room.add("StickStand", BowlMiddle + Vec2(0, -44));
    Image& spoon = namedPicture(stand, "BowlStick", art("spoon"), {305, 96});
    // Added after the spoon, so that the pot covers its lower end.
    picture(stand, art("spoon_pot"), {305, -50});
    Object& object = spoon.object().setScale(0.9f);
    pulse(object, 1.08f);
    object.attach<Animator>().add(stirring(object));
    auto& stick = object.attach<BowlStick>();
    bindPointer(spoon, stick);
    return stick;
}

// The script lifts the kitchen by less than the tallest window's height, so its parent stretches the way.
Object& slidingRoom(Object& panel) {
    // The outer scale multiplies the distance moved and the inner one undoes it for the contents.
    // With a largest height of 1600 and a lift of 1000, for instance, the stretch is 1.6: a move
    // of 1000 covers 1600, while the furniture keeps its size.
    constexpr float Stretch = Screen::Largest.y / BowlStick::SlidAway.y;
    Object& room = panel.add("Lift").setScale(Stretch).add("Kitchen").setScale(1 / Stretch);
    room.attach<PositionTween>(BowlStick::SlidAway, Vec2(0), 0.5f).ease = Ease::OutQuad;
    return room;
}

// Uses `pasteGO` and `newParent` at once, so both must be set before this is called.
void celebrateThePaste(Object& room, BowlCollider& bowl, BowlStick& stick) {
    // The paste starts at a fade of 0, and only the full value of 1 counts as ready.
    const auto ready = [&paste = stick.pasteGO->get<Image>()] { return paste.fade() == 1; };
    showWhile(bubbles(*bowl.newParent, BowlMiddle + Vec2(0, 50), {300, 30}),
              [&stick] { return stick.get<Animator>().isPlaying(); });
    showWhile(sparkles(room, BowlMiddle, {360, 200}), ready);
    soundWhen(room, ready, &SoundController::PlayDoneEffectSound);
}

} // namespace

Object& toothpasteKitchen(Object& parent, Object& brush) {
    Object& panel = parent.add("ToothpastePanel").setActive(false);
    veil(panel, "Veil", Clear);
    Object& room = slidingRoom(panel);
    furnish(room);
    auto& recipe = namedPicture(room, "Recipe", art("recipe"), {0, 1060}).object().attach<Bar_Script>();

    auto& bowl = room.add("Bowl", BowlMiddle).attach<BowlCollider>();
    bowl.object().attach<Collider>(Vec2(380, 240), Vec2(0, -30));
    bowl.bar = recipe.object();
    Image& paste = namedPicture(bowl.object(), "Paste", art("paste"));
    paste.setFade(0);
    picture(bowl.object(), art("bowl_front"));

    BowlStick& stick = stirringStick(room);
    stick.pasteGO = paste.object();
    stick.parent = room;
    stick.toothPastePanel = panel;
    stick.teethBrushGO = brush;
    bowl.bowlStickGO = stick.object();
    // Added after the stick, so what is put in here, such as the bubbles, lies in front of it.
    bowl.newParent = room.add("BeforeTheStick");

    Object& hints = panel.add("Hints");
    hintTheRecipe(hints, stockTheShelf(room, recipe, bowl), bowl);
    // The hints hang from the panel and do not slide with the room, so they wait until it has
    // arrived. The tween ends at exactly 0, which is why a plain comparison will do.
    showWhile(hints, [&room] { return room.localPosition.y == 0; });
    showWhile(tapHint(hints, BowlMiddle + Vec2(36, 170)), [&stick] { return stick.canMove; });
    celebrateThePaste(room, bowl, stick);
    // Must come after the hints, which have taken their places from the room at rest.
    room.setLocalPosition(BowlStick::SlidAway);
    return panel;
}

} // namespace plombix

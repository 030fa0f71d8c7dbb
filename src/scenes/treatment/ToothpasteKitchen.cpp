#include "scenes/treatment/ToothpasteKitchen.h"

#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Widgets.h"
#include "treatment/kitchen/Bar_Script.h"
#include "treatment/kitchen/BowlStick.h"
#include "treatment/kitchen/MoveObjects_Script.h"

#include <algorithm>

namespace plombix {

namespace {

constexpr Vec2 BowlMiddle{0, -215};
constexpr Vec2 AboveTheScreen{0, 1900};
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
    slab(room, art("wall"), {0, 50}, Screen::Largest + Vec2(0, 100), 0); // the kitchen dips before it leaves
    picture(room, art("bunting"), {0, 590});
    picture(room, art("tiles"), {0, -245});
    slab(room, art("cupboard"), {0, -680}, {Wide, 510}, 0);
    slab(room, art("counter"), {0, -390}, {Wide, 120}, 0);
    for (const float x : {-300.f, 0.f, 300.f})
        picture(room, art("door"), {x, -595});
    picture(room, art("shelf"), {0, ShelfHeight - 120});
    picture(room, art("tube"), {-300, -240});
    picture(room, art("bowl_back"), BowlMiddle);
}

// An icon for the recipe or a heap for the bowl, unseen until a script moves it there.
Object& spare(Object& parent, const Ingredient& ingredient, const std::string& artName) {
    Image& image = picture(parent, art(artName));
    image.setEnabled(false);
    image.object().tag = ingredient.tag;
    return image.object();
}

Object& recipeIcon(Object& parent, const Ingredient& ingredient) {
    return spare(parent, ingredient, ingredient.art).setScale(0.68f);
}

// What the bowl expects of anything that is poured into it. Gives the heap.
Object& makePourable(Object& item, const Ingredient& ingredient, const std::string& heapArt) {
    item.attach<Collider>(Vec2(100)).setEnabled(false);
    Object& heap = spare(item, ingredient, heapArt);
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
    return item;
}

// A hand carries the first ingredient that is still wanted to the bowl.
void hintTheRecipe(Object& parent, const std::vector<Ref<Object>>& items, Ref<BowlCollider> bowl) {
    const auto wanted = [](const Ref<Object>& item) { return item->get<Collider>().enabled(); };
    for (const Ref<Object>& item : items)
        showWhile(dragHint(parent, Vec2(item->position()), BowlMiddle), [=] {
            const auto next = std::ranges::find_if(items, wanted);
            return next != items.end() && *next == item && !bowl->animation_on && !pointer().held();
        });
}

// The honey comes first, so that the recipe can draw any of the vegetables. Gives all that can be poured.
std::vector<Ref<Object>> stockTheShelf(Object& room, Bar_Script& recipe, BowlCollider& bowl) {
    bowl.Honey_Shelf = onShelf(room, Honey, bowl.object());
    Image& stick = namedPicture(*bowl.Honey_Shelf, "Honey_Stick", art("honey_stick"));
    stick.setEnabled(false);
    recipe.honey_stick = stick.object();
    recipe.honey_bowl = makePourable(stick.object(), Honey, "honey_pool");
    recipe.honey_bar = recipeIcon(room, Honey);

    std::vector<Ref<Object>> items{stick.object()};
    for (const Ingredient& vegetable : Vegetables) {
        Object& item = onShelf(room, vegetable, bowl.object());
        recipeIcon(item, vegetable);
        makePourable(item, vegetable, vegetable.art + "_slices");
        items.emplace_back(item);
    }
    return items;
}

// It waits in a pot beside the bowl.
BowlStick& stirringStick(Object& room) {
    Object& stand = room.add("StickStand", BowlMiddle + Vec2(0, -44));
    Image& spoon = namedPicture(stand, "BowlStick", art("spoon"), {305, 96});
    picture(stand, art("spoon_pot"), {305, -50});
    Object& object = spoon.object().setScale(0.9f);
    pulse(object, 1.08f);
    object.attach<Animator>().add(
        Clip("Stir", 0.8f)
            .looping()
            .position(object,
                      {{0, {36, 104}}, {0.2f, {0, 92}}, {0.4f, {-36, 104}}, {0.6f, {0, 116}}, {0.8f, {36, 104}}})
            .angle(object, {{0, 0}, {0.2f, -20}, {0.6f, 20}, {0.8f, 0}}));
    auto& stick = object.attach<BowlStick>();
    bindPointer(spoon, stick);
    return stick;
}

} // namespace

Object& toothpasteKitchen(Object& parent, Object& brush) {
    Object& panel = parent.add("ToothpastePanel").setActive(false);
    veil(panel, "Veil", Clear);
    Object& room = panel.add("Kitchen");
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
    bowl.newParent = room.add("BeforeTheStick");

    Object& hints = panel.add("Hints");
    hintTheRecipe(hints, stockTheShelf(room, recipe, bowl), bowl);
    showWhile(tapHint(hints, BowlMiddle + Vec2(36, 170)), [&stick] { return stick.canMove; });
    showWhile(bubbles(*bowl.newParent, BowlMiddle + Vec2(0, 50), {300, 30}),
              [&stick] { return stick.get<Animator>().isPlaying(); });
    showWhile(sparkles(room, BowlMiddle, {360, 200}), [&paste] { return paste.fade() == 1; });

    room.attach<PositionTween>(AboveTheScreen, Vec2(0), 0.5f).ease = Ease::OutQuad;
    room.setLocalPosition(AboveTheScreen);
    return panel;
}

} // namespace plombix

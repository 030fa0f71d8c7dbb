/*
 * Makes random gestures, drawn from the player's own generator, until the time is up or the app
 * quits. Each round refreshes the guide, perhaps closes a popup, otherwise makes one gesture, then
 * pauses. monkey and roam share this loop and differ in which buttons are avoided and whether
 * leaving or finishing the scene ends it.
 */
#include "support/Guide.h"

#include <algorithm>

namespace plombix {

namespace {

// The buttons that leave the scene or quit.
constexpr std::array WaysOut{
    "Home",
    "Quit",
    "Next",
};

class Monkey {
public:
    Monkey(Player& player, bool roams) : player_(player), whim_(player.whim()), roams_(roams) {}

    void playFor(float seconds) {
        const std::string firstScene = player_.scene();
        for (const double end = player_.time() + seconds; player_.time() < end && !app().quitting();) {
            findGuide();
            const bool finished = guide_ && guide_->finished(player_);
            if (!roams_ && (finished || player_.scene() != firstScene))
                return;
            // Half the time popups are left open, so that they get poked at as well.
            if (!(chance(0.5f) && clearTheWay(player_)))
                doSomething(guide_ && !finished);
            player_.wait(chance(0.7f) ? whim_.range(0.02f, 0.3f) : whim_.range(0.3f, 1.2f));
        }
    }

private:
    bool chance(float odds) { return whim_.range(0.f, 1.f) < odds; }

    void findGuide() {
        // A guide is kept while the scene's name stays the same, so what it remembers lasts
        // between gestures. The name starts empty, which makes the first call look one up.
        if (std::exchange(guidedScene_, player_.scene()) != player_.scene())
            guide_ = guideFor(player_.scene());
    }

    bool keepsOff(const Object& button) const {
        return roams_ ? button.name == "Quit" : std::ranges::count(WaysOut, button.name) > 0;
    }

    void doSomething(bool guided) {
        if (roams_ && chance(0.01f))
            return player_.key(Key::Escape);
        if (guided && chance(0.12f)) // now and then the right thing, so that mischief reaches the later steps too
            return guide_->play(player_);
        const Vec2 from = somewhereNear<PointerTarget>();
        // Tested before the finger goes down, so a forbidden button costs the round its gesture.
        if (const Object* target = pointer().targetAt(from); target && keepsOff(*target))
            return;
        player_.down(from);
        if (chance(0.15f))
            player_.wait(whim_.range(0.2f, 2.f));
        // The upper bound is left out, as the index in somewhereNear also relies on, so this gives
        // 0 to 3 legs; with none the gesture is a plain tap.
        for (int legs = whim_.range(0, 4); legs > 0; --legs)
            player_.glide(somewhereNear<Collider>(), chance(0.25f) ? 5000 : whim_.range(500.f, 1800.f));
        if (chance(0.3f))
            player_.wait(whim_.range(0.05f, 0.8f));
        // Happens with the finger still down, so the game also meets an interrupted touch.
        if (chance(0.04f))
            loseFocus();
        player_.up();
    }

    void loseFocus() {
        player_.focus(false);
        player_.wait(whim_.range(0.1f, 1.f));
        player_.focus(true);
    }

    // Mostly on something in view that has such a component.
    template <class Lure> Vec2 somewhereNear() {
        const Rect view = screen().view();
        std::vector<Vec2> places;
        app().game().root().forEach([&](Object& object) {
            const Lure* lure = object.active() ? object.find<Lure>() : nullptr;
            if (lure && lure->running() && view.contains(Vec2(object.position())))
                places.emplace_back(object.position());
        });
        // The empty case must be caught here, since there would be nothing to index below.
        if (places.empty() || chance(0.15f))
            return {whim_.range(view.min.x, view.max.x), whim_.range(view.min.y, view.max.y)};
        return places[whim_.range(0, static_cast<int>(places.size()))] +
               Vec2{whim_.range(-30.f, 30.f), whim_.range(-30.f, 30.f)};
    }

    Player& player_;
    Random& whim_;
    bool roams_;
    std::string guidedScene_;
    std::unique_ptr<Guide> guide_;
};

} // namespace

void monkey(Player& player, float seconds) {
    // Lifts a finger left down by whatever ran before, so the first gesture starts afresh.
    player.up();
    Monkey(player, false).playFor(seconds);
}

void roam(Player& player, float seconds) {
    player.up();
    Monkey(player, true).playFor(seconds);
}

} // namespace plombix

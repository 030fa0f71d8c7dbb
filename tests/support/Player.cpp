/*
 * Plays the app for tests one frame at a time and turns gestures into pointer and key calls.
 * Gestures, key presses and waits all pass through frame(), which steps the app, counts the frame
 * that time() is reckoned from, throws the first logged error and only then calls afterEachFrame.
 * Lookups by name search two stages, the system's before the game's, and match an object's name or
 * the class of a component. A press point is accepted only when the app's own pointer says that
 * the object would be hit there.
 */
#include "support/Player.h"

#include "engine/Scenery.h"
#include "scenes/Game.h"

#include <algorithm>

namespace plombix {

namespace {

// Notes whether anything at all is painted inside the view.
class Glance : public Painter {
public:
    bool sawSomething = false;

    // Tests the bounding box of the corners on the screen, not the shape itself, so a slanted
    // shape counts as seen when only its box reaches into the clip. Needs at least one corner.
    void polygon(const Brush& brush, Sprite, std::span<const Corner> convex) override {
        const Vec2 first = transformed(brush.toScreen, convex[0].place);
        Rect box{first, first};
        for (const Corner& corner : convex)
            box = box.including(transformed(brush.toScreen, corner.place));
        sawSomething |= !box.within(brush.clip).empty();
    }

    void write(const Brush& brush, const Lettering& lettering, Vec2) override {
        if (!lettering.text.empty())
            rectangle(brush, {}, Rect::around(Vec2(0), Vec2(lettering.size)));
    }
};

// Takes the whole log but throws only its first entry; the others are dropped with it.
void throwLoggedErrors() {
    if (const std::vector<std::string> errors = takeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
}

bool answersTo(const Object& object, const std::string& name) {
    return object.name == name || std::ranges::any_of(object.all<Component>(), [&](const Component* component) {
               // The raw type name contains the plain class name, so the substring search is a
               // quick sieve. The exact comparison then refuses "polishTool" when "Tool" was asked
               // for.
               const std::string_view mangled = typeid(*component).name();
               return mangled.find(name) != mangled.npos && className(typeid(*component)) == name;
           });
}

// As the game does at start. The install stays as it is for the whole run.
void checkInstallOnce() {
    static bool checked = false;
    if (!checked)
        checkInstall();
    // Set only after the check has passed, so a check that throws is repeated for the next player.
    checked = true;
}

// The game's stage is searched only when the system's has no match. Null when neither has one.
Object* searchBothStages(const std::function<bool(Object&)>& matches) {
    Object* found = app().system().root().search(matches);
    return found ? found : app().game().root().search(matches);
}

} // namespace

// The finger's whims start from the inverted seed, so they do not draw the same numbers as the
// game, which gets the seed itself.
Player::Player(PlayerOptions options) : options_(std::move(options)), whim_(~options_.seed) {
    // Drops errors left from before this player, which its first frame would otherwise throw.
    takeErrors();
    if (options_.scenes.empty())
        checkInstallOnce();
    launch();
}

void Player::launch() {
    AppSettings settings{.dataFolder = options_.dataFolder.empty() ? temporary_.path() : options_.dataFolder,
                         .seed = options_.seed,
                         .developmentKeys = true,
                         .screen = {.pixels = options_.pixels},
                         .speaker = options_.speaker ? options_.speaker : ear_};
    // Without scenes of its own a test gets the full game; with them, a bare App that starts in
    // the first one.
    if (options_.scenes.empty()) {
        app_ = launchGame(std::move(settings));
        return;
    }
    app_ = std::make_unique<App>(std::move(settings), options_.scenes);
    app_->scenes().load(0);
}

void Player::relaunch() {
    // The old app must be gone before the new one is built on the same folder. Errors from
    // quitting are thrown before the launch, and frames_ is kept, so time() runs on across the
    // restart.
    app_.reset();
    throwLoggedErrors();
    launch();
}

void Player::load(const std::string& scene) {
    headFor(*app_, scene);
    frame();
}

void Player::frame() {
    app_->frame();
    ++frames_;
    throwLoggedErrors();
    if (afterEachFrame)
        afterEachFrame();
}

// Rounds to whole frames: at 60 a second, 0.05 s gives 3 frames, and less than half a frame gives
// none.
void Player::wait(float seconds) {
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames)
        frame();
}

// The condition is tested before the first frame and before the deadline, so one that holds
// already costs no frame, and one met in the last frame still counts.
bool Player::waitUntil(const std::function<bool()>& holds, float mostSeconds) {
    for (const double end = time() + mostSeconds; !holds(); frame())
        if (time() >= end)
            return false;
    return true;
}

void Player::down(Vec2 point) {
    app_->pointer().press(finger_ = point);
    frame();
}

void Player::move(Vec2 point) {
    app_->pointer().move(finger_ = point);
    frame();
}

void Player::up() {
    app_->pointer().release(finger_);
    frame();
}

void Player::glide(Vec2 to, float speed) {
    const Rect view = screen().view();
    to = glm::clamp(to, view.min, view.max);
    // Ends only when the finger is exactly on the target, so the speed must be above zero. At 900
    // units a second and 60 frames, each step is 15 units.
    while (finger_ != to)
        move(Vec2(moveToward(Vec3(finger_, 0), Vec3(to, 0), speed * FrameTime)));
}

void Player::tap(Vec2 point) {
    down(point);
    wait(0.05f);
    up();
}

void Player::drag(Vec2 from, Vec2 to, float speed) {
    down(from);
    glide(to, speed);
    wait(0.1f);
    up();
}

// Tries the centre of each image that takes hits, then its sides and corners, so a partly covered
// object can still be pressed. The points lie 0.35 of the size from the centre: 35 units out for
// an image 100 wide. Images of children count too, if the press would go to the object itself.
std::optional<Vec2> Player::pressPoint(Object& object) const {
    static constexpr std::array<Vec2, 9> Tries{
        {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    std::optional<Vec2> found;
    object.search([&](Object& part) {
        const Image* image = part.active() ? part.find<Image>() : nullptr;
        if (!image || !image->takesHits)
            return false;
        for (const Vec2& side : Tries) {
            const Vec2 point = transformed(part.worldMatrix(), image->bounds().centre() + side * image->size * 0.35f);
            if (pointer().targetAt(point) == &object)
                return found = point, true;
        }
        return false;
    });
    return found;
}

// The search itself fills in the point and goes on past active objects of that name that cannot be
// pressed.
std::optional<Vec2> Player::pressPoint(const std::string& name) const {
    std::optional<Vec2> point;
    searchBothStages(
        [&](Object& each) { return each.active() && answersTo(each, name) && (point = pressPoint(each)); });
    return point;
}

bool Player::canPress(const std::string& name) const {
    return pressPoint(name).has_value();
}

void Player::tap(const std::string& name) {
    const std::optional<Vec2> point = pressPoint(name);
    if (!point)
        throw std::runtime_error(toText("'", name, "' cannot be pressed in ", scene()));
    tap(*point);
}

void Player::key(Key key) {
    app_->keys().press(key);
    frame();
    // Released after the frame, so that the game sees the key held for one whole frame.
    app_->keys().release(key);
}

void Player::focus(bool focused) {
    app_->setFocused(focused);
    frame();
}

// Both stages are searched for an active match first, so an active object of the game wins over a
// hidden one of the system.
Object* Player::find(const std::string& name) const {
    Object* shown = searchBothStages([&](Object& each) { return each.active() && answersTo(each, name); });
    return shown ? shown : searchBothStages([&](Object& each) { return answersTo(each, name); });
}

Object& Player::object(const std::string& name) const {
    if (Object* found = find(name))
        return *found;
    throw std::runtime_error(toText("there is no '", name, "' in ", scene()));
}

bool Player::sees(const Object& object) const {
    Glance glance;
    Scenery(object.stage(), screen().view()).draw(glance, &object);
    return glance.sawSomething;
}

// One visible match is enough; those out of sight do not end the search.
bool Player::sees(const std::string& name) const {
    return searchBothStages([&](Object& each) { return each.active() && answersTo(each, name) && sees(each); });
}

} // namespace plombix

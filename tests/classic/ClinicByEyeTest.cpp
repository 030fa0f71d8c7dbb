#include "ClinicVisit.h"
#include "classic/PointingTool.h"
#include "engine/space/Camera.h"
#include "support/Eye.h"

#include <deque>
#include <glm/gtx/intersect.hpp>

namespace plombix {
namespace {

constexpr float Enough = 60;     // seconds of play for one level
constexpr float CloseEnough = 8; // between where the tool works and where the child wants it

// What a task still leaves on a tooth, by its colour.
bool looksUndone(GPType type, Bitmap::Pixel pixel) {
    const int r = pixel.r, g = pixel.g, b = pixel.b;
    switch (type) {
    case GPType::Dirt: // tan, with green germs
        return (r > 150 && r - g > 20 && r - g < 80 && b < g - 60) || (g > 120 && g > r + 30 && g > b + 40);
    case GPType::Shape: // olive lumps
        return r > 80 && std::abs(r - g) < 30 && b < 0.6f * static_cast<float>(r);
    case GPType::Fill: // a dark hole, and the marker's glow until the filler first touches it (below)
        return std::max({r, g, b}) < 120;
    case GPType::Color: // the marker's glow alone (below), until the paint begins
        return false;
    case GPType::Braces: // a purple ring where a bracket goes
        return b > g + 60 && r > g + 20;
    case GPType::Change: // a grey, rotten tooth
        return r > 70 && r < 200 && std::abs(r - g) < 25 && b > r + 5 && b < r + 40;
    case GPType::Bling: return false;
    }
    return false;
}

// The pale violet that a marked tooth glows with, and that a shadow on the white can look like too.
bool looksViolet(Bitmap::Pixel pixel) {
    const int r = pixel.r, g = pixel.g, b = pixel.b;
    return r > 120 && b > r + 20 && std::abs(r - g) < 15;
}

// How far a pixel leans to blue from grey.
int violet(Bitmap::Pixel pixel) {
    return pixel.b - (pixel.r + pixel.g) / 2;
}

// What the child has seen lately. A marker pulses between that violet and white; a shadow stays as it is.
struct Sight {
    Eye eye;
    std::deque<Bitmap> before; // the last glances

    bool pulses(int x, int y, Bitmap::Pixel now) const {
        return std::ranges::any_of(
            before, [&](const Bitmap& then) { return std::abs(violet(now) - violet(then.at(x, y))) >= 20; });
    }
};

// Paint begun on a tooth, and the white still bare beside it.
bool looksPainted(Bitmap::Pixel pixel) {
    return pixel.b > 200 && pixel.b > pixel.r + 40 && pixel.g > pixel.r + 25;
}

bool looksBare(Bitmap::Pixel pixel) {
    return std::min({pixel.r, pixel.g, pixel.b}) > 225;
}

// What the child makes of one picture: for each tooth, the points of the screen where its task still shows, inside
// the tooth's outline.
struct Glance {
    std::vector<std::vector<Vec2>> undone; // by tooth position
    std::vector<size_t> area;              // of each tooth's outline, in the points looked at
};

float edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Marks the pixels that the object's model covers.
void cover(const Object& object, int mark, glm::ivec2 size, std::vector<int>& marks) {
    const Camera& camera = Camera::main();
    const Mesh& mesh = *object.get<MeshRenderer>().mesh;
    const Mat4 toWorld = object.worldMatrix();
    std::vector<Vec2> onScreen;
    for (const Vertex& vertex : mesh.vertices())
        onScreen.push_back(screen().toPixels(camera.toScreen(Vec3(toWorld * glm::vec4(vertex.position, 1)))));
    const auto& corners = mesh.indices();
    for (size_t first = 0; first < corners.size(); first += 3) {
        const Vec2 a = onScreen[corners[first]], b = onScreen[corners[first + 1]], c = onScreen[corners[first + 2]];
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const float ab = edge(a, b, p), bc = edge(b, c, p), ca = edge(c, a, p);
                if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
                    marks[static_cast<size_t>(y) * size.x + x] = mark;
            }
    }
}

// The tool in hand, when it is one that works where it points and shows where with a ring.
const PointingTool* pointingTool() {
    return GameManager::instance->currentTool->find<PointingTool>();
}

// The ring is open in its middle, and is seen through.
bool seenThrough(const Object& object) {
    const PointingTool* tool = pointingTool();
    return tool && tool->circle.get() == &object;
}

void coverAll(const Object& object, int mark, glm::ivec2 size, std::vector<int>& marks) {
    if (!object.active() || seenThrough(object))
        return;
    if (const auto* model = object.find<MeshRenderer>(); model && model->enabled())
        cover(object, mark, size, marks);
    for (const Object* child : object.children())
        coverAll(*child, mark, size, marks);
}

// Which tooth each pixel shows, or -1; the tool in hand hides what lies behind it.
std::vector<int> outlines(const std::vector<Ref<Object>>& teeth, glm::ivec2 size) {
    std::vector<int> owner(static_cast<size_t>(size.x) * size.y, -1);
    for (size_t position = 0; position < teeth.size(); ++position)
        cover(*teeth[position], static_cast<int>(position), size, owner);
    coverAll(*GameManager::instance->currentTool, -1, size, owner);
    return owner;
}

constexpr int Step = 2; // between the pixels looked at

// The white that a painted tooth still shows, row by row. White that paint closes in on at both ends is a sparkle of
// the design; white that runs to the tooth's outline is bare.
std::vector<std::vector<Vec2>> bareBesidePaint(const Bitmap& picture, const std::vector<int>& owner, size_t teeth) {
    std::vector<std::vector<Vec2>> bare(teeth);
    const auto toothAt = [&](int x, int y) {
        return x < 0 || x >= picture.size.x ? -1 : owner[static_cast<size_t>(y) * picture.size.x + x];
    };
    for (int y = 0; y < picture.size.y; y += Step)
        for (int x = 0; x < picture.size.x;) {
            const int tooth = toothAt(x, y);
            if (tooth < 0 || !looksBare(picture.at(x, y))) {
                x += Step;
                continue;
            }
            const int start = x;
            while (toothAt(x, y) == tooth && looksBare(picture.at(x, y)))
                x += Step;
            const auto paintNear = [&](int from, int step) { // a soft edge lies between white and paint
                for (int at = from; toothAt(at, y) == tooth && std::abs(at - from) <= 2 * Step; at += step)
                    if (looksPainted(picture.at(at, y)))
                        return true;
                return false;
            };
            if (paintNear(start - Step, -Step) && paintNear(x, Step))
                continue;
            for (int at = start; at < x; at += Step)
                bare[tooth].push_back(screen().toUnits(Vec2(at, y) + 0.5f));
        }
    return bare;
}

// A speck or a sliver of an outline is no task; but the last of a hole is, however small, as nothing else on a tooth
// is as dark.
bool isSpeck(GPType type, size_t seen, size_t area) {
    return type == GPType::Fill ? seen < 3 : seen * 40 < area;
}

Glance look(Sight& sight, GPType type) {
    Bitmap picture = sight.eye.look();
    const auto& teeth = GameManager::instance->teethPositions;
    const std::vector<int> owner = outlines(teeth, picture.size);
    Glance glance{std::vector<std::vector<Vec2>>(teeth.size()), std::vector<size_t>(teeth.size())};
    const bool markerShows = type == GPType::Color || type == GPType::Fill;
    std::vector<size_t> painted(teeth.size());
    for (int y = 0; y < picture.size.y; y += Step)
        for (int x = 0; x < picture.size.x; x += Step)
            if (const int tooth = owner[static_cast<size_t>(y) * picture.size.x + x]; tooth >= 0) {
                ++glance.area[tooth];
                const Vec2 point = screen().toUnits(Vec2(x, y) + 0.5f);
                if (looksUndone(type, picture.at(x, y)))
                    glance.undone[tooth].push_back(point);
                else if (markerShows && looksViolet(picture.at(x, y)) && sight.pulses(x, y, picture.at(x, y)))
                    glance.undone[tooth].push_back(point);
                painted[tooth] += looksPainted(picture.at(x, y));
            }
    if (type == GPType::Color) {
        std::vector<std::vector<Vec2>> bare = bareBesidePaint(picture, owner, teeth.size());
        for (size_t tooth = 0; tooth < teeth.size(); ++tooth)
            if (glance.undone[tooth].size() * 40 < glance.area[tooth] && painted[tooth] * 40 > glance.area[tooth])
                glance.undone[tooth] = std::move(bare[tooth]); // begun, and the marker gone with it
    }
    for (size_t tooth = 0; tooth < teeth.size(); ++tooth)
        if (isSpeck(type, glance.undone[tooth].size(), glance.area[tooth]))
            glance.undone[tooth].clear();
    sight.before.push_back(std::move(picture));
    if (sight.before.size() > 3)
        sight.before.pop_front();
    return glance;
}

// The point of the tooth that the child sees there.
Vec3 pointOn(const Object& tooth, Vec2 seen) {
    const Ray ray = Camera::main().rayThrough(seen);
    const Mat4 toLocal = glm::inverse(tooth.worldMatrix());
    const Vec3 origin(toLocal * glm::vec4(ray.origin, 1));
    const Vec3 direction(toLocal * glm::vec4(ray.direction, 0));
    const Mesh& mesh = *tooth.get<MeshRenderer>().mesh;
    float nearest = std::numeric_limits<float>::max();
    for (int triangle = 0; triangle < mesh.triangleCount(); ++triangle) {
        const auto corner = [&](int which) { return mesh.vertices()[mesh.indices()[3 * triangle + which]].position; };
        Vec2 weights;
        if (float distance = 0;
            glm::intersectRayTriangle(origin, direction, corner(0), corner(1), corner(2), weights, distance) &&
            distance > 0)
            nearest = std::min(nearest, distance);
    }
    if (nearest == std::numeric_limits<float>::max())
        return tooth.position();
    return Vec3(tooth.worldMatrix() * glm::vec4(origin + direction * nearest, 1));
}

// A child who knows nothing of the game's insides. It looks at the screen, finds where the task still shows, steers
// the tool there and rubs it to and fro over what it sees, never past the tooth's outline. It lets go when the pain
// bar runs high, and waits for it to ebb.
struct ChildByEye {
    Player& player;
    Sight sight;
    int tooth = -1; // the one it is busy with

    bool done() const { return ClinicVisit::levelDone(player); }

    GPType task() const { return GameManager::instance->gamePlay().type; } // the icon that pulses on the HUD

    // Seconds of play that it took.
    double play() {
        const double start = player.time();
        bool towardLeft = true;
        while (!done() && player.time() - start < Enough) {
            const GPType type = task();
            const bool hurts = type == GPType::Fill || type == GPType::Change;
            if (hurts && ClinicVisit::painShown() > ClinicVisit::BearablePain) {
                player.up();
                ClinicVisit::letPainEbb(player);
                continue;
            }
            const Glance glance = look(sight, type);
            const auto most = std::ranges::max_element(glance.undone, {}, &std::vector<Vec2>::size);
            if (tooth < 0 || 2 * glance.undone[tooth].size() < most->size()) // it keeps to one tooth while it can
                tooth = static_cast<int>(most - glance.undone.begin());
            const std::vector<Vec2>& spots = glance.undone[tooth];
            if (spots.empty()) { // nothing to be seen: perhaps something is still on its way
                player.up();
                player.wait(0.35f); // not in step with a marker's pulse, so that the next glance sees it change
                continue;
            }
            const Object& seen = *GameManager::instance->teethPositions[tooth];
            if (type == GPType::Change && !GameManager::instance->currentTool->active())
                pull();
            else
                rubToward(seen, endOf(spots, towardLeft), type);
            towardLeft = !towardLeft;
        }
        player.up();
        return player.time() - start;
    }

    // One end of what shows, and somewhere up or down it.
    Vec2 endOf(const std::vector<Vec2>& spots, bool left) {
        std::vector<Vec2> sorted = spots;
        std::ranges::sort(sorted, {}, [](Vec2 spot) { return spot.x; });
        const size_t fifth = std::max<size_t>(1, sorted.size() / 5);
        const size_t pick = static_cast<size_t>(player.whim().range(0, static_cast<int>(fifth) - 1));
        return left ? sorted[pick] : sorted[sorted.size() - 1 - pick];
    }

    // Where the ring shows that the tool meets the teeth.
    static std::optional<Vec2> working() {
        const PointingTool* tool = pointingTool();
        if (!tool)
            return std::nullopt;
        return Camera::main().toScreen(tool->circle->position());
    }

    // It watches where the tool works, and moves the finger on by as much again as that falls short of the spot.
    void nudgeToward(Vec2 spot) {
        Vec2 feel(1); // how far the work moves on the screen for each unit that the finger moves
        for (int nudge = 0; nudge < 4 && !done() && pointer().held(); ++nudge) {
            const auto from = working();
            if (!from || glm::distance(spot, *from) < CloseEnough)
                return;
            const Vec2 move = (spot - *from) / feel;
            player.glide(glm::clamp(player.finger() + move, screen().view().min, screen().view().max), RubbingSpeed);
            player.wait(0.2f);
            if (const auto to = working())
                for (const int axis : {0, 1})
                    if (std::abs(move[axis]) > 1)
                        feel[axis] = glm::clamp(((*to)[axis] - (*from)[axis]) / move[axis], 0.3f, 3.f);
        }
    }

    void rubToward(const Object& seen, Vec2 spot, GPType type) {
        const double before = player.time();
        steerToolTo(player, pointOn(seen, spot), RubbingSpeed, [this] { return !done(); });
        if (type ==
            GPType::Color) // the brush's ring lies on the tooth wherever it points; the others' only on what is left
            nudgeToward(spot);
        if (player.time() == before) { // the tool is there already: a little wiggle on the spot
            const Vec2 finger = player.finger();
            player.glide(finger + Vec2(SmallestMove, 0), RubbingSpeed);
            player.glide(finger, RubbingSpeed);
        }
        if (type == GPType::Fill)
            player.waitUntil([] { return ClinicVisit::painShown() > ClinicVisit::BearablePain; }, 1);
    }

    // The pliers have the tooth: to and fro, as the hand shows.
    void pull() {
        const Vec2 grip = player.finger();
        if (!pointer().held())
            player.down(grip);
        for (int frame = 0; frame < 60 && !GameManager::instance->currentTool->active(); ++frame)
            player.move(grip + Vec2(0, 40 * std::sin(0.25f * static_cast<float>(frame))));
    }
};

// At the sizes of a phone, a tablet and a desktop window.
struct ByEye : ClinicVisit, testing::WithParamInterface<std::tuple<int, Vec2>> {
    ByEye() : ClinicVisit({.pixels = std::get<1>(GetParam())}) {}
};

TEST_P(ByEye, AChildWhoRubsOnlyWhereTheTaskShowsFinishesTheLevel) {
    const int level = std::get<0>(GetParam());
    play(level);
    ChildByEye child{player};
    const double seconds = child.play();
    EXPECT_TRUE(child.done()) << "level " << level + 1 << ", after " << seconds << " s";
}

// The first six bring in one tool each.
INSTANTIATE_TEST_SUITE_P(FirstLevels, ByEye,
                         testing::Combine(testing::Values(DirtLevel, FillLevel, ColorLevel, BracesLevel, ChangeLevel,
                                                          ShapeLevel),
                                          testing::Values(Screen::Reference, Vec2(1536, 2048), Vec2(1920, 1080))));

// Fillings among other tasks, where a rising pain makes the child pause before the hole is full.
INSTANTIATE_TEST_SUITE_P(LaterFillings, ByEye,
                         testing::Combine(testing::Values(17, 77), testing::Values(Screen::Reference)));

// A painted tooth that looks covered must also count as painted.
INSTANTIATE_TEST_SUITE_P(LaterColoring, ByEye,
                         testing::Combine(testing::Values(14),
                                          testing::Values(Screen::Reference, Vec2(1536, 2048), Vec2(1920, 1080))));

// A corner tooth turns its face away from the middle of the mouth, and the brush meets its far side only at the end
// of its arc.
INSTANTIATE_TEST_SUITE_P(CornerColoring, ByEye,
                         testing::Combine(testing::Values(37, 40, 60),
                                          testing::Values(Screen::Reference, Vec2(1536, 2048), Vec2(1920, 1080))));

// Tartar on a lower corner tooth, whose end toward the gum the camera looks down on.
INSTANTIATE_TEST_SUITE_P(LowerCornerShaping, ByEye,
                         testing::Combine(testing::Values(22, 38, 74), testing::Values(Screen::Reference)));

// A tooth at the side of the arch turns part of its face away: what is left of its paint is a strip beside its
// outline, and what is left of a hole a crescent beside the syringe's tip.
INSTANTIATE_TEST_SUITE_P(TurnedFaces, ByEye,
                         testing::Values(std::tuple{63, Screen::Reference}, std::tuple{81, Vec2(1536, 2048)},
                                         std::tuple{86, Vec2(1920, 1080)}, std::tuple{82, Vec2(1536, 2048)},
                                         std::tuple{95, Vec2(1920, 1080)}, std::tuple{98, Vec2(1536, 2048)}));

} // namespace
} // namespace plombix

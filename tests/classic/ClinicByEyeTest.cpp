#include "ClinicVisit.h"
#include "engine/space/Camera.h"
#include "support/Eye.h"

#include <glm/gtx/intersect.hpp>

namespace plombix {
namespace {

constexpr float RubbingSpeed = 350;
constexpr float Enough = 60; // seconds of play for one level
constexpr float BearablePain = 0.6f;
constexpr float SmallestMove = 30; // that a child's finger makes on purpose

// What a task still leaves on a tooth, by its colour.
bool looksUndone(GPType type, Bitmap::Pixel pixel) {
    const int r = pixel.r, g = pixel.g, b = pixel.b;
    switch (type) {
    case GPType::Dirt: // tan, with green germs
        return (r > 150 && r - g > 20 && r - g < 80 && b < g - 60) || (g > 120 && g > r + 30 && g > b + 40);
    case GPType::Shape: // olive lumps
        return r > 80 && std::abs(r - g) < 30 && b < 0.6f * static_cast<float>(r);
    case GPType::Fill: // a dark hole, with a violet glow until the filler first touches it
        return std::max({r, g, b}) < 120 || (r > 120 && b > r + 20 && std::abs(r - g) < 15);
    case GPType::Color: // the pale violet of a tooth that waits for its paint
        return r > 120 && b > r + 20 && std::abs(r - g) < 15;
    case GPType::Braces: // a purple ring where a bracket goes
        return b > g + 60 && r > g + 20;
    case GPType::Change: // a grey, rotten tooth
        return r > 70 && r < 200 && std::abs(r - g) < 25 && b > r + 5 && b < r + 40;
    case GPType::Bling:
        return false;
    }
    return false;
}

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
    std::vector<int> area;                 // of each tooth's outline, in the points looked at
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

void coverAll(const Object& object, int mark, glm::ivec2 size, std::vector<int>& marks) {
    if (!object.active())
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

Glance look(Eye& eye, GPType type) {
    const Bitmap picture = eye.look();
    const auto& teeth = GameManager::instance->teethPositions;
    const std::vector<int> owner = outlines(teeth, picture.size);
    Glance glance{std::vector<std::vector<Vec2>>(teeth.size()), std::vector<int>(teeth.size())};
    std::vector<std::vector<Vec2>> bare(teeth.size());
    std::vector<size_t> painted(teeth.size());
    constexpr int Step = 2;
    for (int y = 0; y < picture.size.y; y += Step)
        for (int x = 0; x < picture.size.x; x += Step)
            if (const int tooth = owner[static_cast<size_t>(y) * picture.size.x + x]; tooth >= 0) {
                ++glance.area[tooth];
                const Vec2 point = screen().toUnits(Vec2(x, y) + 0.5f);
                if (looksUndone(type, picture.at(x, y)))
                    glance.undone[tooth].push_back(point);
                else if (type == GPType::Color && looksBare(picture.at(x, y)))
                    bare[tooth].push_back(point);
                painted[tooth] += looksPainted(picture.at(x, y));
            }
    for (size_t tooth = 0; tooth < teeth.size(); ++tooth) {
        const size_t area = glance.area[tooth];
        std::vector<Vec2>& undone = glance.undone[tooth];
        if (type == GPType::Color && undone.size() * 40 < area && painted[tooth] * 40 > area && bare[tooth].size() * 5 > area)
            undone = bare[tooth]; // begun, and the marker gone with it
        if (undone.size() * 40 < area) // a speck or a sliver of an outline is no task
            undone.clear();
    }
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
        if (float distance = 0; glm::intersectRayTriangle(origin, direction, corner(0), corner(1), corner(2), weights,
                                                          distance) &&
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
    Eye eye;
    int tooth = -1; // the one it is busy with

    bool done() const { return player.sees("LevelCompletePanel"); }

    GPType task() const { return GameManager::instance->gamePlay().type; } // the icon that pulses on the HUD

    static float painShown() { return UIHandler::instance->painBar->fillAmount; }

    // Seconds of play that it took.
    double play() {
        const double start = player.time();
        bool towardLeft = true;
        while (!done() && player.time() - start < Enough) {
            const GPType type = task();
            const bool hurts = type == GPType::Fill || type == GPType::Change;
            if (hurts && painShown() > BearablePain) {
                player.up();
                player.waitUntil([] { return painShown() == 0; }, 5);
                continue;
            }
            const Glance glance = look(eye, type);
            const auto most = std::ranges::max_element(glance.undone, {}, &std::vector<Vec2>::size);
            if (tooth < 0 || 2 * glance.undone[tooth].size() < most->size()) // it keeps to one tooth while it can
                tooth = static_cast<int>(most - glance.undone.begin());
            const std::vector<Vec2>& spots = glance.undone[tooth];
            if (spots.empty()) { // nothing to be seen: perhaps something is still on its way
                player.up();
                player.wait(0.5f);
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

    void rubToward(const Object& seen, Vec2 spot, GPType type) {
        const Vec3 point = pointOn(seen, spot);
        const double before = player.time();
        steerToolTo(player, point, RubbingSpeed, [this] { return !done(); });
        if (player.time() == before) { // the tool is there already: a little wiggle on the spot
            const Vec2 finger = player.finger();
            player.glide(finger + Vec2(SmallestMove, 0), RubbingSpeed);
            player.glide(finger, RubbingSpeed);
        }
        if (type == GPType::Fill)
            player.waitUntil([] { return painShown() > BearablePain; }, 1);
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

} // namespace
} // namespace plombix

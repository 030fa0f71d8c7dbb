#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Shapes.h"
#include "support/EmptyScene.h"
#include "support/Eye.h"

namespace plombix {
namespace {

// A scene that is drawn and looked at, a pixel at a time.
struct Looking : EmptyScene {
    Eye eye;
    Bitmap picture;

    void look() {
        player.frame();
        picture = eye.look();
    }

    Vec3 colourAt(Vec2 point) {
        const glm::ivec2 pixel(screen().toPixels(point));
        return Vec3(picture.at(pixel.x, pixel.y)) / 255.f;
    }
};

struct Drawing : Looking {
    void SetUp() override { scene.add("Ground").attach<Image>(Screen::Largest, Black); }
};

TEST_F(Drawing, AlphasMultiplyLaterSiblingsCoverAndClippersCut) {
    Image& faint = scene.add("Faint", {-200, 0}).attach<Image>(Vec2(100), Color(1, 1, 1, 0.5f));
    faint.setFade(0.5f);
    scene.add("Red").attach<Image>(Vec2(100), rgb(0xff0000));
    Object& window = scene.add("Window", {50, 0});
    window.attach<Clipper>(Vec2(100));
    window.add("Green").attach<Image>(Vec2(400), rgb(0x00ff00));
    look();
    EXPECT_THAT(colourAt({-200, 0}), IsNear(Vec3(0.25f)));
    EXPECT_THAT(colourAt({-20, 0}), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(colourAt({20, 0}), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(colourAt({120, 0}), IsNear(Vec3(0)));
}

// A hair of transparency leaves the look as it is, but makes the renderer draw everything behind.
TEST_F(Drawing, LeavingOutWhatIsHiddenChangesNoPixel) {
    scene.add("Loud").attach<Image>(Screen::Largest, rgb(0xff00ff));
    Object& things = scene.add("Things");
    things.add("Head", {-30, 150}).setAngle(17).attach<Image>(sprite("patient/2/head"));
    Image& panel = things.add("Panel", {133, -301}).attach<Image>(sprite("ui/panel"));
    panel.border = 90;
    panel.size = {701, 555};
    things.add("Box", {-211, -277}).setAngle(-40).attach<Image>(Vec2(300, 170), rgb(0x00ff00));
    look();
    const Bitmap sparing = picture;
    things.opacity = 0.9999f;
    look();
    EXPECT_TRUE(std::ranges::equal(sparing.pixels, picture.pixels,
                                   [](auto one, auto other) { return glm::distance(Color(one), Color(other)) < 8; }));
}

TEST_F(Drawing, FillsShowTheirShareAndPivotsMoveThePicture) {
    Image& bar = scene.add("Bar", {0, 300}).attach<Image>(Vec2(200, 50), White);
    bar.pivot = {0, 0.5f};
    bar.fill = Fill::FromLeft;
    Image& timer = scene.add("Timer").attach<Image>(Vec2(200), White);
    timer.fill = Fill::Clockwise;
    bar.fillAmount = timer.fillAmount = 0.4f;
    look();
    for (const Vec2& lit : {Vec2(75, 300), Vec2(90, 90), Vec2(80, -40)})
        EXPECT_EQ(colourAt(lit), Vec3(1));
    for (const Vec2& dark : {Vec2(-5, 300), Vec2(85, 300), Vec2(110, 0), Vec2(20, -80), Vec2(-20, 80)})
        EXPECT_EQ(colourAt(dark), Vec3(0));
}

TEST_F(Drawing, ASlicedPanelKeepsItsEdgeAndTextHasInkAndOutline) {
    Image& panel = scene.add("Panel").attach<Image>(sprite("ui/panel"));
    panel.border = 90;
    look();
    const Vec3 edge = colourAt({-panel.size.x / 2 + 7, 0}), inside = colourAt({0, 0});
    panel.size = {700, 400};
    scene.add("Words", {0, 400})
        .attach<Text>(Lettering{.text = "I", .size = 200, .outline = rgb(0xff0000), .outlineWidth = 30});
    look();
    EXPECT_THAT(colourAt({-343, 0}), IsNear(edge));
    EXPECT_THAT(colourAt({-320, 0}), IsNear(inside));
    EXPECT_THAT(colourAt({0, 400}), IsNear(Vec3(1)));
    EXPECT_THAT(colourAt({30, 400}), IsNear(Vec3(1, 0, 0)));
}

// Models seen from the distance at which the clinic sees its patients.
struct Outlines : Looking {
    Object& body = scene.add("Body");
    Camera& camera = body.add("Camera", {0, 0, -9}).attach<Camera>();

    void SetUp() override {
        camera.subject = body;
        camera.focalLength = 1900;
    }

    void add(const Mesh& mesh, Color color, Vec3 at = {}) {
        body.add("Model", at).attach<MeshRenderer>(share(mesh), Material{.color = color, .ink = BoldInk});
    }
};

// An arm in a sleeve, as a patient wears it: over the sleeve nothing of the arm may show, its outline least of all;
// below it the arm is there.
TEST_F(Outlines, StayBehindWhatCoversTheirMesh) {
    const Color sleeve = rgb(0xffd23f), arm = rgb(0x8f5b3b);
    add(tube({{0, 0, 0}, {0, -0.17f, 0}}, {0.125f}, 12), sleeve);
    add(tube({{0, -0.2f, 0}, {0, -0.53f, 0}}, {0.075f}, 12), arm);
    look();
    const auto darkness = [&](Vec3 at) {
        return glm::length(Vec3(sleeve)) - glm::length(colourAt(camera.toScreen(at)));
    };

    for (const float side : {-1.f, 1.f}) {
        for (const float depth : {0.f, 0.005f, 0.01f, 0.014f}) {          // into the arm from its outline
            for (const float y : {0.02f, -0.05f, -0.12f, -0.18f, -0.21f}) // to near the hem
                EXPECT_LT(darkness({side * (0.075f - depth), y, 0}), 0.25f) << side << " " << depth << " " << y;
            EXPECT_GT(darkness({side * (0.075f - depth), -0.4f, 0}), 0.4f) << side << " " << depth;
        }
    }
}

// A rail along the wall behind a patient's arm: where its outline meets the arm's, the arm's is on top, whichever
// is drawn first.
TEST_F(Outlines, InFrontHideThoseBehind) {
    add(ball(0.2f, 24), rgb(0xff4040));
    add(tube({{-1, 0, 0}, {1, 0, 0}}, {0.05f}), rgb(0x40ff40), {0, 0, 1});
    look();
    for (const float side : {-1.f, 1.f}) {
        for (const float edge : {0.05f, -0.05f}) {
            const Vec2 crossing(camera.toScreen({side * 0.205f, 0, 0}).x, camera.toScreen({0, edge, 1}).y);
            const Vec3 colour = colourAt(crossing);
            EXPECT_GT(colour.r, colour.g + 0.3f) << side << " " << edge;
        }
    }
}

// A misspelt name fails the test that meets it, once; the shipped game plays on and draws nothing for it.
TEST(Assets, AMissingOneFailsTheTestButNotTheGame) {
    Player player(
        {.scenes = {{"Broken", [](Scene& scene) { scene.add("Ghost").attach<Image>(sprite("ui/no_such_thing")); }}}});
    EXPECT_THAT([&] { player.frame(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("missing asset")));
    EXPECT_NO_THROW(player.frame());
    EXPECT_FALSE(app().failed() || app().quitting());
    EXPECT_EQ(sprite("ui/no_such_thing").size(), Vec2(0));
}

} // namespace
} // namespace plombix

/*
 * Checks ray casts, cloth wiping, generated shapes and trigger contacts with geometry that can be
 * worked out by hand. Objects are placed in an empty scene, and a frame or a short wait runs
 * before rays or contacts are checked. The wiping test works on a bare mesh and needs no player.
 */
#include "engine/space/MeshCollider.h"
#include "engine/space/Shapes.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace plombix {
namespace {

struct Space3d : testing::Test {
    Player player{{.scenes = {{"Empty", [](Scene&) {}}}}};

    void SetUp() override { player.frame(); }
    static Object& add(const std::string& name, Vec3 at) { return scenes().current().add(name, at); }
};

struct TouchLog : Component, TriggerListener {
    std::vector<std::string> met;
    void onTriggerEnter(Object& other) override { met.push_back(other.name); }
};

TEST_F(Space3d, ARayMeetsTheNearestFrontWithinReachAndOnItsLayer) {
    add("Back", {0, 0, 1}).setLocalEuler({0, 180, 0}).attach<MeshCollider>(share(sheet({1, 1})));
    add("Far", {0, 0, 5}).attach<MeshCollider>(share(sheet({1, 1})), 7);
    add("Near", {0, 0, 3}).setScale(2).attach<MeshCollider>(share(sheet({1, 1})));
    player.frame();
    // Back is nearest but turned away, so it is passed over. Near is a unit sheet doubled, so the
    // hit at x 0.4, y -0.2 has uv 0.4 / 2 + 0.5 = 0.7 and -0.2 / 2 + 0.5 = 0.4.
    const Ray ray{{0.4f, -0.2f, 0}, {0, 0, 1}};

    const auto hit = castRay(ray, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name, "Near");
    EXPECT_FLOAT_EQ(hit->distance, 3);
    EXPECT_LT(glm::distance(hit->uv, Vec2(0.7f, 0.4f)), 1e-5f);
    EXPECT_FALSE(castRay(ray, 2.9f));
    EXPECT_EQ(castRay(ray, 10, 7)->object().name, "Far");

    // Taking out the hit triangle opens a hole through which the ray reaches Far; at x -0.4 the
    // rest of the sheet still stops it.
    hit->collider->mesh->removeTriangle(hit->triangle);
    EXPECT_EQ(castRay(ray, 10)->object().name, "Far");
    EXPECT_EQ(castRay({{-0.4f, -0.2f, 0}, {0, 0, 1}}, 10)->object().name, "Near");
}

TEST(Wiping, TakesAwayJustTheTrianglesLeftBareAndKeepsTheOrderOfTheRest) {
    Mesh cloth = surface(8, 1, [](float u, float v) { return Vec3(8 * u, v, 0); }); // a strip of unit squares
    const std::vector<Mesh::Index> whole = cloth.indices();
    cloth.wipeAround(0, {0.2f, 0.2f, 0}); // the first square's corner
    const int changes = cloth.changes();
    cloth.removeWipedTriangles();
    EXPECT_LT(cloth.triangleCount(), 16);
    EXPECT_GT(cloth.triangleCount(), 12) << "a soft edge of the wipe still shows";
    EXPECT_EQ(cloth.changes(), changes + 1);
    for (int triangle = 0; triangle < cloth.triangleCount(); ++triangle)
        EXPECT_TRUE(std::ranges::any_of(std::span(&cloth.indices()[3 * triangle], 3),
                                        [&](Mesh::Index corner) { return cloth.vertices()[corner].cover >= 0.1f; }));
    EXPECT_TRUE(std::ranges::equal(cloth.indices(), std::span(whole).last(cloth.indices().size())));

    cloth.removeWipedTriangles();
    EXPECT_EQ(cloth.changes(), changes + 1) << "nothing more to take";
}

TEST_F(Space3d, EveryShapeFacesOutward) {
    const auto circle = [](float angle) { return Vec2(std::sin(angle), std::cos(angle)); };
    for (const Mesh& shape :
         {ball(1), roundedBox({1, 2, 3}, 0.2f), lathe({{0, -1}, {1, 0}, {0, 1}}), cushion(0.5f, circle),
          tube({{0, -1, 0}, {0, 1, 0}}, {0.5f}), ball(1).scaled({-1, 1, 1})}) {
        float volume = 0;
        for (size_t i = 0; i < shape.indices().size(); i += 3) {
            const auto corner = [&](size_t which) { return shape.vertices()[shape.indices()[i + which]].position; };
            // Each triangle adds the signed volume of its tetrahedron with the origin; for a
            // closed shape the sum is positive when the winding faces outward. The mirrored ball
            // would turn negative if scaling did not also swap the winding.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_GT(volume, 0.5f);
        for (const Vertex& vertex : shape.vertices())
            ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0);
    }
}

TEST_F(Space3d, BothSidesHearOfEachEntryOnce) {
    Object& probe = add("Probe", {0, 0, 2});
    probe.attach<TriggerProbe>(0.5f);
    Object& box = add("Box", Vec3(0));
    box.attach<MeshCollider>(share(roundedBox(Vec3(2), 0.1f)));
    const auto &probeLog = probe.attach<TouchLog>(), &boxLog = box.attach<TouchLog>();
    // The box reaches to z 1 and the probe's radius is 0.5, so they touch below 1.5: in at 1.4,
    // still in at 1.2, out at 1.6, in again at 0, two entries in all.
    for (const float z : {1.6f, 1.4f, 1.2f, 1.6f, 0.f}) {
        probe.localPosition.z = z;
        player.wait(0.1f);
    }
    EXPECT_EQ(probeLog.met, (std::vector<std::string>{"Box", "Box"}));
    EXPECT_EQ(boxLog.met, (std::vector<std::string>{"Probe", "Probe"}));
}

} // namespace
} // namespace plombix

#include "ClinicVisit.h"
#include "classic/CharacterManager.h"
#include "engine/space/Camera.h"
#include "support/Eye.h"

namespace plombix {
namespace {

using Patients = ClinicVisit;

// A patient's sleeve lies over the shirt, whose outline runs behind it. Across the sleeve, from its middle to well
// onto the shirt, the child sees only cloth: no dark fleck of that outline.
TEST_F(Patients, NoOutlineShowsThroughASleeve) {
    constexpr int Theo = 2;
    preferences().setInt("SelectedPlayer", Theo + 1);
    enter(0);
    player.wait(6); // walked in and standing
    Eye eye;
    const Bitmap picture = eye.look();
    const Object& body = game().characterManager->characters.at(Theo)->child("Body");
    const Color cloth = body.get<MeshRenderer>().material.color;
    const float ink = 0.75f * 255 * cloth.g; // darker than the cloth's shade, as dark as its outline
    int sleeves = 0;
    for (const Object* sleeve : body.children()) {
        if (sleeve->name != "Sleeve")
            continue;
        ++sleeves;
        const float side = glm::sign(sleeve->localPosition.x);
        for (int row = 0; row <= 12; ++row)
            for (int step = 0; step <= 30; ++step) {
                const float x = -side * 0.004f * step, y = -0.2f + 0.02f * row;
                const float front = -std::sqrt(0.125f * 0.125f - x * x); // of the sleeve, or inside the shirt
                const Vec3 point(sleeve->worldMatrix() * glm::vec4(x, y, front, 1));
                const glm::ivec2 pixel(screen().toPixels(Camera::main().toScreen(point)));
                ASSERT_GT(int(picture.at(pixel.x, pixel.y).g), ink) << "sleeve " << side << " at " << x << ", " << y;
            }
    }
    EXPECT_EQ(sleeves, 2);
}

} // namespace
} // namespace plombix

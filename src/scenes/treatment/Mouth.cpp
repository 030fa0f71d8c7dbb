/*
 * Lays out the sixteen teeth from two tables of four and adds their pictures. `poseOf` is the one
 * source of place, angle and sprite, so the points at the gum and the biting edge follow any
 * change to the tables.
 */
#include "scenes/treatment/Mouth.h"

#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

struct Pose {
    Vec2 place;
    float angle;
    std::string spriteName;
};

bool isUpper(Tooth tooth) {
    return tooth <= Tooth::U7;
}

// L2 has the value 10, so its column is 2, one step from the middle on the left. It takes {102,
// -107, 11} and becomes place (-102, -107), angle -11 and "mouth/lower_2".
Pose poseOf(Tooth tooth) {
    // The right half of each jaw from the middle outward, as x, y and angle; the left half mirrors it.
    static constexpr std::array<Vec3, 4> Upper{{{42, 98, 0}, {120, 102, 0}, {188, 97, -3}, {244, 80, -8}}};
    static constexpr std::array<Vec3, 4> Lower{{{35, -116, 2}, {102, -107, 11}, {163, -86, 23}, {214, -54, 36}}};
    const int column = static_cast<int>(tooth) % 8;
    const int fromMiddle = column < 4 ? 3 - column : column - 4;
    const float side = column < 4 ? -1 : 1;
    const Vec3 right = (isUpper(tooth) ? Upper : Lower)[fromMiddle];
    return {{right.x * side, right.y},
            right.z * side,
            toText(isUpper(tooth) ? "mouth/upper_" : "mouth/lower_", fromMiddle + 1)};
}

// The step follows the tooth's own tilt and is 0.22 of its picture's height: 22 for a picture 100
// high.
Vec2 quarterTowardGum(Tooth tooth) {
    const Pose pose = poseOf(tooth);
    return heading(pose.angle + (isUpper(tooth) ? 90 : -90)) * sprite(pose.spriteName).size().y * 0.22f;
}

} // namespace

Vec2 placeOf(Tooth tooth) {
    return poseOf(tooth).place;
}

Vec2 rootOf(Tooth tooth) {
    return placeOf(tooth) + quarterTowardGum(tooth);
}

Vec2 edgeOf(Tooth tooth) {
    return placeOf(tooth) - quarterTowardGum(tooth);
}

std::array<Object*, ToothCount> addTeeth(Object& mouth) {
    Object& jaws = mouth.add("Teeth");
    std::array<Object*, ToothCount> teeth{};
    for (const size_t index : {0, 7, 1, 6, 2, 5, 3, 4, 8, 15, 9, 14, 10, 13, 11, 12}) { // back teeth lie behind
        const Pose pose = poseOf(static_cast<Tooth>(index));
        const std::string name = toText(index < 8 ? "U" : "L", index % 8);
        // Stored by index and not by loop order, so the array still matches `Tooth`.
        teeth[index] = &namedPicture(jaws, name, pose.spriteName, pose.place).object().setAngle(pose.angle);
    }
    return teeth;
}

} // namespace plombix

#include "scenes/pieces/Surgery.h"

namespace plombix {

// In plain colours, which without a GPU are drawn at half the cost of a picture.
Object& surgeryWalls(Object& parent) {
    Object& room = parent.add("Room");
    const auto band = [&room](float top, float bottom, unsigned color) {
        room.add("Band", {0, (top + bottom) / 2}).attach<Image>(Vec2{Screen::Largest.x, top - bottom}, rgb(color));
    };
    constexpr float Edge = Screen::Largest.y / 2;
    band(Edge, -92, 0xb9eeed);   // the wall
    band(-92, -110, 0xeefcfc);   // its rail
    band(-110, -304, 0x6cc7dc);  // the panelling
    band(-304, -330, 0xf6faff);  // the skirting
    band(-330, -Edge, 0xfde4b8); // the floor
    for (const float joint : {-384.f, -460.f, -560.f, -684.f, -832.f})
        band(joint, joint - 3, 0xecc993);
    return room;
}

} // namespace plombix

/*
 * Puts together a small scene in which a plier rocks a sad tooth and then pulls away from it. The
 * plier carries the script, the clip and the pointer binding, while the tooth is its sibling and
 * moves apart from it.
 */
#include "scenes/procedures/PluckDemo.h"

#include "procedures/replacement/ToothReplace_Plier.h"
#include "scenes/pieces/Widgets.h"
#include "scenes/procedures/Workshop.h"

namespace plombix {

Object& pluckDemo(Object& parent, Vec2 at) {
    const Vec2 gripping{0, 8.8f}; // where the script takes the plier
    Object& demo = parent.add("PluckDemo", at);
    Object& tooth = namedPicture(demo, "PluckedTooth", "replacement/bad_tooth", {0, -126}).object().setScale(0.36f);
    // Laid out for a tooth about 330 wide, the face shrinks with its parent to about 119.
    toothFace(tooth, {0, 62}, Mood::Sad);

    Image& open = namedPicture(demo, "MovingPlier", "replacement/plier_open", {0, 110});
    Object& plier = open.object().setAngle(90).setScale(0.8f);
    picture(plier, "replacement/plier_closed").object().setActive(false);
    // Rocks between 98 and 82 degrees until 0.8, then rises from the gripping point to y 120.
    // Starting the move at that point avoids a jump. The animator waits disabled.
    plier.attach<Animator>()
        .addEntry(Clip("Pluck", 1.2f)
                      .angle(plier, {{0, 90}, {0.2f, 98}, {0.5f, 82}, {0.8f, 90}})
                      .position(plier, {{0.8f, gripping}, {1.2f, {0, 120}, Ease::OutBack}}))
        .setEnabled(false);

    auto& script = plier.attach<ToothReplace_Plier>();
    script.movingPlier = plier;
    script.badTooth = tooth;
    bindPointer(open, script);
    return demo;
}

} // namespace plombix

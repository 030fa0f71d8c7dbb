#include "scenes/treatment/ToolPieces.h"

namespace plombix {

Image& dressTool(Object& tool, const ToolLook& look) {
    tool.attach<Collider>(look.reach, look.tip).setEnabled(false);
    pulse(tool);
    return tool.attach<Image>(sprite(look.rest));
}

TurnHint& turnHint(Object& tool, const std::string& target) {
    Object& tray = *tool.parent();
    Object& owner = tray.parent()->add("TurnHint");
    auto& hint = owner.attach<TurnHint>();
    hint.tool = tool;
    hint.targetTag = target;
    hint.hand = picture(owner, "hint/hand").object().setActive(false);
    hint.glow = picture(tray, "hint/glow").object();
    hint.glow->opacity = 0;
    hint.glow->setSiblingIndex(0);
    return hint;
}

Object& asTarget(Image& image, const std::string& tag, Vec2 size) {
    image.object().tag = tag;
    image.object().attach<Collider>(size);
    return image.object();
}

std::function<bool()> isShown(Ref<Object> object) {
    return [object] { return object && object->active(); };
}

} // namespace plombix

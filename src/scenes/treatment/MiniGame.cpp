#include "scenes/treatment/MiniGame.h"

#include "scenes/pieces/Widgets.h"

namespace plombix {

namespace {

class FadesWithSize : public Script {
public:
    Ref<Object> body;

private:
    void onLateFrame() override { object().opacity = glm::clamp(body->localScale.x, 0.f, 1.f); }
};

} // namespace

MiniGame::MiniGame(Object& parent, const std::string& name, const std::string& backdropSprite)
    : root(parent.add(name).setActive(false)), background(backdrop(root, backdropSprite).object()),
      body(root.add("Body").setScale(0)) {
    pressable(background.get<Image>());
    background.opacity = 0;
    background.attach<FadesWithSize>().body = body;
    body.attach<ScaleTween>(0, 1, 0.7f).ease = Ease::OutBack;
}

} // namespace plombix

#include "TreatmentVisit.h"

namespace plombix {

namespace {

// The tray on which the bar is drawn, wherever in the scene it lies.
const Image* trayUnder(Object& bar) {
    Object* top = &bar;
    while (top->parent())
        top = top->parent();
    const Image* tray = nullptr;
    top->forEach([&](Object& part) {
        const Image* image = part.active() ? part.find<Image>() : nullptr;
        if (image && image->sprite().name() == "ui/tray" && glm::distance(part.position(), bar.position()) < 1)
            tray = image;
    });
    return tray;
}

// The widest bare stretch of the shown bar's tray beyond its outermost tools, left or right, in the screen's units.
float widestBareEnd(Object& bar) {
    const Image* tray = trayUnder(bar);
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    bar.forEach([&](Object& part) {
        const Image* image = part.active() ? part.find<Image>() : nullptr;
        if (!image || image == tray || image->fade() * image->color.a <= 0)
            return;
        const Rect bounds = image->bounds();
        for (const Vec2& corner : {bounds.min, bounds.max}) {
            const float x = Vec2(part.worldMatrix() * glm::vec4(corner, 0, 1)).x - bar.position().x;
            left = glm::min(left, x);
            right = glm::max(right, x);
        }
    });
    EXPECT_NE(tray, nullptr);
    EXPECT_LT(left, right) << "the bar holds no tool";
    if (!tray || left > right)
        return 0;
    const float half = tray->size.x / 2;
    return glm::max(left + half, half - right);
}

class ABar : public testing::TestWithParam<const char*> {};

// Each bar as it first comes on screen, before any of its tools is taken up.
TEST_P(ABar, LiesOnATrayFittedToItsOwnTools) {
    constexpr float ToolsMargin = 130;
    Player player;
    player.load(GetParam());
    auto& manager = player.script<GameplayMainManager>();
    std::set<std::string> seen;
    player.afterEachFrame = [&] {
        for (const Ref<Object>& bar : {manager.bar1, manager.barNew, manager.bar2, manager.bar3})
            if (bar->active() && seen.insert(bar->name).second) {
                SCOPED_TRACE(bar->name);
                EXPECT_LT(widestBareEnd(*bar), ToolsMargin);
            }
    };
    solve(player);
    EXPECT_THAT(seen, testing::Contains("bar1"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ABar, testing::ValuesIn(TreatmentScenes),
                         [](const auto& scene) { return scene.param; });

} // namespace

} // namespace plombix

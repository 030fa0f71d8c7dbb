#include "scenes/clinic/PaintScenes.h"

#include "classic/GameManager.h"
#include "classic/MaskEnableOnTrigger.h"
#include "classic/RenderTeethRef.h"
#include "classic/TeethDesignSprites.h"
#include "engine/space/TextureCamera.h"
#include "scenes/clinic/Models.h"

namespace plombix {

namespace {

// A scene is one unit across, as a texture's coordinates are.
constexpr float CellSize = 1.f / GridMaskCounter::CellsAcross;
// Just wide enough that the turned dabs of painted neighbours leave no gap between them, and no wider: a wider dab
// would hide the cells still bare beside it, and the tooth would look done long before it is.
constexpr float DabSize = 1.6f * CellSize;
// A corner tooth turns its far side away from the brush, which meets it there in no more than a sliver of its arc; a
// brush this wide paints that side from strokes over the face it can see.
constexpr float BrushRadius = 0.13f;

void addCell(GridMaskCounter& counter, Vec2 at, Sprite dab) {
    Object& cell = counter.object().add("Cell", at);
    cell.attach<SphereCollider>(0);
    auto& script = cell.attach<MaskEnableOnTrigger>();
    script.gridMaskCounter = counter;
    script.spriteMask = cell.attach<SpriteMask>(dab, DabSize);
    script.spriteMask->setEnabled(false);
    script.tweenRotation = addIdleTween<RotationTween>(cell, Vec3(0), {0, 0, 135}, 0.3f, Ease::OutQuad);
}

void addGrid(Object& paintScene, int position) {
    auto& counter = paintScene.attach<GridMaskCounter>();
    counter.GridRef = position;
    const Sprite dab = sprite("clinic3d/dab");
    for (int row = 0; row < GridMaskCounter::CellsAcross; ++row)
        for (int column = 0; column < GridMaskCounter::CellsAcross; ++column)
            addCell(counter, (Vec2(column, row) + 0.5f) * CellSize - 0.5f, dab);
}

void addDesigns(Object& paintScene) {
    auto& designs = paintScene.attach<TeethDesignSprites>();
    for (int design = 0; design < LevelManager::designCount; ++design) {
        Object& picture = paintScene.add("Design").setActive(false);
        picture.attach<MaskedSprite>(sprite(toText("clinic3d/design/", design)), 1);
        designs.designSprites.emplace_back(picture);
    }
}

} // namespace

void addPaintScenes(Object& parent, GameManager& game) {
    game.renderTeethRef = parent.add("PaintScenes", Vec3(0, -10, 0)).attach<RenderTeethRef>();
    for (int position = 0; position < LevelManager::toothCount; ++position) {
        // Well apart, so that no cursor reaches its neighbour's cells.
        Object& paintScene = game.renderTeethRef->object().add("PaintScene", Vec2(2 * position, 0)).setActive(false);
        Object& cursor = paintScene.add("BrushCursor").setActive(false);
        cursor.tag = "Cursor";
        cursor.attach<TriggerProbe>(BrushRadius);
        addDesigns(paintScene);
        addGrid(paintScene, position);

        game.renderTeethRef->renderTeethObjects.emplace_back(paintScene);
        game.levelManager->_materials.dedicatedTeethMaterialPaint.push_back(
            {.liveTexture = paintScene.attach<TextureCamera>(), .finish = Finish::Glossy});
    }
}

} // namespace plombix

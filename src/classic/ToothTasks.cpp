/*
 * Puts a task's trouble on a tooth, then makes that tooth call for its tool when the turn comes.
 * Several tasks lay a child object over the enamel, named after the task, and overlayOf finds it
 * by the same name, so both must build that name alike. For Color and Fill, markTarget switches on
 * an indicator that giveTask attached, so giveTask has to run first.
 */
#include "classic/ToothTasks.h"

#include "classic/GameManager.h"
#include "classic/RenderTeethRef.h"
#include "classic/TeethIndicator.h"
#include "classic/TeethRef.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/MeshRenderer.h"

namespace plombix {

namespace {

// It gets a mesh of its own, so that what is scraped off it leaves the tooth whole.
Object& addOverlay(Object& tooth, GPType type, const Material& material, int layer = 0) {
    Object& overlay = tooth.add(nameOf(type) + "_Tooth");
    // Renderer and collider share this one copy, so a triangle taken off through the collider also
    // vanishes from sight.
    const SharedMesh mesh = share(*tooth.get<MeshRenderer>().mesh);
    overlay.tag = nameOf(type);
    overlay.attach<MeshRenderer>(mesh, material);
    overlay.attach<MeshCollider>(mesh, layer);
    return overlay;
}

} // namespace

void giveTask(GameManager& game, int position, GPType type) {
    Object& tooth = *game.teethPositions.at(position);
    MeshRenderer& enamel = tooth.get<MeshRenderer>();
    const LevelManager::MaterialsData& materials = game.levelManager->_materials;
    const Material& material = materials.materials.at(static_cast<size_t>(type));
    switch (type) {
    // Braces need no overlay; markTarget shows their indicator when their turn comes.
    case GPType::Braces: break;
    case GPType::Bling: addOverlay(tooth, type, material); break;
    case GPType::Change:
        enamel.setEnabled(false);
        addOverlay(tooth, type, material);
        break;
    case GPType::Color:
        tooth.attach<TeethIndicator>();
        // The paint starts unseen, but its collider is already there on ColorLayer. Its material
        // goes by the tooth's position, not by the task.
        addOverlay(tooth, type, materials.dedicatedTeethMaterialPaint.at(position), ColorLayer)
            .get<MeshRenderer>()
            .setEnabled(false);
        game.renderTeethRef->renderTeethObjects.at(position)->setActive(true);
        break;
    case GPType::Dirt:
        // The fine mesh must be in place before addOverlay, which copies whatever mesh the enamel
        // has at that moment.
        enamel.mesh = tooth.get<TeethRef>().fineMesh;
        addOverlay(tooth, type, material, DirtLayer);
        break;
    case GPType::Fill:
        enamel.mesh = tooth.get<TeethRef>().fineMesh; // the hole's, where it is not dented
        enamel.setEnabled(false);
        tooth.get<TeethRef>().hole->setActive(true).attach<TeethIndicator>();
        addOverlay(tooth, type, material, FillLayer);
        break;
    case GPType::Shape:
        enamel.setEnabled(false);
        tooth.child("shaped").setActive(true);
        break;
    }
}

// Bling, Change and Dirt match no branch and get no mark.
void markTarget(Object& tooth, GPType type) {
    const TeethRef& parts = tooth.get<TeethRef>();
    if (type == GPType::Braces)
        parts.bracesIndicate->setActive(true).get<TeethIndicator>().enable = true;
    else if (type == GPType::Color)
        tooth.get<TeethIndicator>().enable = true;
    else if (type == GPType::Fill)
        parts.hole->get<TeethIndicator>().enable = true;
    else if (type == GPType::Shape)
        for (Object* piece : tooth.child("shaped").children())
            piece->get<TeethIndicator>().enable = true;
}

Object& overlayOf(Object& holder, GPType type) {
    return holder.child(nameOf(type) + "_Tooth");
}

} // namespace plombix

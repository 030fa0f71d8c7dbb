#pragma once

#include "engine/host/InkRenderer.h"
#include "engine/host/MeshCache.h"
#include "engine/host/TileRenderer.h"

namespace plombix {

class MeshRenderer;

// Draws what the main camera sees, in two soft tones with a rim of light and an outline.
class SpaceRenderer {
public:
    explicit SpaceRenderer(TextureCache& textures);

    // Before the frame is begun, since drawing into another target would break it in two.
    void prepare() { tiles_.film(); }
    void draw(const Rect& view);

private:
    enum Coat { Plain, Textured, SeeThrough }; // in the order in which they lie over each other

    void light(const Program& program, const Mat4& projection, const Camera& camera) const;
    static Coat coatOf(const MeshRenderer& model);
    void drawCoat(Coat coat, const std::vector<const MeshRenderer*>& models);
    void drawModel(const MeshRenderer& model);
    void fillDepthOfWornSolids(const std::vector<const MeshRenderer*>& models);

    TextureCache& textures_;
    Program plain_;
    Program textured_;
    Program spreading_;
    Program wornDepth_;
    MeshCache meshes_;
    TileRenderer tiles_{textures_};
    InkRenderer ink_;
};

} // namespace plombix

#pragma once

#include "engine/space/Mesh.h"

#include <cstddef>
#include <vector>

namespace plombix {

class App;

// Tells whether a frame would look any different from the one before, so that a screen where nothing moves is not
// drawn again and again. It writes down all that the renderer draws from, the 2D screen as the renderer is given it
// and the state of the 3D scene, and compares that with what it wrote down last.
class ChangeWatch {
public:
    bool changed(App& app);

private:
    std::vector<std::byte> notes_, lastNotes_;
    // A mesh is noted by its address and its count of changes; holding on to the meshes of the last notes keeps a
    // new mesh from taking an old one's address.
    std::vector<std::weak_ptr<const Mesh>> meshes_, lastMeshes_;
};

} // namespace plombix

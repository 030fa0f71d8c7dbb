/*
 * Keeps a vertex array and two buffers for each mesh drawn, and fills them again only when the
 * mesh's change count differs from the one last copied. Entries hold meshes weakly, so
 * forgetUnused() can free the buffers of those that are gone; it needs the GL context current.
 */
#include "engine/host/MeshCache.h"

#include <span>

namespace plombix {

MeshCache::Copy::Copy() {
    glBindVertexArray(layout);
    // The index buffer's binding belongs to the vertex array, so binding the layout in draw()
    // brings it back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    vertexAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    vertexAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    vertexAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    vertexAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, color));
    vertexAttribute(4, 1, sizeof(Vertex), offsetof(Vertex, cover));
}

void MeshCache::draw(const SharedMesh& mesh) {
    Copy& copy = copies_.try_emplace(mesh).first->second;
    const std::span indices(mesh->indices());
    glBindVertexArray(copy.layout);
    // Losing triangles and being wiped are the ways in which a mesh changes once it is on show.
    if (std::exchange(copy.changes, mesh->changes()) != mesh->changes()) {
        const std::span vertices(mesh->vertices());
        // Unlike the index buffer, this one does not come with the layout and must be bound before
        // the upload.
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
}

void MeshCache::forgetUnused() {
    std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace plombix

#pragma once

#include "engine/host/Coverage.h"
#include "engine/host/TextureCache.h"

namespace plombix {

// Gathers the 2D screen into as few draws as its order allows. Without a GPU every pixel costs, so pictures are cut
// to their ink and to the view, opaque ones are not blended, and what lies behind their solid parts is left out.
class SpriteBatcher : public Painter {
public:
    explicit SpriteBatcher(TextureCache& textures);

    void begin(const Rect& view, float pixelsPerUnit);
    void polygon(const Brush& brush, Sprite picture, std::span<const Corner> convex) override;
    void write(const Brush& brush, const Lettering& lettering, Vec2 pivot) override;
    bool coversView() const { return coversView_; } // nothing behind the 2D screen can show
    void flush();

private:
    enum Shading { Plain, Textured, Gleaming };

    struct Vertex {
        Vec2 place;
        Vec2 texel;
        glm::u8vec4 color; // premultiplied
        float pastGleam;   // how far this corner lies beyond the gleam, in canvases
    };

    struct Look {
        Sprite sprite;
        TextureCache::Slot* slot = nullptr;
        Shading shading = Plain;
        bool blended = true;
        bool shrunk = false;

        bool operator==(const Look&) const = default;
    };

    struct Piece {
        Look look;
        std::vector<Corner> shape; // on the screen
        Rect inked;
        Color tint;
        float shine;
        std::vector<Rect> openParts{};
    };

    struct Batch {
        Look look;
        GLsizei vertexCount;
    };

    void add(const Brush& brush, Look look, const Rect& inked, Vec2 canvasTexels, std::span<const Corner> convex);
    void findOpenParts();
    static void cover(Coverage& coverage, const Piece& piece);
    void batch(const Piece& piece, const Rect& part);
    void drawBatch(const Batch& batch, GLint firstVertex);

    TextureCache& textures_;
    std::array<Program, 3> programs_;
    GlName layout_{glGenVertexArrays, glDeleteVertexArrays};
    GlName buffer_{glGenBuffers, glDeleteBuffers};
    std::vector<Piece> pieces_; // from back to front
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Rect view_;
    float pixelsPerUnit_ = 1;
    bool coversView_ = false;
};

} // namespace plombix

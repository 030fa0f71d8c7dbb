#pragma once

#include "engine/Painter.h"
#include "engine/host/Bitmap.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace plombix {

// Turns text into a premultiplied picture at the scale of the art.
class Typesetter {
public:
    Typesetter();

    Bitmap set(const Lettering& lettering) const;

private:
    int widthOf(const std::u32string& line) const;
    std::vector<std::u32string> breakIntoLines(const Lettering& lettering) const;
    void stamp(Bitmap& page, const std::u32string& line, glm::ivec2 pen, Color color, float thickening) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr; // freed with the library
};

} // namespace plombix

#pragma once

#include "engine/Math.h"

#include <filesystem>
#include <string>

namespace plombix {

// Pixels of baked art to one screen unit.
inline constexpr float ArtScale = 1.5f;

// A picture, known by its size until the renderer needs its pixels. An empty one is plain white.
class Sprite {
public:
    struct Info {
        std::string name;
        std::filesystem::path file;
        std::filesystem::path smallFile; // for when it is drawn much smaller than it is
        Vec2 size;                       // of its canvas, in screen units
        Rect inked;  // the part of the canvas that the file holds, from (0, 0) bottom left to (1, 1)
        bool opaque; // fills its canvas and lets nothing through
    };

    Sprite() = default;
    explicit Sprite(const Info& info) : info_(&info) {}

    explicit operator bool() const { return info_ != nullptr; }
    const Info* info() const { return info_; }
    Vec2 size() const { return info_ ? info_->size : Vec2(0); }
    std::string name() const { return info_ ? info_->name : ""; }
    bool operator==(const Sprite&) const = default;

private:
    const Info* info_ = nullptr;
};

struct Sound {
    std::string name;
    std::filesystem::path file;

    explicit operator bool() const { return !name.empty(); }
    float length() const; // seconds; none when its file cannot be read
};

// Assets go by their source's path without its ending: sprite("ui/star"), soundClip("effects/pop").
// One that the build did not bake, one that cannot be read and one that has gone since the start are each a logged
// error, once in a run, and the game goes on without it: a sound plays as silence, a picture or a text draws nothing.
// A data file, which the game cannot do without, is read once in a run, and one that is not there or cannot be read
// throws an EngineError that names it and the reason.
Sprite sprite(const std::string& name);
Sound soundClip(const std::string& name);
std::string readData(const std::string& fileName);
std::filesystem::path assetFile(const std::string& relativePath);
void reportDamaged(const std::filesystem::path& file);

// Throws an EngineError that names the first of the baked assets that is not there or cannot be looked at.
void checkAssets();

} // namespace plombix

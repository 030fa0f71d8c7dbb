#include "engine/Assets.h"

#include "engine/Log.h"
#include "engine/PerRun.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace plombix {

namespace fs = std::filesystem;

namespace {

// Beside the program in a build folder, under share/ when installed.
const fs::path& assetFolder() {
    static const fs::path folder = [] {
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = home.parent_path() / "share/plombix";
        return !fs::exists(home / "assets") && fs::exists(installed) ? installed : home / "assets";
    }();
    return folder;
}

fs::path presentAsset(const std::string& relativePath) {
    fs::path file = assetFolder() / relativePath;
    if (std::error_code ignored; !fs::is_regular_file(file, ignored))
        throw EngineError("missing asset ", file.string());
    return file;
}

const std::set<std::string>& listedAssets() {
    static const std::set<std::string> listed = [] {
        const fs::path list = presentAsset("contents"); // the build's list of every asset, one a line
        std::set<std::string> files;
        std::ifstream lines(list);
        for (std::string file; std::getline(lines, file);)
            files.insert(file);
        if (lines.bad() || files.empty())
            throw EngineError("cannot read the list of assets ", list.string());
        return files;
    }();
    return listed;
}

fs::path frameFile(const std::string& name) {
    return assetFile("art/" + name + ".frame");
}

// Far beyond any screen: a frame that says more is not one that the baking wrote.
constexpr float MostSpriteSize = 8192;

bool isSensible(const Sprite::Info& info) {
    const auto between = [](Vec2 value, float lowest, float highest) {
        return glm::all(glm::greaterThanEqual(value, Vec2(lowest)) && glm::lessThanEqual(value, Vec2(highest)));
    };
    // The part that the file holds may stand over the canvas's edge by the rounding of a few pixels.
    return glm::all(glm::greaterThan(info.size, Vec2(0))) && between(info.size, 0, MostSpriteSize) &&
           between(info.inked.min, -1, 1) && between(info.inked.max, 0, 2) &&
           glm::all(glm::lessThan(info.inked.min, info.inked.max));
}

// Its size and the part that the file holds, from the frame baked beside the picture. A picture whose frame cannot
// be read, or holds what no picture could be, keeps no size, and so draws nothing.
bool readFrame(Sprite::Info& info) {
    std::ifstream frame(frameFile(info.name));
    frame >> info.size.x >> info.size.y >> info.inked.min.x >> info.inked.min.y >> info.inked.max.x >>
        info.inked.max.y >> info.opaque;
    const bool read = frame && isSensible(info);
    if (!read)
        info.size = Vec2(0);
    return read;
}

std::optional<float> measure(const fs::path& file) {
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    if (!stream)
        return std::nullopt;
    const float length = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return length;
}

} // namespace

fs::path assetFile(const std::string& relativePath) {
    fs::path file = assetFolder() / relativePath;
    if (!listedAssets().contains(relativePath))
        throw EngineError("missing asset ", file.string());
    return file; // one that went since the start is read as a damaged one
}

void checkAssets() {
    for (const std::string& file : listedAssets())
        presentAsset(file);
}

void reportDamaged(const fs::path& file) {
    static PerRun<std::set<fs::path>> reported;
    if (reported->insert(file).second)
        logError("damaged asset ", file.string(), ": the game goes on without it");
}

Sprite sprite(const std::string& name) {
    static std::map<std::string, Sprite::Info> known;
    static std::set<std::string> damaged;
    auto found = known.find(name);
    if (found == known.end()) {
        Sprite::Info info{name, assetFile("art/" + name + ".png"), assetFile("art/" + name + ".small.png"), {}, {},
                          false};
        if (!readFrame(info))
            damaged.insert(name);
        found = known.emplace(name, info).first;
    }
    if (damaged.contains(name))
        reportDamaged(frameFile(name));
    return Sprite(found->second);
}

Sound soundClip(const std::string& name) {
    return {name, assetFile("sound/" + name + ".ogg")};
}

float Sound::length() const {
    static std::map<std::string, std::optional<float>> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, measure(file)).first;
    if (!found->second)
        reportDamaged(file);
    return found->second.value_or(0);
}

// Each is read once, so that the game plays on with what the start checked.
std::string readData(const std::string& fileName) {
    static std::map<std::string, std::string> known;
    auto found = known.find(fileName);
    if (found == known.end())
        found = known.emplace(fileName, toText(std::ifstream(assetFile("data/" + fileName)).rdbuf())).first;
    return found->second;
}

} // namespace plombix

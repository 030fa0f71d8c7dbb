#include "engine/Assets.h"

#include "engine/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <fstream>
#include <map>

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

Sprite::Info loadSprite(const std::string& name) {
    Sprite::Info info{name, assetFile("art/" + name + ".png"), assetFile("art/" + name + ".small.png"), {}, {}, false};
    std::ifstream frame(assetFile("art/" + name + ".frame"));
    frame >> info.size.x >> info.size.y >> info.inked.min.x >> info.inked.min.y >> info.inked.max.x >>
        info.inked.max.y >> info.opaque;
    if (!frame)
        throw EngineError("damaged asset art/", name, ".frame");
    return info;
}

float measure(const fs::path& file) {
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    if (!stream)
        throw EngineError("damaged asset ", file.string());
    const float length = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return length;
}

} // namespace

fs::path assetFile(const std::string& relativePath) {
    fs::path file = assetFolder() / relativePath;
    if (std::error_code ignored; !fs::is_regular_file(file, ignored))
        throw EngineError("missing asset ", file.string());
    return file;
}

Sprite sprite(const std::string& name) {
    static std::map<std::string, Sprite::Info> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, loadSprite(name)).first;
    return Sprite(found->second);
}

Sound soundClip(const std::string& name) {
    return {name, assetFile("sound/" + name + ".ogg")};
}

float Sound::length() const {
    static std::map<std::string, float> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, measure(file)).first;
    return found->second;
}

std::string readData(const std::string& fileName) {
    return toText(std::ifstream(assetFile("data/" + fileName)).rdbuf());
}

} // namespace plombix

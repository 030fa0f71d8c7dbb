#include "engine/Assets.h"

#include "engine/Log.h"
#include "engine/PerRun.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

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

// Where an asset lies, which must be a file there.
fs::path presentAsset(const std::string& relativePath) {
    fs::path file = assetFolder() / relativePath;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() != fs::file_type::not_found && error) // a folder on the way that may not be looked into
        throw EngineError("cannot read ", file.string(), ": ", error.message());
    if (!fs::is_regular_file(status))
        throw EngineError("missing asset ", file.string());
    return file;
}

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// None when it cannot be read, with the system's reason in errno.
OpenFile openToRead(const fs::path& file) {
    return OpenFile(std::fopen(file.c_str(), "rb"), std::fclose);
}

// The whole file, or an EngineError that gives the system's reason.
std::string readWhole(const fs::path& file) {
    if (const OpenFile stream = openToRead(file)) {
        std::string text;
        std::array<char, 1 << 16> block;
        while (const size_t read = std::fread(block.data(), 1, block.size(), stream.get()))
            text.append(block.data(), read);
        if (!std::ferror(stream.get()))
            return text;
    }
    const int reason = errno;
    throw EngineError("cannot read ", file.string(), ": ", std::strerror(reason));
}

// The build's list of every asset, one a line. A list that went through a tool of another system may have gained a
// mark of its encoding, carriage returns, blanks at the ends of its lines or empty lines. No name that the build
// writes begins or ends with a blank, so those are dropped, and each name that is left is still found on the disk.
std::set<std::string> readList(const fs::path& list) {
    constexpr std::string_view EncodingMark = "\xEF\xBB\xBF", Blanks = " \t\r\v\f";
    std::string text = readWhole(list);
    if (text.starts_with(EncodingMark))
        text.erase(0, EncodingMark.size());
    std::set<std::string> files;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const size_t first = line.find_first_not_of(Blanks); first != std::string::npos)
            files.insert(line.substr(first, line.find_last_not_of(Blanks) + 1 - first));
    if (files.empty())
        throw EngineError("the list of assets is empty: ", list.string());
    return files;
}

const std::set<std::string>& listedAssets() {
    static const std::set<std::string> listed = readList(presentAsset("contents"));
    return listed;
}

// Once in a run for each file.
void reportLost(const fs::path& file, std::string_view trouble) {
    static PerRun<std::set<fs::path>> reported;
    if (reported->insert(file).second)
        logError(trouble, ": the game goes on without it");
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
        reportLost(file, toText("missing asset ", file.string()));
    return file; // one that is not there is read as a damaged one
}

void checkAssets() {
    for (const std::string& file : listedAssets())
        presentAsset(file);
}

// Damaged unless the system says otherwise, as of a file that is gone or may not be read.
void reportDamaged(const fs::path& file) {
    const bool opens = openToRead(file) != nullptr;
    const int reason = errno;
    reportLost(file, opens              ? toText("damaged asset ", file.string())
                     : reason == ENOENT ? toText("missing asset ", file.string())
                                        : toText("cannot read ", file.string(), " (", std::strerror(reason), ")"));
}

Sprite sprite(const std::string& name) {
    static std::map<std::string, Sprite::Info> known;
    static std::set<std::string> damaged;
    auto found = known.find(name);
    if (found == known.end()) {
        // The build bakes the three files of a picture together, so its frame's place in the list stands for all.
        const fs::path frame = frameFile(name);
        Sprite::Info info{
            name, fs::path(frame).replace_extension("png"), fs::path(frame).replace_extension("small.png"), {}, {},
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
        found = known.emplace(fileName, readWhole(presentAsset("data/" + fileName))).first;
    return found->second;
}

} // namespace plombix

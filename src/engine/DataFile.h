#pragma once

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace plombix {

// A JSON file of the game's data. Every complaint about it names the file and the place in it, and is an EngineError.
class DataFile {
public:
    using Json = nlohmann::json;
    using Place = Json::json_pointer;

    explicit DataFile(const std::string& name); // reads it from the game's data
    DataFile(std::string name, const std::string& text);

    const Json& root() const { return root_; }

    // What stands at the place, which must be there and be of that kind.
    const Json& at(const Place& place) const;
    const Json& array(const Place& place) const;
    std::string text(const Place& place) const;
    bool flag(const Place& place) const;
    int whole(const Place& place, int lowest, int highest) const;

    template <class... Pieces> [[noreturn]] void refuse(const Place& place, const Pieces&... complaint) const {
        refuseText(place, toText(complaint...));
    }

private:
    [[noreturn]] void refuseText(const Place& place, const std::string& complaint) const;

    std::string name_;
    Json root_;
};

// Where the reader gives up on a text: the place of the value that it could not take, such as a number too large
// for any type, which it reports with no place of its own.
DataFile::Place faultPlace(std::string_view text);

// A reader's complaint without the reader's own prefix: "parse error at line 2, column 5: ...".
std::string plainly(const nlohmann::json::exception& error);

} // namespace plombix

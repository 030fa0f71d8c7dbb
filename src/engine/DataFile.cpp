/*
 * Parses a JSON text and gives out its values by place, checking that each is there and of the
 * kind asked for. Complaints about a value end in refuseText, which throws with the file's name
 * and the place. A syntax error already carries the reader's line and column, but a number out of
 * range does not, so that text is read a second time by a handler that follows the nesting and
 * stops at the fault.
 */
#include "engine/DataFile.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <vector>

namespace plombix {

namespace {

using Json = nlohmann::json;

// Follows a text up to the first fault in it, keeping the place that it reached.
class PlaceFinder : public nlohmann::json_sax<Json> {
public:
    // Stays at the root unless the reader reports a fault.
    Json::json_pointer place;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return enter(false); }
    bool key(string_t& key) override {
        // Replaces the key before it, so the level names the member whose value comes next.
        levels_.back().key = key;
        return true;
    }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(true); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // In {"a": [1, 1e999]} the levels at the fault are key "a" and index 1, which make the
        // place /a/1.
        for (const Level& level : levels_)
            place = level.isList ? place / level.index : place / level.key;
        return false;
    }

private:
    struct Level {
        bool isList;
        // The number of elements already finished, which is also the index of the one being read.
        std::size_t index = 0;
        std::string key;
    };

    bool value() {
        if (!levels_.empty() && levels_.back().isList)
            ++levels_.back().index;
        return true;
    }
    bool enter(bool isList) {
        levels_.push_back({isList});
        return true;
    }
    bool leave() {
        levels_.pop_back();
        // A closed list or object is itself a finished value of the level around it.
        return value();
    }

    std::vector<Level> levels_;
};

} // namespace

DataFile::DataFile(const std::string& name) : DataFile(name, readData(name)) {}

DataFile::DataFile(std::string name, const std::string& text) : name_(std::move(name)) {
    try {
        root_ = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw EngineError(name_, ": ", plainly(error));
    } catch (const Json::out_of_range& error) { // a number too large for any type
        refuseText(faultPlace(text), plainly(error));
    }
}

const DataFile::Json& DataFile::at(const Place& place) const {
    // Asked first, because the library's own exception would not name the file.
    if (!root_.contains(place))
        refuse(place, "it is missing");
    return root_.at(place);
}

const DataFile::Json& DataFile::array(const Place& place) const {
    const Json& value = at(place);
    if (!value.is_array())
        refuse(place, value.dump(), " is not a list");
    return value;
}

std::string DataFile::text(const Place& place) const {
    const Json& value = at(place);
    if (!value.is_string())
        refuse(place, value.dump(), " is not a text");
    return value;
}

bool DataFile::flag(const Place& place) const {
    const Json& value = at(place);
    if (!value.is_boolean())
        refuse(place, value.dump(), " is not true or false");
    return value;
}

int DataFile::whole(const Place& place, int lowest, int highest) const {
    const Json& value = at(place);
    // Compared at 64 bits before it is narrowed, so 3000000000 is refused and not cut down to an
    // int. The reader takes 2.0 as a fraction, so that is refused too.
    if (!value.is_number_integer() || value.get<int64_t>() < lowest || value.get<int64_t>() > highest)
        refuse(place, value.dump(), " is not a whole number from ", lowest, " to ", highest);
    return value.get<int>();
}

void DataFile::refuseText(const Place& place, const std::string& complaint) const {
    throw EngineError(name_, " at ", place.to_string(), ": ", complaint);
}

DataFile::Place faultPlace(std::string_view text) {
    PlaceFinder finder;
    Json::sax_parse(text, &finder);
    return finder.place;
}

std::string plainly(const nlohmann::json::exception& error) {
    const std::string said = error.what();
    const size_t prefix = said.find("] ");
    // The 2 skips the bracket and the blank; a message without them is kept whole.
    return prefix == std::string::npos ? said : said.substr(prefix + 2);
}

} // namespace plombix

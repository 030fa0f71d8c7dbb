#include "engine/DataFile.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace plombix {

DataFile::DataFile(const std::string& name) : DataFile(name, readData(name)) {}

DataFile::DataFile(std::string name, const std::string& text) : name_(std::move(name)) {
    try {
        root_ = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw EngineError(name_, ": ", plainly(error));
    }
}

const DataFile::Json& DataFile::at(const Place& place) const {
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
    if (!value.is_number_integer() || value.get<int64_t>() < lowest || value.get<int64_t>() > highest)
        refuse(place, value.dump(), " is not a whole number from ", lowest, " to ", highest);
    return value.get<int>();
}

void DataFile::refuseText(const Place& place, const std::string& complaint) const {
    throw EngineError(name_, " at ", place.to_string(), ": ", complaint);
}

std::string plainly(const nlohmann::json::exception& error) {
    const std::string said = error.what();
    const size_t prefix = said.find("] ");
    return prefix == std::string::npos ? said : said.substr(prefix + 2);
}

} // namespace plombix

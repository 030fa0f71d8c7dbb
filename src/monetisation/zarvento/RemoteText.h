#pragma once

#include "monetisation/zarvento/PlacementRecords.h"

#include <stdexcept>
#include <string_view>

namespace plombix {

// A text that is truncated, wrongly typed, too deeply nested or too large.
class InvalidText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These texts may come from a server, so nothing in them is trusted. Both readers throw InvalidText, and give
// nothing for a text that is blank or null.
std::optional<Root> parsePlacements(std::string_view text);
std::optional<RootObject> parseThresholds(std::string_view text);

} // namespace plombix

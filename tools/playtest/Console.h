#pragma once

#include "support/Eye.h"
#include "support/Player.h"

#include <nlohmann/json_fwd.hpp>

namespace plombix {

// Carries out the scripted player's commands, one line at a time. Positions are pixels from the top left.
class Console {
public:
    using Json = nlohmann::ordered_json;

    explicit Console(PlayerOptions options);

    Json answer(const std::string& line); // holds "ok" and, when that is false, "error"

private:
    class Words;

    void carryOut(const std::string& command, Words& words, Json& answer);
    void load(const std::string& scene, Json& answer);
    void find(const std::string& name, Json& answer);
    void film(const std::filesystem::path& folder, float period);
    void bench(int frames, Json& answer);
    Eye& eye();

    Player player_;
    std::optional<Eye> eye_; // opened when the first picture is wanted
};

} // namespace plombix

/*
 * Turns a line of text into an action on a running game and a JSON reply. The line is split by
 * Words, its first word picks an entry in a table, and that entry reads its own arguments and adds
 * its results to the reply. Failures travel as exceptions up to answer(), which makes them error
 * replies, so the session goes on. The player lives from one line to the next, so commands build
 * on what earlier ones did.
 */
#include "Console.h"

#include "core/MyConstants.h"
#include "scenes/Game.h"
#include "services/local/StandIns.h"
#include "support/Guide.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>

namespace plombix {

namespace {

// Takes a copy because it sorts. For an even count it gives the upper of the two middle values: 1,
// 2, 3, 4 yields 3. An empty list makes at() throw.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

Console::Json toJson(const Preferences::Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            // A monostate, which holds no value, becomes JSON null.
            if constexpr (std::same_as<T, std::monostate>)
                return Console::Json();
            else
                return Console::Json(held);
        },
        value);
}

Key keyOrFail(const std::string& name) {
    if (const std::optional<Key> key = keyNamed(name))
        return *key;
    throw std::runtime_error("there is no key named " + name);
}

} // namespace

// Hands out the arguments from left to right, each read using up its word. Words left over at the
// end are not reported.
class Console::Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T> T next() {
        T value{};
        // A bool is read as 0 or 1, so "true" fails here.
        if (!(stream_ >> value))
            throw std::runtime_error("an argument is missing or is no number");
        return value;
    }

    // The braces matter: they guarantee that x is read before y, which plain function arguments
    // would not.
    Vec2 point() { return screen().toUnits({next<float>(), next<float>()}); }

    // Takes everything up to the end of the line, inner spaces included, so it must be the last
    // argument read.
    std::string rest() {
        std::string text;
        if (!std::getline(stream_ >> std::ws, text))
            throw std::runtime_error("a name is missing");
        return text;
    }

private:
    std::istringstream stream_;
};

Console::Console(PlayerOptions options) : player_(std::move(options)) {
    player_.frame();
}

Console::Json Console::answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        carryOut(words.next<std::string>(), words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so fields filled in before the failure are dropped. What the
        // command already did to the game stays done.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer;
}

void Console::carryOut(const std::string& command, Words& words, Json& answer) {
    // Built anew for each command, because the entries refer to this call's words and reply.
    const std::map<std::string_view, Action> commands{
        {"load", [&] { load(words.rest(), answer); }},
        {"patient", [&] { MyConstants::CHARACTER_INT = words.next<int>(); }},
        {"wait", [&] { player_.wait(words.next<float>()); }},
        {"down", [&] { player_.down(words.point()); }},
        {"move", [&] { player_.move(words.point()); }},
        {"up", [&] { player_.up(); }},
        {"key", [&] { player_.key(keyOrFail(words.rest())); }},
        {"focus", [&] { player_.focus(words.next<bool>()); }},
        {"set",
         [&] {
             // Read in a statement of its own, since the order in which arguments of one call are
             // evaluated is not fixed.
             const auto key = words.next<std::string>();
             preferences().setInt(key, words.next<int>());
         }},
        {"get", [&] { answer["value"] = toJson(preferences().value(words.rest())); }},
        {"find", [&] { find(words.rest(), answer); }},
        {"state",
         [&] {
             const Clock& clock = app().game().clock;
             answer.update({{"scene", player_.scene()},
                            {"time", clock.now},
                            {"timeScale", clock.scale},
                            {"quit", app().quitting()}});
         }},
        {"calls", [&] { answer["calls"] = service<StandIns>().phone.calls.take(); }},
        {"solve", [&] { answer["seconds"] = solve(player_); }},
        {"monkey", [&] { monkey(player_, words.next<float>()); }},
        {"shot", [&] { eye().save(words.rest()); }},
        {"film",
         [&] {
             const auto folder = words.next<std::string>();
             film(folder, words.next<float>());
         }},
        {"bench", [&] { bench(words.next<int>(), answer); }},
    };
    const auto found = commands.find(command);
    if (found == commands.end())
        throw std::runtime_error("there is no command named " + command);
    found->second();
}

void Console::load(const std::string& scene, Json& answer) {
    headFor(app(), scene);
    answer["ms"] = millisecondsFor([&] {
        player_.frame();
        // Drawing counts towards the time only if a picture was wanted before; loading does not
        // open the eye itself.
        if (eye_)
            eye_->timeDrawing();
    });
}

void Console::find(const std::string& name, Json& answer) {
    const Object& object = player_.object(name);
    // Given in pixels, the unit that "down" and "move" take, so the reply can be used as their
    // arguments.
    const Vec2 pixel = screen().toPixels(Vec2(object.position()));
    answer.update({{"active", object.active()}, {"x", pixel.x}, {"y", pixel.y}, {"tag", object.tag}});
}

void Console::film(const std::filesystem::path& folder, float period) {
    std::filesystem::create_directories(folder);
    // Filming goes on during later commands, and a second "film" replaces the first.
    player_.afterEachFrame = [this, folder, period, due = player_.time(), number = 0]() mutable {
        if (player_.time() + TimeSlack < due)
            return;
        // Counted from the last due time, not from now, so late frames do not add up to a drift.
        // At most one picture is saved per frame, however short the period.
        due += period;
        eye().save(folder / toText(std::setw(4), std::setfill('0'), number++, ".png"));
    };
}

void Console::bench(int frames, Json& answer) {
    // Without a frame there would be no median to take.
    if (frames < 1)
        throw std::runtime_error("bench needs at least one frame");
    std::vector<double> logic, drawing, layer;
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
        logic.push_back(millisecondsFor([&] { player_.frame(); }));
        drawing.push_back(eye().timeDrawing());
        // Logic and drawing of the same frame are added: frames of 4 + 6 and 9 + 2 give 11.
        worst = std::max(worst, logic.back() + drawing.back());
        layer.push_back(eye().timePlainLayer()); // in turn with the frames, so that both meet the same load
    }
    answer.update(
        {{"logicMs", median(logic)}, {"drawMs", median(drawing)}, {"worstMs", worst}, {"layerMs", median(layer)}});
}

Eye& Console::eye() {
    return eye_ ? *eye_ : eye_.emplace();
}

} // namespace plombix

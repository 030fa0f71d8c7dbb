#include "classic/LevelManager.h"

#include "engine/App.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>

namespace plombix {

namespace {

using Json = nlohmann::json;

constexpr std::array TaskNames{"Bling", "Braces", "Change", "Color", "Dirt", "Fill", "Shape"};
constexpr std::array FaceNames{"Plain",     "Moustache", "BigBeard",      "BlueMoustache",
                               "GreyBeard", "ChinSpot",  "BrownMoustache"};
const std::vector<int> CornerTeeth{0, 5, 6, 11}; // only these have pieces to grind away

template <class Enum> Enum named(const auto& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw EngineError("there is no \"", name, "\"");
    return static_cast<Enum>(found - names.begin());
}

Material materialOf(const std::string& hexColor, Finish finish) {
    return {.color = rgb(std::stoul(hexColor.substr(1), nullptr, 16)), .finish = finish};
}

// A task is written {"Dirt": [2, 3]}.
LevelManager::GamePlays readTask(const Json& task, std::set<int>& takenTeeth) {
    if (task.size() != 1)
        throw EngineError("a task must have one type");
    LevelManager::GamePlays gamePlay{named<GPType>(TaskNames, task.begin().key()), {}};
    if (gamePlay.type == GPType::Bling)
        throw EngineError("there is no tool for Bling");
    for (const int position : task.front().get<std::vector<int>>()) {
        if (position < 0 || position >= LevelManager::toothCount)
            throw EngineError("there is no tooth ", position);
        if (!takenTeeth.insert(position).second)
            throw EngineError("tooth ", position, " is treated twice");
        if (gamePlay.type == GPType::Shape && std::ranges::count(CornerTeeth, position) == 0)
            throw EngineError("tooth ", position, " cannot be shaped");
        gamePlay._teeths.push_back({position});
    }
    if (gamePlay._teeths.empty())
        throw EngineError("a task has no teeth");
    return gamePlay;
}

LevelManager::Levels readLevel(const Json& tasks, size_t number) try {
    LevelManager::Levels level;
    std::set<int> takenTeeth;
    for (const Json& task : tasks)
        level._gamePlays.push_back(readTask(task, takenTeeth));
    if (level._gamePlays.empty())
        throw EngineError("it has no tasks");
    return level;
} catch (const std::exception& error) {
    throw EngineError("level ", number, " cannot be played: ", error.what());
}

int drawFrom(const std::vector<int>& pool) {
    const int index = randomInt(0, static_cast<int>(pool.size()));
    logDebug("RandomValue ", index);
    return pool[index];
}

// Shaping is dealt first, so that no other task can take the corners that it needs.
void dealTeeth(LevelManager::Levels& level, size_t index) {
    std::vector<int> positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> corners = CornerTeeth;
    for (const bool shaping : {true, false})
        for (LevelManager::GamePlays& gamePlay : level._gamePlays) {
            if ((gamePlay.type == GPType::Shape) != shaping)
                continue;
            const std::vector<int>& pool = shaping ? corners : positions;
            if (gamePlay._teeths.size() > pool.size())
                throw EngineError("level ", index + 1, " asks for more teeth than the mouth has");
            for (auto& [position] : gamePlay._teeths) {
                position = drawFrom(pool);
                std::erase(positions, position);
                std::erase(corners, position);
                logDebug("Assigned Value: ", position, shaping ? " At iteration" : "At iteration", index,
                         shaping ? " At Shape Block" : " at Else Block");
            }
        }
}

void repeat(std::vector<LevelManager::Levels>& levels, int first, int last, int shift) {
    for (int i = first; i <= last; ++i)
        levels.at(i + shift) = levels.at(i);
}

} // namespace

std::string nameOf(GPType type) {
    return TaskNames.at(static_cast<size_t>(type));
}

LevelManager LevelManager::fromJson(const std::string& text) {
    const Json json = Json::parse(text);
    const Json& rewards = json.at("rewards");
    LevelManager data;
    data._RewardData = {rewards.at("dirt"),   rewards.at("fill"),  rewards.at("color"),
                        rewards.at("change"), rewards.at("shape"), rewards.at("braces")};
    json.at("teethPrices").get_to(data._EconomyData.teethPrices);
    json.at("chairPrices").get_to(data._EconomyData.ChairPrices);
    json.at("characterPrices").get_to(data._EconomyData.CharacterPrice);
    for (const Json& patient : json.at("characters"))
        data._CharacterData._characters.push_back({patient.at("name"), materialOf(patient.at("lips"), Finish::Glossy),
                                                   materialOf(patient.at("face"), Finish::Matte),
                                                   named<FaceType>(FaceNames, patient.at("type"))});
    std::vector<Levels>& levels = data._LevelsData._Levels;
    for (const Json& tasks : json.at("levels"))
        levels.push_back(readLevel(tasks, levels.size() + 1));
    if (levels.empty())
        throw EngineError("there are no levels");
    return data;
}

void LevelManager::AssignTeethRef() {
    std::vector<Levels> dealt = _LevelsData._Levels; // a refusal leaves the levels as they were
    for (size_t index = 0; index < dealt.size(); ++index)
        dealTeeth(dealt[index], index);
    _LevelsData._Levels = std::move(dealt);
}

void LevelManager::After50Levels() {
    repeat(_LevelsData._Levels, 20, 49, 30);
}

void LevelManager::After80Levels() {
    repeat(_LevelsData._Levels, 30, 49, 50);
}

} // namespace plombix

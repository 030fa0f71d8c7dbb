/*
 * Turns the clinic's data file into levels, rewards, prices and patients, and offers tools for
 * authoring levels. fromJson reads section by section through small readers, each of which checks
 * its values and hands a bad one to refuse with its place in the file. The code after such a check
 * relies on refuse not returning. Separately, AssignTeethRef deals random teeth to the tasks, and
 * After50Levels and After80Levels copy ranges of levels.
 */
#include "classic/LevelManager.h"

#include "engine/App.h"
#include "engine/DataFile.h"

#include <algorithm>
#include <array>
#include <set>

namespace plombix {

namespace {

using Json = nlohmann::json;
using Place = DataFile::Place;

// Ordered as GPType, since an index here is cast to the enum and nameOf goes the other way. A new
// task type must take the same position in both.
constexpr std::array TaskNames{"Bling", "Braces", "Change", "Color", "Dirt", "Fill", "Shape"};
// Ordered as FaceType for the same reason; named() casts the index it finds.
constexpr std::array FaceNames{"Plain",     "Moustache", "BigBeard",      "BlueMoustache",
                               "GreyBeard", "ChinSpot",  "BrownMoustache"};
const std::vector<int> CornerTeeth{0, 5, 6, 11}; // only these have pieces to grind away

// Bounds that keep every sum of coins far inside an int: a level of twelve teeth pays at most 12000.
constexpr int MostRewardPerTooth = 1000;
constexpr int MostPrice = 1000000;
constexpr int MostLevels = 1000;
constexpr int MostPatients = 40;
constexpr int PricesOnAShelf = LevelManager::designCount - 1; // the first design and chair are free

template <class Enum> Enum named(const DataFile& file, const Place& place, const auto& names) {
    const std::string name = file.text(place);
    // The position becomes the enum value: "BigBeard" is found at 2, which is FaceType::BigBeard.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        file.refuse(place, "there is no \"", name, "\"");
    return static_cast<Enum>(found - names.begin());
}

// Of a patient, who is outlined as boldly as the drawn ones.
Material materialOf(const DataFile& file, const Place& place, Finish finish) {
    const std::string hex = file.text(place);
    // Checked in full before the conversion, because std::stoul would throw on text without digits
    // and quietly stop at a bad character further on. For "#ff8000" it then reads ff8000 in base
    // 16.
    if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        file.refuse(place, "\"", hex, "\" is not a colour written #rrggbb");
    return {.color = rgb(std::stoul(hex.substr(1), nullptr, 16)), .finish = finish, .ink = BoldInk};
}

// The length of the list at the place, which must lie within bounds.
size_t countAt(const DataFile& file, const Place& place, size_t lowest, size_t highest, const char* things) {
    // Both bounds are allowed. When they are equal the message names a single number, as in "it
    // holds 7 entries, not 8".
    const size_t count = file.array(place).size();
    if (count < lowest || count > highest)
        file.refuse(place, "it holds ", count, " ", things, ", not ", lowest,
                    lowest == highest ? "" : toText(" to ", highest));
    return count;
}

std::vector<int> listOf(const DataFile& file, const Place& place, size_t lowest, size_t highest, int most) {
    const size_t count = countAt(file, place, lowest, highest, "entries");
    std::vector<int> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(file.whole(place / i, 0, most));
    return values;
}

// A task is written {"Dirt": [2, 3]}. Each refusal begins with the level, as the player counts them.
LevelManager::GamePlays readTask(const DataFile& file, const Place& place, const std::string& level,
                                 std::set<int>& takenTeeth) {
    const Json& task = file.at(place);
    // Exactly one key is required, as the code below takes the first key for the type and its
    // value for the teeth.
    if (!task.is_object() || task.size() != 1)
        file.refuse(place, level, "a task must have one type");
    const std::string type = task.begin().key();
    const auto found = std::ranges::find(TaskNames, type);
    if (found == TaskNames.end())
        file.refuse(place, level, "there is no \"", type, "\"");
    LevelManager::GamePlays gamePlay{static_cast<GPType>(found - TaskNames.begin()), {}};
    if (gamePlay.type == GPType::Bling)
        file.refuse(place, level, "there is no tool for Bling");
    const Place teeth = place / type;
    if (!task.front().is_array())
        file.refuse(teeth, level, "the teeth are not a list");
    for (size_t i = 0; i < task.front().size(); ++i) {
        const Json& tooth = task.front()[i];
        // The integer test comes first, so the comparisons and the conversion below never meet
        // text or a fraction.
        if (!tooth.is_number_integer() || tooth < 0 || tooth >= LevelManager::toothCount)
            file.refuse(teeth / i, level, "there is no tooth ", tooth.dump());
        const int position = tooth;
        // The set is shared by all tasks of a level: after {"Dirt": [2, 3]}, a {"Fill": [3]} in
        // the same level is refused.
        if (!takenTeeth.insert(position).second)
            file.refuse(teeth / i, level, "tooth ", position, " is treated twice");
        if (gamePlay.type == GPType::Shape && std::ranges::count(CornerTeeth, position) == 0)
            file.refuse(teeth / i, level, "tooth ", position, " cannot be shaped");
        gamePlay._teeths.push_back({position});
    }
    // A task ends when its last tooth is reported, so one without teeth could never end.
    if (gamePlay._teeths.empty())
        file.refuse(teeth, level, "a task has no teeth");
    return gamePlay;
}

LevelManager::Levels readLevel(const DataFile& file, const Place& place, size_t number) {
    const std::string name = toText("level ", number, ": ");
    LevelManager::Levels level;
    std::set<int> takenTeeth;
    for (size_t i = 0; i < file.array(place).size(); ++i)
        level._gamePlays.push_back(readTask(file, place / i, name, takenTeeth));
    // GameManager looks up the first task as soon as it is created, so there has to be one.
    if (level._gamePlays.empty())
        file.refuse(place, name, "it has no tasks");
    return level;
}

LevelManager::RewardData readRewards(const DataFile& file) {
    const auto reward = [&](const char* type) { return file.whole(Place("/rewards") / type, 0, MostRewardPerTooth); };
    // Follows the field order of RewardData. All six are ints, so a swapped pair would compile and
    // pay the wrong coins.
    return {reward("dirt"), reward("fill"), reward("color"), reward("change"), reward("shape"), reward("braces")};
}

LevelManager::Characters readPatient(const DataFile& file, const Place& place) {
    // Lips come before face, as in Characters; both are Materials, so the compiler would not
    // notice an exchange.
    return {file.text(place / "name"), materialOf(file, place / "lips", Finish::Glossy),
            materialOf(file, place / "face", Finish::Matte),
            named<LevelManager::FaceType>(file, place / "type", FaceNames)};
}

// The pool must not be empty. dealTeeth ensures this by comparing its size with the number of
// teeth wanted before drawing.
int drawFrom(const std::vector<int>& pool) {
    const int index = randomInt(0, static_cast<int>(pool.size()));
    logDebug("RandomValue ", index);
    return pool[index];
}

// Shaping is dealt first, so that no other task can take the corners that it needs.
void dealTeeth(LevelManager::Levels& level, size_t index) {
    std::vector<int> positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> corners = CornerTeeth;
    // Two passes over the same tasks, the first for shaping alone. The number of teeth in each
    // task stays, and only the positions are replaced.
    for (const bool shaping : {true, false})
        for (LevelManager::GamePlays& gamePlay : level._gamePlays) {
            if ((gamePlay.type == GPType::Shape) != shaping)
                continue;
            const std::vector<int>& pool = shaping ? corners : positions;
            // Compared with what earlier tasks have left: after two teeth are shaped, ten
            // positions remain for the other tasks. A shaping task of five is refused, since there
            // are four corners.
            if (gamePlay._teeths.size() > pool.size())
                throw EngineError("level ", index + 1, " asks for more teeth than the mouth has");
            for (auto& [position] : gamePlay._teeths) {
                position = drawFrom(pool);
                // Taken out of both lists, whichever it was drawn from: a shaped tooth 5 must be
                // gone from positions as well, or the second pass could deal it again.
                std::erase(positions, position);
                std::erase(corners, position);
                logDebug("Assigned Value: ", position, shaping ? " At iteration" : "At iteration", index,
                         shaping ? " At Shape Block" : " at Else Block");
            }
        }
}

// Overwrites the targets, which must already exist, because at() throws beyond the end.
void repeat(std::vector<LevelManager::Levels>& levels, int first, int last, int shift) {
    for (int i = first; i <= last; ++i)
        levels.at(i + shift) = levels.at(i);
}

} // namespace

std::string nameOf(GPType type) {
    return TaskNames.at(static_cast<size_t>(type));
}

LevelManager LevelManager::fromJson(const DataFile& file) {
    LevelManager data;
    data._RewardData = readRewards(file);
    EconomyData& prices = data._EconomyData;
    prices.teethPrices = listOf(file, Place("/teethPrices"), PricesOnAShelf, PricesOnAShelf, MostPrice);
    prices.ChairPrices = listOf(file, Place("/chairPrices"), PricesOnAShelf, PricesOnAShelf, MostPrice);
    const Place patients("/characters");
    const size_t patientCount = countAt(file, patients, 1, MostPatients, "patients");
    for (size_t i = 0; i < patientCount; ++i)
        data._CharacterData._characters.push_back(readPatient(file, patients / i));
    // Read after the patients, since it must hold exactly one price for each of them.
    prices.CharacterPrice = listOf(file, Place("/characterPrices"), patientCount, patientCount, MostPrice);
    const Place levels("/levels");
    // At least levelWrap levels are demanded because GameManager takes large level numbers modulo
    // that, which can give any index up to 99. Levels are numbered from 1 in messages.
    for (size_t i = 0; i < countAt(file, levels, LevelManager::levelWrap, MostLevels, "levels"); ++i)
        data._LevelsData._Levels.push_back(readLevel(file, levels / i, i + 1));
    return data;
}

void LevelManager::AssignTeethRef() {
    std::vector<Levels> dealt = _LevelsData._Levels; // a refusal leaves the levels as they were
    for (size_t index = 0; index < dealt.size(); ++index)
        dealTeeth(dealt[index], index);
    _LevelsData._Levels = std::move(dealt);
}

void LevelManager::After50Levels() {
    // Indices 20 to 49 are copied to 50 to 79, so the list needs at least 80 levels.
    repeat(_LevelsData._Levels, 20, 49, 30);
}

void LevelManager::After80Levels() {
    // Indices 30 to 49 are copied to 80 to 99. After50Levels does not write to these sources, so
    // the two may run in either order.
    repeat(_LevelsData._Levels, 30, 49, 50);
}

} // namespace plombix

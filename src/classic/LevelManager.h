#pragma once

#include "engine/space/Material.h"

#include <string>
#include <vector>

namespace plombix {

class DataFile;
class Particles;

// All the data of the clinic: levels, rewards, prices, patients and materials.
struct LevelManager {
    static constexpr int designCount = 9;
    static constexpr int toothCount = 12;
    static constexpr int levelWrap = 100; // a level number beyond the data is taken modulo this

    enum class GPType { Bling, Braces, Change, Color, Dirt, Fill, Shape };
    enum class FaceType { Plain, Moustache, BigBeard, BlueMoustache, GreyBeard, ChinSpot, BrownMoustache };

    struct Teeths {
        int teethPosition;
    };
    struct GamePlays {
        GPType type;
        std::vector<Teeths> _teeths;
    };
    struct Levels {
        std::vector<GamePlays> _gamePlays;
    };
    struct LevelsData {
        std::vector<Levels> _Levels;
    };
    struct RewardData { // coins for each tooth
        int dirtReward, fillReward, colorReward, changeReward, shapeReward, bracesReward;
    };
    struct EconomyData {
        std::vector<int> teethPrices, ChairPrices, CharacterPrice;
    };
    struct Characters {
        std::string name;
        Material lipsMaterial, faceMaterial;
        FaceType type;
    };
    struct CharacterData {
        std::vector<Characters> _characters;
    };
    struct MaterialsData {
        std::vector<Material> materials;                   // of the overlays, by GPType
        std::vector<Material> dedicatedTeethMaterialPaint; // by tooth position
    };
    struct TeethDesigns {
        std::vector<Material> teethDesigns;
    };
    struct FadedTeethDesigns {
        std::vector<Material> teethDesignsFaded;
    };
    struct ParticlesData {
        std::vector<Ref<Particles>> particles;
    };

    LevelsData _LevelsData;
    RewardData _RewardData{};
    EconomyData _EconomyData;
    CharacterData _CharacterData;
    MaterialsData _materials;
    TeethDesigns _teethDesigns;
    FadedTeethDesigns _teethDesignsFaded;

    // Reads all but the teeth's materials, which the scene adds. Refuses, by its place in the file, whatever could not
    // be played: fewer than 100 levels, a level with no tasks or a tooth twice, a patient without a price, a reward or
    // price out of bounds.
    static LevelManager fromJson(const DataFile& file);

    // For authoring: deals every level's tasks new teeth at random.
    void AssignTeethRef();
    // For authoring: later levels repeat earlier ones.
    void After50Levels();
    void After80Levels();
};

using GPType = LevelManager::GPType;

// Also the tag of that task's colliders.
std::string nameOf(GPType type);

} // namespace plombix

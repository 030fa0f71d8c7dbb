#pragma once

#include "classic/Event.h"
#include "classic/LevelManager.h"
#include "engine/Engine.h"

namespace plombix {

class CharacterManager;
class MeshRenderer;
class RenderTeethRef;

// Runs one level of the clinic: puts its troubles on the teeth, hands out the tools in turn and pays the reward.
class GameManager : public Script {
public:
    enum class GameState { Menu, GamePlay, Complete, Fail };
    using OnGamePlayChange = Event<>;
    using OnLevelComplete = Event<>;

    static constexpr Vec3 PatientSpot{3.910829f, 2.313681f, -6.436581f}; // where the patients' holder rests
    static constexpr float LeftDoor = 0, RightDoor = 7;                  // its x just out of sight

    static inline Ref<GameManager> instance;
    static inline PerRun<GameState> state{GameState::Menu};
    static inline PerRun<int> CurrentSelectedplayer{0};
    static inline PerRun<bool> isBarprogress{true};
    static inline OnGamePlayChange onGamePlayChange;
    static inline OnLevelComplete onLevelComplete, onLevelFailed;

    std::shared_ptr<LevelManager> levelManager;
    Ref<CharacterManager> characterManager;
    std::vector<Ref<Object>> tools; // by GPType
    std::vector<Ref<Object>> teethPositions;
    Ref<Object> menuDirectionalLight, gamePlayDirectionalLight;
    Ref<RenderTeethRef> renderTeethRef;
    Ref<MeshRenderer> face, lips;
    Ref<Object> Moustache, BigBeard, BlueMoustache, GreyBeard, ChinSpot, brownMoustache;
    std::vector<Ref<Object>> outfits; // each patient's hair and shirt in the close-up
    Ref<Object> toolParent;
    Ref<Object> ClinicCam, clinicFadeCam, GamePlayCam;

    int currentLevel = 0; // index into the levels
    int userLevel = 0;    // levels completed, which may be more than there are
    int currentCharacter = 0;
    int currentGamePlay = 0;
    Ref<Object> currentTool;
    int levelReward = 0;
    int isbarReward = 0;           // percent
    float isprogressbarReward = 0; // the same from 0 to 1

    GameManager();

    const LevelManager::Levels& level() const;
    const LevelManager::GamePlays& gamePlay() const;
    // The first tooth that the running task still waits for, if any.
    Object* nextTarget() const;

    int CalculateLevelScore() const;
    void GameStart();
    void LevelInit();
    void ToothCompletion(int toothNo);
    void NextGamePlay();
    void LevelComplete();
    void LevelFailed();
    void MenuScreen();

    // The patient arrows
    void NextCharacter();
    void PreviousCharacter();
    void SetCurrentCharacter(int character);
    // Moves the patients' holder along the room.
    void walkPatient(float fromX, float toX);

    // The shop
    void TeethDesignSelect(int designNo);
    void ChairDesignSelect(int designNo);

    // For development
    void NextLevelOnKey();
    void PreviousLevelOnKey();
    void ResetScene();
    void SetCoinDebug();
    void ResetCoins();

private:
    void onCreate() override;
    void onStart() override;

    void dressPatient();
    void Indicate();
    Routine nextGame();
    void emptyFullRewardBar();
    Object& taskIcon() const;

    Routine welcomePatient();
    Routine swapPatient(int step, float exitX, float entranceX);
    void stepOut();

    std::vector<int> teeth; // positions finished in the running task
    bool arrowsPressedOnce = false;
    bool decided = false; // the level has been won or lost, and the first of the two stands
};

} // namespace plombix

/*
 * Carries a level from stored progress to its reward. onCreate picks the level, first tool and
 * patient from the preferences, and onStart fills in the interface and sends the patient walking
 * in. LevelInit puts the tasks on the teeth, after which the tools report each finished tooth to
 * ToothCompletion. The last tooth of a task leads through NextGamePlay to nextGame, which changes
 * the tool or ends in LevelComplete. The list of finished teeth covers the running task alone, and
 * the decided flag lets either winning or losing count, once. Results go back to the preferences,
 * where the next load of the scene finds them.
 */
#include "classic/GameManager.h"

#include "classic/AudioManager.h"
#include "classic/CharacterManager.h"
#include "classic/ClinicPrefs.h"
#include "classic/TasksIcon.h"
#include "classic/TeethRef.h"
#include "classic/ToothTasks.h"
#include "classic/UIHandler.h"
#include "engine/space/MeshRenderer.h"

#include <algorithm>

namespace plombix {

namespace {

int rewardPerTooth(const LevelManager::RewardData& rewards, GPType type) {
    switch (type) {
    case GPType::Braces: return rewards.bracesReward;
    case GPType::Change: return rewards.changeReward;
    case GPType::Color: return rewards.colorReward;
    case GPType::Dirt: return rewards.dirtReward;
    case GPType::Fill: return rewards.fillReward;
    case GPType::Shape: return rewards.shapeReward;
    case GPType::Bling: break;
    }
    // Bling has no field in RewardData and counts one coin per tooth.
    return 1;
}

// Writes the stored balance and the text on screen together, so that the two agree.
void setCoins(int coins) {
    preferences().setInt("coins", coins);
    UIHandler::instance->coinText->text = toText(coins);
}

} // namespace

GameManager::GameManager() {
    // The name has to match the one that NextGamePlay passes to receive.
    answers("nextGame", &GameManager::nextGame);
}

void GameManager::onCreate() {
    if (!instance)
        instance = this;
    userLevel = storedIndex("level", std::numeric_limits<int>::max());
    const int levels = static_cast<int>(levelManager->_LevelsData._Levels.size());
    // Past the data the number wraps: with 120 levels, userLevel 120 plays index 20 and 205 plays
    // index 5. fromJson demands at least levelWrap levels, so the remainder is a valid index.
    currentLevel = userLevel < levels ? userLevel : userLevel % LevelManager::levelWrap;
    // Needs currentLevel, set just above, because gamePlay() looks the task up through it.
    currentTool = tools.at(static_cast<size_t>(gamePlay().type));

    const int patients = static_cast<int>(characterManager->characters.size());
    // The preference counts patients from one: 3 selects index 2, while 0 and 1 both select index
    // 0.
    currentCharacter = std::max(storedIndex("SelectedPlayer", patients + 1) - 1, 0);
    CurrentSelectedplayer = currentCharacter;
    preferences().setInt("character", currentCharacter);
    logDebug("this character : ", currentCharacter);
    logDebug("current character start : ", currentCharacter);
}

void GameManager::onStart() {
    UIHandler& ui = *UIHandler::instance;
    const std::string title = toText("LEVEL ", userLevel + 1);
    ui.levelText->text = title;
    ui.levelNumComplete->text = title + " COMPLETE";
    ui.levelNumFailed->text = title + " FAILED";
    isbarReward = std::clamp(preferences().getInt("RewarProgressText"), 0, 1000);
    isprogressbarReward = preferences().getFloat("RewarProgressBar");

    logDebug("Current Character: ", currentCharacter);
    characterManager->characters.at(currentCharacter)->setActive(true);
    ui.UpdateShopTeethDesign();
    ui.UpdateShopChairDesign();
    start(welcomePatient());
    levelReward = CalculateLevelScore();
}

const LevelManager::Levels& GameManager::level() const {
    return levelManager->_LevelsData._Levels.at(currentLevel);
}

const LevelManager::GamePlays& GameManager::gamePlay() const {
    return level()._gamePlays.at(currentGamePlay);
}

Object& GameManager::taskIcon() const {
    return *UIHandler::instance->TasksImages.at(static_cast<size_t>(gamePlay().type));
}

// Goes through the task in its listed order and skips what ToothCompletion has recorded: with
// teeth 2, 5 and 7 and only 2 finished, it returns the one at 5. The result is null once the task
// is finished or the level decided, so callers must check it.
Object* GameManager::nextTarget() const {
    for (const auto& [position] : gamePlay()._teeths)
        if (!decided && std::ranges::count(teeth, position) == 0)
            return teethPositions.at(position).get();
    return nullptr;
}

int GameManager::CalculateLevelScore() const {
    int score = 0;
    for (const auto& [type, targets] : level()._gamePlays)
        score += rewardPerTooth(levelManager->_RewardData, type) * static_cast<int>(targets.size());
    return score;
}

void GameManager::GameStart() {
    state = GameState::GamePlay;
    ClinicCam->get<PositionTween>().setEnabled(true);
    gamePlayDirectionalLight->setActive(true);
    menuDirectionalLight->setActive(false);
}

void GameManager::MenuScreen() {
    GamePlayCam->setActive(false);
    ClinicCam->setActive(true);
    ClinicCam->get<PositionTween>().playBackward();
    gamePlayDirectionalLight->setActive(false);
    menuDirectionalLight->setActive(true);
}

void GameManager::LevelInit() {
    currentTool->setActive(true);
    // All tasks show on the teeth and as icons from the start, but Indicate marks only the teeth
    // of the current one.
    for (const auto& [type, targets] : level()._gamePlays) {
        for (const auto& [position] : targets)
            giveTask(*this, position, type);
        UIHandler::instance->TasksImages.at(static_cast<size_t>(type))->setActive(true);
    }
    dressPatient();
    Indicate();
}

void GameManager::dressPatient() {
    const LevelManager::Characters& patient = levelManager->_CharacterData._characters.at(currentCharacter);
    face->material = patient.faceMaterial;
    lips->material = patient.lipsMaterial;
    outfits.at(currentCharacter)->setActive(true);
    logDebug("current character : ", currentCharacter);
    // Ordered as FaceType, which is the index: GreyBeard is 4 and so is its object here. The empty
    // first entry stands for Plain, which the test below skips.
    const std::array facialHair{Ref<Object>(), Moustache, BigBeard, BlueMoustache, GreyBeard, ChinSpot, brownMoustache};
    if (const Ref<Object>& hair = facialHair.at(static_cast<size_t>(patient.type)))
        hair->setActive(true);
}

void GameManager::Indicate() {
    for (const auto& [position] : gamePlay()._teeths)
        markTarget(*teethPositions.at(position), gamePlay().type);
}

// To be called once per tooth: a repeated position would be counted again and end the task early.
void GameManager::ToothCompletion(int toothNo) {
    teeth.push_back(toothNo);
    // Of three teeth, finishing the second leaves 3 - 2 = 1, shown as "1x".
    const auto left = std::ssize(gamePlay()._teeths) - std::ssize(teeth);
    TasksIcon& icon = taskIcon().get<TasksIcon>();
    icon.teethNoX->text = toText(left, "x");
    teethPositions.at(toothNo)->get<TeethRef>().particle->play();
    AudioManager::instance->PlaySFX(AudioManager::ToothDone);
    if (left == 0) {
        icon.teethNoX->object().setActive(false);
        icon.Tick->setActive(true);
        NextGamePlay();
    }
}

void GameManager::NextGamePlay() {
    receive("nextGame");
}

Routine GameManager::nextGame() {
    toolParent->get<Animator>().setTrigger("OnChange");
    AudioManager::instance->PlaySFX(AudioManager::ToolChange);
    taskIcon().get<ScaleTween>().playBackward();
    // The index stays on the last task here, so gamePlay() remains valid after the level is over.
    if (currentGamePlay + 1 >= std::ssize(level()._gamePlays)) {
        LevelComplete();
        co_return;
    }
    // During this pause the finished teeth are still listed, so nextTarget() gives null until the
    // next task begins.
    co_await seconds(0.5f);
    currentTool->setActive(false);
    ++currentGamePlay;
    // Goes with the new index: positions kept from the old task would make the next count of teeth
    // left too low.
    teeth.clear();
    currentTool = tools.at(static_cast<size_t>(gamePlay().type));
    currentTool->setActive(true);
    // taskIcon() follows currentGamePlay, so this is the new task's icon, while the call before
    // the pause reached the old one.
    taskIcon().get<ScaleTween>().setEnabled(true);
    Indicate();
    onGamePlayChange.raise();
}

void GameManager::LevelComplete() {
    // Sets the flag and tests its former value in one step, so a second call, or one after a
    // failure, pays nothing.
    if (std::exchange(decided, true))
        return;
    // Has to come before the additions below, so that a win after a full bar starts the new one at
    // 10 percent.
    emptyFullRewardBar();
    preferences().setInt("level", userLevel + 1);
    logDebug("In the level complete ");
    isBarprogress = true;
    isprogressbarReward += 0.1f;
    isbarReward += 10;
    // Read before the reward is added, so totalCoins holds the balance from before this win.
    UIHandler::instance->totalCoins = std::max(preferences().getInt("coins"), 0);
    addToStored("coins", levelReward);
    preferences().setInt("RewarProgressText", isbarReward);
    preferences().setFloat("RewarProgressBar", isprogressbarReward);
    onLevelComplete.raise();
}

void GameManager::emptyFullRewardBar() {
    UIHandler& ui = *UIHandler::instance;
    if (ui.rewardProgressionBarFill->fillAmount < 1)
        return;
    logDebug("bar is equal to one so let it reset");
    // The member and the picture are cleared together; LevelComplete then stores the member with
    // its new tenth.
    ui.rewardProgressionBarFill->fillAmount = isprogressbarReward = 0;
    isbarReward = 0;
    ui.rewardBarPercentageText->text = "0%";
    ui.studioPanel->setActive(false);
}

void GameManager::LevelFailed() {
    if (!std::exchange(decided, true))
        onLevelFailed.raise();
}

void GameManager::NextLevelOnKey() {
    // Pays the reward and stores the next level, which onCreate reads after the reload. On a level
    // already decided, only the reload takes effect.
    LevelComplete();
    ResetScene();
}

void GameManager::PreviousLevelOnKey() {
    const int stored = preferences().getInt("level");
    const int count = static_cast<int>(levelManager->_LevelsData._Levels.size());
    // Steps back one level and wraps at the start: with 100 levels, 7 becomes 6 and 0 becomes 99.
    preferences().setInt("level", (stored > 0 ? stored : count) - 1);
    ResetScene();
}

void GameManager::ResetScene() {
    scenes().load(scenes().currentIndex());
}

void GameManager::SetCoinDebug() {
    setCoins(99999999);
}

void GameManager::ResetCoins() {
    setCoins(0);
}

} // namespace plombix

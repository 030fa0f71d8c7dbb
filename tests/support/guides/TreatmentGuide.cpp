/*
 * Plays a treatment by trying the registered moves in turn and, when none applies, by carrying a
 * tool to the target of a hint that is due. The moves come from other files, which add them while
 * the program starts. They share the helpers here: pickUp() leaves the finger down, steer() moves
 * it and the caller lifts it, while carry() does all three.
 */
#include "support/guides/TreatmentGuide.h"

#include "treatment/GameplayMainManager.h"
#include "treatment/tools/TurnHint.h"

namespace plombix {

namespace {

// Made on first use, since other files may add moves before this file's own constants are
// initialised. The order between files is not fixed, so moves must not depend on it.
std::vector<TreatmentMove>& moves() {
    static std::vector<TreatmentMove> all;
    return all;
}

template <class T> std::vector<T*> running() {
    std::vector<T*> found;
    scenes().current().forEach([&](Object& object) {
        if (T* component = object.active() ? object.find<T>() : nullptr; component && component->running())
            found.push_back(component);
    });
    return found;
}

bool followTheHand(Player& player) {
    // A hint without a target, or whose tool cannot be gripped, is skipped; the first successful
    // carry ends the search.
    return std::ranges::any_of(running<TurnHint>(), [&](const TurnHint* hint) {
        const Collider* target = hint->due() ? hint->target() : nullptr;
        return target && carry(player, *hint->tool, target->centre());
    });
}

class TreatmentGuide : public Guide {
    bool finished(Player&) override {
        const Ref<GameplayMainManager> manager = GameplayMainManager::Instance();
        return manager->finalDonePopUp->active() || manager->careerModePopup->active();
    }

    // Nearly every step of a treatment switches some target on or off.
    std::string step(Player&) override {
        const Ref<GameplayMainManager> manager = GameplayMainManager::Instance();
        // A negative number turns into a huge one here, so the single comparison below catches it
        // too.
        const auto turn = static_cast<size_t>(manager->currentSelectedTool);
        return toText(turn < manager->bottomTools.size() ? manager->bottomTools[turn]->name : "no tool", ", with ",
                      running<Collider>().size(), " colliders and ", running<PointerTarget>().size(), " pressables on");
    }

    void play(Player& player) override {
        // The moves act while they are being tested: the first to return true has used the finger,
        // and the rest are not tried.
        if (std::ranges::none_of(moves(), [&](TreatmentMove move) { return move(player); }))
            followTheHand(player);
    }
};

const bool Announced = guides<TreatmentGuide>({"GameplayMain", "GameplayCareerMode_"});

} // namespace

bool addTreatmentMove(TreatmentMove move) {
    moves().push_back(move);
    return true;
}

// On true the finger is still down and 20 units above the grip, so the caller must lift it.
bool pickUp(Player& player, Object& tool) {
    const std::optional<Vec2> grip = player.pressPoint(tool);
    if (!grip)
        return false;
    player.down(*grip);
    player.glide(*grip + Vec2(0, 20));
    return true;
}

// Watches the tool's collider rather than the finger, so the offset between the two does not
// matter. Stops within one unit of the goal, or when the collider is gone or not running.
void steer(Player& player, Object& tool, Vec2 to) {
    const Ref<Collider> tip = tool.get<Collider>();
    while (tip && tip->running()) {
        const Vec2 before = tip->centre();
        const float distance = glm::distance(before, to);
        if (distance < 1)
            return;
        const float stride = glm::min(distance, Player::FingerSpeed * FrameTime);
        player.glide(player.finger() + (to - before) * stride / distance);
        // Gives up when a stride brings less than half its length: from 100 units away, a stride
        // of 15 must leave at most 92.5. Otherwise a tool that is stuck would keep the loop going
        // for ever.
        if (!tip || glm::distance(tip->centre(), to) > distance - stride / 2)
            return;
    }
}

// True means that the tool was picked up, not that it arrived.
bool carry(Player& player, Object& tool, Vec2 to) {
    const Ref<Object> held = tool;
    if (!pickUp(player, tool))
        return false;
    // Picking up runs frames, in which the tool may have been destroyed.
    if (held)
        steer(player, tool, to);
    player.wait(0.1f);
    player.up();
    return true;
}

// Plain pointers, good for the present frame; keep a Ref to a target that may vanish while frames
// run.
std::vector<Collider*> liveTargets(const std::string& tag) {
    std::vector<Collider*> targets = running<Collider>();
    std::erase_if(targets, [&](const Collider* each) { return each->tag() != tag; });
    return targets;
}

} // namespace plombix

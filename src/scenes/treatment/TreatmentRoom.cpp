#include "scenes/treatment/TreatmentRoom.h"

#include "core/Visit.h"
#include "scenes/menus/CareerPopups.h"
#include "scenes/menus/Interruptions.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Surgery.h"
#include "scenes/treatment/FinalPopup.h"
#include "scenes/treatment/LivingFace.h"
#include "scenes/treatment/SideTools.h"

namespace plombix {

namespace {

constexpr Vec2 HeadPlace{0, 240}; // from the mouth
constexpr float HeadScale = 1.15f;

// Both halves of the zoom have the mouth as their origin.
Object& background(Scene& scene) {
    Object& bg = scene.add("Background", MouthCentre);
    surgeryWalls(bg).setLocalPosition(-MouthCentre);
    slab(bg, "room/chair_back", {0, -470}, {790, 1100}, 200);
    picture(bg, "room/lamp", {-230, 1040}); // these two show only in a tall window
    picture(bg, "room/clock", {240, 910});
    picture(bg, toText("patient/", *MyConstants::CHARACTER_INT, "/body_long"), HeadPlace + Vec2(0, -690) * HeadScale)
        .object()
        .setScale(HeadScale);
    return bg;
}

} // namespace

TreatmentRoom::TreatmentRoom(Scene& scene) : manager_(scene.add("Manager").attach<GameplayMainManager>()) {
    manager_.currentSelectedTool = -1;
    manager_.bg = background(scene);
    addPatient(scene);
    overlay_ = &scene.add("Overlay");
    addBars(scene);
    addSideTools(*this, scene);
    addPopups(scene);
}

void TreatmentRoom::addPatient(Scene& scene) {
    manager_.characterParent = scene.add("Patient", MouthCentre);
    Object& head = manager_.characterParent->add("Head");
    auto& sway = head.attach<FaceRotation>();
    sway.setEnabled(false); // the patient keeps still until the treatment is over

    manager_.allCharacterParent = head.add("Faces", HeadPlace).setScale(HeadScale);
    for (int patient = 1; patient <= PatientCount; ++patient)
        livingFace(*manager_.allCharacterParent, patient)._faceRotation = sway;
    face_ = &manager_.allCharacterParent->child(MyConstants::CHARACTER_INT - 1).get<SetExpression>();
    const auto celebrating = [&manager = manager_] { return manager.particle->get<Particles>().isPlaying(); };
    cue(head, celebrating, [&sway, &face = face()] {
        sway.setEnabled(true);
        face.Happy();
    });

    mouth_ = &namedPicture(head, "Mouth", "mouth/open").object();
    manager_.mouthWaterGO = namedPicture(*mouth_, "MouthWater", "mouth/water", Puddle).object();
    teeth_ = addTeeth(*mouth_);
}

// Each bar lies on a tray of its own, which its tools widen as they are put out. The trays keep to the scene's layer,
// under whatever of the mouth is in the foreground.
void TreatmentRoom::addBars(Scene& scene) {
    Object& all = scene.add("Bars", BarCentre);
    all.layer = Layer::Foreground;
    bars_ = {&all.add("bar1"), &all.add("barNew").setActive(false), &all.add("bar2").setActive(false),
             &all.add("bar3").setActive(false)};
    for (size_t each = 0; each < bars_.size(); ++each) {
        trays_[each] = &tray(*bars_[each], Vec2(0), Vec2(0, BarSize.y));
        trays_[each]->object().layer = Layer::Scene;
    }
    manager_.bar1 = bar(Bar::First);
    manager_.barNew = bar(Bar::New);
    manager_.bar2 = bar(Bar::Second);
    manager_.bar3 = bar(Bar::Third);
}

void TreatmentRoom::addPopups(Scene& scene) {
    Object& popups = scene.add("Popups");
    popups.layer = Layer::Popup;
    panels_ = &popups.add("Panels");
    manager_.finalDonePopUp = finalPopup(popups, action(manager_, &GameplayMainManager::DoneButtonMethod));
    pauseControls(popups);
    manager_.careerModePopup = careerEndPopup(popups);
    manager_.particle = confetti(scene);
    screenFade(scene);
}

void TreatmentRoom::fillBar(Bar bar, std::initializer_list<ToolPiece> pieces) {
    const auto count = static_cast<float>(pieces.size());
    const float pitch = glm::min(BarSize.x / (count + 0.3f), 210.f);
    float x = -pitch * (count - 1) / 2;
    for (const ToolPiece piece : pieces) {
        Object& tool = addTool(bar, {x, 6});
        piece(*this, tool);
        manager_.bottomTools.emplace_back(tool);
        x += pitch;
    }
}

// A bar's tray grows to hold its tools, so that two tools do not stand in a bare expanse.
Object& TreatmentRoom::addTool(Bar bar, Vec2 at) {
    constexpr float ToolAndMargin = 280;
    Vec2& tray = trays_[static_cast<size_t>(bar)]->size;
    tray.x = glm::clamp(2 * std::abs(at.x) + ToolAndMargin, tray.x, BarSize.x);
    Object& tool = this->bar(bar).add("Tool", at);
    tool.layer = Layer::Foreground;
    return tool;
}

Object& TreatmentRoom::finishSparkles(Vec2 at, Vec2 area) {
    Object& effect = sparkles(mouth(), at, area);
    effect.layer = Layer::Popup; // over the tool that has done the work
    cue(mouth(), isShown(effect), action(face(), &SetExpression::Happy), [&face = face()] {
        if (face.happyGO->active()) // unless the next tool has already changed it
            face.Normal();
    });
    return effect;
}

void TreatmentRoom::sparkleWhenGone(Object& trouble, Vec2 at) {
    Object& effect = finishSparkles(at);
    cue(
        mouth(), [trouble = Ref(trouble)] { return !trouble; },
        [&effect, &manager = manager_] { manager.start(showFor(effect, 1.2f)); });
}

void TreatmentRoom::markWhileCarried(DragTool& tool, Vec2 at) {
    Object& parent = hints();
    ringHint(parent, at, 150);
    showWhile(parent, isSeeking(tool));
}

Object& TreatmentRoom::hints() {
    Object& parent = mouth().add("Hints").setActive(false);
    parent.layer = Layer::Foreground;
    return parent;
}

} // namespace plombix

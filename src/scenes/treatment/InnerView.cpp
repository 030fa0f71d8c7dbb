/*
 * Builds the hidden close-up of a decayed tooth: a card with the cavity and two germs, and beside
 * it a tray with two droppers and a capsule. The remedies share one target and one parent in the
 * cavity, into which they are moved. Each dropper knows its own germ and the capsule, the capsule
 * knows the filling, and the filling knows the card, shade, tray, view, hole and drill. The parts
 * are therefore made from the end of that chain backwards: filling, capsule, droppers.
 */
#include "scenes/treatment/InnerView.h"

#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"
#include "treatment/cavity/Medicine.h"
#include "treatment/cavity/MedicineCollider.h"
#include "treatment/cavity/TeethFillingAnim.h"

namespace plombix {

namespace {

// In the cavity's space, in which the remedies fall from their target to the germs.
constexpr Vec2 ToothPlace{4, 92};
constexpr Vec2 Opening{4, 360};
constexpr Vec2 Chamber{4, 52};

constexpr Vec2 TrayPlace{-300, -30};
constexpr float TrayPitch = 196;
constexpr float GermSize = 164;  // smaller than on the tongue
constexpr float GermSpread = 66; // from the middle of the chamber

Object& germ(Object& cavity, const std::string& folder, float side) {
    Image& body = picture(cavity, folder + "wriggle_1");
    body.size = Vec2(GermSize);
    Object& germ = body.object();
    const Vec2 place = Chamber + Vec2(side * GermSpread, 0);
    // Side -1 gives a beat of 0.78 and side 1 gives 1.02; the rocking takes 0.7 of that, so each
    // germ's own movements drift apart too.
    const float beat = 0.9f + side * 0.12f; // so that the two are never in step
    germ.attach<Animator>().addEntry(Clip("Wriggle", beat)
                                         .looping()
                                         .frames(body, {body.sprite(), sprite(folder + "wriggle_2")})
                                         .position(germ, {{0, place}, {beat / 2, place + Vec2(0, 18)}, {beat, place}}));
    pulse(germ, 1.08f).setEnabled(true);
    auto& rocking = germ.attach<RotationTween>(-12.f, 12.f, beat * 0.7f);
    rocking.loop = Loop::PingPong;
    rocking.ease = Ease::InOutSine;
    return germ;
}

// Makes what the capsule and the droppers have in common. The collider starts disabled, and the
// hint ring lies in the cavity at its opening, not on the tray, because it shows where to bring
// the remedy.
template <class T> T& remedy(Object& tray, const std::string& spriteName, float y, Object& cavity) {
    Image& image = namedPicture(tray, className(typeid(T)), spriteName, {0, y});
    image.object().attach<Collider>(Vec2(70, 120)).setEnabled(false);
    T& script = image.object().attach<T>();
    bindPointer(image, script);
    script.moveableParent = cavity;
    script.hint = ringHint(cavity, Opening, 190).setActive(false);
    return script;
}

// It lies there pale until it can be used.
Capsule& capsuleOn(Object& tray, Object& cavity) {
    auto& capsule = remedy<Capsule>(tray, "treatment/cavity/capsule", -TrayPitch, cavity);
    // The same condition lights up the capsule and allows its hint, so the hand never points at a
    // pale capsule.
    const auto usable = [&capsule] { return capsule.mayHandle(); };
    Image& image = capsule.get<Image>();
    image.setFade(0.4f);
    cue(capsule.object(), usable, action(image, &Image::fadeTo, 1.f, 0.3f, Time::Game));
    turnHint(capsule.object(), "MedicineCollider").condition = usable;
    return capsule;
}

// The script blows the splash up sixfold, so it is drawn large and shown small. It lands behind the startled germ.
void splashOn(Object& germ, Medicine& dropper, const std::string& folder, float side) {
    constexpr float Size = 80;
    constexpr float BlownUp = 6 * Size;
    dropper.spriteOfPuchuk = sprite(folder + "splat");
    Image& image = dropper.get<Image>();
    const auto hasBurst = [&] { return image.sprite() == dropper.spriteOfPuchuk; };
    cue(dropper.object(), hasBurst, [&image, &germ, side, startled = sprite(folder + "startled")] {
        image.size = Vec2(Size);
        // At full size the splash is 480 wide, so the pivot moves by 66 / 480, about 0.14. For the
        // left germ it moves right, which draws the picture 66 further left, over that germ.
        image.pivot.x -= side * GermSpread / BlownUp;
        image.fadeTo(0.6f, 0.3f, Time::Game);
        germ.get<Image>().setSprite(startled);
        germ.bringToFront();
    });
}

// Either can go first, but the hand shows only one at a time.
void droppersOn(Object& tray, Object& cavity, Capsule& capsule, const std::array<const char*, 2>& germs) {
    JobQueue droppers;
    for (int index = 0; index < 2; ++index) {
        const std::string folder = toText("treatment/germ/", germs[index], "/");
        // The first germ lies on the left and its dropper at the top of the tray, at 196; the
        // second lies on the right with its dropper at 0. The capsule is below them at -196.
        const float side = index == 0 ? -1 : 1;
        auto& dropper = remedy<Medicine>(tray, folder + "dropper", index == 0 ? TrayPitch : 0, cavity);
        dropper.bacteriaGO = germ(cavity, folder, side);
        dropper.capsuleGO = capsule.object();
        splashOn(*dropper.bacteriaGO, dropper, folder, side);
        // The condition holds a Ref and tests it first, since the hint may still ask after the
        // dropper is gone.
        turnHint(dropper.object(), "MedicineCollider").condition =
            droppers.add([dropper = Ref(dropper)] { return dropper && dropper->canMove; });
    }
}

TeethFillingAnim& fillingIn(Object& cavity) {
    Image& image = picture(cavity, "treatment/cavity/filling", ToothPlace + Vec2(0, 72));
    image.fill = Fill::FromBottom;
    image.fillAmount = 0;
    // The sparkles start just short of full, without waiting for the amount to reach exactly 1.
    showWhile(sparkles(image.object(), Vec2(0), {300, 400}), [&image] { return image.fillAmount > 0.95f; });
    return image.object().setActive(false).attach<TeethFillingAnim>();
}

} // namespace

Object& innerView(Object& parent, Object& hole, TeethHoleRemoveTool& drill, const std::array<const char*, 2>& germs) {
    // The hole's name tells the views apart, so it must be set before this call: hole "1" gets
    // "InnerView1".
    Object& view = parent.add("InnerView" + hole.name).setActive(false);
    Object& shade = veil(view).object();
    Object& card = panel(view, "Card", {600, 900}).setLocalPosition({92, -30});
    popIn(card);
    Object& cavity = card.add("Cavity", Vec2(-4, -154));
    picture(cavity, "treatment/cavity/tooth", ToothPlace);
    Collider& target = trigger(cavity, "MedicineCollider", MedicineCollider::Place, {280, 560});
    target.offset.y = -230; // the whole cavity counts
    target.object().attach<MedicineCollider>();
    TeethFillingAnim& filling = fillingIn(cavity);

    Object& remedies = view.add("Remedies", TrayPlace);
    // The tray slides in from 300 further left, from x -600 to -300.
    remedies.attach<PositionTween>(TrayPlace - Vec2(300, 0), TrayPlace, 0.5f).ease = Ease::OutBack;
    tray(remedies, Vec2(0), {180, 660});
    Object& shelf = remedies.add("Shelf", Vec2(0, 6));
    Capsule& capsule = capsuleOn(shelf, cavity);
    capsule.teethFillingAnimGO = filling.object();
    droppersOn(shelf, cavity, capsule, germs);

    // The filling comes last in the treatment, so it is given all that has to be cleared away
    // after it.
    filling.popupParent = card;
    filling.transparent = shade;
    filling.parentInnveViewTeeth = view;
    filling.trayParent = remedies;
    filling.teethHole = hole;
    filling.teethHoleRemoveToolGO = drill.object();
    return view;
}

} // namespace plombix

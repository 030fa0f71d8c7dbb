/*
 * Builds the gauge that shows a patient's pain, the sign that tells the player to let go, and a
 * looping card that teaches the same thing. The live bar and the lesson share gauge(), so they
 * look alike, but the live one is handed out to be filled elsewhere while the lesson drives its
 * own from an animation clip. PainWarning is given the sign and the cry, and a throbbing face on
 * the gauge follows the sign's active state.
 */
#include "scenes/clinic/screens/Pain.h"

#include "classic/PainWarning.h"
#include "scenes/clinic/screens/Fittings.h"
#include "scenes/pieces/Hints.h"

namespace plombix {

namespace {

// The hurt face sits here and the calm one at the negative, so the bar fills from calm at the
// bottom towards hurt at the top.
constexpr Vec2 Top{0, 214}; // of a gauge

// Gives the fill, whose parent is the frame.
Image& gauge(Object& parent, const std::string& name, Vec2 at) {
    Object& frame = namedPicture(parent, name, "clinic/pain/frame", at).object();
    Image& fill = picture(frame, "clinic/pain/fill");
    fill.fill = Fill::FromBottom;
    fill.fillAmount = 0;
    picture(frame, "clinic/pain/hurt", Top);
    picture(frame, "clinic/pain/calm", -Top);
    return fill;
}

// It springs up on the patient's forehead, where the hand that holds the tool cannot hide it.
void addWarning(Object& hud, const Image& bar) {
    Object& sign = hud.add("LetGo", Vec2(0, 400));
    Object& palm = picture(sign, "clinic/pain/let_go").object();
    // The wave turns the palm and the spring scales the sign above it, so the two animations work
    // on different objects and do not overwrite each other.
    palm.attach<Animator>().addEntry(Clip("Wave", 0.5f).looping().angle(palm, {{0, -7}, {0.25f, 7}, {0.5f, -7}}));
    sign.attach<Animator>().addEntry(Clip("Spring", 0.15f).scale(sign, {{0, 0.5f}, {0.15f, 1, Ease::OutBack}}));

    auto& warning = hud.attach<PainWarning>();
    warning.sign = sign.setActive(false);
    warning.ouch = hud.attach<AudioSource>(soundClip("effects/boy_ouch"));

    Object& frame = *bar.object().parent();
    // A second hurt face lies exactly over the gauge's own and shows only while the sign is
    // active. The lambda holds the sign by reference, so the sign has to live as long as this face
    // does.
    Object& throb = showWhile(picture(frame, "clinic/pain/hurt", Top).object(), [&sign] { return sign.active(); });
    throb.attach<ScaleTween>(1.f, 1.3f, 0.15f).loop = Loop::PingPong;
}

} // namespace

Image& painBar(Object& hud) {
    Image& fill = gauge(hud, "PainBar", {-340, 190});
    fill.object().parent()->setActive(false); // until a tool shows it
    addWarning(hud, fill);
    return fill;
}

void lettingGoLesson(Object& parent, Vec2 at) {
    constexpr Vec2 OnTooth{-70, 20}, Away{20, -10}, SignPlace{190, 0};
    // Seconds within one loop. The bar climbs from 0 to 0.88 between Press and Lift, so at Warned
    // it stands near 0.88 * 1.3 / 1.7 = 0.67 when the sign pops up. It drains by Calm, and the
    // remaining 0.8 seconds are a rest before the next press.
    constexpr float Press = 0.4f, Warned = 1.7f, Lift = 2.1f, Calm = 3.1f, Length = 3.9f;

    Object& card = panel(parent, "LettingGoLesson", {640, 270}).setLocalPosition(at);
    Image& bar = gauge(card, "LessonBar", {-240, 4});
    bar.object().parent()->setScale(0.42f);
    picture(card, designSprite(0), {-70, 6}).object().setScale(1.2f);
    Object& ring = ringHint(card, OnTooth, 90);
    Object& hand = picture(card, "hint/hand").object();
    Object& sign = picture(card, "clinic/pain/let_go", SignPlace).object();
    Object& smile = picture(card, "clinic/pain/calm", SignPlace).object();

    // The last key of each track matches its first, so the loop restarts without a jump: the hand
    // ends faded out and away from the tooth, the bar empty, and the smile at 1.8. The smile
    // shrinks to 0 just as the sign starts growing, because both share SignPlace.
    card.attach<Animator>().addEntry(
        Clip("Lesson", Length)
            .looping()
            .position(hand, {{0, Away}, {Press, OnTooth}, {Lift, OnTooth}, {Lift + 0.25f, Away}})
            .scale(hand, {{0, 1.1f}, {Press, 0.8f}, {Lift, 0.8f}, {Lift + 0.25f, 1.1f}})
            .opacity(hand, {{0, 0}, {0.2f, 1}, {Lift + 0.15f, 1}, {Lift + 0.4f, 0}})
            .opacity(ring, {{Press - 0.05f, 0}, {Press, 1}, {Lift, 1}, {Lift + 0.05f, 0}})
            .fill(bar, {{Press, 0}, {Lift, 0.88f, Ease::Linear}, {Calm, 0, Ease::Linear}})
            .scale(sign, {{Warned, 0}, {Warned + 0.15f, 0.75f, Ease::OutBack}, {Calm, 0.75f}, {Calm + 0.1f, 0}})
            .scale(smile, {{Warned - 0.1f, 1.8f}, {Warned, 0}, {Calm, 0}, {Calm + 0.25f, 1.8f, Ease::OutBack}}));
}

} // namespace plombix

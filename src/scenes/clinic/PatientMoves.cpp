/*
 * Turns short descriptions of moods into the patients' looping and one-off animations. Each Mood
 * is data only; clipOf expands it into keys for every joint of a Figure and sets the face at the
 * start. animatePatient then puts the clips into one Animator, with triggers that move between
 * them.
 */
#include "scenes/clinic/PatientMoves.h"

#include "scenes/clinic/Models.h"

namespace plombix {

namespace {

// A joint goes from the first value to the second and back.
using Swing = std::pair<Vec3, Vec3>;

// A mood is every joint swinging to one beat. The right arm mirrors the left, and the right leg opposes it.
struct Mood {
    const char* eyes;
    const char* mouth;
    float beat; // seconds there and back
    int beats;
    // A joint that a mood leaves out swings from zero to zero. It still gets keys, so it is held
    // straight and does not keep the angle of the mood before.
    Swing bounce{}, turn{}, nod{}, arm{}, leg{};
};

// The picture is looked up once, while the clip is built; the event only swaps the texture.
void show(Clip& clip, float time, MeshRenderer& feature, const std::string& picture) {
    clip.event(time,
               [feature = Ref(feature), look = decal("face/" + picture).texture] { feature->material.texture = look; });
}

Clip clipOf(std::string name, const Figure& figure, const Mood& mood) {
    const auto keys = [&](const Swing& swing, Vec3 factors = Vec3(1)) {
        Curve<Vec3> curve;
        // Even keys take the first value and odd keys the second, so a clip ends where it began
        // and loops without a jump. Walking has 3 beats, hence 7 keys, from 0 to 0.8 s.
        for (int half = 0; half <= 2 * mood.beats; ++half)
            curve.push_back({half * mood.beat / 2, (half % 2 == 0 ? swing.first : swing.second) * factors});
        return curve;
    };
    Clip clip(std::move(name), mood.beat * mood.beats);
    clip.position3(figure.body, keys(mood.bounce)).euler(figure.body, keys(mood.turn));
    clip.euler(figure.neck, keys(mood.nod));
    // Keeping y and negating x and z makes the arms spread alike but swing in turn: {35, 0, -25}
    // on the left becomes {-35, 0, 25} on the right.
    clip.euler(figure.arms.first, keys(mood.arm)).euler(figure.arms.second, keys(mood.arm, {-1, 1, -1}));
    clip.euler(figure.legs.first, keys(mood.leg)).euler(figure.legs.second, keys(mood.leg, Vec3(-1)));
    // Each mood sets both pictures anew, since the one before may have left another face.
    show(clip, 0, figure.eyes, mood.eyes);
    show(clip, 0, figure.mouth, mood.mouth);
    return clip;
}

const Mood Waiting{.eyes = "eyes_happy",
                   .mouth = "smile",
                   .beat = 3,
                   .beats = 1,
                   .nod = {{3, 0, -3}, {3, 0, 3}},
                   .arm = {{0, 0, -22}, {0, 0, -30}}};

const Mood Walking{.eyes = "eyes_happy",
                   .mouth = "smile",
                   .beat = WalkTime / 3,
                   .beats = 3,
                   .bounce = {Vec3(0), {0, 0.12f, 0}},
                   .turn = {{0, 0, 3}, {0, 0, -3}},
                   .arm = {{35, 0, -25}, {-35, 0, -25}},
                   .leg = {{-30, 0, 0}, {30, 0, -14}}};

const Mood Cheering{.eyes = "eyes_shut",
                    .mouth = "smile",
                    .beat = 0.6f,
                    .beats = 1,
                    .bounce = {Vec3(0), {0, 0.22f, 0}},
                    .nod = {{4, 0, 0}, {8, 0, 0}},
                    .arm = {{0, 0, -70}, {0, 0, -120}},
                    .leg = {Vec3(0), {0, 0, -18}}};

const Mood Sulking{.eyes = "eyes_sad",
                   .mouth = "frown",
                   .beat = 1.6f,
                   .beats = 1,
                   .nod = {{-5, -12, 0}, {-5, 12, 0}},
                   .arm = {{0, 0, -14}, {0, 0, -17}}};

} // namespace

void blink(Clip& clip, MeshRenderer& eyes, float time) {
    show(clip, time, eyes, "eyes_shut");
    // Opens to the happy eyes whatever was there before, so this suits only clips with that look.
    show(clip, time + 0.12f, eyes, "eyes_happy");
}

void animatePatient(Object& patient, const Figure& figure) {
    Clip waiting = clipOf("Wait", figure, Waiting);
    blink(waiting, figure.eyes, 2.2f);
    // Walking runs once and falls back to waiting, while cheering and sulking loop until another
    // trigger comes.
    patient.attach<Animator>()
        .addEntry(waiting.looping())
        .add(clipOf("Walk", figure, Walking).then("Wait"))
        .add(clipOf("Cheer", figure, Cheering).looping())
        .add(clipOf("Sulk", figure, Sulking).looping())
        .addTransition({.parameter = "Entered", .to = "Walk"})
        .addTransition({.parameter = "Complete", .to = "Cheer"})
        .addTransition({.parameter = "Fail", .to = "Sulk"});
}

} // namespace plombix

#include "scenes/clinic/models/Hair.h"

#include "engine/space/Shapes.h"
#include "scenes/clinic/models/Head.h"
#include "scenes/clinic/models/Paints.h"

#include <cmath>
#include <vector>

namespace plombix {
namespace {

constexpr float Thickness = 0.09f;    // of the hair over the skull, but at its edge
constexpr float ScalpLift = 0.015f;   // between the skull and the hair
constexpr float Top = ScalpLift + Thickness;

// In degrees: `around` from the middle of the face, `down` from the top.
Vec3 onBall(Vec3 radii, float around, float down) {
    return fromEuler({90 - down, -around, 0}) * Vec3(0, 0, -1) * radii;
}

Vec3 onSkull(float around, float down, float lift = 0) {
    return onBall(SkullRadii + lift, around, down);
}

// The light on the hair, as a painter dabs it: a band that tapers at both ends, from `from` to `to` (around and
// down, as above) over a ball.
Mesh gleam(Vec3 radii, Vec2 from, Vec2 to, float width) {
    return surface(12, 1, [&](float u, float v) {
        const Vec2 spot = glm::mix(from, to, u);
        return onBall(radii, spot.x, spot.y + (0.5f - v) * width * std::sin(glm::pi<float>() * glm::clamp(u, 0.f, 1.f)));
    });
}

// Over the brow on the side that the light comes from.
Mesh skullGleam(float lift) {
    return gleam(SkullRadii + lift, {-64, 56}, {-16, 36}, 15);
}

// Covers the skull from the crown down to `hairline(around)`, where it curls under so that its edge is outlined.
Mesh scalp(const std::function<float(float around)>& hairline, float thickness = Thickness, int rows = 8) {
    constexpr float CurlShare = 0.375f;
    return surface(72, rows, [&](float u, float v) {
        const float around = 360 * u - 180;
        const float curl = glm::radians(180 * std::min(v / CurlShare, 1.f));
        const float climb = std::max(v - CurlShare, 0.f) / (1 - CurlShare);
        const float down = hairline(std::abs(around)) * (1 - climb) + 3 * std::sin(curl);
        return onSkull(around, down, ScalpLift + thickness * (1 - std::cos(curl)) / 2);
    });
}

// A hairline that lies at `brow` over the face and drops to `nape` at the ears.
float framing(float around, float brow, float nape) {
    return glm::mix(brow, nape, glm::smoothstep(30.f, 85.f, around));
}

// Drawn back from a parting in the middle, so that the brow shows most there.
Mesh parted() {
    return scalp([](float around) { return framing(around, 34 + 26 * std::pow(std::min(around / 60, 1.f), 0.7f), 92); });
}

// Its locks come to points over the brow.
Mesh fringed() {
    return scalp([](float around) {
        return framing(around, 46 + 12 * (1 - std::abs(std::sin(glm::radians(around * 6.4f + 12)))), 90);
    });
}

// A lock that rises from deep in the hair and bends over, to `lean` aside and `height` up, its tip a little forward.
Mesh flick(float lean, float height) {
    return tube({{0, 0, 0}, {0.2f * lean, 0.7f * height, -0.02f}, {lean, height, -0.08f}}, {0.15f, 0.1f, 0.02f});
}

// A crest of uneven locks, taller in the middle: a tuft, where two would stand like horns.
Mesh tuft() {
    return fringed() + flick(-0.17f, 0.15f).at({-0.11f, 0.93f, -0.2f}) + flick(0.05f, 0.25f).at({0, 0.95f, -0.14f}) +
           flick(0.22f, 0.17f).at({0.12f, 0.93f, -0.1f});
}

// The point of the hair's surface that lies from the middle of the skull toward `direction`, `lift` over the skull.
Vec3 overSkull(Vec3 direction, float lift) {
    const Vec3 unit = glm::normalize(direction);
    return unit / glm::length(unit / SkullRadii) + unit * lift;
}

constexpr float Mop = 0.1f;     // how much thicker a curly mop is than the other styles, under its curls
constexpr float CurlyBrow = 54; // degrees down from the crown, over the middle of the face

float curlyHairline(float around) {
    return framing(around, CurlyBrow, 76);
}

// Points along `path(t)`, for t from 0 to 1, from one end to the other and no further apart than `spacing`, however
// unevenly `t` runs along it.
std::vector<Vec3> spacedAlong(const std::function<Vec3(float t)>& path, float spacing) {
    constexpr int Steps = 200;
    std::vector<Vec3> line{path(0)};
    std::vector<float> walked{0};
    for (int step = 1; step <= Steps; ++step) {
        line.push_back(path(float(step) / Steps));
        walked.push_back(walked.back() + glm::distance(line[step - 1], line[step]));
    }
    const int count = 1 + static_cast<int>(std::ceil(walked.back() / spacing));
    std::vector<Vec3> points;
    for (int place = 0, step = 0; place < count; ++place) {
        const float wanted = walked.back() * place / (count - 1);
        while (step < Steps && walked[step + 1] < wanted)
            ++step;
        points.push_back(line[step]);
    }
    return points;
}

struct Curl {
    Vec3 centre;
    float size;

    // Flattened toward the face: a soft lump rather than a bead.
    Vec3 radii() const { return Vec3(1, 1, 0.8f) * size; }
};

// A ring round the edge of the mop as it is seen from the front, from ear to ear, and two rows over the brow. Each
// curl is sunk in the mop by a share of its size.
std::vector<Curl> curlPlaces() {
    std::vector<Curl> curls;
    constexpr int Rim = 11;
    for (int place = 0; place < Rim; ++place) {
        const float along = 2.f * place / (Rim - 1) - 1; // -1 at one ear, 1 at the other
        const float size = glm::mix(0.27f, 0.18f, along * along);
        const float slant = glm::radians(88 * along);
        curls.push_back({overSkull({std::sin(slant), std::cos(slant), -0.1f}, Top + Mop - 0.5f * size), size});
    }
    // `up` degrees over the hairline, from `spread` degrees round one side to as far round the other. The curls are
    // spaced evenly along the line, however steeply it drops toward the ears, and overlap by a quarter of their width,
    // so that the mop shows nowhere between them. The lower row lies on the very edge of the mop and clear of the skin,
    // so that nothing cuts its outline short.
    const auto row = [&](float spread, float up, float size, float sunk) {
        const auto spot = [&](float t) {
            const float around = spread * (2 * t - 1);
            return overSkull(onBall(Vec3(1), around, curlyHairline(std::abs(around)) - up), Top + Mop - sunk * size);
        };
        for (const Vec3& centre : spacedAlong(spot, 1.5f * size))
            curls.push_back({centre, size});
    };
    row(104, 2, 0.22f, 0.25f);
    row(56, 20, 0.2f, 0.45f);
    return curls;
}

// A mop of round curls, as the drawn patients wear them: a bumpy outline of soft round lumps from ear to ear and over
// the brow, round a smooth mass. Each curl is a whole lump, so that its outline runs round it unbroken; they grow
// smaller toward the ears, where bigger ones would stand out like wings. The mop is a little darker where it peeps
// between them, and finer than the other styles' scalps so that the light on it stays smooth.
Mesh curls(Color hair) {
    Mesh mop = scalp(curlyHairline, Thickness + Mop, 24).colored(Color(Vec3(hair) * 0.9f, 1));
    for (const Curl& curl : curlPlaces())
        mop += ball(curl.radii(), 20).colored(hair).at(curl.centre);
    return mop;
}

// A dab on the few curls up on the side that the light comes from, as the drawn cards give the mop one gleam.
Mesh curlGleams() {
    Mesh gleams;
    for (const Curl& curl : curlPlaces())
        if (curl.centre.x < -0.1f && curl.centre.x > -0.7f && curl.centre.y > 0.8f)
            gleams += gleam(curl.radii() + 0.005f, {-45, 68}, {-5, 50}, 18).at(curl.centre);
    return gleams;
}

Mesh bob() {
    const Mesh curtain =
        tube({{0.78f, 0.42f, 0.05f}, {0.99f, -0.1f, 0.08f}, {0.95f, -0.58f, 0.08f}}, {0.2f, 0.25f, 0.27f}, 14);
    return scalp([](float around) { return framing(around, 56, 100); }) + curtain.paired() +
           ball({0.95f, 0.8f, 0.4f}).at({0, -0.1f, 0.45f});
}

Mesh pigtails(Color hair, Color trim) {
    const Mesh tail =
        tube({{0.95f, 0.5f, 0}, {1.25f, 0.4f, 0}, {1.36f, 0, 0}, {1.3f, -0.4f, 0}}, {0.12f, 0.21f, 0.18f, 0.04f}, 12);
    const Mesh band = ball({0.09f, 0.17f, 0.17f}).turned({0, 0, 15}).colored(trim).at({0.98f, 0.52f, -0.05f});
    return (parted() + tail.paired()).colored(hair) + band.paired();
}

Mesh buns(Color hair) {
    const Mesh clip = tube({onSkull(38, 44, 0.13f), onSkull(50, 56, 0.13f)}, {0.04f}).colored(palette::Yellow);
    return (parted() + ball(0.36f, 28).at({0.78f, 0.8f, 0}).paired()).colored(hair) + clip.paired();
}

Mesh cap(Color hair, Color cloth) {
    const Mesh crown = scalp([](float around) { return framing(around, 52, 68); }).scaled(Vec3(1.06f));
    const Mesh peak = ball({0.7f, 0.08f, 0.45f}, 32).turned({-12, 0, 0}).at({0, 0.6f, -0.72f});
    const Mesh badge = ball({0.15f, 0.15f, 0.04f}).turned({40, 0, 0}).at(onSkull(0, 34, 0.18f));
    return scalp([](float around) { return framing(around, 45, 90); }).colored(hair) +
           (crown + peak + ball(0.08f, 10).at({0, 1.08f, 0})).colored(cloth) + badge;
}

} // namespace

Mesh hairGleam(HairStyle style) {
    switch (style) {
    case HairStyle::Curls: return curlGleams();
    case HairStyle::Cap: return gleam((SkullRadii + Top) * 1.06f + 0.02f, {-50, 40}, {-12, 26}, 10);
    case HairStyle::Bald: return skullGleam(0.012f);
    default: return skullGleam(Top + 0.02f);
    }
}

// A highlight on every one of many small curls would make them read as bubbles: they take only the painted dabs.
Finish hairFinish(HairStyle style) {
    return style == HairStyle::Curls ? Finish::Matte : Finish::Glossy;
}

Mesh hairModel(HairStyle style, Color hair, Color trim) {
    switch (style) {
    case HairStyle::Tuft: return tuft().colored(hair);
    case HairStyle::Buns: return buns(hair);
    case HairStyle::Curls: return curls(hair);
    case HairStyle::Bob: return bob().colored(hair);
    case HairStyle::Pigtails: return pigtails(hair, trim);
    case HairStyle::Cap: return cap(hair, trim);
    case HairStyle::Bald:
        return (ball(0.21f).at(onSkull(85, 72)) + ball(0.17f).at(onSkull(88, 55))).paired().colored(hair);
    case HairStyle::Topknot:
        return (parted() + ball(0.34f, 20).at({0, 1.22f, 0})).colored(hair) +
               hoop(0.25f, 0.11f).turned({90, 0, 0}).colored(trim).at({0, 1.01f, 0});
    }
    return {};
}

} // namespace plombix

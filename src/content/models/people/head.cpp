/*
 * Models the neck, the skull and the face, with the mask and the glasses as separate steps.
 * Features are laid on the head hull as flat marks and strokes at small rising lifts, so later
 * layers show over earlier ones. Each public function dresses the head before it draws on it.
 * Coarse detail leaves out the face, the beard and the glasses, and several smaller features need
 * fine detail.
 */
#include "content/models/people/tailor.h"

namespace umber::content {
namespace {

// Across and up on the face, for the eye on the positive side; bothSides makes the other.
constexpr Vec2 kEye{0.043f, 1.668f};
constexpr float kMouthY = 1.582f;

void addEye(Tailor& t, Side side) {
    const bool woman = t.look.build == Build::Woman, undead = t.look.mood == Mood::Undead;
    if (!t.fine())
        return t.dye(undead ? Dye::Eyes : Dye::Dark).mark(kEye, outline::ellipse({0.017f, 0.014f}, 4), 0.002f);
    if (undead) {
        t.dye(Dye::Skin, 0.45f).mark(kEye - Vec2(0, 0.004f), outline::ellipse({0.031f, 0.029f}, 8), 0.0012f);
        // One eye is larger, 16 mm against 11, for a lopsided stare.
        return t.dye(Dye::Eyes).mark(kEye, outline::ellipse(Vec2(side == kLeftSide ? 0.016f : 0.011f), 8), 0.003f);
    }
    // Half the height of the opening. A woman's value wins over the mood, so a stern woman keeps
    // wide eyes.
    const float open = woman ? 0.0145f : t.look.mood == Mood::Stern ? 0.0105f : 0.0125f;
    const Outline almond{{-0.021f, -0.004f}, {-0.01f, -open}, {0.011f, -open * 0.9f},
                         {0.023f, 0.001f},   {0.011f, open},  {-0.01f, open}};
    const Vec2 iris = kEye + Vec2(-0.002f, 0.0005f);
    t.dye(Dye::White).mark(kEye, almond, 0.001f);
    t.dye(Dye::Eyes).mark(iris, outline::ellipse({0.0118f, open + 0.0005f}, 8), 0.0017f);
    t.dye(Dye::Dark).mark(iris, outline::ellipse({0.0065f, 0.0072f}, 6), 0.0023f);
    // The offset turns with the side to undo the mirroring, so the glint falls on the same side of
    // both eyes, as from one light.
    t.dye(Dye::White).mark(iris + Vec2(0.004f * outward(side), 0.004f), outline::ellipse(Vec2(0.0034f), 4), 0.003f);
    // Stroke points are across, up and thickness. The lid line runs 1 mm above the opening, which
    // for a woman is 1.668 + 0.0145 + 0.001 = 1.6835.
    const float lash = woman ? 0.0032f : 0.002f, lid = kEye.y + open + 0.001f;
    t.dye(Dye::Dark).stroke({{kEye.x - 0.022f, kEye.y - 0.003f, 0.0008f},
                             {kEye.x - 0.01f, lid, lash},
                             {kEye.x + 0.011f, lid, lash},
                             {kEye.x + (woman ? 0.029f : 0.025f), kEye.y + (woman ? 0.006f : 0.001f), lash * 0.6f}},
                            0.0032f);
}

void addBrow(Tailor& t) {
    const float thick = t.look.build == Build::Woman ? 0.0032f : 0.0056f;
    // Lowers the inner end in full, the middle by a third and the outer end not at all. A stern
    // brow thus runs from 1.689 up to 1.7003, while a friendly one stays nearly level. The undead
    // frown too.
    const float frown = t.look.mood == Mood::Friendly ? 0.001f : 0.009f;
    t.dye(Dye::Hair, 0.7f)
        .stroke(
            {{0.017f, 1.698f - frown, thick}, {0.052f, 1.703f - frown * 0.3f, thick}, {0.074f, 1.695f, thick * 0.4f}},
            0.003f);
}

void addNose(Tailor& t) {
    const float size = t.look.build == Build::Woman ? 0.72f : 1;
    const auto ring = [&](float y, float halfWidth, float reach) {
        // The base lies 4 mm inside the face and the reach gets those 4 mm back, so the edges are
        // buried and the size scales only what sticks out: 22 mm at the tip for a man, about 16
        // for a woman.
        const float z = t.frontPoint({0, y}, 0).z - 0.004f;
        halfWidth *= size;
        reach = reach * size + 0.004f;
        return Ring{{{-halfWidth, y, z},
                     {-halfWidth * 0.45f, y, z + reach},
                     {halfWidth * 0.45f, y, z + reach},
                     {halfWidth, y, z}}};
    };
    t.dye(Dye::Skin, 0.95f)
        .loft({ring(1.611f, 0.013f, 0.002f), ring(1.624f, 0.02f, 0.022f), ring(1.676f, 0.008f, 0)}, Caps::None);
}

void addMouth(Tailor& t) {
    // A beard stands 5 mm off the skin and covers the mouth's height, so the mouth has to lie
    // above it.
    const float lift = t.look.extras.beard ? 0.008f : 0.002f;
    if (t.look.mood == Mood::Undead) {
        t.dye(Dye::Wound, 0.45f).mark({0.003f, kMouthY - 0.004f}, outline::ellipse({0.031f, 0.018f}, 6), lift);
        for (const float x : {-0.011f, 0.001f, 0.016f}) {
            if (t.fine())
                t.dye(Dye::White, 0.85f)
                    .stroke({{x - 0.004f, kMouthY + 0.006f, 0.005f}, {x + 0.004f, kMouthY + 0.006f, 0.005f}},
                            lift + 0.002f);
        }
        return;
    }
    const float smile = t.look.mood == Mood::Friendly ? 0.007f : 0.0005f;
    const auto line = [&](float halfWidth, float y, float thick) {
        // One corner rises only 0.6 as far as the other, 4.2 mm against 7 for a friendly face,
        // which keeps the smile slightly crooked.
        return std::vector<Vec3>{{-halfWidth, kMouthY + smile * 0.6f, 0.0006f},
                                 {-halfWidth * 0.4f, y, thick},
                                 {halfWidth * 0.4f, y, thick},
                                 {halfWidth, kMouthY + smile, 0.0006f}};
    };
    // Full lips go under the thin dark line, which alone would be lost in a beard.
    if (t.look.build == Build::Woman || t.look.extras.beard)
        t.dye(Dye::Lips).stroke(line(0.024f, kMouthY - 0.0015f, 0.0075f), lift);
    t.dye(Dye::Lips, 0.55f).stroke(line(0.027f, kMouthY, 0.0019f), lift + 0.001f);
}

void addSunglasses(Tailor& t) {
    t.dye(Dye::Dark);
    t.bothSides([&](Side) { t.mark(kEye, outline::roundedRect({0.066f, 0.042f}, 0.012f), 0.009f); });
    // One strip forms the bridge across the 20 mm between the lenses and both arms, ending just
    // behind the ears at 90 degrees.
    t.cover({1.678f, 1.687f, 0.009f, {-100, 100}});
    if (t.fine())
        t.bothSides([&](Side) {
            t.dye(Dye::White, 0.6f).stroke({{0.03f, 1.664f, 0.003f}, {0.046f, 1.678f, 0.003f}}, 0.0105f);
        });
}

void addFace(Tailor& t) {
    const Extras& extras = t.look.extras;
    t.bothSides([&](Side side) {
        if (!extras.sunglasses) addEye(t, side);
        addBrow(t);
        if (t.fine()) t.dye(Dye::Skin, 0.92f).ellipsoid({0.103f, 1.648f, -0.006f}, {0.018f, 0.031f, 0.02f}, 5);
    });

    // The mask reaches 1.648 in front, so the eyes and brows above it are still needed but the
    // nose and mouth are not.
    if (extras.mask) return;
    if (t.fine()) addNose(t);
    addMouth(t);
    if (t.look.mood == Mood::Undead)
        t.dye(Dye::Wound)
            .stroke({{-0.08f, 1.635f, 0.002f}, {-0.062f, 1.615f, 0.009f}, {-0.045f, 1.6f, 0.002f}}, 0.002f);
}

}  // namespace

void modelHead(Tailor& t) {
    t.dress(t.body.neck, t.byDetail(8, 5, 3));
    // The neck follows the chest below 1.46 and the head above 1.59, so it bends when the head
    // turns; at 1.525 each bone has half.
    t.bonesBy([](Vec3 at) { return blendBones(bone::kChest, bone::kHead, smoothStep(1.46f, 1.59f, at.y)); });
    t.dye(Dye::Skin, 0.86f).cover({t.body.neck.bottom(), t.body.neck.top()});

    t.dressHead();
    const bool crownHidden = t.look.hair != Hair::Bald;
    // Skin above 1.755 is left out where hair or a hat hides it, so every hairline and hat rim
    // must start lower than that. Bald and coarse heads get the whole skull.
    t.dye(Dye::Skin).cover({t.body.head.bottom(), crownHidden && !t.coarse() ? 1.755f : t.body.head.top()});
    if (!t.coarse()) addFace(t);
    if (t.look.extras.beard && !t.coarse()) {
        t.dye(Dye::Hair).cover({1.526f,
                                edgeThrough({{0, 1.606f}, {22, 1.604f}, {45, 1.594f}, {68, 1.62f}, {90, 1.66f}}),
                                0.005f,
                                {-90, 90}});
    }
}

void modelMask(Tailor& t) {
    if (!t.look.extras.mask) return;
    t.dressHead();
    // The mask stands 8 mm off the skin. The loft below hangs from it as a cloth that narrows to a
    // point in front of the chest.
    t.dye(Dye::Trim).cover({1.526f, edgeThrough({{0, 1.648f}, {45, 1.636f}, {180, 1.61f}}), 0.008f});
    const auto ring = [](float y, float z, Vec2 radii) { return Ring::acrossY({0, y, z}, outline::ellipse(radii, 6)); };
    if (!t.coarse()) t.loft({ring(1.475f, 0.088f, {0.012f, 0.006f}), ring(1.56f, 0.04f, {0.085f, 0.082f})}, Caps::None);
}

void modelGlasses(Tailor& t) {
    t.dressHead();
    if (t.look.extras.sunglasses && !t.coarse()) addSunglasses(t);
}

}  // namespace umber::content

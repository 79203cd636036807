/*
 * Models a champion's head from its look: face, eyes, open mouth, whiskers, hair, hat and
 * accessories. AddHead makes one HeadModeller, raises its work to the height of the chin and runs
 * its methods inside three Attach calls, which tie the new vertices to the eyes, mouth and head
 * joints. The methods share the skull hull and the skin and hair paints, and add to the same
 * MeshBuilder. What covers something else is lifted further from the skull, so the lifts in
 * different methods depend on one another.
 */
#include "ui/champion/ChampionBody.h"
#include "ui/champion/ChampionParts.h"

#include <cmath>

// Heights in this file are measured from the chin.

namespace {

using Look = ChampionLook;

constexpr float kEyeX = 0.057F;
// Taking the chin off the shared rest heights gives 0.18 for the eyes and 0.082 for the mouth.
constexpr float kEyeY = Rest::kEyes.y() - Rest::kChin;
constexpr float kMouthY = Rest::kMouth.y() - Rest::kChin;
constexpr Paint kInk{0x1A1216};
constexpr Paint kGold{0xE9C46A, 0.8F, 0.1F};

// The jaw scales only the widths at heights 0.01 and 0.045, the cheek the one at 0.105: a man of
// build 1 has a jaw of 1.22, which turns 0.095 into 0.116. The rows from 0.175 up are the same for
// every look, which lets one set of hat and hair figures serve them.
Hull Skull(const Look& look)
{
    const float jaw = look.IsWoman() ? 0.74F : 1.0F + 0.22F * look.build;
    const float cheek = look.IsWoman() ? 0.94F : 0.98F + 0.12F * look.build;
    return Hull({{0, 0, 0, 0.06F},
                 {0.01F, 0.05F * jaw, 0.05F, 0.066F},
                 {0.045F, 0.095F * jaw, 0.097F, 0.036F},
                 {0.105F, 0.122F * cheek, 0.128F, 0.012F},
                 {0.175F, 0.132F, 0.14F, 0},
                 {0.245F, 0.133F, 0.143F, -0.003F},
                 {0.305F, 0.11F, 0.122F, -0.006F},
                 {0.347F, 0.058F, 0.067F, -0.008F},
                 {0.36F, 0, 0, -0.008F}});
}

class HeadModeller
{
public:
    HeadModeller(MeshBuilder& mesh, const Look& look)
        : m_mesh(mesh)
        , m_look(look)
        , m_skull(Skull(look))
        , m_skin(Paint{look.skin, 0.04F, 0.14F}.Times(0.88F))
        , m_hair{look.hairColour, 0.22F}
    {
    }

    void Face();
    void Eyes();
    void OpenMouth();
    void Whiskers();
    void Hair();
    void Hat();
    void Accessories();

private:
    /// A line drawn on the face through (x, y, radius) points.
    void Stroke(const std::vector<QVector3D>& points, float lift, const Paint& paint);
    void HairCap(float front, float side, float back, float thickness);
    void Locks(float length, float flare, float wave);
    void BrimmedHat(const Hull& crown, float brim, float curl, float dip);

    MeshBuilder& m_mesh;
    const Look& m_look;
    // Strokes, eyes, mouth, beard and hair cap are placed on this surface and follow a change in
    // its rows. Ears, glasses, earrings and brimmed hats have fixed positions and must be moved by
    // hand.
    Hull m_skull;
    Paint m_skin;
    Paint m_hair;
};

void HeadModeller::Stroke(const std::vector<QVector3D>& points, float lift, const Paint& paint)
{
    std::vector<MeshBuilder::Knot> knots;
    // The skull supplies the depth at x and y, which leaves z free to carry the radius; a radius
    // of 0 tapers the line to a point.
    for (const QVector3D& point : points)
        knots.push_back({m_skull.Front(point.x(), point.y(), lift), point.z()});
    m_mesh.Tube(knots, paint, 4);
}

void HeadModeller::Face()
{
    const bool woman = m_look.IsWoman();
    m_mesh.Skin(m_skull, 14, m_skin, [&](MeshVertex& vertex, float, float) {
        // The vertex has already been raised by the placement in AddHead, so this returns to
        // heights above the chin.
        const QVector3D at = vertex.position - QVector3D(0, Rest::kChin, 0);
        // The share is 1 at the centre and 0 from the radius outwards. Taking the absolute x tints
        // both halves of the face at once, and the test on z keeps the tint off the back of the
        // head.
        const auto near = [&](float x, float y, float radius) {
            return at.z() > 0 ? SmoothStep(radius, 0, std::hypot(std::abs(at.x()) - x, at.y() - y)) : 0;
        };
        // The filter is a relative change by channel: -0.2 at full share leaves 80% of it, 0
        // leaves it alone. Calls compound, as each starts from the colour the last one left.
        const auto mix = [&](QVector3D filter, float share) { vertex.colour += vertex.colour * filter * share; };
        mix({0, -0.2F, -0.14F}, near(0.085F, 0.12F, 0.055F) * (woman ? 1 : 0.5F));
        mix({-0.2F, -0.28F, -0.2F}, near(kEyeX, kEyeY + 0.012F, 0.05F));
        // Full up to a height of 0.09, half at 0.1125 and gone at 0.135, above the mouth.
        if (m_look.Has(Look::Stubble))
            mix({-0.34F, -0.28F, -0.18F}, SmoothStep(0.135F, 0.09F, at.y()));
    });

    const float nose = woman ? 0.62F : 0.95F + 0.25F * m_look.build;
    m_mesh.Tube({{m_skull.Front(0, 0.205F, -0.008F), 0.008F},
                 {m_skull.Front(0, 0.165F, 0.008F * nose), 0.014F * nose},
                 {m_skull.Front(0, 0.135F, 0.02F * nose), 0.021F * nose},
                 {m_skull.Front(0, 0.135F - 0.02F * nose, 0.014F * nose), 0}},
                m_skin.Times(0.96F), 6);
    m_mesh.BothSides([&] {
        m_mesh.Ball({0.133F, 0.165F, -0.005F}, {0.016F, 0.036F, 0.024F}, m_skin.Times(0.92F), 5);
        const Paint brow = Paint{m_look.hairColour}.Times(0.75F);
        if (woman)
            Stroke({{0.026F, 0.224F, 0.002F}, {0.05F, 0.235F, 0.0048F}, {0.076F, 0.238F, 0.004F}, {0.1F, 0.224F, 0}},
                   0.002F, brow);
        else
            Stroke({{0.016F, 0.209F, 0}, {0.028F, 0.214F, 0.011F}, {0.072F, 0.231F, 0.0105F}, {0.102F, 0.221F, 0}},
                   0.003F, brow);
    });

    if (woman) {
        const Paint lipstick{0xC01832, 0.3F, 0.12F};
        Stroke({{-0.036F, 0.087F, 0},
                {-0.012F, 0.089F, 0.008F},
                {0, 0.087F, 0.006F},
                {0.012F, 0.089F, 0.008F},
                {0.036F, 0.087F, 0}},
               0.002F, lipstick.Times(0.85F));
        Stroke({{-0.033F, 0.085F, 0}, {-0.013F, 0.076F, 0.009F}, {0.013F, 0.076F, 0.009F}, {0.033F, 0.085F, 0}}, 0.002F,
               lipstick);
    } else {
        // The line runs from 0.082 up to 0.09 at the figure's left, a crooked smile. With a beard
        // it is lifted by 0.018, the beard's full thickness, or it would be buried.
        Stroke({{-0.042F, 0.082F, 0}, {-0.018F, 0.079F, 0.0042F}, {0.02F, 0.08F, 0.0042F}, {0.046F, 0.09F, 0}},
               m_look.Has(Look::Beard) ? 0.018F : 0.002F, {m_look.Has(Look::Beard) ? 0xB9705EU : 0x6E3630U});
    }
}

void HeadModeller::Eyes()
{
    const bool woman = m_look.IsWoman();
    // Half the height of the opening. White and iris share it and the lash line is set from it, so
    // the three stay together when it changes.
    const float open = woman ? 0.0185F : 0.015F;
    m_mesh.BothSides([&] {
        // Lifts of 0.003, 0.005 and 0.007 stack white, iris and glint in that order.
        m_mesh.Spot(m_skull, {kEyeX, kEyeY}, {0.029F, open}, 0.003F, {0xF6F0E8, 0, 0.2F});
        m_mesh.Spot(m_skull, {kEyeX - 0.002F, kEyeY + 0.001F}, {0.0145F, open}, 0.005F, {0x2C1A16});
        const float lash = woman ? 0.0056F : 0.004F;
        Stroke({{0.026F, kEyeY, 0.001F},
                {0.045F, kEyeY + open - 0.003F, lash},
                {0.072F, kEyeY + open - 0.003F, lash},
                {woman ? 0.1F : 0.09F, kEyeY + (woman ? 0.016F : 0), 0.001F}},
               0.005F, kInk);
    });
    // Not mirrored like the rest of the eye: both glints sit 0.006 towards the same side, as one
    // light would put them.
    for (const float x : {-kEyeX, kEyeX})
        m_mesh.Spot(m_skull, {x - 0.006F, kEyeY + 0.003F}, {0.0036F, 0.0036F}, 0.007F, {0xFFFFFF, 0, 0.6F});
}

void HeadModeller::OpenMouth()
{
    const float lift = m_look.Has(Look::Beard) ? 0.024F : 0.0115F;
    m_mesh.Spot(m_skull, {0, kMouthY - 0.005F}, {m_look.IsWoman() ? 0.02F : 0.03F, 0.016F}, lift, {0x3A1018});
}

void HeadModeller::Whiskers()
{
    if (m_look.Has(Look::Beard)) {
        const auto beard = [&](float u, float v) {
            // Runs from -1.65 to 1.65 radians, a little past the ears on both sides, with 0 at the
            // front.
            const float angle = (u - 0.5F) * 3.3F;
            const float top = 0.1F + 0.085F * SmoothStep(0.45F, 1.5F, std::abs(angle));
            // Both factors fall to zero at the edges, so the beard meets the skin without a step;
            // it is full between v = 0.1 and 0.8.
            const float thickness = 0.018F * SmoothStep(1.0F, 0.8F, v) * SmoothStep(0, 0.1F, v);
            // Pulls the lower edge down by up to 0.03 at the chin. Past a quarter turn the cosine
            // is negative and, without the max, would lift the ends.
            const float hang = 0.03F * (1 - v) * std::max(0.0F, std::cos(angle));
            return m_skull.Point(angle, v * m_skull.Along(top), thickness) - QVector3D(0, hang, 0);
        };
        m_mesh.Surface(m_mesh.Segments(10), m_mesh.Segments(5), beard, {m_look.hairColour});
    }
    if (m_look.Has(Look::Moustache) || m_look.Has(Look::Beard)) {
        const float bushy = 0.008F + 0.009F * m_look.build;
        m_mesh.BothSides([&] {
            Stroke({{0, 0.107F, bushy * 0.5F},
                    {0.022F, 0.105F, bushy},
                    {0.05F, 0.095F, bushy * 0.7F},
                    {0.074F, 0.101F, 0}},
                   m_look.Has(Look::Beard) ? 0.016F : 0.008F, {m_look.hairColour});
        });
    }
}

// Front, side and back are the heights of the hairline, blended round the head; the cap rises from
// that line to the crown. Bald heads get a fringe instead, open for 1.05 radians either side of
// the face and ending at a height of 0.27.
void HeadModeller::HairCap(float front, float side, float back, float thickness)
{
    const bool bald = m_look.hair == Look::Hair::Bald;
    const auto cap = [&](float u, float v) {
        const float angle = bald ? 1.05F + u * (kTurn - 2.1F) : u * kTurn;
        // Folds the full turn so that both sides share one hairline: 0 at the front, pi at the
        // back, and half pi for a quarter turn as for three quarters.
        const float fromFront = kPi - std::abs(angle - kPi);
        const float line = std::lerp(std::lerp(front, side, SmoothStep(0.7F, 1.35F, fromFront)), back,
                                     SmoothStep(1.6F, 2.4F, fromFront));
        const float along = std::lerp(m_skull.Along(line), bald ? m_skull.Along(0.27F) : 1, v);
        // The outward lift dies away at the crown, where all angles meet; the upward offset added
        // below has grown to the full thickness there and keeps the hair off the scalp.
        const float lift = thickness * SmoothStep(0, 0.15F, v) * SmoothStep(1, 0.85F, v) *
                           (bald ? SmoothStep(0, 0.05F, std::min(u, 1 - u)) : 1);
        return m_skull.Point(angle, along, lift) + QVector3D(0, bald ? 0 : thickness * v, 0);
    };
    m_mesh.Surface(m_mesh.Segments(16), m_mesh.Segments(5), cap, m_hair,
                   [](MeshVertex& vertex, float u, float) { vertex.colour *= 1 + 0.14F * std::cos(u * 8 * kTurn); });
}

// Length is measured down from 0.3: the bob's 0.25 puts the hem at 0.05, and the waves' 0.37 at
// -0.07, below the chin. The upper two rows are fixed, so a length under about 0.09 would push the
// row below them past 0.265.
void HeadModeller::Locks(float length, float flare, float wave)
{
    // A curtain round the back of the head that curls under at its hem and closes in on the cheeks.
    const Hull fall({{0.3F - length + 0.02F, 0.06F, 0.06F, -0.03F},
                     {0.3F - length, 0.12F + flare, 0.11F + flare, -0.03F},
                     {0.3F - length * 0.75F, 0.15F + flare, 0.145F + flare, -0.02F},
                     {0.3F - length * 0.4F, 0.162F, 0.168F, -0.008F},
                     {0.265F, 0.153F, 0.163F, -0.005F},
                     {0.325F, 0.112F, 0.125F, -0.006F}});
    const auto locks = [&](float u, float v) {
        // The last 7% at either end of the curtain is drawn in by up to 0.055, towards the cheeks.
        const float edge = SmoothStep(0.07F, 0, std::min(u, 1 - u));
        const float ripple = wave * std::sin(v * 17 + u * 6) * SmoothStep(1, 0.7F, v);
        return fall.Point(0.92F + u * (kTurn - 1.84F), v, ripple - 0.055F * edge);
    };
    m_mesh.Surface(m_mesh.Segments(14), m_mesh.Segments(8), locks, m_hair, [](MeshVertex& vertex, float u, float v) {
        vertex.colour *= (0.75F + 0.3F * v) * (1 + 0.12F * std::cos(u * 7 * kTurn));
    });
}

void HeadModeller::Hair()
{
    const auto sweep = [&](float radius) {
        m_mesh.Tube({{{0.075F, 0.325F, 0.06F}, 0},
                     {{0.04F, 0.325F, 0.095F}, radius},
                     {{-0.04F, 0.305F, 0.112F}, radius * 1.1F},
                     {{-0.108F, 0.255F, 0.085F}, radius * 0.85F},
                     {{-0.135F, 0.19F, 0.045F}, 0}},
                    m_hair, 6);
    };
    switch (m_look.hair) {
    case Look::Hair::Bald:
        return HairCap(0.17F, 0.17F, 0.09F, 0.024F);
    case Look::Hair::Slick:
        return HairCap(0.285F, 0.175F, 0.08F, 0.012F);
    case Look::Hair::Quiff:
        HairCap(0.285F, 0.17F, 0.08F, 0.02F);
        return m_mesh.Tube({{{0.1F, 0.3F, 0.05F}, 0},
                            {{0.06F, 0.328F, 0.08F}, 0.038F},
                            {{-0.01F, 0.345F, 0.092F}, 0.052F},
                            {{-0.075F, 0.335F, 0.065F}, 0.042F},
                            {{-0.118F, 0.3F, 0.01F}, 0}},
                           m_hair, 6);
    case Look::Hair::Bob:
        // The sides and back of this cap stop higher than those of the short styles, because the
        // locks cover what is below.
        HairCap(0.252F, 0.2F, 0.15F, 0.022F);
        return Locks(0.25F, 0.018F, 0);
    case Look::Hair::Waves:
        HairCap(0.29F, 0.2F, 0.15F, 0.024F);
        Locks(0.37F, 0.035F, 0.011F);
        return sweep(0.04F);
    case Look::Hair::Bun:
        HairCap(0.28F, 0.19F, 0.09F, 0.024F);
        // The ball reaches down to 0.33, under the skull's top at 0.36, so no gap shows between
        // bun and hair.
        m_mesh.Ball({0, 0.4F, -0.06F}, {0.082F, 0.07F, 0.082F}, m_hair, 8);
        m_mesh.Tube({{{-0.12F, 0.39F, -0.05F}, 0.003F}, {{0.13F, 0.46F, -0.05F}, 0.007F}}, kGold, 4);
        return sweep(0.03F);
    }
}

void HeadModeller::BrimmedHat(const Hull& crown, float brim, float curl, float dip)
{
    const Paint felt = Paint{m_look.cloth, 0.04F}.Times(0.88F);
    m_mesh.Skin(crown, 12, felt);
    const auto band = [&](float u, float v) { return crown.Point(u * kTurn, crown.Along(0.042F * v), 0.004F); };
    m_mesh.Surface(m_mesh.Segments(12), 1, band, {m_look.accent, 0.15F});
    // Out along the underside and back over the top.
    const auto rim = [&](float u, float v) {
        const float out = std::sin(v * kPi);
        const float side = std::sin(u * kTurn);
        // Sides rise by curl and the front drops by dip, while the back stays level: a fedora's
        // rim is 0.03 up at the sides and 0.014 down in front. A negative curl makes the sides
        // droop.
        const float bend = curl * side * side - dip * std::max(0.0F, std::cos(u * kTurn));
        return crown.Point(u * kTurn, 0, brim * out - 0.01F) +
               QVector3D(0, bend * out * out - 0.008F * std::cos(v * kPi), 0);
    };
    // An even count puts a row at v = 0.5, where the brim is widest. Three steps would sample a
    // third and two thirds, and the brim would come out 13% narrower.
    m_mesh.Surface(m_mesh.Segments(16), 2 * m_mesh.Segments(2), rim, felt);
}

void HeadModeller::Hat()
{
    const Hull dome({{0, 0.145F, 0.156F},
                     {0.06F, 0.143F, 0.153F},
                     {0.12F, 0.112F, 0.12F},
                     {0.152F, 0.05F, 0.055F},
                     {0.158F, 0, 0}});
    // Hats sit well back, or their brims would hide the eyes from a camera above the table.
    const auto worn = [&](float roll, const std::function<void()>& build) {
        // Inside build, heights start from the hat's seat, 0.282 above the chin, and not from the
        // chin itself.
        m_mesh.Placed({0, 0.282F, -0.008F}, {-13, 0, roll}, build);
    };
    switch (m_look.hat) {
    case Look::Hat::None:
        return;
    case Look::Hat::Fedora:
        return worn(-7, [&] {
            // The rows climb to 0.148 and then fall to 0.115 at the centre, which dents the crown.
            const Hull crown({{0, 0.146F, 0.158F},
                              {0.06F, 0.136F, 0.152F},
                              {0.125F, 0.112F, 0.14F},
                              {0.148F, 0.08F, 0.115F},
                              {0.122F, 0.03F, 0.07F},
                              {0.115F, 0, 0}});
            BrimmedHat(crown, 0.1F, 0.03F, 0.014F);
        });
    case Look::Hat::Bowler:
        return worn(3, [&] { BrimmedHat(dome, 0.058F, 0.03F, 0); });
    case Look::Hat::WideBrim:
        return worn(13, [&] {
            m_mesh.Placed({0, 0.01F, 0}, {-6, 0, 0}, {1.1F, 0.8F, 1.08F}, [&] { BrimmedHat(dome, 0.15F, -0.03F, 0); });
        });
    case Look::Hat::FlatCap:
        return worn(-5, [&] {
            const Paint tweed = Paint{m_look.cloth}.Times(1.1F);
            m_mesh.Skin(Hull({{-0.01F, 0.14F, 0.15F},
                              {0.03F, 0.17F, 0.188F, 0.015F},
                              {0.07F, 0.152F, 0.17F, 0.01F},
                              {0.1F, 0.08F, 0.09F},
                              {0.106F, 0, 0}}),
                        12, tweed);
            m_mesh.Ball({0, -0.002F, 0.13F}, {0.118F, 0.012F, 0.1F}, tweed.Times(0.7F), 8);
            m_mesh.Ball({0, 0.108F, 0}, {0.016F, 0.01F, 0.016F}, tweed.Times(0.7F), 4);
        });
    case Look::Hat::Feather:
        // Declared straight in the switch, so a case added after this one would not compile unless
        // this body gets braces.
        const auto band = [&](float u, float v) {
            // This hat skips worn and lies on the skull, at heights from the chin. A lift of 0.031
            // clears the thickest hair cap, 0.024.
            return m_skull.Point(u * kTurn, m_skull.Along(0.272F + 0.026F * v), 0.031F);
        };
        m_mesh.Surface(m_mesh.Segments(16), 1, band, {m_look.accent, 0.6F});
        m_mesh.Ball({0.118F, 0.287F, 0.105F}, {0.024F, 0.024F, 0.02F}, {m_look.cloth, 1, 0.3F}, 5);
        return m_mesh.Tube({{{0.12F, 0.29F, 0.095F}, 0.004F},
                            {{0.14F, 0.38F, 0.07F}, 0.027F},
                            {{0.175F, 0.46F, 0.03F}, 0.03F},
                            {{0.24F, 0.48F, -0.01F}, 0}},
                           {0xF2E9DA, 0, 0.1F});
    }
}

void HeadModeller::Accessories()
{
    if (m_look.Has(Look::Glasses)) {
        m_mesh.BothSides([&] {
            std::vector<MeshBuilder::Knot> frame;
            // Ten knots for nine steps: the last falls on the first and closes the ring.
            for (int step = 0; step <= 9; ++step) {
                const float angle = float(step) * kTurn / 9;
                const float x = kEyeX + 0.04F * std::cos(angle);
                // The depth shrinks away from the nose, from 0.162 at the inner edge of the ring
                // to 0.142 at the outer, so the lens follows the face.
                frame.push_back({{x, kEyeY + 0.034F * std::sin(angle), 0.166F - 0.25F * x}, 0.004F});
            }
            m_mesh.Tube(frame, kGold, 3);
            // Starts at x = 0, where it meets its mirror image to make the bridge.
            m_mesh.Tube({{{0, kEyeY + 0.012F, 0.164F}, 0.004F}, {{0.02F, kEyeY + 0.008F, 0.162F}, 0.004F}}, kGold, 3);
            // The first knot is at angle 0, the outermost point of the ring, where the arm to the
            // ear begins.
            m_mesh.Tube({{frame.front().at, 0.004F}, {{0.132F, 0.19F, 0.08F}, 0.004F}, {{0.14F, 0.195F, 0}, 0.004F}},
                        kGold, 3);
        });
    }
    if (m_look.Has(Look::EyePatch)) {
        // Outside BothSides, so only the left eye is covered; 0.014 clears the glint at 0.007.
        m_mesh.Spot(m_skull, {kEyeX, kEyeY}, {0.04F, 0.033F}, 0.014F, kInk);
        Stroke({{-0.08F, 0.29F, 0.005F},
                {-0.01F, 0.243F, 0.005F},
                {kEyeX, 0.195F, 0.005F},
                {0.11F, 0.165F, 0.005F},
                {0.133F, 0.155F, 0.005F}},
               0.004F, kInk);
    }
    if (m_look.Has(Look::Scar))
        Stroke({{-0.07F, 0.1F, 0}, {-0.085F, 0.13F, 0.0045F}, {-0.094F, 0.165F, 0}}, 0.002F, {0xA85A50});
    if (m_look.Has(Look::Cigar)) {
        const QVector3D lips = m_skull.Front(0.026F, kMouthY);
        const QVector3D tip = lips + QVector3D(0.075F, -0.016F, 0.085F);
        m_mesh.Tube({{lips, 0.01F}, {tip, 0.012F}}, {0x5C341E});
        m_mesh.Ball(tip, {0.013F, 0.013F, 0.013F}, {0xFF7A2A, 0, 1}, 4);
    }
    // What follows is for women only; an accessory for every look has to go above this line.
    if (!m_look.IsWoman())
        return;
    m_mesh.BothSides([&] { m_mesh.Ball({0.135F, 0.108F, 0.015F}, {0.012F, 0.022F, 0.012F}, kGold, 4); });
    if (m_look.Has(Look::Rose))
        m_mesh.Placed({0.125F, 0.3F + (m_look.hat == Look::Hat::None ? 0 : 0.085F), 0.095F}, {-15, 40, 0},
                      {0.048F, 0.048F, 0.048F}, [&] { ChampionParts::AddRose(m_mesh); });
}

} // namespace

void ChampionParts::AddHead(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look)
{
    HeadModeller head(mesh, look);
    mesh.Placed({0, Rest::kChin, 0}, {}, [&] {
        // Each Attach claims all vertices added since the one before, so a part built outside
        // these calls would end up on the joint of the next. The mesh must be the body's own
        // builder, as that is where Attach looks for them.
        body.Attach(Joint::Eyes, [&] { head.Eyes(); });
        body.Attach(Joint::Mouth, [&] { head.OpenMouth(); });
        body.Attach(Joint::Head, [&] {
            head.Hat();
            head.Accessories();
            head.Hair();
            head.Whiskers();
            head.Face();
        });
    });
}

/*
 * Models a champion's clothes, neck, arms and hands in the rest pose and binds them to the joints
 * that move them. AddOutfit builds one Tailor for the look, then hands its drawing methods to the
 * body as callbacks, each under the joint or chain of joints it follows. The torso hull is
 * computed once and shared: jacket, gown, lapels, belt and buttons sit on its surface with small
 * lifts, so they follow a change of build. Arms are drawn about x = 0, then moved out to the
 * shoulders and mirrored for the right. A woman gets the gown; other looks get jacket, trousers
 * and shoes.
 */
#include "ui/champion/ChampionBody.h"
#include "ui/champion/ChampionParts.h"

#include <cmath>

namespace {

using Look = ChampionLook;
using Outfit = ChampionLook::Outfit;

constexpr Paint kLinen{0xCCCBD0, 0, 0.1F};
constexpr Paint kLeather{0x241A1E, 0.7F};
constexpr Paint kBrass{0xE0B658, 0.8F, 0.1F};

// Rings run from the hem upwards, and the lowest one decides where the garment ends. Details
// elsewhere are placed at fixed heights on this hull, so moving a ring also shifts the lapels,
// belts and pearls near it.
Hull Torso(const Look& look)
{
    const float shoulder = ChampionBody::ShoulderWidth(look);
    if (look.IsWoman()) {
        const float full = 0.02F * look.build;
        return Hull({{0.02F, 0.25F, 0.23F, -0.01F},
                     {0.2F, 0.18F, 0.155F},
                     {0.4F, 0.13F + full, 0.105F},
                     {0.55F, 0.14F + full, 0.108F},
                     {0.74F, 0.172F + full, 0.122F},
                     {0.89F, 0.178F + full, 0.125F + full, -0.008F},
                     {1.06F, 0.108F + full, 0.085F + full},
                     {1.16F, 0.128F + full, 0.1F + full, 0.008F},
                     {1.25F, 0.15F + full, 0.122F + full, 0.018F},
                     {1.335F, shoulder - 0.012F, 0.092F},
                     {1.38F, shoulder, 0.066F, -0.004F},
                     {1.425F, 0.06F, 0.048F, -0.004F},
                     {1.45F, 0.04F, 0.04F}});
    }
    // Squaring keeps a slight build nearly flat: 0.5 adds about 0.019 at the waist ring, where 1
    // adds 0.075.
    const float belly = 0.075F * look.build * look.build;
    std::vector<Hull::Ring> rings{{0.88F, 0.185F + belly * 0.8F, 0.135F + belly * 0.7F},
                                  {1.02F, 0.168F + belly, 0.125F + belly, belly * 0.3F},
                                  {1.17F, 0.19F + belly * 0.8F, 0.14F + belly * 0.7F, belly * 0.2F},
                                  {1.31F, shoulder - 0.005F, 0.135F + belly * 0.3F},
                                  {1.39F, shoulder + 0.02F, 0.108F + belly * 0.2F},
                                  {1.44F, 0.135F, 0.085F},
                                  {1.475F, 0.066F, 0.066F}};
    // Lower rings go in at the front to keep the heights ascending. They set the hem: 0.46 for an
    // overcoat, 0.75 for the other jackets, and 0.88 for a waistcoat, which adds no ring.
    if (look.outfit == Outfit::Overcoat)
        rings.insert(rings.begin(), {{0.46F, 0.245F + belly * 0.6F, 0.18F + belly * 0.5F},
                                     {0.68F, 0.215F + belly * 0.7F, 0.158F + belly * 0.6F}});
    else if (look.outfit != Outfit::Waistcoat)
        rings.insert(rings.begin(), {0.75F, 0.196F + belly * 0.7F, 0.14F + belly * 0.6F});
    return Hull(rings);
}

// Keeps references to the mesh and the look, so both must outlive it. The paints are mixed once
// here, so that pieces drawn under different joints still match.
class Tailor
{
public:
    Tailor(MeshBuilder& mesh, const Look& look)
        : m_mesh(mesh)
        , m_look(look)
        , m_torso(Torso(look))
        , m_cloth{look.cloth, look.IsWoman() ? 0.3F : 0.05F}
        , m_accent{look.accent, 0.2F}
        , m_skin(Paint{look.skin, 0.04F, 0.12F}.Times(0.88F))
        , m_hand(look.Has(Look::Gloves) ? (look.IsWoman() ? m_accent : kLeather) : m_skin)
    {
    }

    void Neck();
    void Jacket();
    void Gown();
    void Trousers();
    void Shoes();
    void Sleeve();
    void Hand();
    void Fingers();

private:
    void ShirtAndTie();
    void Lapels();
    void Button(float x, float y, const Paint& paint);
    void Belt(float y, float height, const Paint& paint);

    MeshBuilder& m_mesh;
    const Look& m_look;
    Hull m_torso;
    Paint m_cloth;
    Paint m_accent;
    Paint m_skin;
    // Must stay declared after m_accent and m_skin: its initialiser may copy either, and members
    // are initialised in declaration order.
    Paint m_hand;
};

void Tailor::Neck()
{
    const float radius = m_look.IsWoman() ? 0.043F : 0.06F;
    // Starts at 1.42, below the top ring of either torso, so that no gap opens between neck and
    // collar.
    m_mesh.Lathe({0, 1.42F, 0}, {{radius, 0}, {radius, 0.12F}}, m_skin.Times(0.8F));
}

void Tailor::Button(float x, float y, const Paint& paint)
{
    m_mesh.Spot(m_torso, {x, y}, {0.011F, 0.011F}, 0.014F, paint);
}

// `y` is the lower edge, not the middle: Belt(1.045, 0.032) runs from 1.045 to 1.077 with its
// buckle at 1.061. Along turns each height into the hull's own coordinate, so the band hugs the
// body all the way round.
void Tailor::Belt(float y, float height, const Paint& paint)
{
    const auto belt = [&](float u, float v) { return m_torso.Point(u * kTurn, m_torso.Along(y + height * v), 0.008F); };
    m_mesh.Surface(m_mesh.Segments(14), 1, belt, paint);
    m_mesh.Spot(m_torso, {0, y + height / 2}, {0.026F, height * 0.6F}, 0.014F, kBrass);
}

void Tailor::ShirtAndTie()
{
    // The shirt front opens from a point at 1.08 to 0.085 either side at 1.395. Its lift of 0.004
    // is the lowest of the layers: the tie lies at 0.008 and the lapels at 0.017, and equal lifts
    // would make them flicker through each other.
    m_mesh.Patch(m_torso,
                 {{1.08F, 0, 0},
                  {1.2F, -0.045F, 0.045F},
                  {1.31F, -0.075F, 0.075F},
                  {1.395F, -0.085F, 0.085F},
                  {1.44F, -0.075F, 0.075F},
                  {1.47F, -0.05F, 0.05F}},
                 0.004F, kLinen);
    m_mesh.Lathe({0, 1.45F, 0}, {{0.078F, 0}, {0.068F, 0.045F}}, kLinen);
    const QVector3D knot = m_torso.Front(0, 1.42F, 0.016F);
    m_mesh.Ball(knot, {0.02F, 0.022F, 0.014F}, m_accent.Times(0.85F), 5);
    if (m_look.outfit == Outfit::Tuxedo) {
        m_mesh.BothSides([&] {
            // The lathe grows along +y, and the turn of -90 degrees about z lays it along +x. Each
            // half of the bow therefore widens from 0.008 at the knot to 0.034 at its end,
            // flattened in depth.
            m_mesh.Placed(knot, {0, 0, -90}, {1, 1, 0.45F}, [&] {
                m_mesh.Lathe({}, {{0.008F, 0}, {0.034F, 0.064F}, {0, 0.066F}}, m_accent, 6);
            });
        });
        for (const float y : {1.33F, 1.26F, 1.19F})
            m_mesh.Spot(m_torso, {0, y}, {0.007F, 0.007F}, 0.008F, kLeather);
        // The bow replaces the long tie below.
        return;
    }
    m_mesh.Patch(m_torso,
                 {{1.13F, 0, 0},
                  {1.17F, -0.028F, 0.028F},
                  {1.3F, -0.025F, 0.025F},
                  {1.36F, -0.019F, 0.019F},
                  {1.41F, -0.011F, 0.011F}},
                 0.008F, m_accent);
}

void Tailor::Lapels()
{
    const bool tuxedo = m_look.outfit == Outfit::Tuxedo;
    const float wide = m_look.outfit == Outfit::Overcoat ? 0.025F : 0;
    // Dark cloth gets a lighter facing and pale cloth a darker one, so the collar stands out on
    // both.
    const bool pale = qGray(m_look.cloth) > 120;
    const Paint facing = Paint{m_look.cloth, tuxedo ? 0.35F : 0.08F}.Times(pale ? 0.78F : 1.4F);
    // Each row is a height and the span across the chest. The outer edge jumps in at 1.362 and out
    // again at 1.395, which cuts the notch; `wide` is left out of that row, so an overcoat's notch
    // is deeper.
    const std::vector<MeshBuilder::Row> lapel{{1.06F, 0, 0.004F},
                                              {1.19F, 0.038F, 0.085F + wide},
                                              {1.29F, 0.064F, 0.135F + wide},
                                              {1.355F, 0.074F, 0.165F + wide},
                                              {1.362F, 0.075F, 0.122F},
                                              {1.395F, 0.076F, 0.145F + wide},
                                              {1.44F, 0.066F, 0.11F},
                                              {1.47F, 0.055F, 0.075F}};
    std::vector<MeshBuilder::Row> shadow = lapel;
    // A narrow strip under the outer edge, lying partly behind the lapel. Without `wide`, the row
    // at 1.19 that ends at 0.085 becomes 0.075 to 0.094 at 1.186, of which the last 0.009 shows.
    for (MeshBuilder::Row& row : shadow)
        row = {row.y - 0.004F, row.to - 0.01F, row.to + 0.009F};
    m_mesh.BothSides([&] {
        m_mesh.Patch(m_torso, lapel, 0.017F, facing);
        m_mesh.Patch(m_torso, shadow, 0.006F, m_cloth.Times(0.5F));
        m_mesh.Patch(m_torso, {{0.89F, 0.085F, 0.16F}, {0.92F, 0.085F, 0.16F}}, 0.008F, m_cloth.Times(0.68F));
    });
    // The closing line starts at the real hem, 0.46 or 0.75 here. A hem above 0.8 would put the
    // rows out of order.
    const float hem = m_torso.Point(0, 0).y();
    m_mesh.Patch(m_torso,
                 {{hem, -0.03F, 0.03F}, {0.8F, -0.012F, 0.012F}, {0.9F, -0.004F, 0.004F}, {1.06F, -0.002F, 0.002F}},
                 0.005F, m_cloth.Times(0.4F));
}

void Tailor::Jacket()
{
    // Shades the cloth by height, from 0.8 of its colour at 0.7 and below to 1.05 at 1.35 and
    // above.
    m_mesh.Skin(m_torso, 14, m_cloth, [](MeshVertex& vertex, float, float) {
        vertex.colour *= 0.8F + 0.25F * SmoothStep(0.7F, 1.35F, vertex.position.y());
    });
    ShirtAndTie();
    if (m_look.outfit == Outfit::Waistcoat) {
        for (const float y : {1.06F, 0.99F, 0.92F})
            Button(0, y, kBrass);
        // A waistcoat ends here with its chain, so lapels, rose and scarf are not drawn for it
        // even if the look has them.
        return m_mesh.Tube({{m_torso.Front(0, 0.99F, 0.01F), 0.004F},
                            {m_torso.Front(0.06F, 0.95F, 0.01F), 0.004F},
                            {m_torso.Front(0.125F, 1.01F, 0.01F), 0.004F}},
                           kBrass, 3);
    }

    Lapels();
    if (m_look.outfit == Outfit::ThreePiece) {
        // The lift of 0.012 puts these panels over the shirt and tie but under the lapels.
        m_mesh.BothSides([&] {
            m_mesh.Patch(m_torso, {{1.07F, 0, 0.01F}, {1.22F, 0, 0.055F}, {1.32F, 0.06F, 0.078F}}, 0.012F,
                         {0x9A8C80, 0.1F});
        });
    }
    if (m_look.outfit == Outfit::Overcoat) {
        // The belt covers 0.985 to 1.03, and the mirrored buttons at 1.09 and 0.93 stay clear of
        // it above and below.
        Belt(0.985F, 0.045F, m_cloth.Times(0.62F));
        m_mesh.BothSides([&] {
            Button(0.06F, 1.09F, kLeather);
            Button(0.06F, 0.93F, kLeather);
        });
    } else {
        Button(0, 1.04F, kBrass);
        Button(0, 0.96F, kBrass);
        // Drawn outside BothSides, so it appears at positive x alone. The rose goes on the other
        // side.
        m_mesh.Patch(m_torso, {{1.235F, 0.125F, 0.175F}, {1.275F, 0.158F, 0.16F}}, 0.012F, kLinen);
    }
    // The bloom is modelled with a radius of 1, so this scale makes it 0.03. The lift of 0.026
    // clears the lapel beneath.
    if (m_look.Has(Look::Rose))
        m_mesh.Placed(m_torso.Front(-0.118F, 1.33F, 0.026F), {-15, -25, 0}, {0.03F, 0.03F, 0.03F},
                      [&] { ChampionParts::AddRose(m_mesh); });
    if (m_look.Has(Look::Scarf)) {
        m_mesh.BothSides([&] {
            // Starts at x = 0 behind the neck, where the mirrored halves meet. The last point,
            // with radius 0, closes the hanging end.
            m_mesh.Tube({{{0, 1.48F, -0.085F}, 0.03F},
                         {{0.095F, 1.465F, -0.01F}, 0.034F},
                         {m_torso.Front(0.1F, 1.38F, 0.022F), 0.03F},
                         {m_torso.Front(0.095F, 1.24F, 0.016F), 0.028F},
                         {m_torso.Front(0.1F, 1.08F, 0.012F), 0.03F},
                         {m_torso.Front(0.1F, 1.07F, 0.012F), 0}},
                        {m_look.accent});
        });
    }
}

void Tailor::Gown()
{
    // The neckline is lowest in front, at u = 0.5, and climbs with the angle from there: 1.3 at
    // the front, about 1.38 at u = 0.6, and 1.4 from roughly 46 degrees round to the back.
    const auto neckline = [&](float u) {
        return m_torso.Along(std::min(1.3F + 0.125F * std::abs(u - 0.5F) * kTurn, 1.4F));
    };
    const auto gown = [&](float u, float v) {
        const float along = v * neckline(u);
        // Eight pleats, 0.016 deep at the hem and gone by 0.2 of the way up. The count must be
        // whole, or the two edges would not meet at the back.
        const float pleat = 0.016F * std::cos(u * 8 * kTurn) * SmoothStep(0.2F, 0, along);
        return m_torso.Point((u - 0.5F) * kTurn, along, pleat);
    };
    // A multiple of 16 columns puts a vertex on each crest and trough of the eight pleats.
    m_mesh.Surface(16 * m_mesh.Segments(1), m_mesh.Segments(11), gown, m_cloth);
    const auto shoulders = [&](float u, float v) {
        return m_torso.Point((u - 0.5F) * kTurn, std::lerp(neckline(u), 1.0F, v));
    };
    // Uses the same columns as the gown, so the two surfaces share their points along the neckline
    // and no crack opens.
    m_mesh.Surface(16 * m_mesh.Segments(1), m_mesh.Segments(2), shoulders, m_skin);
    Belt(1.045F, 0.032F, m_accent);
    // Nine pearls on an arc. The middle one hangs at 1.365 and the outer ones at about 1.424, all
    // above the neckline and so on bare skin.
    for (int pearl = -4; pearl <= 4; ++pearl) {
        const float angle = float(pearl) * 0.34F;
        m_mesh.Ball(m_torso.Front(0.058F * std::sin(angle), 1.44F - 0.075F * std::cos(angle), 0.01F),
                    {0.0115F, 0.0115F, 0.0115F}, {0xFFF8EC, 0.6F, 0.15F}, 4);
    }
    if (m_look.Has(Look::Scarf)) {
        const float shoulder = ChampionBody::ShoulderWidth(m_look);
        m_mesh.BothSides([&] {
            m_mesh.Tube({{{-0.02F, 1.4F, -0.09F}, 0.055F},
                         {{shoulder - 0.04F, 1.405F, -0.04F}, 0.062F},
                         {{shoulder - 0.025F, 1.375F, 0.055F}, 0.062F},
                         {m_torso.Front(0.115F, 1.26F, 0.03F), 0.05F},
                         {m_torso.Front(0.095F, 1.13F, 0.035F), 0.04F},
                         {m_torso.Front(0.09F, 1.06F, 0.035F), 0}},
                        {m_look.accent, 0, 0.04F}, 7);
        });
    }
}

// The legs reach up to 0.93, above even the waistcoat's hem at 0.88, so their open tops stay
// hidden inside the torso.
void Tailor::Trousers()
{
    const float full = 0.025F * m_look.build;
    const Paint wool = m_look.outfit == Outfit::Overcoat ? Paint{0x2C2832} : m_cloth.Times(0.72F);
    m_mesh.BothSides([&] {
        m_mesh.Tube({{{0.118F, 0.075F, 0}, 0.064F},
                     {{0.112F, 0.38F, 0}, 0.068F + full / 2},
                     {{0.108F, 0.55F, 0}, 0.078F + full / 2},
                     {{0.094F + full / 2, 0.78F, 0}, 0.09F + full},
                     {{0.08F + full / 2, 0.93F, 0}, 0.09F + full}},
                    wool, 7);
    });
}

void Tailor::Shoes()
{
    m_mesh.BothSides([&] {
        // Stands at the x of the trouser leg's lower end, with the toe turned 14 degrees outwards.
        m_mesh.Placed({0.118F, 0, 0}, {0, 14, 0}, [&] {
            m_mesh.Ball({0, 0.042F, 0.05F}, {0.062F, 0.046F, 0.145F}, kLeather);
            m_mesh.Ball({0, 0.066F, 0.015F}, {0.058F, 0.042F, 0.085F},
                        m_look.outfit == Outfit::ThreePiece ? kLinen : kLeather, 5);
        });
    });
}

void Tailor::Sleeve()
{
    const bool woman = m_look.IsWoman();
    const float top = woman ? 0.045F : 0.068F + 0.014F * m_look.build;
    const float wrist = woman ? 0.026F : 0.047F;
    // Halfway between the ends: a man of build 1 has 0.082 at the top and 0.047 at the wrist, so
    // 0.0645 here.
    const float elbow = (top + wrist) / 2;
    const auto ring = [](float y, float radius) { return Hull::Ring{y, radius, radius}; };
    // Rings 0.08 above and below the elbow give the sleeve something to bend with. The last two
    // round off the shoulder, ending in a radius of 0.
    const Hull arm({ring(Rest::kWrist + (woman ? -0.01F : 0.025F), wrist), ring(Rest::kElbow - 0.08F, elbow),
                    ring(Rest::kElbow, elbow), ring(Rest::kElbow + 0.08F, elbow * 1.06F),
                    ring(Rest::kShoulder - 0.08F, top), ring(Rest::kShoulder - 0.01F, top),
                    ring(Rest::kShoulder + top * 0.48F, top * 0.7F), ring(Rest::kShoulder + top * 0.75F, 0)});
    m_mesh.Skin(arm, 7, m_look.outfit == Outfit::Waistcoat ? kLinen.Times(0.92F) : m_cloth);
    // A man's sleeve ends with the shirt cuff; his gloves show through m_hand alone.
    if (!woman)
        return m_mesh.Lathe({0, Rest::kWrist, 0}, {{0, 0}, {0.041F, 0}, {0.041F, 0.04F}}, kLinen, 6);
    if (m_look.Has(Look::Gloves))
        m_mesh.Lathe({0, Rest::kWrist - 0.01F, 0}, {{wrist + 0.003F, 0}, {elbow + 0.006F, 0.19F}}, m_hand, 7);
    // The bangle's radius is larger than the glove's at this height, so it shows over a gloved arm
    // too.
    m_mesh.Lathe({0, Rest::kWrist + 0.015F, 0}, {{wrist + 0.009F, 0}, {wrist + 0.01F, 0.018F}}, kBrass, 7);
}

void Tailor::Hand()
{
    // Scales width and thickness but not height, so a smaller hand still meets the same wrist and
    // knuckle joints.
    const float size = m_look.IsWoman() ? 0.8F : 1;
    m_mesh.Ball({0, 0.762F, 0}, {0.027F * size, 0.062F, 0.05F * size}, m_hand);
    m_mesh.Tube({{{-0.006F, 0.78F, 0.02F * size}, 0.02F * size},
                 {{-0.01F, 0.752F, 0.075F * size}, 0.016F * size},
                 {{-0.01F, 0.745F, 0.102F * size}, 0.013F * size},
                 {{-0.01F, 0.743F, 0.112F * size}, 0}},
                m_hand, 4);
}

void Tailor::Fingers()
{
    const float size = m_look.IsWoman() ? 0.8F : 1;
    for (const float place : {-1.5F, -0.5F, 0.5F, 1.5F}) {
        const float z = place * 0.022F * size;
        // The finger at 0.5 reaches lowest, to 0.647, and the one at -1.5, farthest from the
        // thumb, ends at 0.663.
        const float tip = 0.645F + 0.01F * std::abs(place - 0.3F);
        // Starts 0.015 above the knuckles, inside the palm, so that a curled finger stays joined
        // to the hand.
        m_mesh.Tube({{{0, Rest::kKnuckles + 0.015F, z * 0.9F}, 0.016F * size},
                     {{-0.01F, tip + 0.012F, z}, 0.0125F * size},
                     {{-0.014F, tip, z}, 0}},
                    m_hand, 4);
    }
}

} // namespace

void ChampionParts::AddOutfit(ChampionBody& body, MeshBuilder& mesh, const ChampionLook& look)
{
    Tailor tailor(mesh, look);
    for (const Joint arm : {Joint::LeftArm, Joint::RightArm}) {
        // Relies on Joint listing upper arm, forearm, hand and fingers in a row for each side, as
        // PlaceArm does.
        const auto below = [arm](int steps) { return Joint(int(arm) + steps); };
        const float side = arm == Joint::LeftArm ? 1 : -1;
        // The offset must equal the one PlaceArm uses for its rest points, or the arm would turn
        // about a point beside its own axis.
        mesh.Placed({side * ChampionBody::ShoulderWidth(look), 0, 0}, {}, {side, 1, 1}, [&] {
            body.Attach({{arm, Rest::kElbow}, {below(1)}}, [&] { tailor.Sleeve(); });
            body.Attach(below(2), [&] { tailor.Hand(); });
            body.Attach(below(3), [&] { tailor.Fingers(); });
        });
    }

    // Ordered from the chest down, each link with the height where the next joint takes over. The
    // long gown needs the whole chain, since it hangs to 0.02.
    const std::vector<ChampionBody::Link> spine{{Joint::Chest, Rest::kWaist + 0.03F, 0.1F},
                                                {Joint::Hips, Rest::kHip - 0.04F, 0.09F},
                                                {Joint::Thighs, Rest::kKnee, 0.08F},
                                                {Joint::Shins}};
    body.Attach(spine, [&] {
        tailor.Neck();
        if (look.IsWoman())
            return tailor.Gown();
        tailor.Jacket();
        tailor.Trousers();
    });
    // A woman has no shoes or trousers, because the gown covers her legs.
    if (!look.IsWoman())
        body.Attach(Joint::Feet, [&] { tailor.Shoes(); });
}

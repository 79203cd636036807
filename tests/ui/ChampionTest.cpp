/*
 * Poses champions without drawing them and measures where wrists, chin, feet and gun barrel end
 * up. PoseChampion gives a matrix for each joint, and mapping a point of the resting body through
 * it tells where that point has moved, so the checks compare heights and directions. The mesh test
 * stands apart: it uploads meshes to one geometry and watches its bounds.
 */
#include "support/Testing.h"
#include "ui/champion/ChampionPose.h"
#include "ui/mesh/MeshBuilder.h"

#include <QQuick3DGeometry>

#include <cmath>

namespace {

const ChampionLook kMan = ChampionLook::Of(u"Shahrokh", u"Default");

QVector3D Wrist(const ChampionAct& act, Joint hand)
{
    // The body's left lies at positive x.
    const float side = hand == Joint::LeftHand ? 1 : -1;
    return PoseChampion(kMan, act)[size_t(hand)].map(
        QVector3D(side * ChampionBody::ShoulderWidth(kMan), Rest::kWrist, 0));
}

QVector3D Chin(const ChampionAct& act)
{
    return PoseChampion(kMan, act)[size_t(Joint::Head)].map(QVector3D(0, Rest::kChin, 0));
}

TEST(Champion, EveryBodyStaysWholeThroughEveryAct)
{
    const QList<ChampionAct> acts{{},
                                  {.standing = 0, .talking = 1, .time = 1.3F},
                                  {.standing = 0.5F, .gesture = u"Sitting Unheard"_s, .gesturing = 0.5F},
                                  {.standing = 0, .aiming = 1, .firing = 1, .aimAngle = 90},
                                  {.fallen = 0.4F},
                                  {.fallen = 1}};
    for (const QString& name : u"Bahram Kaveh Jamshid Nader Shirin Leila Mahtab Golnar Stranger"_s.split(u' ')) {
        const ChampionLook look = ChampionLook::Of(name, u"Unknown");
        const ChampionBody body(look, 1);
        for (const ChampionAct& act : acts) {
            const Mesh mesh = body.Posed(PoseChampion(look, act));
            // A NaN fails the comparison too.
            EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const MeshVertex& vertex) {
                // The sphere is centred at height 1, about the middle of the body, so a vertex
                // flung away by a bad joint falls outside it.
                return (vertex.position - QVector3D(0, 1, 0)).length() < 1.6F && vertex.normal.length() > 0;
            })) << name.toStdString();
        }
    }
}

TEST(Champion, SitsWithFeetOnTheFloorAndHandsOnTheTable)
{
    for (const float standing : {0.0F, 0.5F, 1.0F})
        EXPECT_NEAR(PoseChampion(kMan, {.standing = standing})[size_t(Joint::Feet)].map(QVector3D()).y(), 0, 0.005);
    for (const Joint hand : {Joint::LeftHand, Joint::RightHand})
        EXPECT_NEAR(Wrist({.standing = 0}, hand).y(), 0.8, 0.04);
}

TEST(Champion, RaisesAHandAboveTheHeadUnlessFallen)
{
    ChampionAct vote{.standing = 0, .gesture = u"Sitting ItsMe"_s, .gesturing = 1};
    EXPECT_GT(Wrist(vote, Joint::RightHand).y(), Chin(vote).y() + 0.3F);
    // The gesture is still fully on, so this shows that falling overrides it.
    vote.fallen = 1;
    EXPECT_LT(Wrist(vote, Joint::RightHand).y(), 0.9F);
    EXPECT_LT(Chin(vote).y(), 1);
}

TEST(Champion, AimsToTheSideOfTheGunHand)
{
    const auto barrel = [](const ChampionAct& act) {
        // mapVector leaves out the matrix's translation but keeps its scale. The result is the
        // barrel's direction, and a gun shrunk to nothing gives a length near 0.
        return PoseChampion(kMan, act)[size_t(Joint::Gun)].mapVector({0, -1, 0});
    };
    // At 90 degrees the barrel swings to the side of the hand that holds it, negative x for the
    // right; at 0 it points along positive z.
    EXPECT_LT(barrel({.aiming = 1, .aimAngle = 90, .rightHand = true}).x(), -0.9F);
    EXPECT_GT(barrel({.aiming = 1, .aimAngle = 90, .rightHand = false}).x(), 0.9F);
    EXPECT_GT(barrel({.aiming = 1, .aimAngle = 0}).z(), 0.9F);
    EXPECT_LT(barrel({}).length(), 0.01F) << "holstered";
}

} // namespace

TEST(Mesh, BoundsOfARepostedMeshOnlyGrowAndHoldIt)
{
    // Two corners are enough for bounds.
    const auto cube = [](float side) {
        Mesh mesh;
        mesh.vertices = {{.position = QVector3D(-side, -side, -side) / 2},
                         {.position = QVector3D(side, side, side) / 2}};
        mesh.indices = {0, 1, 1};
        return mesh;
    };
    QQuick3DGeometry geometry;
    cube(1).Upload(geometry);
    const QVector3D low = geometry.boundsMin();
    const QVector3D high = geometry.boundsMax();
    // A cube of side 1 reaches 0.5 from the centre; up to 0.4 of spare room is accepted beyond
    // that.
    EXPECT_LE(high.x(), 0.5F + 0.4F);
    EXPECT_GE(high.x(), 0.5F);

    // New bounds cost the scene another frame.
    cube(0.5F).Upload(geometry);
    EXPECT_EQ(geometry.boundsMin(), low);
    EXPECT_EQ(geometry.boundsMax(), high);
    // Side 3 reaches 1.5, past the 0.9 accepted above, so the old bounds cannot hold it.
    cube(3).Upload(geometry);
    EXPECT_GE(geometry.boundsMax().y(), 1.5F);
    EXPECT_LE(geometry.boundsMin().z(), -1.5F);
}

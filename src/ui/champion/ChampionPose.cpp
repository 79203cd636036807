/*
 * Turns a look and the current state of an act into one matrix per joint, with no memory between
 * calls: motion comes from act.time and from the shares in the act. PoseChampion first weighs
 * sitting, falling, talking and aiming against each other, then chains hips to legs and hips to
 * chest to head. Each arm is a target that successive blends pull towards new poses, the later
 * ones winning, until PlaceArm solves it. The gun and its flash come last, since they hang from a
 * finished hand.
 */
#include "ui/champion/ChampionPose.h"

#include <QQuaternion>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

/// Directions are given for the left arm, x pointing away from the body; the right arm mirrors them.
struct Arm
{
    QVector3D wrist; ///< From the shoulder.
    QVector3D elbow; ///< The way the elbow sticks out.
    QVector3D fingers;
    // Must not be parallel to `fingers`: Bone crosses the two to find the hand's sideways axis.
    QVector3D thumb;
    // From 0 for a flat hand to 1 for a fist, which PlaceArm turns into 125 degrees.
    float curl;

    // A share of 0 changes nothing and 1 replaces the pose. Directions may lose their unit length
    // on the way, which is fine because PlaceArm and Bone normalise them.
    void Towards(const Arm& other, float share)
    {
        wrist += (other.wrist - wrist) * share;
        elbow += (other.elbow - elbow) * share;
        fingers += (other.fingers - fingers) * share;
        thumb += (other.thumb - thumb) * share;
        curl += (other.curl - curl) * share;
    }
};

constexpr Arm kHanging{{0.06F, -0.53F, 0.05F}, {0.3F, 0, -1}, {0, -1, 0.2F}, {-0.5F, 0, 1}, 0.45F};
constexpr Arm kOnHip{{0.015F, -0.37F, 0.04F}, {1, 0, -0.35F}, {-0.55F, -0.6F, 0.5F}, {-0.6F, 0.3F, -0.3F}, 0.4F};
constexpr Arm kOnLapel{{-0.09F, -0.29F, 0.21F}, {0.7F, -1, -0.3F}, {-1, 0.3F, 0.05F}, {0, 0.6F, -0.45F}, 0.15F};
constexpr Arm kOnTable{{-0.05F, -0.215F, 0.37F}, {1, -0.7F, -0.3F}, {-0.5F, -0.05F, 1}, {-1, 0.2F, -0.4F}, 0.2F};
constexpr Arm kExplaining{{0.12F, -0.2F, 0.33F}, {0.5F, -1, -0.4F}, {0.5F, 0.35F, 1}, {0.7F, 1, -0.3F}, 0.15F};
constexpr Arm kSprawled{{0.16F, -0.05F, 0.34F}, {1, 0, -0.3F}, {0.1F, -0.05F, 1}, {-1, 0, 0}, 0.25F};
constexpr Arm kRaised{{0.15F, 0.5F, 0.1F}, {1, -0.3F, 0.2F}, {0.05F, 1, 0}, {-1, 0, 0.1F}, 0};
constexpr Arm kFist{{0.17F, 0.27F, 0.2F}, {1, -1, 0.2F}, {0, 1, 0.2F}, {-0.6F, 0, -0.7F}, 1};
constexpr Arm kThumbUp{{0.08F, 0.06F, 0.38F}, {0.6F, -1, 0}, {-0.6F, 0.1F, 1}, {0, 1, 0}, 1};
constexpr Arm kThumbDown{{0.06F, 0.06F, 0.42F}, {1, 0.2F, 0}, {-0.6F, 0, 1}, {-0.2F, -1, -0.1F}, 1};
constexpr Arm kPalmOut{{0.16F, 0.12F, 0.27F}, {0.6F, -1, 0}, {0.1F, 1, 0.1F}, {-1, 0, 0}, 0.2F};
constexpr Arm kHandshake{{-0.08F, -0.08F, 0.51F}, {0.5F, -1, 0}, {-0.1F, 0.1F, 1}, {0, 1, 0}, 0.1F};
constexpr Arm kAtLips{{-0.18F, 0.05F, 0.23F}, {0.5F, -1, 0.3F}, {-0.25F, 1, -0.1F}, {0, 0, -1}, 0.15F};
constexpr Arm kAtChin{{-0.15F, 0, 0.2F}, {0.3F, -1, 0.3F}, {-0.4F, 1, -0.1F}, {0.3F, 0, -1}, 0.9F};
constexpr Arm kClapping{{-0.13F, -0.05F, 0.32F}, {1, -1, 0}, {-0.2F, 0.8F, 0.6F}, {0, 0.6F, -1}, 0.05F};

struct Gesture
{
    QStringView name;
    Arm arm;
    bool bothArms;
    QVector3D swing; ///< How the wrist beats.
    QVector3D head;  ///< Pitch, yaw and roll in degrees.
    float mouth;
};

constexpr std::array<Gesture, 11> kGestures{{
    {u"ItsMe", kRaised, false, {0.015F, 0, 0}, {-4, 0, -5}, 0},
    {u"Challenge", kFist, false, {0, 0.03F, 0.02F}, {4, 0, 0}, 0.5F},
    {u"Like", kThumbUp, false, {0, 0.015F, 0.01F}, {-4, 0, 7}, 0.3F},
    {u"Dislike", kThumbDown, false, {0, 0.02F, 0}, {5, 14, -4}, 0},
    {u"Deal", kHandshake, false, {0, 0.025F, 0}, {4, 0, 5}, 0},
    {u"Silence", kAtLips, false, {}, {4, 0, 0}, 0},
    // A reaction that is not listed takes one of the following.
    {u"Ok", kPalmOut, false, {0.02F, 0, 0}, {3, 0, 6}, 0},
    {u"Clap", kClapping, true, {0.05F, 0, 0}, {-4, 0, 0}, 0.4F},
    {u"Laugh", kOnLapel, true, {0, 0.015F, 0}, {-20, 0, 4}, 1},
    {u"Angry", kFist, true, {0, 0.04F, 0}, {9, 0, 0}, 0.9F},
    {u"Think", kAtChin, false, {}, {-5, -12, 9}, 0},
}};
// The index of "Ok" in kGestures. It must move along when a gesture is added above that entry.
constexpr size_t kFirstFreeGesture = 6;

const Gesture& GestureOf(const QString& reaction)
{
    // Takes the last word of the reaction. Without a space lastIndexOf gives -1, so the slice
    // starts at 0 and keeps the whole text.
    const QStringView name = QStringView(reaction).sliced(reaction.lastIndexOf(u' ') + 1);
    const auto known = std::ranges::find(kGestures, name, &Gesture::name);
    if (known != kGestures.end())
        return *known;
    // An unknown name is spread over the five free gestures: a hash of 13 gives 6 + 13 % 5 = 9,
    // "Angry".
    return kGestures[kFirstFreeGesture + StableHash(name) % (kGestures.size() - kFirstFreeGesture)];
}

// Applied to a point from the last step to the first: the pivot goes to the origin, then scale,
// rotation and the way back. The pivot itself stays put, so these can be chained using rest
// coordinates.
QMatrix4x4 About(QVector3D pivot, QVector3D degrees, QVector3D scale = {1, 1, 1})
{
    QMatrix4x4 matrix;
    matrix.translate(pivot);
    matrix.rotate(QQuaternion::fromEulerAngles(degrees));
    matrix.scale(scale);
    matrix.translate(-pivot);
    return matrix;
}

/// Takes a bone that hangs from `rest` to one that runs from `start` along `direction`, its front facing `front`.
QMatrix4x4 Bone(QVector3D rest, QVector3D start, QVector3D direction, QVector3D front)
{
    // The bone hangs along -y at rest, hence the minus. A direction of (0, -1, 0) with front (0,
    // 0, 1) gives the plain axes and no turn; a front that is not square to the bone counts only
    // by its square part.
    const QVector3D y = -direction.normalized();
    const QVector3D x = QVector3D::crossProduct(y, front).normalized();
    QMatrix4x4 matrix;
    matrix.translate(start);
    matrix.rotate(QQuaternion::fromAxes(x, y, QVector3D::crossProduct(x, y)));
    matrix.translate(-rest);
    return matrix;
}

/// Bends an arm so that its wrist arrives where `arm` wants it. `side` is 1 for the left arm and -1 for the right.
void PlaceArm(JointMatrices& joints, const Arm& arm, float side, float shoulderWidth)
{
    constexpr float kUpper = Rest::kShoulder - Rest::kElbow;
    constexpr float kLower = Rest::kElbow - Rest::kWrist;
    const QVector3D mirror(side, 1, 1);
    const auto rest = [&](float y) { return QVector3D(side * shoulderWidth, y, 0); };

    // Only the shoulder's position follows the chest. The target and directions stay in the
    // champion's own axes, so a twisting chest does not swing the hand off its mark. The chest
    // must be posed before this runs.
    const QVector3D shoulder = joints[size_t(Joint::Chest)].map(rest(Rest::kShoulder));
    const QVector3D line = (arm.wrist * mirror).normalized();
    // The upper limit stops just short of a straight arm, which keeps a real triangle for the root
    // below. The lower one keeps the divisor away from zero.
    const float reach = std::clamp(arm.wrist.length(), 0.1F, kUpper + kLower - 0.002F);
    // The law of cosines gives how far along the line the elbow lies. With bones of 0.3 and 0.25
    // and a reach of 0.5 it is 0.2775, and the elbow then stands about 0.114 off the line.
    const float toElbow = (reach * reach + kUpper * kUpper - kLower * kLower) / (2 * reach);
    const QVector3D hint = arm.elbow * mirror;
    // Removes the part of the hint that runs along the line, leaving the way square to it.
    const QVector3D out = (hint - line * QVector3D::dotProduct(hint, line)).normalized();
    const QVector3D elbow = shoulder + line * toElbow + out * std::sqrt(kUpper * kUpper - toElbow * toElbow);
    const QVector3D wrist = shoulder + line * reach;

    QMatrix4x4* bones = &joints[size_t(side > 0 ? Joint::LeftArm : Joint::RightArm)];
    bones[0] = Bone(rest(Rest::kShoulder), shoulder, elbow - shoulder, -out);
    bones[1] = Bone(rest(Rest::kElbow), elbow, wrist - elbow, -out);
    bones[2] = Bone(rest(Rest::kWrist), wrist, arm.fingers * mirror, arm.thumb * mirror);
    // Curling turns the fingers about the knuckles on top of the hand's own matrix, so 0.45 gives
    // about 56 degrees. The sign mirrors it for the right arm.
    bones[3] = bones[2] * About(rest(Rest::kKnuckles), {0, 0, -side * 125 * arm.curl});
}

} // namespace

JointMatrices PoseChampion(const ChampionLook& look, const ChampionAct& act)
{
    const float alive = 1 - act.fallen;
    // A fall seats a standing champion: untouched up to fallen = 0.15, fully seated from 0.7.
    const float seated = 1 - act.standing * SmoothStep(0.7F, 0.15F, act.fallen);
    const float slump = SmoothStep(0.5F, 1, act.fallen);
    // Rises and fades within the first part of the fall, peaking at fallen = 0.3 and over by 0.6,
    // while the slump starts at 0.5.
    const float stagger = std::sin(kPi * SmoothStep(0, 0.6F, act.fallen));
    const float talking = act.talking * alive;
    const float gesturing = act.gesturing * alive;
    const float aiming = act.aiming * alive;
    const auto wave = [&](float perSecond) { return std::sin(act.time * perSecond * kTurn); };
    const Gesture& gesture = GestureOf(act.gesture);
    const float shoulderWidth = ChampionBody::ShoulderWidth(look);

    JointMatrices joints;
    const auto joint = [&](Joint which) -> QMatrix4x4& { return joints[size_t(which)]; };

    const float bend = 78 * seated;
    // Lowers the hips by the height the thighs lose when they turn, so the knees keep their
    // height. At 78 degrees that is about 0.79 of the thigh.
    const float drop = (Rest::kHip - Rest::kKnee) * (1 - std::cos(qDegreesToRadians(bend)));
    joint(Joint::Hips).translate(0, -drop, -0.2F * seated);
    joint(Joint::Thighs) = joint(Joint::Hips) * About({0, Rest::kHip, 0}, {-bend, 0, 0});
    // Turning back by the same angle leaves the shins upright and the feet flat on the floor.
    joint(Joint::Feet) = joint(Joint::Shins) = joint(Joint::Thighs) * About({0, Rest::kKnee, 0}, {bend, 0, 0});

    const float gunSide = act.rightHand ? -1 : 1;
    const float yaw = std::lerp(act.gaze, gunSide * act.aimAngle, aiming) * alive;
    // The chest takes a fifth of the turn, or 0.45 of it when aiming, and the head the rest: a
    // gaze of 60 degrees gives 12 and 48.
    const float twist = std::clamp(yaw * (0.2F + 0.25F * aiming), -40.0F, 40.0F) + 4 * talking * wave(0.25F);
    // The sine is zero both standing and seated, so it bends the champion forward just on the way
    // between: halfway adds 20 degrees.
    const float lean = 7 * seated + 20 * std::sin(kPi * seated) + 52 * slump - 34 * stagger - 5 * act.firing;
    const float breath = 1 + 0.012F * wave(0.25F) * alive;
    joint(Joint::Chest) = joint(Joint::Hips) *
                          About({0, Rest::kWaist - 0.06F, 0}, {lean, twist, 1.2F * wave(0.125F)}, {1, breath, breath});

    // A seated figure lifts its chin, which shows the face to a camera above.
    const QVector3D head = QVector3D(-3 - 11 * seated, std::clamp(yaw - twist, -60.0F, 60.0F), 0) +
                           gesture.head * gesturing +
                           QVector3D(3 * wave(1), 5 * wave(0.375F), 2 * wave(0.5F)) * talking +
                           QVector3D(30, 50, 12) * slump - QVector3D(20, 0, 0) * stagger;
    joint(Joint::Head) = joint(Joint::Chest) * About({0, Rest::kNeck, 0}, head, {1.08F, 1.08F, 1.08F});
    const float speech = talking * std::abs(wave(2.25F) * (0.65F + 0.35F * wave(0.875F)));
    // The floor of 0.001 matters because a scale of zero would leave a matrix that cannot be
    // inverted.
    const float mouth = std::max({speech, gesture.mouth * gesturing, stagger, 0.001F});
    joint(Joint::Mouth) = joint(Joint::Head) * About(Rest::kMouth, {}, {1, mouth, 1});
    joint(Joint::Eyes) = joint(Joint::Head) * About(Rest::kEyes, {}, {1, 1 - 0.88F * std::max(act.blinking, slump), 1});

    Arm left = look.IsWoman() || look.outfit == ChampionLook::Outfit::Waistcoat ? kOnHip : kHanging;
    Arm right = look.IsWoman() || look.outfit == ChampionLook::Outfit::Overcoat ? kHanging : kOnLapel;
    left.Towards(kOnTable, seated);
    right.Towards(kOnTable, seated);

    Arm explaining = kExplaining;
    explaining.wrist += QVector3D(0.05F * wave(0.375F), 0.045F * wave(0.75F) + 0.1F * seated, 0);
    right.Towards(explaining, talking);
    // The left hand joins in for the positive half of an eight-second wave, so it rests in
    // between.
    left.Towards(explaining, talking * SmoothStep(0, 0.8F, wave(0.125F)));

    Arm acted = gesture.arm;
    // Added before blending, so the beat grows and fades with the gesture.
    acted.wrist += gesture.swing * wave(2.5F);
    right.Towards(acted, gesturing);
    left.Towards(acted, gesture.bothArms ? gesturing : 0);

    // A little short of the full angle, so that the arm passes in front of a neighbour.
    const float aim = qDegreesToRadians(0.8F * act.aimAngle);
    // Given for the left arm like the other poses; PlaceArm mirrors x for a gun in the right hand.
    const QVector3D line(std::sin(aim), 0.05F, std::cos(aim));
    // The flash comes first, while the barrel is still on its mark.
    const QVector3D kick(0, std::sin(kPi * act.firing), 0);
    const Arm aimed{
        line * (0.54F - 0.07F * act.firing) + kick * 0.07F, {0.3F, -1, 0}, line + kick * 0.3F, {0, 1, 0}, 0.9F};
    (gunSide > 0 ? left : right).Towards(aimed, aiming);

    for (Arm* arm : {&left, &right}) {
        // Blended last, so that a fall overrides gestures and aiming.
        arm->Towards(kOnLapel, stagger);
        arm->Towards(kSprawled, slump);
    }
    PlaceArm(joints, left, 1, shoulderWidth);
    PlaceArm(joints, right, -1, shoulderWidth);

    // What is put away shrinks to a speck inside the hand.
    const auto size = [](float share) { return QVector3D(1, 1, 1) * std::max(share, 0.001F); };
    joint(Joint::Gun) = joint(gunSide > 0 ? Joint::LeftHand : Joint::RightHand);
    // The gun is modelled at x = 0, while the hand's rest position is out at the shoulder. This
    // must come before the scaling, whose pivot assumes x = 0.
    joint(Joint::Gun).translate(gunSide * shoulderWidth, 0, 0);
    // Reaches full size at aiming = 0.3, early in the movement, so the gun is in hand before the
    // arm is up.
    joint(Joint::Gun) *= About({0, Rest::kKnuckles, 0}, {}, size(1.15F * SmoothStep(0.05F, 0.3F, aiming)));
    joint(Joint::Flash) = joint(Joint::Gun) * About(Rest::kMuzzle, {}, size(SmoothStep(0.5F, 0.8F, act.firing)));
    return joints;
}

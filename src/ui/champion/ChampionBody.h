#pragma once

#include "assets/ChampionLook.h"
#include "ui/mesh/MeshBuilder.h"

#include <array>

/// The moving parts of a figure. Both legs move as one, which lets gowns and coats follow them.
enum class Joint : quint8 {
    Hips,
    Chest,
    Head,
    Mouth,
    Eyes,
    Thighs,
    Shins,
    Feet,
    Gun,
    Flash,
    LeftArm,
    LeftForearm,
    LeftHand,
    LeftFingers,
    RightArm,
    RightForearm,
    RightHand,
    RightFingers,
    Count
};

/// Heights of the joints in metres. At rest a figure stands on y = 0, faces +z and hangs its arms; its left is +x.
namespace Rest {
inline constexpr float kAnkle = 0.09F;
inline constexpr float kKnee = 0.47F;
inline constexpr float kHip = 0.88F;
inline constexpr float kWaist = 1.02F;
inline constexpr float kShoulder = 1.355F;
inline constexpr float kNeck = 1.48F;
inline constexpr float kElbow = 1.07F;
inline constexpr float kWrist = 0.81F;
inline constexpr float kKnuckles = 0.725F;
inline constexpr float kChin = 1.465F;
inline constexpr QVector3D kMouth{0, kChin + 0.082F, 0.14F};
inline constexpr QVector3D kEyes{0, kChin + 0.18F, 0.13F};
inline constexpr QVector3D kMuzzle{0, 0.46F, 0.075F};
} // namespace Rest

using JointMatrices = std::array<QMatrix4x4, size_t(Joint::Count)>;

/// The mesh of one champion at rest, with the joints that each vertex follows.
class ChampionBody
{
public:
    ChampionBody(const ChampionLook& look, float detail);

    [[nodiscard]] Mesh Posed(const JointMatrices& joints) const;
    /// Distance of each shoulder from the spine.
    [[nodiscard]] static float ShoulderWidth(const ChampionLook& look);

    /// A joint, and the height under which the next one in a chain takes over.
    struct Link
    {
        Joint joint;
        float downTo = -1;
        float blend = 0.05F;
    };
    /// Runs `build`, and ties what it adds to a chain of joints, given from the top down.
    void Attach(const std::vector<Link>& chain, const std::function<void()>& build);
    void Attach(Joint joint, const std::function<void()>& build);

private:
    struct Binding
    {
        Joint upper;
        Joint lower;
        float lowerShare;
    };

    MeshBuilder m_builder;
    Mesh m_rest;
    std::vector<Binding> m_bindings;
};

#pragma once

#include "ui/champion/ChampionBody.h"

#include <QString>

/// What a figure is doing. Every share runs from 0 to 1, so that the view can ease from one act to the next.
struct ChampionAct
{
    float standing = 1;
    float talking = 0;
    float fallen = 0;
    QString gesture; ///< A reaction's name.
    float gesturing = 0;
    float aiming = 0;
    float firing = 0; ///< 1 at the shot, fading with the recoil.
    float blinking = 0;
    float gaze = 0;     ///< Degrees to the figure's left.
    float aimAngle = 0; ///< Degrees from straight ahead towards the side of the gun hand.
    bool rightHand = true;
    float time = 0; ///< Seconds; drives breath, speech and repeated movements.
};

/// Places every joint for `act`.
[[nodiscard]] JointMatrices PoseChampion(const ChampionLook& look, const ChampionAct& act);

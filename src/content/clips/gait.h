#pragma once

#include "content/clips/clip_maker.h"

namespace umber::content {

/// A way of walking or running. The planted foot moves back at exactly the root's speed, so it does not slide.
/// Every gait sets the left foot down at phase 0, which lets any two be blended.
struct Gait {
    float speed = 1.5f;     ///< Metres per second.
    float period = 0.94f;   ///< Seconds for two steps.
    float contact = 0.58f;  ///< The share of the period that a foot is down; below a half it is a run.
    float lead = 0.41f;     ///< The share of the planted foot's travel that lies ahead of the hips.
    float lift = 0.06f;     ///< Metres that the swinging foot rises.
    float kneeDrive = 0;    ///< Metres that it is still carried high on its way forward.
    float heelStrike = 18;  ///< Degrees.
    float toeOff = 42;      ///< Degrees.
    float drop = 0.034f;    ///< Metres that the hips ride below standing height.
    float bob = 0.022f;     ///< Metres, each way.
    float sway = 0.018f;    ///< Metres, each way.
    float track = 0.085f;   ///< Metres from the centre line to each foot.
    float lean = 3;         ///< Degrees.
    float twist = 6;        ///< Degrees that hips and shoulders turn against one another.
    float armSwing = 22;    ///< Degrees, each way.
    float elbow = 22;       ///< Degrees.
    float curl = 0.3f;      ///< 0 flat hands, 1 fists.
};

/// The pose at `phase` when travelling `heading` degrees to the right of the way the chest faces.
Stance gaitStance(const Gait& gait, float phase, float heading = 0);
Clip gaitClip(std::string name, const Gait& gait, float heading = 0);

/// The foot of any walker at `phase`, with touch-down at 0: how far ahead of the middle of its stride it is, as a share
/// of the planted travel, and how far through its swing (0 while planted).
struct Footfall {
    float ahead = 0;
    float swing = 0;
};
Footfall footfall(float phase, float contact);

}  // namespace umber::content

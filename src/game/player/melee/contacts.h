#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace umber {

/// On the player's body: makes people flinch where a blow meets their hit boxes, and offers the tank, the helicopter
/// and a dance at the places tagged for them.
class TriggerContoller : public Component {
public:
    std::vector<AudioClipPtr> clips;          ///< For a blow from behind.
    std::vector<AudioClipPtr> frontClips;     ///< For one from the front.
    Template hitEffect;                       ///< Optional; pooled.
    Ref<Object> rTCSwitchBtn, heliSwitchBtn;  ///< Optional.

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void strike(Collider& box, const std::vector<AudioClipPtr>& sounds);
    void showOffer(const Object& place, bool shown) const;
};

/// A person's boxes tagged "BackHit" and "FrontHit", on a body of their own. A blow that meets one rests them all, so
/// that a fist which goes on through the body is not taken for a second blow from the other side; and a person who
/// comes back into the world after being put away has them ready again, whatever rest was left.
class HitBoxes : public Component {
public:
    std::vector<Ref<Collider>> boxes;
    std::vector<AudioClipPtr> voice;  ///< The person's own cries, in place of the striker's; optional.

    void rest(float seconds);
    /// Ends the rest.
    void ActiveCollider();

private:
    void onEnable() override;
};

/// On a tank: crushes whatever stays in its trigger while the player drives.
class TriggerEnterStay : public Component {
public:
    void onTriggerStay(Collider& other) override;
};

/// Beside a tank's crushing trigger: raises `isRTCContoller` while the player drives the vehicle that it is part of,
/// and lowers it when he gets out.
class TankDriverFlag : public Component {
    void onFrame() override;
    void onDisable() override;

    bool driven_ = false;
};

/// Tells whether the player is wading.
class FootStepController : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;
};

}  // namespace umber

#pragma once

#include <array>

#include "engine/scene/component.h"

namespace umber {

class Avatar;
class SphereCollider;

/// The places on a character model where things are attached, so that one set of guns and gear serves every model.
class CharacterInfo : public Component {
public:
    Ref<Avatar> avatar;
    Ref<Object> rightHand, leftHand;
    Ref<Object> weaponsPositions;    ///< The pose of a gun under the right hand.
    Ref<Object> weaponPositionLeft;  ///< The same under the left.
    Ref<Object> lefthandIk;
    Ref<Object> parachuteParent;
    Ref<Object> bagParent;
    Ref<Object> bagPosition;                   ///< The pose of the backpack under `bagParent`.
    std::array<Ref<Object>, 4> trailsParents;  ///< Left hand, right hand, left foot, right foot.
    Ref<SphereCollider> kickCollider;

    /// Finds the bones and makes the anchors, each at its bone's origin. Run it once, when the model is built.
    void SetPositon();
};

/// The weapon models that can be shown on the player's back.
class DummyBackWeapons : public Component {
public:
    static inline Ref<DummyBackWeapons> instance;

    std::vector<Ref<Object>> dummyWeapons;  ///< By weapon id.
    Ref<Object> currentDummy;

    /// Shows or hides one model and leaves the others alone. An id without a model is ignored.
    void Active(bool enable, int index);

private:
    void onWake() override;
};

/// The anchors of a weapon model.
class WeaponRef : public Component {
public:
    Ref<Object> leftHand, rightHand, muzzle;
};

/// Keeps the left hand of the figure that the animator beside it moves on a grip.
class LeftHandIkController : public Component {
public:
    Ref<Object> leftIk;

    void onAnimatorIk() override;
};

/// The parts of a character's outfit.
class CharaterUpgradeController : public Component {
public:
    std::vector<Ref<Object>> skins, shirts, pents;
};

}  // namespace umber

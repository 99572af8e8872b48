#pragma once

#include "engine/scene/component.h"

namespace umber {

class GunHanddle;

/// A trigger at a mounted gun. While the player stands in it, his own gun is lowered, the fire control works the
/// mount instead, the mount's head looks where the camera looks, and the HUD offers a button that changes its gun.
class TurretSeat : public Component {
public:
    Ref<GunHanddle> handle;
    Ref<Object> head;  ///< Its sweep stops while it is manned.

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onWake() override;
    void onDisable() override { leave(); }
    void onLateFrame() override;

    void leave();
    void man(bool manned) const;
    void sweep(bool on) const;
    void offerSwitch(bool shown) const;

    bool seated_ = false;
    int playersGun_ = 0;
};

}  // namespace umber

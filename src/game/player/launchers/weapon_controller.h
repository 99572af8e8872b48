#pragma once

#include "engine/scene/component.h"

namespace umber {

class WeaponLauncher;

namespace ui {
class TouchLayout;
}

/// Holds the launchers found below its object, indexed by gun id, and fires the current one.
class WeaponController : public Component {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<Ref<WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;
    bool HideNoUse = false;
    std::vector<int> purchaseWeaponList;
    Ref<ui::TouchLayout> touchControl;
    bool isPlayer = false;

    void LaunchWeapon(int index);
    void LaunchWeapon();
    /// On to the next gun that the player owns.
    void SwitchWeapon();
    void HideWeapon(Object& gun, bool show);
    /// Null when there is no gun of that id.
    WeaponLauncher* GetCurrentWeapon() const;

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override { publishPistol(); }

    Routine tendGuns();
    void publishPistol() const;
    void markCurrent();

    int temp = 0;  ///< Of `purchaseWeaponList`.
};

/// Turns the fire and switch controls into calls on a controller.
class GunHanddle : public Component {
public:
    Ref<WeaponController> weapon;

    void SwitchWeapon();

private:
    void onFrame() override;

    void obey(bool fires, bool switches);
};

}  // namespace umber

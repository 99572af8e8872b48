/*
 * Makes weapon objects, the launcher's rocket and weapon icons from one table, kPlans, which
 * planOf indexes by enum value. addWeapon shows the plan's shape and adds empty children that mark
 * the muzzle and the hands. Their coordinates repeat those drawn in weapon_shapes.cpp, so a change
 * to a barrel or handle there must be made here too.
 */
#include "content/models/weapons/weapon_models.h"

#include "content/models/weapons/small_model.h"
#include "content/models/weapons/weapon_shapes.h"
#include "engine/render/picture.h"

namespace umber::content {
namespace {

using namespace weapon_shapes;

/// How the left hand lies on a weapon.
struct Hold {
    // Directions for lookRotation: the knuckles' way becomes +Z, and the thumb settles the roll.
    // They are not unit vectors, so just their directions matter.
    Vec3 knuckles, thumb;
};

constexpr Hold kUpright{kForward, kUp};
constexpr Hold kUnderhand{{1, 0.3f, 0.6f}, {-0.4f, 0.3f, 1}};
constexpr Hold kOverhand{{0, -0.5f, 1}, kRight};

struct WeaponPlan {
    std::string_view name;
    Shape shape;
    Vec3 muzzle;
    Vec3 leftGrip;
    Hold hold;
};

/// In the order of WeaponModel.
constexpr std::array<WeaponPlan, kWeaponModels.size()> kPlans{{
    {"Pistol", pistol, {0, kPistolBore, 0.186f}, {-0.018f, -0.018f, 0.008f}, kUpright},
    {"AssaultRifle", assaultRifle, {0, kRifleBore, 0.61f}, {0, 0.065f, 0.25f}, kUnderhand},
    {"Carbine", carbine, {0, kRifleBore, 0.555f}, {0, 0.065f, 0.25f}, kUnderhand},
    {"Bullpup", bullpup, {0, kRifleBore, 0.5f}, {0, 0.052f, 0.25f}, kUnderhand},
    {"SniperRifle", sniperRifle, {0, kRifleBore, 0.8f}, {0, 0.06f, 0.25f}, kUnderhand},
    {"Minigun", minigun, {0, kMinigunBore, 0.87f}, {0, 0.08f, 0.27f}, kOverhand},
    {"RocketLauncher", rocketLauncher, {0, kLauncherBore, 0.39f}, {0, 0, 0.2f}, kUpright},
}};

const WeaponPlan& planOf(WeaponModel model) {
    return kPlans.at(std::size_t(model));
}

}  // namespace

std::string_view nameOf(WeaponModel model) {
    return planOf(model).name;
}

Pose leftGripOf(WeaponModel model) {
    const WeaponPlan& plan = planOf(model);
    return {plan.leftGrip, lookRotation(plan.hold.knuckles, plan.hold.thumb)};
}

Object& addWeapon(Object& parent, WeaponModel model) {
    const WeaponPlan& plan = planOf(model);
    Object& weapon = addSmallModel(parent, plan.name, plan.shape);
    weapon.addChild("Muzzle", plan.muzzle);
    weapon.addChild("GripLeft", plan.leftGrip, leftGripOf(model).rotation);
    // Gets no position because the weapon's origin is already the right hand's grip.
    weapon.addChild("GripRight");
    if (model == WeaponModel::Minigun) {
        // The origin lies on the bore, so a turn about Z spins the barrels in place. They start
        // where the collar ends, at 0.41, and with a length of 0.46 reach the muzzle at 0.87.
        addSmallModel(weapon, "Spinner", minigunBarrels).setLocalPosition({0, kMinigunBore, 0.41f});
    }
    if (model == WeaponModel::RocketLauncher) addRocket(weapon).setLocalPosition(plan.muzzle);
    return weapon;
}

Object& addRocket(Object& parent) {
    Object& object = addSmallModel(parent, "Rocket", rocket);
    object.addChild("Exhaust", {0, 0, -0.25f}, euler(0, 180, 0));
    return object;
}

TexturePtr weaponIcon(WeaponModel model) {
    static std::array<TexturePtr, kWeaponModels.size()> icons;
    TexturePtr& icon = icons.at(std::size_t(model));
    if (icon) return icon;
    PictureOptions options{.size = {384, 192}, .yaw = 256, .pitch = 8, .roll = -10, .outline = 3};
    options.atmosphere.sunHeading = 80;
    options.atmosphere.sunIntensity = 1.3f;
    return icon = makeIcon({"WeaponIcon", [model](Object& root) { addWeapon(root, model); }}, options);
}

}  // namespace umber::content

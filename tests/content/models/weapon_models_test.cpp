/*
 * Checks each weapon's attachment points against the bounds of its drawn parts, so that flashes
 * and hands land on the model.
 */
#include "content/models/weapons/weapon_models.h"

#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace umber::content {
namespace {

using WeaponModels = EngineTest;

TEST_F(WeaponModels, HaveTheirMuzzleAtTheFrontAndTheirGripsOnTheBody) {
    for (WeaponModel model : kWeaponModels) {
        SCOPED_TRACE(nameOf(model));
        Object& weapon = addWeapon(Object::create("Hand"), model);
        // A loaded rocket is no part of the body whose front the muzzle has to match, so it is
        // hidden before the bounds are gathered.
        if (Object* rocket = weapon.findChild("Rocket")) rocket->hide();
        Bounds body;
        for (const Ref<Renderer>& part : weapon.getAllInChildren<Renderer>()) body.include(part->bounds());
        EXPECT_NEAR(Ref<Object>(weapon.findChild("Muzzle"))->position().z, body.max.z, 0.01f);
        for (const char* grip : {"GripLeft", "GripRight"}) {
            EXPECT_TRUE(body.contains(Ref<Object>(weapon.findChild(grip))->position())) << grip;
        }
    }
}

}  // namespace
}  // namespace umber::content

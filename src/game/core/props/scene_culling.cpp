/*
 * Limits what is drawn or listed around a place. CullingObject and SceneObjectController repeat a
 * sphere search and rebuild their lists from it, so they find only objects with colliders.
 * LodImplementation sets up detail groups once per call and leaves the switching to them.
 */
#include "game/core/props/scene_culling.h"

#include "engine/physics/physics.h"
#include "engine/render/detail_group.h"

namespace umber {

void CullingObject::GetAllMeshRender() {
    // Everything goes off first because activeObject switches off only what it switched on itself.
    // The direct call after this spares the nearby dressing a wait of one interval.
    for (const Ref<MeshRenderer>& renderer : SceneObject->getAllInChildren<MeshRenderer>()) renderer->setEnabled(false);
    activeObject();
    callRepeating("activeObject", interval, interval, &CullingObject::activeObject);
}

void CullingObject::activeObject() {
    // References to renderers destroyed since the last look are skipped. What is still near is
    // switched on again below, within the same call.
    for (const Ref<MeshRenderer>& renderer : AllOnObject)
        if (renderer) renderer->setEnabled(false);
    AllOnObject.clear();
    physics::overlapSphere(objects, position(), radius);
    for (const Collider* collider : objects)
        if (auto* renderer = collider->get<MeshRenderer>(); renderer && collider->object().isInside(*SceneObject))
            AllOnObject.emplace_back(renderer)->setEnabled(true);
}

void LodImplementation::GenerateLods() {
    SetLOD(object());
    if (Child)
        for (const Object* child : object().children()) SetLOD(*child);
}

void LodImplementation::SetLOD(const Object& parent) const {
    constexpr float kVanishingHeight = 0.08f;
    for (Object* child : parent.children()) {
        auto* renderer = child->get<Renderer>();
        if (!renderer) continue;
        // An existing group is reused, so GenerateLods can run again without adding a second one.
        DetailGroup& group = child->get<DetailGroup>() ? *child->get<DetailGroup>() : child->add<DetailGroup>();
        // The second level has no renderers, so a child that falls below the first height shows
        // nothing.
        group.setLevels({{screenRelatedHieght, {renderer}}, {kVanishingHeight, {}}});
    }
}

// The list is rebuilt at each look, and an object appears once for each of its colliders in range.
Routine SceneObjectController::survey() {
    for (;;) {
        physics::overlapSphere(objects, areaCenterPoint->position(), radius);
        AllOnObject.clear();
        for (const Collider* collider : objects)
            if (collider->object().hasTag("scene")) AllOnObject.emplace_back(collider->object());
        co_await seconds(0.2f);
    }
}

}  // namespace umber

#include "game/vehicles/driving/skidmarks.h"

#include "engine/log/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace umber {

void Skidmarks::onWake() {
    Instance = this;
    skidmarks.assign(std::max(maxMarks, 1), markSection{});
    auto* renderer = get<MeshRenderer>();
    if (renderer && !renderer->mesh) renderer->mesh = makeMesh();
}

void Skidmarks::onStart() {
    if (object().position() != Vec3()) object().setPose({}, Quat());
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0 || skidmarks.empty()) return -1;
    intensity = std::min(intensity, 1.f);
    const int count = int(skidmarks.size());
    markSection& mark = skidmarks[numMarks % count];
    mark = {.pos = pos + normal * groundOffset, .normal = normal, .intensity = intensity, .lastIndex = lastIndex};
    if (lastIndex != -1) {
        markSection& last = skidmarks[lastIndex % count];
        const Vec3 across = normalized(cross(mark.pos - last.pos, normal));
        const Vec3 half = across * markWidth * 0.5f;
        mark.posl = mark.pos + half;
        mark.posr = mark.pos - half;
        mark.tangent = Vec4(across, 1);
        if (last.lastIndex == -1) {
            last.tangent = mark.tangent;
            last.posl = last.pos + half;
            last.posr = last.pos - half;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::onLateFrame() {
    if (!skidmake) {
        for (Scene* loaded : scenes::loaded())
            for (Object* root : loaded->roots())
                for (const Ref<WheelCollider>& wheel : root->getAllInChildren<WheelCollider>(Search::WithInactive))
                    // The car physics gives its own wheels a writer; a second would lay every mark twice.
                    if (!wheel->object().get<WheelSkidmarks>()) wheel->object().add<WheelSkidmarks>();
        skidmake = true;
    }
    if (!updated) return;
    updated = false;
    rebuild();
}

void Skidmarks::rebuild() {
    auto* renderer = get<MeshRenderer>();
    if (!renderer) return;
    if (!renderer->mesh) renderer->mesh = makeMesh();
    Mesh& mesh = *renderer->mesh;
    mesh.clear();
    const int count = int(skidmarks.size());
    for (int i = 0; i < std::min(numMarks, count); ++i) {
        const markSection& mark = skidmarks[i];
        // A strip whose earlier point has been written over is left out.
        if (mark.lastIndex == -1 || mark.lastIndex <= numMarks - count) continue;
        const markSection& last = skidmarks[mark.lastIndex % count];
        const auto first = std::uint32_t(mesh.positions.size());
        for (const Vec3 corner : {last.posl, last.posr, mark.posl, mark.posr}) mesh.positions.push_back(corner);
        for (const Vec3 normal : {last.normal, last.normal, mark.normal, mark.normal}) mesh.normals.push_back(normal);
        for (const float alpha : {last.intensity, last.intensity, mark.intensity, mark.intensity})
            mesh.colors.push_back(Color{0, 0, 0, alpha});
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) mesh.uvs.push_back(uv);
        for (const std::uint32_t index : {0u, 2u, 1u, 2u, 3u, 1u}) mesh.indices.push_back(first + index);
    }
    mesh.changed();
}

void WheelSkidmarks::onStart() {
    skidCaller = object().root();
    wheel_col = get<WheelCollider>();
    skidmarks = Skidmarks::Instance;
    if (!skidmarks) log::debug("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::onStep() {
    // Without a mark mesh in the scene there is nothing to write into.
    if (!skidmarks || !wheel_col) return;
    const auto& hit = wheel_col->groundHit();
    if (!hit || std::abs(hit->sidewaysSlip) <= startSlipValue) {
        lastSkidmark = -1;
        return;
    }
    const RigidBody* body = skidCaller ? skidCaller->get<RigidBody>() : nullptr;
    if (!body) {
        skidCaller = object().root();
        return;
    }
    lastSkidmark = skidmarks->AddSkidMark(hit->point + body->velocity() * 2.f * time::delta(), hit->normal,
                                          std::abs(hit->sidewaysSlip) * 0.5f, lastSkidmark);
}

}  // namespace umber

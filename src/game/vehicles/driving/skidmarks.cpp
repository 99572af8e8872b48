/*
 * Lays tyre marks behind sliding wheels and draws them as one mesh. A `WheelSkidmarks` on a wheel
 * passes its contact point to `AddSkidMark` and keeps the returned index, which links the next
 * point into the same strip. The points go into a ring that overwrites its oldest entries, and
 * `onLateFrame` rebuilds the mesh once per frame, however many points were added.
 */
#include "game/vehicles/driving/skidmarks.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace umber {

void Skidmarks::onWake() {
    Instance = this;
    // At least one slot is kept, so the modulo by the ring's size never divides by zero.
    skidmarks.assign(std::max(maxMarks, 1), markSection{});
    auto* renderer = get<MeshRenderer>();
    if (renderer && !renderer->mesh) renderer->mesh = makeMesh();
}

void Skidmarks::onStart() {
    // Marks are stored in world coordinates and copied to the mesh unchanged, so the object has to
    // sit at the origin for them to lie where the tyres were.
    if (object().position() != Vec3()) object().setPose({}, Quat());
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0 || skidmarks.empty()) return -1;
    intensity = std::min(intensity, 1.f);
    const int count = int(skidmarks.size());
    // Indices keep counting up while the slots wrap: with 1024 slots, point 1030 overwrites slot
    // 6.
    markSection& mark = skidmarks[numMarks % count];
    mark = {.pos = pos + normal * groundOffset, .normal = normal, .intensity = intensity, .lastIndex = lastIndex};
    if (lastIndex != -1) {
        markSection& last = skidmarks[lastIndex % count];
        const Vec3 across = normalized(cross(mark.pos - last.pos, normal));
        const Vec3 half = across * markWidth * 0.5f;
        mark.posl = mark.pos + half;
        mark.posr = mark.pos - half;
        mark.tangent = Vec4(across, 1);
        // The first point of a strip has no direction from which to take its edges, so it gets
        // them here, once the second point supplies one.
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
    MeshLists& mesh = renderer->mesh->edit();
    // Rebuilt after almost every frame of a busy street, so the arrays are sized once and written in place: the ring
    // holds a thousand quads, and appending them corner by corner cost more than the rest of the marks' work.
    const int count = int(skidmarks.size());
    // Until the ring has wrapped, the slots from `numMarks` on hold no point yet and are skipped.
    const int written = std::min(numMarks, count);
    const auto forms = [&](const markSection& mark) {
        // A strip whose earlier point has been written over is left out.
        return mark.lastIndex != -1 && mark.lastIndex > numMarks - count;
    };
    // Counting and writing must use the same test, or the loop below would write past the arrays
    // sized here. A strip of ten points that are all still held gives nine quads.
    const auto quads = std::size_t(std::count_if(skidmarks.begin(), skidmarks.begin() + written, forms));
    mesh.positions.resize(quads * 4);
    mesh.normals.resize(quads * 4);
    mesh.colors.resize(quads * 4);
    mesh.uvs.resize(quads * 4);
    mesh.indices.resize(quads * 6);
    std::size_t quad = 0;
    for (int i = 0; i < written; ++i) {
        const markSection& mark = skidmarks[i];
        if (!forms(mark)) continue;
        const markSection& last = skidmarks[mark.lastIndex % count];
        const std::size_t first = quad * 4;
        Vec3* positions = &mesh.positions[first];
        positions[0] = last.posl, positions[1] = last.posr, positions[2] = mark.posl, positions[3] = mark.posr;
        Vec3* normals = &mesh.normals[first];
        normals[0] = normals[1] = last.normal;
        normals[2] = normals[3] = mark.normal;
        auto* colors = &mesh.colors[first];
        colors[0] = colors[1] = Rgba8(Color{0, 0, 0, last.intensity});
        colors[2] = colors[3] = Rgba8(Color{0, 0, 0, mark.intensity});
        Vec2* uvs = &mesh.uvs[first];
        uvs[0] = {0, 0}, uvs[1] = {1, 0}, uvs[2] = {0, 1}, uvs[3] = {1, 1};
        std::uint32_t* indices = &mesh.indices[quad * 6];
        const auto base = std::uint32_t(first);
        indices[0] = base, indices[1] = base + 2, indices[2] = base + 1;
        indices[3] = base + 2, indices[4] = base + 3, indices[5] = base + 1;
        ++quad;
    }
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
        // Forgetting the index ends the strip, so the next slide is not joined to this one across
        // the gap.
        lastSkidmark = -1;
        return;
    }
    const RigidBody* body = skidCaller ? skidCaller->get<RigidBody>() : nullptr;
    if (!body) {
        skidCaller = object().root();
        return;
    }
    // The point is set two steps of travel ahead of the contact: at 20 m/s and a step of 0.02 s,
    // 0.8 metres. A slip of 0.4 gives an intensity of 0.2, and from 2 up the mark is at full
    // strength.
    lastSkidmark = skidmarks->AddSkidMark(hit->point + body->velocity() * 2.f * time::delta(), hit->normal,
                                          std::abs(hit->sidewaysSlip) * 0.5f, lastSkidmark);
}

}  // namespace umber

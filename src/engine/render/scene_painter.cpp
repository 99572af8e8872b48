#include "engine/render/scene_painter.h"

#include "engine/render/detail_group.h"
#include "engine/render/light.h"
#include "engine/render/shadow_atlas.h"
#include "engine/render/surface_pass.h"

namespace umber {
namespace {

constexpr float kLightReach = 9;  // A light farther from the eye than this many times its range is not worth its cost.
const Material kPlainMaterial;

/// Ground hides nothing and much of it is hidden, so it goes after the other solid things however near it is.
int solidGroup(const DrawItem& item) {
    if (item.material->shading == Shading::Water) return 2;
    const Vec3 size = item.bounds.size();
    return size.y * 12 < std::min(size.x, size.z) ? 1 : 0;
}

/// Water and marks on the ground are too wide to be sorted by distance, and lie under everything else anyway.
int seeThroughGroup(const Material& material, int sortOrder) {
    const int level = material.shading == Shading::Water ? 0 : material.decalLayer > 0 ? 1 : 2;
    return (material.alwaysOnTop ? 3 : level) * (1 << 16) + sortOrder;
}

bool isNearEnough(const Renderer& renderer, const Shot& shot) {
    if (renderer.drawDistance == kInfinity) return true;
    const Bounds bounds = renderer.bounds();
    const Vec3 eye = shot.view.pose.position;
    return distance(glm::clamp(eye, bounds.min, bounds.max), eye) <= renderer.drawDistance * shot.detailReach;
}

/// Whether its detail group and draw distance let the renderer into the shot.
bool isWanted(const Renderer& renderer, const Shot& shot) {
    const DetailGroup* group = renderer.detailGroup();
    if (group && group->isEnabled() && !group->shows(renderer, shot.view, shot.detailReach)) return false;
    return isNearEnough(renderer, shot);
}

/// Whether the renderer stands in for its group's shadow: the group is out of sight, so only its shadow might be seen,
/// and the coarsest level draws that as well as the finest.
bool castsForUnseenGroup(const Renderer& renderer, const Shot& shot) {
    const DetailGroup* group = renderer.detailGroup();
    return group && group->isEnabled() && group->standsInFor(renderer, shot.view, shot.detailReach) &&
           isNearEnough(renderer, shot);
}

/// Whether the shadow of something within those bounds could fall inside the picture. The box is swept away from the
/// sun far enough to reach the ground beneath it, and a few metres lower.
bool shadowMayShow(const Bounds& bounds, const Shot& shot) {
    constexpr float kDrop = 3;           // Metres below its feet that a shadow is followed, down a kerb or a step.
    constexpr float kLowestSun = 0.25f;  // The sine of the lowest sun that is followed all the way.
    const Vec3 towardSun = shot.atmosphere.towardSun();
    const float reach = (bounds.size().y + kDrop) / std::max(towardSun.y, kLowestSun);
    Bounds swept = bounds;
    swept.include(bounds.min - towardSun * reach);
    swept.include(bounds.max - towardSun * reach);
    return shot.view.frustum.touches(swept);
}

/// Only what would show at any distance casts far shadows, so that they need not be drawn again at every few steps.
bool isLandmark(const Renderer& renderer) {
    const DetailGroup* group = renderer.detailGroup();
    return renderer.isStatic && renderer.drawDistance == kInfinity && (!group || group->showsFromAfar(renderer));
}

}  // namespace

void ScenePainter::paint(std::span<Renderer* const> renderers, const Shot& shot) {
    paintShadows(renderers, shot);

    shot.target.bind();
    gl::setViewport(shot.corner, shot.view.size);
    if (shot.backdrop != Backdrop::Keep) gl::clear(shot.backdropColor);
    gl::clearDepth();
    const Lighting lighting{shot.view, shot.atmosphere, shot.shadows, lights_, shot.softShadows, time::now()};
    surfaces_.draw(inOrder(solid_), lighting);
    if (shot.backdrop == Backdrop::Sky) surfaces_.drawSky(lighting);
    surfaces_.draw(inOrder(seeThrough_), lighting);
}

void ScenePainter::paintShadows(std::span<Renderer* const> renderers, const Shot& shot) {
    solid_.clear();
    seeThrough_.clear();
    for (Renderer* renderer : renderers) guarded(*renderer, [&] { gather(*renderer, shot); });
    gatherLights(shot);
    if (shot.shadows && !shot.shadowsDrawn) shot.shadows->draw(surfaces_.depthProgram());
}

void ScenePainter::gather(Renderer& renderer, const Shot& shot) {
    if (!shot.layers.contains(renderer.object().layer())) return;
    const Material& material = renderer.material ? *renderer.material : kPlainMaterial;
    const bool casts = shot.shadows && !shot.shadowsDrawn && renderer.castShadows && !material.seeThrough();
    const bool wanted = isWanted(renderer, shot), landmark = casts && isLandmark(renderer);
    // Something that moves is drawn into the shadows every frame, so there its cost is cut: in sight the level after
    // the one shown casts for it, out of sight its coarsest level, and it casts only if its shadow could fall into
    // the picture.
    const bool moves = !renderer.isStatic;
    const DetailGroup* group = renderer.detailGroup();
    const bool castsForGroup = moves && casts && group && group->isEnabled();
    const bool standsIn = castsForGroup && castsForUnseenGroup(renderer, shot);
    const bool castsAhead =
        castsForGroup && group->castsFor(renderer, shot.view, shot.detailReach) && isNearEnough(renderer, shot);
    if (!wanted && !landmark && !standsIn && !castsAhead) return;

    const Bounds bounds = renderer.bounds();
    const Caster nearKind = moves ? Caster::Moving : Caster::Near;
    const bool seen = shot.view.frustum.touches(bounds);
    // A see-through surface cannot be faded by pattern; it goes at half faded.
    const bool shows = wanted && seen && !renderer.outOfPicture &&
                       (renderer.fade > 0 && (renderer.fade >= 0.5f || !material.seeThrough()));
    const bool nearCandidate = castsForGroup ? (seen ? castsAhead : standsIn) : wanted;
    const bool castsNear = casts && nearCandidate && shot.shadows->reaches(bounds, nearKind) &&
                           (!moves || seen || shadowMayShow(bounds, shot));
    const bool castsFar = landmark && shot.shadows->reaches(bounds, Caster::Far);
    if (!shows && !castsNear && !castsFar) return;

    const DrawItem item{renderer.geometry(shot.view), &material, renderer.tint, bounds, renderer.fade};
    if (castsNear) shot.shadows->add(item, nearKind);
    if (castsFar) shot.shadows->add(item, Caster::Far);
    if (!shows) return;
    const float depth = distance(bounds.center(), shot.view.pose.position);
    if (material.seeThrough()) {
        seeThrough_.push_back({item, seeThroughGroup(material, renderer.sortOrder), -depth});
    } else {
        solid_.push_back({item, solidGroup(item), depth});
    }
}

void ScenePainter::gatherLights(const Shot& shot) {
    const Vec3 eye = shot.view.pose.position;
    lights_.clear();
    for (const Light* light : shot.lights) {
        const float intensity = light->currentIntensity();
        if (intensity <= 0 || !shot.layers.contains(light->object().layer())) continue;
        if (distance(light->position(), eye) > light->range * kLightReach * shot.detailReach) continue;
        if (!shot.view.frustum.touches(Bounds::around(light->position(), Vec3(2 * light->range)))) continue;
        lights_.push_back({light->position(), light->range, linear(light->color) * intensity});
    }
    std::ranges::sort(lights_, {},
                      [&](const PointLight& light) { return distance(light.position, eye) - light.range; });
}

std::span<const DrawItem* const> ScenePainter::inOrder(std::vector<Entry>& entries) {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.group, entry.depth); });
    order_.clear();
    for (const Entry& entry : entries) order_.push_back(&entry.item);
    return order_;
}

}  // namespace umber

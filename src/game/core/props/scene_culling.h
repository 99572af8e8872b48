#pragma once

#include "engine/scene/component.h"

namespace umber {

class MeshRenderer;

/// Switches a group of small dressing off 3 s after the start, and from then on keeps on only what is near itself.
class CullingObject : public Component {
public:
    float radius = 100;     ///< Metres.
    float interval = 0.5f;  ///< Seconds between looks round.
    Ref<Object> SceneObject;

    /// Switches on the dressing whose colliders are within the radius, in place of what was on before.
    void activeObject();

private:
    void onStart() override { callLater("GetAllMeshRender", 3, &CullingObject::GetAllMeshRender); }
    void GetAllMeshRender();

    std::vector<Collider*> objects;
    std::vector<Ref<MeshRenderer>> AllOnObject;
};

/// Has each child that shows something drawn only while it looks large enough.
class LodImplementation : public Component {
public:
    float screenRelatedHieght = 0.1f;  ///< Share of the screen's height.
    bool Child = false;                ///< Treats the children of its children too.

    void GenerateLods();

private:
    void SetLOD(const Object& parent) const;
};

/// Keeps a list of the objects tagged "scene" that are near a point.
class SceneObjectController : public Component {
public:
    float radius = 30;  ///< Metres.
    Ref<Object> areaCenterPoint;
    std::vector<Ref<Object>> AllOnObject;

private:
    void onStart() override { startRoutine(survey()); }
    Routine survey();

    std::vector<Collider*> objects;
};

}  // namespace umber

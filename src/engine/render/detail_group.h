#pragma once

#include "engine/render/renderer.h"

namespace umber {

/// Shows one of several sets of renderers, by how large the object looks to each camera.
class DetailGroup : public Component {
public:
    struct Level {
        float screenHeight;  ///< The level is used while the object fills more than this share of the picture's height.
        std::vector<Ref<Renderer>> renderers;
    };

    /// Finest level first. Below the last level's share nothing is drawn.
    explicit DetailGroup(std::vector<Level> levels = {});

    void setLevels(std::vector<Level> levels);
    const std::vector<Level>& levels() const { return levels_; }
    /// Whether the renderer belongs to the level for that view. `reach` above 1 keeps the finer levels for longer.
    bool shows(const Renderer& renderer, const View& view, float reach) const;
    /// Whether it belongs to a last level that is used however small the object looks.
    bool showsFromAfar(const Renderer& renderer) const;
    /// Whether it belongs to the coarsest level while the group shows some level in that view: what stands for the
    /// object in a picture that sees only its shadow.
    bool standsInFor(const Renderer& renderer, const View& view, float reach) const;
    /// Whether it belongs to the level after the one used in that view, or to the last level if that is the one used:
    /// what draws the shadow of something that moves, which is redrawn every frame and has coarser texels than
    /// the picture.
    bool castsFor(const Renderer& renderer, const View& view, float reach) const;

private:
    /// The level used in that view, or none when the object is too small.
    const Level* levelFor(const View& view, float reach) const;

    std::vector<Level> levels_;
    float size_ = 0;  ///< Metres: the longest side of the renderers as they stood when the levels were set.
};

}  // namespace umber

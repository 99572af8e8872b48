#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace umber {

/// How to photograph an object tree on its own. Unless `eye` is given, the camera backs off until the tree just fits.
struct PictureOptions {
    IVec2 size{256, 256};
    float yaw = 215;   ///< Degrees that the camera is turned: 180 sees the subject's front, 270 its right side.
    float pitch = 15;  ///< Degrees that it looks down.
    float roll = 0;
    float fieldOfView = 25;            ///< Degrees.
    float margin = 0.04f;              ///< The share of the picture left free at each edge.
    std::optional<Bounds> frame = {};  ///< What must fit, in place of the whole tree.
    std::optional<Pose> eye = {};      ///< Where the camera stands, in place of all fitting.
    Atmosphere atmosphere = Atmosphere::studio();
    bool sky = false;
    Color background = kClear;
    int outline = 0;  ///< Pixels of pale edge round the subject, which lets a dark one stand out on a dark panel.
    bool shadows = true;
    int supersampling = 2;  ///< Samples along each side of a pixel.
    LayerMask layers = LayerMask::all();
};

/// Draws the enabled renderers in the tree, at their finest detail. The root need not be active or have woken.
Image takePicture(Object& root, const PictureOptions& options = {});
/// Draws a copy that never wakes, so the template must leave it posed as it should be seen.
Image takePicture(const Template& subject, const PictureOptions& options = {});

/// A picture that is taken when it is first drawn, and so costs nothing in a run that draws nothing. One never drawn
/// smaller than it is needs no mipmaps, which take a third more memory and time to make on every upload.
TexturePtr makeIcon(Template subject, const PictureOptions& options = {},
                    TextureFilter filter = TextureFilter::Mipmapped);

}  // namespace umber

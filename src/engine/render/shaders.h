#pragma once

#include <string>

#include "engine/render/atmosphere.h"

// The GLSL of the world's passes, written for a software rasteriser. That runs both sides of every branch, so features
// are chosen by #define; and it fetches every uniform anew for each few pixels, so the atmosphere is compiled in, which
// halves the cost of a pixel.
namespace umber::shaders {

extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSurfaceVertex;
extern const char* const kSkyVertex;

std::string surfaceFragment(const Atmosphere& air);
std::string skyFragment(const Atmosphere& air);

}  // namespace umber::shaders

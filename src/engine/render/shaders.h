#pragma once

#include <string>

// The GLSL of the world's passes. Features are chosen by #define, because a software rasteriser runs both sides of
// every branch.
namespace umber::shaders {

extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSurfaceVertex;
extern const char* const kSkyVertex;

std::string surfaceFragment();
std::string skyFragment();

}  // namespace umber::shaders

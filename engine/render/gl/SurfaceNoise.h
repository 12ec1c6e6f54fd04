#pragma once
// The surface texture made in code at start-up: a tileable RGBA noise image
// the scene shader samples in world space to give surfaces grain, wear and
// relief. Channels: R broad patches (metres), G fine detail, B and A the
// slope of G along x and y (0.5 level), which the shader bends normals with.

#include <cstdint>
#include <vector>

namespace engine::gl {

// `size` × `size` texels (a power of two), rows bottom up; the same image
// every time. Tiles seamlessly: texel 0 follows texel size - 1 both ways.
std::vector<std::uint8_t> MakeSurfaceNoise(int size);

}  // namespace engine::gl

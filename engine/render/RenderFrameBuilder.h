#pragma once
// Turns a world's render data, seen through one camera, into the plain
// gl::RenderFrame the GL scene renderer draws (engine/render/gl/RenderFrame.h):
//
// - camera: view and projection matrices, position, viewport rectangle and
//   background colour; the sky when the camera clears with it and
//   RenderSettings has a sky material (its main texture, "_MainTex" offset
//   and colour);
// - light: the brightest enabled directional Light (none: intensity 0),
//   and up to gl::kMaxPointLights point lights (NearestPointLights), each
//   with its halo drawn as a soft additive glow;
//   ambient light × intensity; fog (exponential fog given as the linear fog
//   the renderer draws, ending where about 5 % still shows);
// - the look: ThermalEffect when enabled on the camera's object (its
//   palette, contrast and noise), else NightVisionEffect (gain, grain);
// - everything in BuildDrawList's order: mesh renderers as mesh instances
//   (primitive scaled from the renderer's unit meshes to `size`; material
//   colour, texture and "_MainTex" offset and scale; heat; unlit for Unlit
//   and Additive materials; transparent above the opaque queues, keeping the
//   list's back-to-front order), model renderers as one instance a part of
//   each node's mesh (the part's colour times the material's), their
//   outlines (width converted from pixels to metres at the renderer's
//   distance, so it looks the same size near and far), particles in world space with their effect's
//   heat, and line strips (one width and colour: the mean of their two ends).
//
// `frame` is cleared first; frame.time is the world's real time. Outline
// modes are not drawn differently yet.

#include <cstddef>
#include <vector>

#include "engine/render/RenderResources.h"
#include "engine/render/gl/RenderFrame.h"

namespace engine {

class Camera;
class World;

// The point lights that light a view from `eye` along `forward` whose
// cone is `halfAngle` degrees about it (to the corners): of the lights whose
// reach (the sphere of their range) touches the cone, the nearest reaches
// first (distance less range; ties: the brighter), at most `max`. Lights of
// no range or no colour are left out.
std::vector<gl::PointLight> NearestPointLights(const std::vector<gl::PointLight>& lights, Vec3 eye,
                                               Vec3 forward, float halfAngle, std::size_t max);

void BuildRenderFrame(World& world, const Camera& camera, RenderResources& resources,
                      gl::RenderFrame& frame);

}  // namespace engine

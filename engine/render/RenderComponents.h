#pragma once
// The render module's component types and enums, for content files:
// Camera, Light, MeshRenderer, LineRenderer, ParticleEffect, Outline,
// ThermalEffect, NightVisionEffect and CharacterFigure, with the enums their fields use
// (LightType, PrimitiveShape, MaterialShading, EmitterShape, OutlineMode).
// Called by RegisterEngineComponents.

namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine

/*
 * Tells a ComponentRegistry which render enums and components exist and the text name each goes
 * by. The enums go in first, each as a table pairing a string with an enumerator, then the
 * component types, each under one string. The function keeps no state of its own; everything it
 * adds lives in the registry passed in.
 */
#include "engine/render/RenderComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Light.h"
#include "engine/render/LightFlicker.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/Outline.h"
#include "engine/render/SceneLook.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ThermalEffect.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // The strings are separate from the C++ identifiers: renaming an enumerator leaves its text name
  // as it was, and a new enumerator has no name here until a pair is added.
  registry.RegisterEnum<LightType>(
      "LightType", {{"Directional", LightType::Directional}, {"Point", LightType::Point}});
  // A "HeightField" shape also needs a valid height field on its MeshRenderer; without one, the
  // frame builder draws no mesh for it.
  registry.RegisterEnum<PrimitiveShape>("PrimitiveShape",
                                        {{"Box", PrimitiveShape::Box},
                                         {"Sphere", PrimitiveShape::Sphere},
                                         {"Capsule", PrimitiveShape::Capsule},
                                         {"Cylinder", PrimitiveShape::Cylinder},
                                         {"Plane", PrimitiveShape::Plane},
                                         {"HeightField", PrimitiveShape::HeightField}});
  // For meshes and models, the frame builder treats "Additive" as unlit, just like "Unlit".
  registry.RegisterEnum<MaterialShading>("MaterialShading",
                                         {{"Lit", MaterialShading::Lit},
                                          {"Unlit", MaterialShading::Unlit},
                                          {"Transparent", MaterialShading::Transparent},
                                          {"Additive", MaterialShading::Additive},
                                          {"Sky", MaterialShading::Sky}});
  registry.RegisterEnum<EmitterShape>(
      "EmitterShape", {{"Cone", EmitterShape::Cone}, {"Sphere", EmitterShape::Sphere}});
  registry.RegisterEnum<OutlineMode>("OutlineMode",
                                     {{"OutlineAll", OutlineMode::OutlineAll},
                                      {"OutlineVisible", OutlineMode::OutlineVisible},
                                      {"OutlineHidden", OutlineMode::OutlineHidden}});

  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<LightFlicker>("LightFlicker");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ModelRenderer>("ModelRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<ParticleEffect>("ParticleEffect");
  registry.Register<Outline>("Outline");
  // When a camera has both this and a NightVisionEffect active, the frame builder applies only the
  // thermal one.
  registry.Register<ThermalEffect>("ThermalEffect");
  registry.Register<NightVisionEffect>("NightVisionEffect");
  registry.Register<CharacterFigure>("CharacterFigure");
  registry.Register<SceneLook>("SceneLook");
}

}  // namespace engine

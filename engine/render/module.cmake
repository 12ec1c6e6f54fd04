target_sources(engine PRIVATE
  render/Camera.cpp
  render/DrawList.cpp
  render/HeightField.cpp
  render/Light.cpp
  render/LineRenderer.cpp
  render/Material.cpp
  render/MeshRenderer.cpp
  render/NightVisionEffect.cpp
  render/ParticleEffect.cpp
  render/ParticlePresets.cpp
  render/ParticleSimulation.cpp
  render/RenderFrameBuilder.cpp
  render/RenderSettings.cpp
  render/Renderer.cpp
  render/Screen.cpp
  render/ThermalEffect.cpp
)

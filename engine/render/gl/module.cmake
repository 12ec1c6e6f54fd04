target_sources(engine PRIVATE
  render/gl/ColorGrade.cpp
  render/gl/FrameFloor.cpp
  render/gl/FramePipeline.cpp
  render/gl/FrameTarget.cpp
  render/gl/MeshData.cpp
  render/gl/PostPass.cpp
  render/gl/RenderScale.cpp
  render/gl/SceneRenderer.cpp
  render/gl/SurfaceNoise.cpp
  render/gl/ShaderProgram.cpp
  render/gl/UiGeometry.cpp
  render/gl/UiRenderer.cpp
  platform/sdl/Window.cpp
)
target_link_libraries(engine PUBLIC SDL2::SDL2 OpenGL::GL)
target_include_directories(engine PRIVATE ${STB_INCLUDE_DIR})

find_package(TinyGLTF CONFIG REQUIRED)
target_sources(engine PRIVATE
  model/GltfModel.cpp
  model/HeightField.cpp
  model/Model.cpp
)
target_link_libraries(engine PRIVATE TinyGLTF::TinyGLTF)

target_sources(engine PRIVATE
  input/Input.cpp
  input/ScriptedInput.cpp
  input/SdlInputTranslator.cpp
)
target_link_libraries(engine PUBLIC SDL2::SDL2)

target_sources(engine PRIVATE
  content/AnimatorControllerField.cpp
  content/ComponentRegistry.cpp
  content/ComponentType.cpp
  content/ContentError.cpp
  content/ContentLibrary.cpp
  content/ContentLoader.cpp
  content/ContentService.cpp
  content/EngineComponents.cpp
  content/FieldTraits.cpp
  content/HeightFieldField.cpp
  content/MaterialField.cpp
  content/ObjectTemplate.cpp
  content/OperationArgument.cpp
  content/ParticleSettingsField.cpp
  content/TemplateRef.cpp
)

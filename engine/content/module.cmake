target_sources(engine PRIVATE
  content/ComponentRegistry.cpp
  content/ComponentType.cpp
  content/ContentError.cpp
  content/ContentLibrary.cpp
  content/ContentLoader.cpp
  content/ContentService.cpp
  content/EngineComponents.cpp
  content/FieldTraits.cpp
  content/ObjectTemplate.cpp
  content/OperationArgument.cpp
  content/TemplateRef.cpp
)

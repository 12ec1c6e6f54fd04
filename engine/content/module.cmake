target_sources(engine PRIVATE
  content/ComponentRegistry.cpp
  content/ComponentType.cpp
  content/ContentError.cpp
  content/FieldTraits.cpp
  content/OperationArgument.cpp
)

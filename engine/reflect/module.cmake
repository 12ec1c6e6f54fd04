target_sources(engine PRIVATE
  reflect/ComponentRegistry.cpp
  reflect/ComponentType.cpp
  reflect/FieldTraits.cpp
  reflect/OperationArgument.cpp
  reflect/ReferenceFields.cpp
)

target_sources(engine PRIVATE
  content/ContentError.cpp
  content/ContentLibrary.cpp
  content/ContentLoader.cpp
  content/ContentService.cpp
  content/ObjectTemplate.cpp
  content/RecordFile.cpp
  content/TemplateRef.cpp
)

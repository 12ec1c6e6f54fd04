target_sources(engine PRIVATE
  ui/Button.cpp
  ui/Canvas.cpp
  ui/CanvasSystem.cpp
  ui/DefaultPictures.cpp
  ui/EventSystem.cpp
  ui/Font.cpp
  ui/FontLibrary.cpp
  ui/GlyphAtlas.cpp
  ui/Graphic.cpp
  ui/Image.cpp
  ui/Mask.cpp
  ui/OpacityGroup.cpp
  ui/PageSnap.cpp
  ui/PictureFile.cpp
  ui/PictureLibrary.cpp
  ui/PicturePainter.cpp
  ui/ScrollArea.cpp
  ui/Selectable.cpp
  ui/Slider.cpp
  ui/StbTrueType.cpp
  ui/Text.cpp
  ui/TextLayout.cpp
  ui/UiComponents.cpp
  ui/UiRect.cpp
  ui/Utf8.cpp
  ui/VerticalLayout.cpp
)
# stb_truetype for fonts (compiled in StbTrueType.cpp) and stb_image for PNG
# pictures (compiled in PictureFile.cpp).
target_include_directories(engine PRIVATE ${STB_INCLUDE_DIR})
# stb_image's private implementation compiles on its own (see PictureFile.cpp).
set_source_files_properties(ui/PictureFile.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

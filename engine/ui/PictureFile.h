#pragma once
// Reads a PNG file into a Picture (four bytes a pixel, rows from the bottom
// up as Picture keeps them). Pictures drawn in an art tool or rendered by a
// tool ship as files beside the code-painted ones.

#include <string>

#include "engine/ui/Picture.h"

namespace engine::ui {

// The picture in `path`; false with `problem` set (the path and the reason)
// when the file is missing or not a PNG that can be read.
bool LoadPicturePng(const std::string& path, Picture& picture, std::string& problem);

}  // namespace engine::ui

#pragma once
// The fonts texts are set in, by name. A font's id (1, 2, ... in loading
// order) is also the texture id that glyph draw commands name for its atlas.
// Owned by the CanvasSystem. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

class FontLibrary {
 public:
  // The font texts use when they name none.
  static constexpr std::string_view kDefaultFont = "DejaVuSans";

  // Loads one .ttf under `name` (replacing a font of that name keeps its id).
  // Logs and returns false when the file is no font.
  bool Load(std::string name, const std::string& path);
  // Loads every .ttf file of a folder, named after the file without its
  // extension, in name order. Returns how many loaded; logs a warning when the
  // folder is missing or holds none.
  int LoadFolder(const std::string& folder);
  // Adds an already made font.
  std::uint32_t Add(std::unique_ptr<Font> font);

  Font* Find(std::string_view name) const;
  Font* FindById(std::uint32_t id) const;
  // 0 when no font of that name is loaded.
  std::uint32_t IdOf(std::string_view name) const;
  // The font of that name; else the default font, else the first loaded one,
  // else nullptr. Each unknown name is reported once.
  Font* Resolve(std::string_view name) const;
  std::size_t Count() const { return fonts_.size(); }

 private:
  std::vector<std::unique_ptr<Font>> fonts_;  // id = index + 1
  mutable std::vector<std::string> reported_;
};

}  // namespace engine::ui

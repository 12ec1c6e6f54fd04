/*
 * Keeps fonts in a vector whose positions give the ids, so entries are replaced in place or
 * appended, never removed. Loading by file or folder ends in Add, and texts reach a font through
 * Resolve, which falls back when a name is unknown.
 */
#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine::ui {

bool FontLibrary::Load(std::string name, const std::string& path) {
  std::unique_ptr<Font> font = Font::Load(std::move(name), path);
  // A failed load leaves the library as it was, including any font already under that name.
  if (!font) return false;
  Add(std::move(font));
  return true;
}

std::uint32_t FontLibrary::Add(std::unique_ptr<Font> font) {
  if (!font) return 0;
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i]->Name() == font->Name()) {
      // Replacing destroys the old Font, so pointers to it obtained earlier become invalid, while
      // the id now leads to the new one.
      fonts_[i] = std::move(font);
      return static_cast<std::uint32_t>(i + 1);
    }
  }
  fonts_.push_back(std::move(font));
  return static_cast<std::uint32_t>(fonts_.size());
}

int FontLibrary::LoadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> files;
  // The error code overloads report a missing folder without throwing; the loop then ends and the
  // warning below follows.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".ttf") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the ids repeatable between runs.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const fs::path& file : files) {
    if (Load(file.stem().string(), file.string())) ++loaded;
  }
  if (loaded == 0) Log::Warningf("[FontLibrary]: no fonts loaded from {}", folder);
  return loaded;
}

Font* FontLibrary::Find(std::string_view name) const {
  for (const auto& font : fonts_) {
    if (font->Name() == name) return font.get();
  }
  return nullptr;
}

Font* FontLibrary::FindById(std::uint32_t id) const {
  // Id 0 means no font, so it yields nullptr, as does an id past the end.
  return id >= 1 && id <= fonts_.size() ? fonts_[id - 1].get() : nullptr;
}

std::uint32_t FontLibrary::IdOf(std::string_view name) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i]->Name() == name) return static_cast<std::uint32_t>(i + 1);
  }
  return 0;
}

Font* FontLibrary::Resolve(std::string_view name) const {
  if (Font* font = Find(name)) return font;
  if (fonts_.empty()) return nullptr;  // the caller reports that no font is loaded
  // An empty name is a plain request for the default and is not reported.
  if (!name.empty() && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    Log::Warningf("[FontLibrary]: no font named \"{}\"; using the default font", name);
  }
  if (Font* font = Find(kDefaultFont)) return font;
  return fonts_.empty() ? nullptr : fonts_.front().get();
}

}  // namespace engine::ui

#pragma once
// The interface's pictures by name: sprites, icons, reticles, button faces.
// Each has an id (1, 2, ... in the order added; 0 is "no picture", drawn as
// plain colour) that draw commands name as their texture.
//
// Pictures made by code are registered with their size and slicing border
// and painted on first use (Get), so layout, hit-testing and headless runs
// never pay for pixels nobody draws; GenerateAll paints every one up front
// (the windowed game's start-up). Replacing a picture keeps its id and moves
// its version on, so a renderer knows to upload it again.
// Owned by the CanvasSystem. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Picture.h"

namespace engine::ui {

class PictureLibrary {
 public:
  using Generator = std::function<Picture()>;

  // What is known of a picture without painting it.
  struct Info {
    std::uint32_t id = 0;
    std::string name;
    int width = 0;
    int height = 0;
    Picture::Border border;
    std::uint32_t version = 0;
  };

  // Adds (or replaces) a finished picture.
  std::uint32_t Add(std::string name, Picture picture);
  // Adds (or replaces) a picture painted on first use. The generator must
  // make a width × height picture; a mismatch is logged and the painted size
  // wins.
  std::uint32_t AddGenerated(std::string name, int width, int height, Picture::Border border,
                             Generator generator);

  // 0 when no picture has that name.
  std::uint32_t IdOf(std::string_view name) const;
  const Info* InfoOf(std::uint32_t id) const;
  const Info* InfoOf(std::string_view name) const;
  // The pixels, painting them first if needed; nullptr for an unknown id.
  const Picture* Get(std::uint32_t id);
  const Picture* Get(std::string_view name);
  bool IsPainted(std::uint32_t id) const;
  void GenerateAll();

  std::size_t Count() const { return entries_.size(); }
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    Info info;
    Generator generator;
    std::optional<Picture> picture;
  };
  std::uint32_t Put(std::string name, Entry entry);

  std::vector<Entry> entries_;  // id = index + 1
  std::unordered_map<std::string, std::uint32_t> byName_;
};

}  // namespace engine::ui

/*
 * Stores pictures by name under ids that are one more than their place in entries_, which leaves 0
 * to mean no such picture. Add and AddGenerated both go through Put, which replaces an entry in
 * place or appends a new one, so a name keeps its id. A generated picture is known by its
 * announced size until Get first needs its pixels, runs the generator and keeps the result.
 */
#include "engine/ui/PictureLibrary.h"

#include "engine/log/Log.h"

namespace engine::ui {

std::uint32_t PictureLibrary::Put(std::string name, Entry entry) {
  entry.info.name = name;
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    Entry& old = entries_[it->second - 1];
    entry.info.id = it->second;
    // The id stays and the version goes up by one, so a holder of the id can tell that the picture
    // was replaced.
    entry.info.version = old.info.version + 1;
    old = std::move(entry);
    return it->second;
  }
  entries_.push_back(std::move(entry));
  const auto id = static_cast<std::uint32_t>(entries_.size());
  entries_.back().info.id = id;
  byName_.emplace(std::move(name), id);
  return id;
}

std::uint32_t PictureLibrary::Add(std::string name, Picture picture) {
  Entry entry;
  entry.info.width = picture.width;
  entry.info.height = picture.height;
  entry.info.border = picture.border;
  entry.picture = std::move(picture);
  return Put(std::move(name), std::move(entry));
}

std::uint32_t PictureLibrary::AddGenerated(std::string name, int width, int height,
                                           Picture::Border border, Generator generator) {
  Entry entry;
  entry.info.width = width;
  entry.info.height = height;
  entry.info.border = border;
  // The generator is only stored here, so registering a picture costs no painting.
  entry.generator = std::move(generator);
  return Put(std::move(name), std::move(entry));
}

std::uint32_t PictureLibrary::IdOf(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? 0 : it->second;
}

const PictureLibrary::Info* PictureLibrary::InfoOf(std::uint32_t id) const {
  // Testing the lower bound first matters because 0 - 1 would wrap round in unsigned arithmetic.
  return id >= 1 && id <= entries_.size() ? &entries_[id - 1].info : nullptr;
}

const PictureLibrary::Info* PictureLibrary::InfoOf(std::string_view name) const {
  return InfoOf(IdOf(name));
}

const Picture* PictureLibrary::Get(std::uint32_t id) {
  if (id < 1 || id > entries_.size()) return nullptr;
  Entry& entry = entries_[id - 1];
  if (!entry.picture && entry.generator) {
    Picture painted = entry.generator();
    if (painted.width != entry.info.width || painted.height != entry.info.height) {
      Log::Warningf("[PictureLibrary]: \"{}\" was announced as {}x{} but painted as {}x{}",
                    entry.info.name, entry.info.width, entry.info.height, painted.width,
                    painted.height);
      // The painted size replaces the announced one, so that Info agrees with the pixels.
      entry.info.width = painted.width;
      entry.info.height = painted.height;
    }
    // For the border it is the other way round: the announced one overrides whatever the generator
    // set.
    painted.border = entry.info.border;
    entry.picture = std::move(painted);
  }
  return entry.picture ? &*entry.picture : nullptr;
}

const Picture* PictureLibrary::Get(std::string_view name) {
  return Get(IdOf(name));
}

bool PictureLibrary::IsPainted(std::uint32_t id) const {
  return id >= 1 && id <= entries_.size() && entries_[id - 1].picture.has_value();
}

void PictureLibrary::GenerateAll() {
  // Get is called for its painting alone; entries that already have a picture are left as they
  // are.
  for (std::uint32_t id = 1; id <= entries_.size(); ++id) Get(id);
}

std::vector<std::string> PictureLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  // Names come out in id order, so the name at index i belongs to id i + 1.
  for (const Entry& e : entries_) names.push_back(e.info.name);
  return names;
}

}  // namespace engine::ui

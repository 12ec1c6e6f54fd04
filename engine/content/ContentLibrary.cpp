/*
 * Turns content names into templates, scenes, animator controllers and models read from files
 * below one root folder. Each kind has its own cache, and an entry is made on the first request
 * whether or not the file loads, so a failure is remembered and the file is not tried again. The
 * Find functions hand the caller a problem text, while the Load functions for callers write it to
 * the log. Loading a template or scene can come back into this library for the templates it uses,
 * and the entry states are what reveal such a loop. Problems inside files gather in one shared
 * error list, which CheckAll fills by loading everything on disk.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/model/GltfModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

// Walks the name part by part between slashes and refuses empty, "." and ".." parts, so that
// joining it to the root cannot step upwards. "enemies/guard" passes; "../guard", "enemies//guard"
// and "/guard" do not.
bool IsSafeContentName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts at
  // 2, the size, and finds an empty part. After the last part, start is size + 1 and the loop
  // ends.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

// Load and CheckAll both take the folder from here, so a name listed from disk leads back to the
// same file.
std::string FolderOf(ContentKind kind) {
  return kind == ContentKind::Template ? "templates" : "scenes";
}

// Reads in binary so that the bytes arrive unchanged. An empty file sets the fail bit on `text`,
// not on `in`, and so counts as read, with an empty result.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return !in.bad();
}

}  // namespace

ContentLibrary::ContentLibrary(ComponentRegistry& registry, std::filesystem::path root)
    : registry_(registry), root_(std::move(root)) {}

// Returns the cached entry or makes one and takes it through the checks in order: name, existence,
// size, reading, parsing. Every early return leaves a final state behind, so later requests get
// the same answer without touching the disk.
ContentLibrary::Entry& ContentLibrary::Load(std::string_view name, ContentKind kind) {
  auto& cache = kind == ContentKind::Template ? templates_ : scenes_;
  if (auto it = cache.find(name); it != cache.end()) return it->second;

  // std::map never moves its nodes: `entry` stays valid while nested loads
  // add entries.
  Entry& entry = cache[std::string(name)];
  const std::string file = FolderOf(kind) + "/" + std::string(name) + ".json";
  // Made before any check because Problem takes the name from it in every state. It is also the
  // object that a reference to a template still loading receives, so the loader must fill this one
  // in place, not a replacement.
  entry.file = std::make_shared<ObjectTemplate>(std::string(name), file);
  if (!IsSafeContentName(name)) {
    entry.state = State::BadName;
    return entry;
  }
  std::string text;
  std::error_code ec;
  const std::filesystem::path path = root_ / file;
  // With an error code the call does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    entry.state = State::Missing;
    return entry;
  }
  // A file over the loader's bound is refused before it is read into memory.
  if (const auto size = std::filesystem::file_size(path, ec);
      !ec && size > ContentLoader::kMaxFileBytes) {
    entry.state = State::HasErrors;
    // Counted although the text itself is never read.
    ++filesRead_;
    ContentError error{file, "",
                       fmt::format("the file is {} bytes, more than the {} a content file may have",
                                   size, ContentLoader::kMaxFileBytes)};
    if (reportToLog_) Log::Errorf("{}", error.Text());
    errors_.push_back(std::move(error));
    return entry;
  }
  if (!ReadFile(path, text)) {
    entry.state = State::Missing;
    return entry;
  }
  // Must be set before the loader runs: a nested request for this same name finds the entry in the
  // cache, and this state is how FindTemplate tells that it is still being filled.
  entry.state = State::Loading;
  ++filesRead_;
  std::vector<ContentError> errors;
  const bool ok = ContentLoader::Load(text, kind, registry_, this, *entry.file, errors);
  entry.state = ok ? State::Loaded : State::HasErrors;
  if (reportToLog_) {
    for (const ContentError& e : errors) Log::Errorf("{}", e.Text());
  }
  // Nested loads have added their own errors during the call above, so those of an inner file come
  // before those of the file that uses it.
  errors_.insert(errors_.end(), errors.begin(), errors.end());
  return entry;
}

// Words the reason for a state that yields no usable file; empty for a loaded one. Loading is
// reported as self-containment because it can only be met from inside the load of that same entry.
std::string ContentLibrary::Problem(const Entry& entry, ContentKind kind) {
  const std::string_view what = kind == ContentKind::Template ? "template" : "scene";
  const std::string& name = entry.file->Name();
  switch (entry.state) {
    case State::Missing:
      return fmt::format("unknown {} '{}'", what, name);
    case State::BadName:
      return fmt::format("bad {} name '{}'", what, name);
    case State::HasErrors:
      return fmt::format("{} '{}' has errors", what, name);
    case State::Loading:
      return fmt::format("{} '{}' contains a copy of itself", what, name);
    case State::Loaded:
      break;
  }
  return {};
}

// Writes nothing to the log about the outcome itself: `problem` is set only when null is returned,
// and the caller reports it in its own context.
std::shared_ptr<const ObjectTemplate> ContentLibrary::FindTemplate(std::string_view name,
                                                                   TemplateUse use,
                                                                   std::string& problem) {
  Entry& entry = Load(name, ContentKind::Template);
  // A template being checked further up is fine for a reference (it is
  // filled before anyone can copy it), a loop for a copy.
  if (entry.state == State::Loaded ||
      (entry.state == State::Loading && use == TemplateUse::Reference)) {
    return entry.file;
  }
  problem = Problem(entry, ContentKind::Template);
  return nullptr;
}

// Same caching as Load, but the parser is not given the library, so a controller cannot request
// other content and no Loading state is needed.
ContentLibrary::ControllerEntry& ContentLibrary::LoadController(std::string_view name) {
  if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
  ControllerEntry& entry = controllers_[std::string(name)];
  if (!IsSafeContentName(name)) {
    entry.state = State::BadName;
    return entry;
  }
  const std::string file = "animation/" + std::string(name) + ".json";
  std::string text;
  std::error_code ec;
  const std::filesystem::path path = root_ / file;
  if (!std::filesystem::is_regular_file(path, ec) || !ReadFile(path, text)) {
    entry.state = State::Missing;
    return entry;
  }
  ++filesRead_;
  std::vector<std::string> problems;
  std::optional<AnimatorController> controller =
      AnimatorControllerFromJsonText(text, file, problems);
  // A controller that reads but fails Validate would play with transitions
  // skipped: in content that is a mistake to fix, not to ship.
  if (!controller || !problems.empty()) {
    entry.state = State::HasErrors;
    for (const std::string& problem : problems) {
      ContentError error{file, "", problem};
      if (reportToLog_) Log::Errorf("{}", error.Text());
      errors_.push_back(std::move(error));
    }
    return entry;
  }
  // A controller that does not name itself takes its content name.
  if (controller->name.empty()) controller->name = std::string(name);
  entry.controller = std::make_shared<const AnimatorController>(std::move(*controller));
  entry.state = State::Loaded;
  return entry;
}

std::shared_ptr<const AnimatorController> ContentLibrary::FindAnimatorController(
    std::string_view name, std::string& problem) {
  ControllerEntry& entry = LoadController(name);
  switch (entry.state) {
    case State::Loaded:
      return entry.controller;
    case State::Missing:
      problem = fmt::format("unknown animator controller '{}'", name);
      break;
    case State::BadName:
      problem = fmt::format("bad animator controller name '{}'", name);
      break;
    case State::HasErrors:
    // LoadController never sets this state; it is listed to complete the switch.
    case State::Loading:
      problem = fmt::format("animator controller '{}' has errors", name);
      break;
  }
  return nullptr;
}

std::shared_ptr<const AnimatorController> ContentLibrary::LoadAnimatorController(
    std::string_view name) {
  std::string problem;
  auto controller = FindAnimatorController(name, problem);
  // A file with errors has had them logged already.
  if (controller == nullptr && LoadController(name).state != State::HasErrors && reportToLog_) {
    Log::Errorf("[Content]: {}", problem);
  }
  return controller;
}

// Has no state value: a null model means failure, and `problem` then says why. Only a file that
// exists but cannot be read also adds to the error list, a difference LoadModel relies on.
ContentLibrary::ModelEntry& ContentLibrary::LoadModelEntry(std::string_view path) {
  if (auto it = models_.find(path); it != models_.end()) return it->second;
  ModelEntry& entry = models_[std::string(path)];
  const std::string_view folder = "models/";
  // The path includes both folder and extension, unlike template and controller names:
  // "models/props/crate.glb" passes, "props/crate" does not. The comparison is case-sensitive, so
  // ".GLB" is refused.
  if (!IsSafeContentName(path) || path.substr(0, folder.size()) != folder || path.size() < 4 ||
      path.substr(path.size() - 4) != ".glb") {
    entry.problem = fmt::format("bad model path '{}' (expected models/<name>.glb)", path);
    return entry;
  }
  const std::string file(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root_ / file, ec)) {
    entry.problem = fmt::format("unknown model '{}'", path);
    return entry;
  }
  ++filesRead_;
  std::string problem;
  std::optional<Model> model = LoadGltfModel(root_ / file, file, problem);
  if (!model) {
    entry.problem = fmt::format("model '{}' cannot be read", path);
    // Drops as many characters as "file: " takes, since ContentError::Text puts the file in front
    // again. For "models/a.glb", 12 characters, the first 14 go. The minimum keeps substr from
    // throwing on a shorter text.
    ContentError error{file, "", problem.substr(std::min(problem.size(), file.size() + 2))};
    if (reportToLog_) Log::Errorf("{}", error.Text());
    errors_.push_back(std::move(error));
    return entry;
  }
  if (Log::TraceEnabled()) {
    Log::Infof("[Content]: {}: {} triangles, {} nodes, {} meshes", file, model->TriangleCount(),
               model->nodes.size(), model->meshes.size());
  }
  entry.model = std::make_shared<const Model>(std::move(*model));
  return entry;
}

std::shared_ptr<const Model> ContentLibrary::FindModel(std::string_view path,
                                                       std::string& problem) {
  ModelEntry& entry = LoadModelEntry(path);
  if (entry.model == nullptr) problem = entry.problem;
  return entry.model;
}

std::shared_ptr<const Model> ContentLibrary::LoadModel(std::string_view path) {
  const std::size_t errorsBefore = errors_.size();
  // Has to be looked up before LoadModelEntry, which inserts the path. It limits the message to
  // the first request; a missing template, by contrast, is logged on every LoadTemplate call.
  const bool known = models_.find(path) != models_.end();
  ModelEntry& entry = LoadModelEntry(path);
  // A file that cannot be read has had its problem logged just now.
  if (entry.model == nullptr && !known && reportToLog_ && errors_.size() == errorsBefore) {
    Log::Errorf("[Content]: {}", entry.problem);
  }
  return entry.model;
}

// Loads nothing, and passes over the entries of failed paths.
std::vector<std::shared_ptr<const Model>> ContentLibrary::LoadedModels() const {
  std::vector<std::shared_ptr<const Model>> out;
  for (const auto& [path, entry] : models_) {
    if (entry.model != nullptr) out.push_back(entry.model);
  }
  return out;
}

// Accepts only a finished template: one still loading gives null here and is logged as containing
// itself.
std::shared_ptr<const ObjectTemplate> ContentLibrary::LoadTemplate(std::string_view name) {
  Entry& entry = Load(name, ContentKind::Template);
  if (entry.state == State::Loaded) return entry.file;
  // A file with errors has had them logged already.
  if (entry.state != State::HasErrors && reportToLog_) {
    Log::Errorf("[Content]: {}", Problem(entry, ContentKind::Template));
  }
  return nullptr;
}

std::shared_ptr<const ObjectTemplate> ContentLibrary::LoadScene(std::string_view name) {
  Entry& entry = Load(name, ContentKind::Scene);
  if (entry.state == State::Loaded) return entry.file;
  if (entry.state != State::HasErrors && reportToLog_) {
    Log::Errorf("[Content]: {}", Problem(entry, ContentKind::Scene));
  }
  return nullptr;
}

SceneObject* ContentLibrary::Instantiate(std::string_view templateName, World& world,
                                         SceneObject* parent) {
  auto t = LoadTemplate(templateName);
  return t != nullptr ? t->Instantiate(world, parent) : nullptr;
}

std::vector<std::string> ContentLibrary::FilesUnder(const std::string& folderName,
                                                    std::string_view extension) const {
  const std::filesystem::path folder = root_ / folderName;
  std::vector<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return names;
  // An error while walking ends the loop, and the names found so far are returned.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
    std::filesystem::path relative = it->path().lexically_relative(folder);
    // Leaves the form the loaders expect: "templates/enemies/guard.json" becomes "enemies/guard",
    // with forward slashes on every platform.
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  // Directory order is unspecified; sorting makes checks run, and errors appear, in a repeatable
  // order.
  std::sort(names.begin(), names.end());
  return names;
}

// Loads every file found, through the same caches as normal use, so a file loaded earlier is not
// read again. The result holds all errors collected so far, including those from before this call.
std::vector<ContentError> ContentLibrary::CheckAll() {
  for (const std::string& name : FilesUnder("models", ".glb")) {
    // A bad path is recognised by the opening words of the message written in LoadModelEntry; the
    // two texts must change together.
    ModelEntry& entry = LoadModelEntry("models/" + name + ".glb");
    // A file that cannot be named (a bad path) is reported here; one that
    // cannot be read has been already.
    if (entry.model == nullptr && entry.problem.rfind("bad model path", 0) == 0) {
      errors_.push_back(ContentError{"models/" + name + ".glb", "", entry.problem});
    }
  }
  for (const std::string& name : FilesUnder("animation")) {
    // A name that is not a safe content name cannot be named by any file.
    if (LoadController(name).state == State::BadName) {
      errors_.push_back(ContentError{"animation/" + name + ".json", "",
                                     fmt::format("bad animator controller name '{}'", name)});
    }
  }
  for (ContentKind kind : {ContentKind::Template, ContentKind::Scene}) {
    for (const std::string& name : FilesUnder(FolderOf(kind))) {
      Entry& entry = Load(name, kind);
      // Load adds no error for these two states, so they are added here. Files with errors are
      // already in the list.
      if (entry.state == State::Missing || entry.state == State::BadName) {
        errors_.push_back(ContentError{entry.file->File(), "", Problem(entry, kind)});
      }
    }
  }
  return errors_;
}

}  // namespace engine

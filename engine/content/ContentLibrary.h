#pragma once
// The content library: the files under one content root, loaded and checked
// on first use and kept. Templates live under templates/ (the name is the
// path without ".json": "LevelPrefabs/Level1" is
// templates/LevelPrefabs/Level1.json), scenes under scenes/ ("GameZudEduvov"
// is scenes/GameZudEduvov.json), animator controllers under animation/
// ("Figure" is animation/Figure.json, AnimatorControllerJson.h's format; a
// controller that fails Validate counts as a file with errors), models under
// models/, named by their path with the extension ("models/Crate.glb",
// binary glTF: engine/model/GltfModel.h).
//
// A file is read once: later requests get the cached result, so copying a
// template while the game runs never touches the disk. A file with errors is
// logged (one error line per problem, "file: object path: problem") and
// stays unusable; asking for it again does not reread it.
//
// Names come from content files and game code and become file paths: only
// relative names of plain segments are accepted (no "..", ".", empty
// segments, backslashes or leading "/").
//
// Uses the registry it is given, which must outlive it. Main thread only.

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ObjectTemplate.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class SceneObject;
class World;
struct AnimatorController;
struct Model;

class ContentLibrary final : public TemplateSource {
 public:
  ContentLibrary(ComponentRegistry& registry, std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  ComponentRegistry& Registry() const { return registry_; }

  // The template of that name, loaded on first use; nullptr (errors logged)
  // when it is missing or has errors.
  std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view name);
  // The scene file of that name, the same way.
  std::shared_ptr<const ObjectTemplate> LoadScene(std::string_view name);
  // The animator controller of that name, the same way; shared by every
  // animator that names it.
  std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view name);
  // The model at that path, the same way; shared by every renderer and
  // collider that names it.
  std::shared_ptr<const Model> LoadModel(std::string_view path);
  // The models read so far (those that could not be read left out), by path.
  std::vector<std::shared_ptr<const Model>> LoadedModels() const;
  // A copy of the named template (ObjectTemplate::Instantiate), or nullptr.
  SceneObject* Instantiate(std::string_view templateName, World& world,
                           SceneObject* parent = nullptr);

  // The problems found in the files loaded so far, in load order.
  const std::vector<ContentError>& Errors() const { return errors_; }
  // How many files have been read (with or without errors).
  std::size_t FileCount() const { return filesRead_; }
  // Whether each problem is also logged as an error line (on by default).
  void SetReportToLog(bool report) { reportToLog_ = report; }

  // Loads every .json file under templates/, scenes/ and animation/ and
  // every .glb file under models/ (check-content) and returns the problems
  // of every file loaded so far.
  std::vector<ContentError> CheckAll();

  // TemplateSource: how the files being checked find templates.
  std::shared_ptr<const ObjectTemplate> FindTemplate(std::string_view name, TemplateUse use,
                                                     std::string& problem) override;
  std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view name,
                                                                   std::string& problem) override;
  std::shared_ptr<const Model> FindModel(std::string_view path, std::string& problem) override;

 private:
  enum class State { Loading, Loaded, Missing, BadName, HasErrors };
  struct Entry {
    std::shared_ptr<ObjectTemplate> file;
    State state = State::Loading;
  };
  struct ControllerEntry {
    std::shared_ptr<const AnimatorController> controller;
    State state = State::Loading;
  };
  struct ModelEntry {
    std::shared_ptr<const Model> model;
    std::string problem;  // why it cannot be used, when model is null
  };
  Entry& Load(std::string_view name, ContentKind kind);
  ModelEntry& LoadModelEntry(std::string_view path);
  ControllerEntry& LoadController(std::string_view name);
  // The name list of every `extension` file under `folder`, sorted, without
  // the extension.
  std::vector<std::string> FilesUnder(const std::string& folder,
                                      std::string_view extension = ".json") const;
  // Why an entry cannot be used: "unknown template 'X'", ...
  static std::string Problem(const Entry& entry, ContentKind kind);

  ComponentRegistry& registry_;
  std::filesystem::path root_;
  std::map<std::string, Entry, std::less<>> templates_;
  std::map<std::string, Entry, std::less<>> scenes_;
  std::map<std::string, ControllerEntry, std::less<>> controllers_;
  std::map<std::string, ModelEntry, std::less<>> models_;
  std::vector<ContentError> errors_;
  std::size_t filesRead_ = 0;
  bool reportToLog_ = true;
};

// Whether `name` is a usable content name (see above).
bool IsSafeContentName(std::string_view name);

}  // namespace engine

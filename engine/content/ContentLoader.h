#pragma once
// Reads one content file (a template, a scene or a screen layout: one
// format) and checks it completely before anything is created.
//
// The file, JSON:
//   {"objects": [ <object>, ... ]}            a template has exactly one
//   <object>:
//     "name"        string, required, without "/"
//     "tag"         string ("Untagged")
//     "layer"       0..31 or a layer name (0)
//     "active"      bool (true)
//     "position"    [x, y, z], local (0, 0, 0)
//     "rotation"    local Euler angles in degrees [x, y, z] (0, 0, 0)
//     "scale"       [x, y, z] (1, 1, 1)
//     "components"  [ {"type": "BoxCollider", "enabled": true,
//                      "fields": {"size": [1, 2, 1]}}, ... ]
//     "children"    [ <object>, ... ]
//     "template"    "LevelPrefabs/Soldier": this object is a copy of that
//                   template; it takes no components or children, and the
//                   values above that it sets replace the template root's.
// Field values are written as FieldTraits.h lists. References to objects are
// paths from the file's roots ("Level/Group/Enemy1"); a path that meets two
// siblings of the same name is an error.
//
// Checking collects every problem as a ContentError (file, object path,
// problem): JSON syntax (with line and column), unknown keys, components or
// fields, wrong value types, dangling or ambiguous paths, unknown templates
// and animator controllers. A file with any error leaves its ObjectTemplate
// unloaded. Nothing throws out of the loader.

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class PreparedField;
struct AnimatorController;
struct Model;
struct RecordInfo;

enum class ContentKind { Template, Scene };

// How a template is needed: a copy inside the file (it must be fully loaded
// now) or a TemplateRef field (a template still being loaded further up
// will do).
enum class TemplateUse { Instance, Reference };

// Where a file being checked finds the templates and the other content
// files it names (ContentLibrary).
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  // The template of that name; nullptr with `problem` set ("unknown template
  // 'X'") when there is none or it cannot be used.
  virtual std::shared_ptr<const ObjectTemplate> FindTemplate(std::string_view name, TemplateUse use,
                                                             std::string& problem) = 0;
  // The animator controller of that name (animation/<name>.json); nullptr
  // with `problem` set when there is none or it has errors. Without an
  // override there are none.
  virtual std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view name,
                                                                           std::string& problem);
  // The model at that path (models/<name>.glb); nullptr with `problem` set
  // when there is none or it cannot be read. Without an override there are
  // none.
  virtual std::shared_ptr<const Model> FindModel(std::string_view path, std::string& problem);
};

class ContentLoader {
 public:
  // Bounds on one file, far above what any content needs, so that a hostile
  // or broken file is an error of that file and never a stack overflow or a
  // runaway allocation: its size in bytes, how deep lists and objects nest
  // in its JSON, and how deep objects nest through "children".
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
  static constexpr int kMaxJsonNesting = 256;
  static constexpr int kMaxObjectDepth = 24;

  // Checks `text` as the content of `into`'s file and, when there are no
  // errors, fills `into`. Appends every problem to `errors`; returns whether
  // it loaded. `templates` may be null (then every template is unknown).
  static bool Load(std::string_view text, ContentKind kind, ComponentRegistry& registry,
                   TemplateSource* templates, ObjectTemplate& into,
                   std::vector<ContentError>& errors);

  // The same into a new template (tests, tools): nullptr when it has errors.
  static std::shared_ptr<ObjectTemplate> LoadText(std::string_view text, std::string name,
                                                  std::string file, ContentKind kind,
                                                  ComponentRegistry& registry,
                                                  TemplateSource* templates,
                                                  std::vector<ContentError>& errors);

  // Checks `text` as a file holding one record of the type `record`
  // describes (a JSON object of its fields; the same bounds, syntax and
  // field checks as above; references to objects are errors, since the file
  // has none). The checked fields, to apply to a record of that type, or
  // nullptr after appending every problem to `errors` (object path: the
  // field path, "items[2].cost"). RecordFile.h has the typed form.
  static std::unique_ptr<PreparedField> PrepareRecord(std::string_view text,
                                                      const RecordInfo& record, std::string file,
                                                      ComponentRegistry& registry,
                                                      TemplateSource* sources,
                                                      std::vector<ContentError>& errors);
};

}  // namespace engine

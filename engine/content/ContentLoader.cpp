/*
 * Turns the JSON text of object files and single-record files into checked descriptions, appending
 * the problems it finds to the caller's error list. The text first passes the size, nesting and
 * duplicate key checks of ParseContentJson. Checker then builds a FileDescription from an object
 * file, while RecordChecker serves a file that holds one record. Both are PrepareContexts, so the
 * shared field code reports problems and resolves names through them without knowing which sort of
 * file it reads. Names of other files go to a TemplateSource, which may be null. Nothing reaches
 * the caller's template until the whole check has succeeded.
 */
#include "engine/content/ContentLoader.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/FileDescription.h"
#include "engine/core/Layers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <optional>

// The loader checks a file in two passes over the parsed JSON:
//   1. the object tree: names, placement, component types, template
//      instances; every object gets its number and path;
//   2. the component fields, now that every path in the file can be resolved.
// Both passes run to the end whatever they find, so one load reports every
// problem of the file; only a file without any is stored.

namespace engine {

using content_detail::ComponentDescription;
using content_detail::FileDescription;
using content_detail::ObjectDescription;

namespace {

// The components a copy of this object has: its own, or those of the root
// of the template it is a copy of.
const std::vector<ComponentDescription>& ComponentsOf(const ObjectDescription& object) {
  // Static because the function returns a reference, which has to stay valid after the call.
  static const std::vector<ComponentDescription> none;
  const ObjectDescription* o = &object;
  // A template's root may itself be a copy of another template, so the chain is followed until an
  // object with its own component list is reached.
  while (o->instanceOf != nullptr) {
    const FileDescription* inner = o->instanceOf->Description();
    // A template without a description or without roots counts as having no components, so a
    // lookup on its copy ends in an ordinary "has no ..." error.
    if (inner == nullptr || inner->roots.empty()) return none;
    o = &inner->objects[static_cast<std::size_t>(inner->roots.front())];
  }
  return o->components;
}

// Checks one object file and fills the caller's FileDescription as it goes. An instance is good
// for one Check: pending_ and failed_ are not reset. Problems are located by two pieces of state,
// objectPath_ for the object and path_ for the place inside it, and both must be right at the
// moment Error is called.
class Checker final : public PrepareContext {
 public:
  Checker(std::string file, ComponentRegistry& registry, TemplateSource* templates,
          std::vector<ContentError>& errors)
      : file_(std::move(file)), registry_(registry), templates_(templates), errors_(errors) {}

  bool Check(std::string_view text, ContentKind kind, FileDescription& out);

  // --- PrepareContext ---
  void Error(std::string_view problem) override {
    // Once set this stays set, and it makes Check return false however much of the file was fine.
    failed_ = true;
    std::string text;
    for (const std::string& part : path_) {
      // Parts are joined with dots, except that an index sticks to the part before it:
      // "components", "[2]", "type" gives "components[2].type". Parts must not be empty, since
      // front() is read.
      if (!text.empty() && part.front() != '[') text += '.';
      text += part;
    }
    if (!text.empty()) text += ": ";
    text += problem;
    errors_.push_back(ContentError{file_, objectPath_, std::move(text)});
  }
  void PushPath(std::string_view part) override { path_.emplace_back(part); }
  // Each push needs its pop on every way out, early returns and continues included; a part left
  // behind would prefix all later problems.
  void PopPath() override { path_.pop_back(); }
  ComponentRegistry& Registry() override { return registry_; }
  int ResolveObject(std::string_view path) override;
  int ResolveComponent(int object, std::string_view typeName, std::string_view wanted,
                       const std::function<bool(const ComponentTypeInfo&)>& accepts) override;
  // `component` is an index that ResolveComponent returned for the same object. Both go through
  // ComponentsOf, so for a copy it counts the components of the template's root. There is no range
  // check.
  const ComponentTypeInfo& ComponentType(int object, int component) override {
    const auto& components = ComponentsOf(Object(object));
    return *components[static_cast<std::size_t>(component)].type;
  }
  std::shared_ptr<const ObjectTemplate> ResolveTemplate(std::string_view name) override {
    return FindTemplate(name, TemplateUse::Reference);
  }
  std::shared_ptr<const AnimatorController> ResolveAnimatorController(
      std::string_view name) override;
  std::shared_ptr<const Model> ResolveModel(std::string_view path) override;

 private:
  struct Pending {  // a component's fields, read in the second pass
    // The object and the component are held as indices, because both vectors still grow during the
    // first pass and would invalidate pointers.
    int object;
    std::size_t component;
    // Points into the JSON document that Check owns, or at the static empty object in
    // ReadComponents, so it is good until Check returns.
    const Json* fields;
  };

  void ReadObject(const Json& json, int parent, const std::string& parentPath, std::size_t slot,
                  int depth);
  void ReadObjectKey(int index, const std::string& key, const Json& value, bool isInstance);
  void ReadComponents(int index, const Json& list);
  std::shared_ptr<const ObjectTemplate> FindTemplate(std::string_view name, TemplateUse use);
  ObjectDescription& Object(int index) {
    return description_->objects[static_cast<std::size_t>(index)];
  }
  // Reads `value` into `out` under the field path `key`.
  template <typename V>
  bool ReadValue(const std::string& key, const Json& value, V& out) {
    PushPath(key);
    // Decode reports its own problems, under `key`. The result tells the caller whether the value
    // may be marked as given.
    bool ok = content_detail::Decode(value, out, *this);
    PopPath();
    return ok;
  }

  std::string file_;
  ComponentRegistry& registry_;
  TemplateSource* templates_;
  std::vector<ContentError>& errors_;
  // Set at the start of Check to the caller's object; not owned.
  FileDescription* description_ = nullptr;
  // Path of the object being read, such as "Level/Door"; empty for problems of the file as a
  // whole.
  std::string objectPath_;
  std::vector<std::string> path_;
  std::vector<Pending> pending_;
  bool failed_ = false;
};

// Where the JSON in `text` first nests deeper than `limit` lists and objects,
// as "line L, column C"; nullopt when it never does. Strings and comments are
// skipped as the parser skips them. Run before parsing, so that nothing
// recursive ever meets a deeper document.
std::optional<std::string> TooDeep(std::string_view text, int limit) {
  int depth = 0;
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '"') {
      // Brackets inside a string must not count, so i runs on to the closing quote.
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Steps over the escaped character; otherwise the quote in \" would end the string early
        // and the rest of it would be counted as structure.
        if (text[i] == '\\') ++i;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      // Newlines inside a block comment still count as lines, or positions after it would be
      // wrong. A line comment instead stops just before its newline and leaves that to the main
      // loop.
      for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i) {
        if (text[i] == '\n') {
          ++line;
          lineStart = i + 1;
        }
      }
      // The loop stops on the '*'; this moves to the '/', and the outer loop's increment then
      // passes it.
      ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return fmt::format("line {}, column {}", line, i - lineStart + 1);
    } else if (c == ']' || c == '}') {
      // Extra closers can take the depth below zero. That needs no handling here, as the parser
      // rejects such a text at the first one.
      --depth;
    }
  }
  return std::nullopt;
}

// Drops the library's bracketed tag, so the message begins at "parse error at line ...". A text
// without that tag is returned whole. The result is a copy, because what() belongs to the
// exception.
std::string ParseProblem(const Json::parse_error& e) {
  // what() is "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
  std::string_view text = e.what();
  if (std::size_t end = text.find("] "); text.starts_with("[json.") && end != text.npos) {
    text.remove_prefix(end + 2);
  }
  return std::string(text);
}

// Parses a content file's text into `root`, reporting to `context` a file
// too large, too deeply nested, not JSON, or with a key twice in one object.
bool ParseContentJson(std::string_view text, PrepareContext& context, Json& root) {
  // The size goes first: it costs nothing, and it bounds the work of the nesting scan and the
  // parser.
  if (text.size() > ContentLoader::kMaxFileBytes) {
    context.Error(fmt::format("the file is {} bytes, more than the {} a content file may have",
                              text.size(), ContentLoader::kMaxFileBytes));
    return false;
  }
  if (const std::optional<std::string> where = TooDeep(text, ContentLoader::kMaxJsonNesting)) {
    context.Error(fmt::format("lists and objects nest deeper than {} levels at {}",
                              ContentLoader::kMaxJsonNesting, *where));
    return false;
  }
  // JSON lets a key appear twice in one object and keeps one of them; in a
  // content file that is a mistake, so the parser reports it.
  std::vector<std::vector<std::string>> keys;
  // `keys` is a stack with one list of seen keys for each object now open, so the same key in a
  // nested or neighbouring object is no duplicate. Repeats are collected here and reported after
  // the parse. A key used three times is listed twice.
  std::vector<std::string> duplicates;
  auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) {
      keys.emplace_back();
    } else if (event == Json::parse_event_t::object_end && !keys.empty()) {
      keys.pop_back();
    } else if (event == Json::parse_event_t::key && !keys.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      std::vector<std::string>& seen = keys.back();
      if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        duplicates.push_back(key);
      } else {
        seen.push_back(key);
      }
    }
    // Returning false would make the parser discard the value; the callback only watches.
    return true;
  };
  try {
    // The fourth argument keeps exceptions on. Other library exceptions than parse_error, such as
    // the out_of_range for a number too large for a double, pass through to the catch in Load or
    // PrepareRecord.
    root = Json::parse(text.begin(), text.end(), watch, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    context.Error(ParseProblem(e));
    return false;
  }
  for (const std::string& key : duplicates) {
    context.Error(fmt::format("the key '{}' appears twice in one object", key));
  }
  return true;  // a repeated key is reported, and the rest is still checked
}

// Returns true only when no problem at all was reported. `out` is expected to be empty, and after
// a failure it may be half filled, so the caller has to throw it away then.
bool Checker::Check(std::string_view text, ContentKind kind, FileDescription& out) {
  description_ = &out;
  Json root;
  // A repeated key does not stop here: the parse counts as successful, but Error has already set
  // failed_, so the final result is still false.
  if (!ParseContentJson(text, *this, root)) return false;
  if (!root.is_object()) {
    content_detail::Expected(*this, "an object {\"objects\": [...]}", root);
    return false;
  }
  const Json* objects = nullptr;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // The loop goes on after an unknown key, so that all of them are reported, and "objects" is
    // found wherever it stands.
    if (it.key() == "objects") {
      objects = &it.value();
    } else {
      Error(fmt::format("unknown key '{}'", it.key()));
    }
  }
  if (objects == nullptr || !objects->is_array()) {
    if (objects == nullptr) {
      Error("a content file needs \"objects\"");
    } else {
      PushPath("objects");
      content_detail::Expected(*this, "a list of objects", *objects);
      PopPath();
    }
    return false;
  }
  // Roots have parent -1 and an empty parent path, and depth counts from 1.
  for (std::size_t i = 0; i < objects->size(); ++i) ReadObject((*objects)[i], -1, "", i, 1);
  objectPath_.clear();
  // The count is judged only when nothing else went wrong. Entries that are not objects are in
  // `roots` too, so in a faulty file the number could mislead.
  if (kind == ContentKind::Template && out.roots.size() != 1 && !failed_) {
    Error(fmt::format("a template has exactly one root object, this one has {}", out.roots.size()));
  }

  // Second pass: component fields, with every object of the file known.
  for (const Pending& p : pending_) {
    // References are fine in this pass, because it adds no objects or components to the
    // description.
    ObjectDescription& object = Object(p.object);
    ComponentDescription& component = object.components[p.component];
    objectPath_ = object.path;
    // Field problems are reported under the component's type name, as in "Type.field: ...", rather
    // than under its place in the list.
    PushPath(component.type->name);
    component.fields =
        content_detail::PrepareRecordFields(component.type->fields, *p.fields, *this);
    PopPath();
  }
  objectPath_.clear();
  return !failed_;
}

// Reads one object and, through itself, its descendants. The object is stored before anything is
// checked, so parents precede their children in `objects`, and a faulty object still has an index
// and a path.
void Checker::ReadObject(const Json& json, int parent, const std::string& parentPath,
                         std::size_t slot, int depth) {
  // The index is used throughout instead of a reference: reading the children appends to
  // `objects`, which may move its storage.
  const int index = static_cast<int>(description_->objects.size());
  description_->objects.emplace_back();
  Object(index).parent = parent;
  if (parent < 0) {
    description_->roots.push_back(index);
  } else {
    Object(parent).children.push_back(index);
  }
  // Until a usable name is known, the object goes by its place in the list: "[2]" for the third
  // root, "Level/[2]" for the third child of Level.
  const std::string slotPath =
      parentPath.empty() ? fmt::format("[{}]", slot) : fmt::format("{}/[{}]", parentPath, slot);
  objectPath_ = slotPath;
  if (!json.is_object()) {
    content_detail::Expected(*this, "an object", json);
    Object(index).path = slotPath;
    return;
  }

  // The name first: it makes the path every other problem is reported at.
  const Json* name = content_detail::Member(json, "name");
  // A bad name does not end the read. The name stays empty, the slot path stays in use, and the
  // remaining keys are checked as usual.
  if (name == nullptr) {
    Error("an object needs a \"name\"");
  } else if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
    PushPath("name");
    content_detail::Expected(*this, "a name", *name);
    PopPath();
  } else if (name->get_ref<const std::string&>().find('/') != std::string::npos) {
    // ResolveObject splits paths at '/', so an object with one in its name could not be reached.
    Error(fmt::format("the name '{}' has a '/'", name->get_ref<const std::string&>()));
  } else {
    Object(index).name = name->get<std::string>();
    objectPath_ = parentPath.empty() ? Object(index).name : parentPath + "/" + Object(index).name;
  }
  Object(index).path = objectPath_;
  // A copy, because reading the children changes objectPath_ and may move the stored objects,
  // while `path` is handed to them by reference and restored after each one.
  const std::string path = objectPath_;

  const Json* instance = content_detail::Member(json, "template");
  if (instance != nullptr) {
    if (!instance->is_string()) {
      PushPath("template");
      content_detail::Expected(*this, "a template name", *instance);
      PopPath();
    } else {
      // When the lookup fails the pointer stays null and the problem is recorded. Later checks
      // therefore ask whether the "template" key was there, not whether the template was found.
      Object(index).instanceOf =
          FindTemplate(instance->get_ref<const std::string&>(), TemplateUse::Instance);
    }
  }
  const Json* children = nullptr;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() == "name" || it.key() == "template") continue;
    if (it.key() == "children") {
      // Held back until the object's own keys are read, so its problems come before those of its
      // descendants and under its own path.
      children = &it.value();
      continue;
    }
    ReadObjectKey(index, it.key(), it.value(), instance != nullptr);
  }
  if (children == nullptr) return;
  // This applies to an empty list too: the key itself is not allowed on an instance.
  if (instance != nullptr) {
    Error("a template instance takes no components or children");
    return;
  }
  if (!children->is_array()) {
    PushPath("children");
    content_detail::Expected(*this, "a list of objects", *children);
    PopPath();
    return;
  }
  // An object at the deepest level may still have an empty "children" list. The limit also bounds
  // this function's recursion.
  if (depth >= ContentLoader::kMaxObjectDepth && !children->empty()) {
    Error(fmt::format("objects nest deeper than {} levels through \"children\"",
                      ContentLoader::kMaxObjectDepth));
    return;
  }
  for (std::size_t i = 0; i < children->size(); ++i) {
    ReadObject((*children)[i], index, path, i, depth + 1);
    // The call left the child's path here; without this, later problems of this object would be
    // put down to its last descendant.
    objectPath_ = path;
  }
}

// Reads one key other than name, template and children. The has... flags keep "not given" apart
// from a given value that equals the default, and a value that fails to decode leaves its flag
// false.
void Checker::ReadObjectKey(int index, const std::string& key, const Json& value, bool isInstance) {
  ObjectDescription& o = Object(index);
  if (key == "tag") {
    o.hasTag = ReadValue(key, value, o.tag);
  } else if (key == "active") {
    o.hasActive = ReadValue(key, value, o.active);
  } else if (key == "position") {
    o.hasPosition = ReadValue(key, value, o.position);
  } else if (key == "rotation") {
    o.hasRotation = ReadValue(key, value, o.rotation);
  } else if (key == "scale") {
    o.hasScale = ReadValue(key, value, o.scale);
  } else if (key == "layer") {
    // A layer is given by name or by number. Numbers run from 0 to kLayerCount - 1; -1,
    // kLayerCount itself and 2.5 all end in the "Expected" branch below.
    if (value.is_string()) {
      const int layer = LayerFromName(value.get_ref<const std::string&>());
      if (layer < 0) {
        PushPath(key);
        Error(fmt::format("unknown layer '{}'", value.get_ref<const std::string&>()));
        PopPath();
      } else {
        o.layer = layer;
        o.hasLayer = true;
      }
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
               value.get<std::int64_t>() < kLayerCount) {
      o.layer = value.get<int>();
      o.hasLayer = true;
    } else {
      PushPath(key);
      content_detail::Expected(*this, "a layer 0..31 or a layer name", value);
      PopPath();
    }
  } else if (key == "components") {
    if (isInstance) {
      Error("a template instance takes no components or children");
    } else {
      ReadComponents(index, value);
    }
  } else {
    Error(fmt::format("unknown key '{}'", key));
  }
}

// Stores the components whose type is known and queues their fields for the second pass. Problems
// are reported at "components[i]" until the type is known, and under the type's name from then on.
void Checker::ReadComponents(int index, const Json& list) {
  if (!list.is_array()) {
    PushPath("components");
    content_detail::Expected(*this, "a list of components", list);
    PopPath();
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    PushPath("components");
    PushPath(content_detail::IndexText(i));
    if (!c.is_object()) {
      content_detail::Expected(*this, "a component {\"type\": ...}", c);
      PopPath();
      PopPath();
      continue;
    }
    const Json* type = content_detail::Member(c, "type");
    const ComponentTypeInfo* info = nullptr;
    if (type == nullptr) {
      Error("a component needs a \"type\"");
    } else if (!type->is_string()) {
      PushPath("type");
      content_detail::Expected(*this, "a component type name", *type);
      PopPath();
    } else {
      info = registry_.Find(type->get_ref<const std::string&>());
      if (info == nullptr) {
        // Said at the object: the component has no name to put in the path.
        PopPath();
        PopPath();
        Error(fmt::format("unknown component '{}'", type->get_ref<const std::string&>()));
        // The entry's other keys are not looked at. With a missing or non-string type they still
        // are, since that case goes on below with `info` null.
        continue;
      }
    }
    PopPath();
    PopPath();
    // Pushed only with a known type, so the `continue` for a null `info` further down has nothing
    // to pop.
    if (info != nullptr) PushPath(info->name);
    ComponentDescription description;
    description.type = info;
    const Json* fields = nullptr;
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() == "type") continue;
      if (it.key() == "enabled") {
        ReadValue(it.key(), it.value(), description.enabled);
      } else if (it.key() == "fields") {
        fields = &it.value();
      } else {
        Error(fmt::format("unknown key '{}'", it.key()));
      }
    }
    // Components without a type are never stored, so code that walks a component list may
    // dereference `type` without a test.
    if (info == nullptr) continue;
    PopPath();
    ObjectDescription& o = Object(index);
    // Stored positions can differ from list positions: if entry 1 of three has an unknown type,
    // entry 2 is stored at index 1. The pending record therefore uses the stored size less one,
    // not i.
    o.components.push_back(std::move(description));
    // Without "fields", a type with required fields is still checked: over
    // no fields, so each required one is reported missing.
    static const Json kNoFields = Json::object();
    // A component with neither "fields" nor a required field is not queued, so its fields are left
    // as they were constructed.
    if (fields == nullptr && std::any_of(info->fields.fields.begin(), info->fields.fields.end(),
                                         [](const auto& field) { return field->Required(); })) {
      fields = &kNoFields;
    }
    if (fields != nullptr) pending_.push_back(Pending{index, o.components.size() - 1, fields});
  }
}

// Asks the source and turns a null result into an error, using the source's own explanation when
// it gave one. Without a source, any name is unknown. The two Resolve functions below work the
// same way.
std::shared_ptr<const ObjectTemplate> Checker::FindTemplate(std::string_view name,
                                                            TemplateUse use) {
  std::string problem;
  std::shared_ptr<const ObjectTemplate> t;
  if (templates_ != nullptr) t = templates_->FindTemplate(name, use, problem);
  if (t == nullptr) {
    Error(problem.empty() ? fmt::format("unknown template '{}'", name) : problem);
  }
  return t;
}

std::shared_ptr<const AnimatorController> Checker::ResolveAnimatorController(
    std::string_view name) {
  std::string problem;
  std::shared_ptr<const AnimatorController> c;
  if (templates_ != nullptr) c = templates_->FindAnimatorController(name, problem);
  if (c == nullptr) {
    Error(problem.empty() ? fmt::format("unknown animator controller '{}'", name) : problem);
  }
  return c;
}

std::shared_ptr<const Model> Checker::ResolveModel(std::string_view path) {
  std::string problem;
  std::shared_ptr<const Model> m;
  if (templates_ != nullptr) m = templates_->FindModel(path, problem);
  if (m == nullptr) Error(problem.empty() ? fmt::format("unknown model '{}'", path) : problem);
  return m;
}

// Walks a path from the file's roots, one name per step, and returns the object's index, or -1
// after reporting why not. For "Level/Door" it looks for Level among the roots, then for Door
// among Level's children. It needs the complete object tree, so it belongs to the second pass.
int Checker::ResolveObject(std::string_view path) {
  // These forms would give an empty part, which would match objects whose name was rejected and
  // left empty.
  if (path.empty() || path.front() == '/' || path.back() == '/' ||
      path.find("//") != std::string_view::npos) {
    Error(fmt::format("bad path '{}'", path));
    return -1;
  }
  const std::vector<int>* candidates = &description_->roots;
  int current = -1;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    // Tested before a further step, so a path may end at a copy but not go through it: with Crate
    // a copy, "Level/Crate" resolves and "Level/Crate/Lid" does not.
    if (current >= 0 && Object(current).instanceOf != nullptr) {
      Error(fmt::format("path '{}' goes inside the copy of template '{}'", path,
                        Object(current).instanceOf->Name()));
      return -1;
    }
    // All candidates are counted, not just the first match. Siblings may share a name as long as
    // no path has to choose between them.
    int found = -1;
    int count = 0;
    for (int c : *candidates) {
      if (Object(c).name == part) {
        if (found < 0) found = c;
        ++count;
      }
    }
    if (count == 0) {
      Error(fmt::format("no object at path '{}'", path));
      return -1;
    }
    if (count > 1) {
      Error(fmt::format("path '{}' is ambiguous: {} objects are named '{}'", path, count, part));
      return -1;
    }
    current = found;
    candidates = &Object(current).children;
  }
  return current;
}

// Returns the position of the first component that fits, or -1 after reporting. An empty typeName
// leaves the choice to `accepts` alone; otherwise the name must match as well.
int Checker::ResolveComponent(int object, std::string_view typeName, std::string_view wanted,
                              const std::function<bool(const ComponentTypeInfo&)>& accepts) {
  const std::vector<ComponentDescription>& components = ComponentsOf(Object(object));
  // Tells the two failures with a type name apart: no component of that type on the object, or one
  // that `accepts` turned down.
  bool named = false;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const ComponentTypeInfo& type = *components[i].type;
    if (!typeName.empty() && type.name != typeName) continue;
    named = true;
    if (accepts(type)) return static_cast<int>(i);
  }
  const std::string& path = Object(object).path;
  if (typeName.empty()) {
    Error(fmt::format("'{}' has no {}", path, wanted));
  } else if (!named) {
    Error(fmt::format("'{}' has no {}", path, typeName));
  } else {
    Error(fmt::format("{} on '{}' is not a {}", typeName, path, wanted));
  }
  return -1;
}

// Checks a file holding one record: no objects, so no references into it.
class RecordChecker final : public PrepareContext {
 public:
  RecordChecker(std::string file, ComponentRegistry& registry, TemplateSource* sources,
                std::vector<ContentError>& errors)
      : file_(std::move(file)), registry_(registry), sources_(sources), errors_(errors) {}

  // PrepareRecord has to ask this, because problems are reported through Error and do not stop the
  // reading.
  bool Failed() const { return failed_; }

  void Error(std::string_view problem) override {
    failed_ = true;
    std::string where;
    for (const std::string& part : path_) {
      if (!where.empty() && part.front() != '[') where += '.';
      where += part;
    }
    // With no object to name, the field path goes into the entry's location, where Checker puts
    // the object path, and the problem text stays without a prefix.
    errors_.push_back(ContentError{file_, std::move(where), std::string(problem)});
  }
  void PushPath(std::string_view part) override { path_.emplace_back(part); }
  void PopPath() override { path_.pop_back(); }
  ComponentRegistry& Registry() override { return registry_; }
  int ResolveObject(std::string_view path) override {
    // Reported as a problem of the record, so a field that refers to an object makes the whole
    // record fail.
    Error(fmt::format("'{}': a record file has no objects to refer to", path));
    return -1;
  }
  int ResolveComponent(int, std::string_view, std::string_view,
                       const std::function<bool(const ComponentTypeInfo&)>&) override {
    Error("a record file has no components to refer to");
    return -1;
  }
  const ComponentTypeInfo& ComponentType(int, int) override {
    // Never reached: ResolveComponent finds none.
    static const ComponentTypeInfo none;
    return none;
  }
  std::shared_ptr<const ObjectTemplate> ResolveTemplate(std::string_view name) override {
    std::string problem;
    std::shared_ptr<const ObjectTemplate> t;
    if (sources_ != nullptr) t = sources_->FindTemplate(name, TemplateUse::Reference, problem);
    if (t == nullptr) Error(problem.empty() ? fmt::format("unknown template '{}'", name) : problem);
    return t;
  }
  std::shared_ptr<const AnimatorController> ResolveAnimatorController(
      std::string_view name) override {
    std::string problem;
    std::shared_ptr<const AnimatorController> c;
    if (sources_ != nullptr) c = sources_->FindAnimatorController(name, problem);
    if (c == nullptr) {
      Error(problem.empty() ? fmt::format("unknown animator controller '{}'", name) : problem);
    }
    return c;
  }
  std::shared_ptr<const Model> ResolveModel(std::string_view path) override {
    std::string problem;
    std::shared_ptr<const Model> m;
    if (sources_ != nullptr) m = sources_->FindModel(path, problem);
    if (m == nullptr) Error(problem.empty() ? fmt::format("unknown model '{}'", path) : problem);
    return m;
  }

 private:
  std::string file_;
  ComponentRegistry& registry_;
  TemplateSource* sources_;
  std::vector<ContentError>& errors_;
  std::vector<std::string> path_;
  bool failed_ = false;
};

}  // namespace

// The default for sources that do not override it: no name is known. The message is filled in, and
// the checkers report it as it stands.
std::shared_ptr<const AnimatorController> TemplateSource::FindAnimatorController(
    std::string_view name, std::string& problem) {
  problem = fmt::format("unknown animator controller '{}'", name);
  return nullptr;
}

std::shared_ptr<const Model> TemplateSource::FindModel(std::string_view path,
                                                       std::string& problem) {
  problem = fmt::format("unknown model '{}'", path);
  return nullptr;
}

// Changes `into` only on success; on failure it keeps the description it had. Problems are
// appended to `errors`, and entries already there are left alone.
bool ContentLoader::Load(std::string_view text, ContentKind kind, ComponentRegistry& registry,
                         TemplateSource* templates, ObjectTemplate& into,
                         std::vector<ContentError>& errors) {
  auto description = std::make_unique<FileDescription>();
  Checker checker(into.File(), registry, templates, errors);
  bool ok = false;
  try {
    ok = checker.Check(text, kind, *description);
  } catch (const std::exception& e) {
    errors.push_back(ContentError{into.File(), "", fmt::format("cannot be read: {}", e.what())});
    ok = false;
  }
  if (!ok) return false;
  into.description_ = std::move(description);
  return true;
}

// Returns the prepared fields, or null with at least one entry added to `errors`. `record` says
// which fields the root may have.
std::unique_ptr<PreparedField> ContentLoader::PrepareRecord(
    std::string_view text, const RecordInfo& record, std::string file, ComponentRegistry& registry,
    TemplateSource* sources, std::vector<ContentError>& errors) {
  // `file` is copied here rather than moved, because the catch below still needs it.
  RecordChecker checker(file, registry, sources, errors);
  try {
    Json root;
    if (!ParseContentJson(text, checker, root)) return nullptr;
    auto fields = content_detail::PrepareRecordFields(record, root, checker);
    // Fields may have been built in spite of problems, a repeated key for instance; they are
    // discarded here.
    if (checker.Failed()) return nullptr;
    return fields;
  } catch (const std::exception& e) {
    errors.push_back(
        ContentError{std::move(file), "", fmt::format("cannot be read: {}", e.what())});
    return nullptr;
  }
}

std::shared_ptr<ObjectTemplate> ContentLoader::LoadText(std::string_view text, std::string name,
                                                        std::string file, ContentKind kind,
                                                        ComponentRegistry& registry,
                                                        TemplateSource* templates,
                                                        std::vector<ContentError>& errors) {
  // The template is created first because Load takes the file name for its errors from it. If the
  // load fails, it is dropped and the caller gets null.
  auto t = std::make_shared<ObjectTemplate>(std::move(name), std::move(file));
  if (!Load(text, kind, registry, templates, *t, errors)) return nullptr;
  return t;
}

}  // namespace engine

#pragma once
// Content files that hold one described record (a plain struct with
// `static void Describe(RecordType<Self>&)`, FieldTraits.h) instead of
// objects: a table of data such as a list of items. The file is a JSON
// object of the record's fields, checked as a template's component fields
// are (types, enum names, unknown and missing required fields, bounds);
// every problem is a ContentError whose object path is the field path
// ("items[2].cost"). A file with any problem fills nothing.
//
// The record's enums must be registered in the registry given. Checks that
// span the record's values (unique ids, references between entries) are
// the reader's own, after loading.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine {

// Reads the file at `path` whole into `text`; false with `problem` set when
// it cannot be read or is larger than a content file may be.
bool ReadContentText(const std::filesystem::path& path, std::string& text, std::string& problem);

// Checks `text` as a record file named `file` and, without problems,
// replaces `out` with its record. `sources` (may be null) finds the
// templates and models the fields name.
template <DescribedRecord R>
bool LoadRecordText(std::string_view text, std::string file, ComponentRegistry& registry,
                    TemplateSource* sources, R& out, std::vector<ContentError>& errors) {
  auto fields = ContentLoader::PrepareRecord(text, registry.Record<R>(), std::move(file), registry,
                                             sources, errors);
  if (!fields) return false;
  R loaded{};
  fields->Apply(&loaded, content_detail::NoObjects());
  out = std::move(loaded);
  return true;
}

// The same for the file at `path`, named `file` in the problems.
template <DescribedRecord R>
bool LoadRecordFile(const std::filesystem::path& path, std::string file,
                    ComponentRegistry& registry, TemplateSource* sources, R& out,
                    std::vector<ContentError>& errors) {
  std::string text, problem;
  if (!ReadContentText(path, text, problem)) {
    errors.push_back(ContentError{std::move(file), "", std::move(problem)});
    return false;
  }
  return LoadRecordText(text, std::move(file), registry, sources, out, errors);
}

}  // namespace engine

#pragma once
// The field kind of a height-field ground (engine/model/HeightField.h) in a
// content file, for the renderer's ground and physics' terrain alike:
// an object of its fields, checked as a whole when the file is checked. The
// grid needs at least 2 columns and 2 rows and a positive cell size; the
// heights are rows × columns numbers, row by row, or left out (or empty) for
// flat ground at height 0; at most 4097 × 4097 samples. Anything else is an error of the file, so a
// level never loads with ground that would not draw.

#include "engine/model/HeightField.h"
#include "engine/reflect/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<HeightField> {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, HeightField& out, PrepareContext& context);
  static std::unique_ptr<Prepared<HeightField>> Prepare(const Json& value, PrepareContext& context);
};

}  // namespace engine

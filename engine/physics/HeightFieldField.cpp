/*
 * Loads a height field from JSON and checks it before anything else sees it. Decode fills a local
 * grid, checks its dimensions, then its sample count, then its heights, and reports each failure
 * through the context. Prepare wraps the decoded grid, or returns null when Decode fails.
 */
#include "engine/physics/HeightFieldField.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/reflect/ComponentRegistry.h"

namespace engine {
namespace {

// 4097 × 4097 samples: far more ground than a level uses, and a bound on
// what a damaged file can make the loader allocate.
constexpr std::int64_t kMaxSamples = 4097 * 4097;

}  // namespace

void HeightField::Describe(RecordType<HeightField>& type) {
  type.Field("columns", &HeightField::columns)
      .Field("rows", &HeightField::rows)
      .Field("cellSize", &HeightField::cellSize)
      .Field("heights", &HeightField::heights);
}

bool FieldTraits<HeightField>::Decode(const Json& value, HeightField& out,
                                      PrepareContext& context) {
  HeightField grid;
  if (!content_detail::DecodeRecordOnto(value, grid, context)) return false;
  bool ok = true;
  // This failure and a bad cell size are both reported before returning. The sample count waits
  // for valid dimensions, since two negative ones would multiply to a positive count.
  if (grid.columns < 2 || grid.rows < 2) {
    context.Error(fmt::format("a height field needs at least 2 columns and 2 rows, got {} × {}",
                              grid.columns, grid.rows));
    ok = false;
  }
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(grid.cellSize > 0.0f)) {
    context.PushPath("cellSize");
    context.Error(fmt::format("expected a positive cell size, got {}", grid.cellSize));
    context.PopPath();
    ok = false;
  }
  if (!ok) return false;
  // Widened before multiplying: 65536 × 65536 does not fit in 32 bits.
  const std::int64_t samples = static_cast<std::int64_t>(grid.columns) * grid.rows;
  if (samples > kMaxSamples) {
    context.Error(fmt::format("a height field has at most {} samples, got {} × {}", kMaxSamples,
                              grid.columns, grid.rows));
    return false;
  }
  // Heights left out mean flat ground: 3 columns × 2 rows gives six zeros.
  if (grid.heights.empty()) {
    grid.heights.assign(static_cast<std::size_t>(samples), 0.0f);
  } else if (static_cast<std::int64_t>(grid.heights.size()) != samples) {
    context.PushPath("heights");
    context.Error(fmt::format("expected {} heights ({} columns × {} rows), got {}", samples,
                              grid.columns, grid.rows, grid.heights.size()));
    context.PopPath();
    return false;
  }
  // The caller's value is replaced only here, so a failed decode leaves it as it was.
  out = std::move(grid);
  return true;
}

std::unique_ptr<Prepared<HeightField>> FieldTraits<HeightField>::Prepare(const Json& value,
                                                                         PrepareContext& context) {
  HeightField grid;
  if (!Decode(value, grid, context)) return nullptr;
  return std::make_unique<PlainPrepared<HeightField>>(std::move(grid));
}

}  // namespace engine

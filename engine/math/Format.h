#pragma once
// fmt formatters so math values can go straight into log lines. Float
// format options apply to every component: fmt::format("{:.2f}", v) gives
// "(1.00, 2.00, 3.00)"; Quat prints (x, y, z, w) and Color (r, g, b, a).

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine::detail {

// Formats a parenthesised, comma-separated list of floats, each with the
// format options the caller gave.
struct FloatListFormatter : fmt::formatter<float> {
  template <typename FormatContext, std::size_t N>
  auto FormatList(const float (&values)[N], FormatContext& ctx) const {
    auto out = ctx.out();
    *out++ = '(';
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) out = fmt::format_to(out, ", ");
      ctx.advance_to(out);
      out = fmt::formatter<float>::format(values[i], ctx);
    }
    *out++ = ')';
    return out;
  }
};

}  // namespace engine::detail

template <>
struct fmt::formatter<engine::Vec2> : engine::detail::FloatListFormatter {
  template <typename FormatContext>
  auto format(engine::Vec2 v, FormatContext& ctx) const {
    const float values[] = {v.x, v.y};
    return FormatList(values, ctx);
  }
};

template <>
struct fmt::formatter<engine::Vec3> : engine::detail::FloatListFormatter {
  template <typename FormatContext>
  auto format(engine::Vec3 v, FormatContext& ctx) const {
    const float values[] = {v.x, v.y, v.z};
    return FormatList(values, ctx);
  }
};

template <>
struct fmt::formatter<engine::Quat> : engine::detail::FloatListFormatter {
  template <typename FormatContext>
  auto format(engine::Quat q, FormatContext& ctx) const {
    const float values[] = {q.x, q.y, q.z, q.w};
    return FormatList(values, ctx);
  }
};

template <>
struct fmt::formatter<engine::Color> : engine::detail::FloatListFormatter {
  template <typename FormatContext>
  auto format(engine::Color c, FormatContext& ctx) const {
    const float values[] = {c.r, c.g, c.b, c.a};
    return FormatList(values, ctx);
  }
};

/*
 * Turns a distance along a curve into a point and a direction. A curve parameter does not advance
 * evenly with distance, so Refresh samples each segment into a table of running lengths, and
 * Locate searches that table and interpolates back to a segment and parameter. Public queries
 * refresh the table before using it, which makes direct edits to the points or the closed flag
 * take effect at the next query. The table is in local space; only the final points go through the
 * object's transform.
 */
#include "engine/packages/waypoints/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Samples per segment for the length table: enough that speed along a
// curve of a few points varies by about a percent at most.
constexpr int kSamplesPerSegment = 32;

// The curve runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only shape the tangents.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void Spline::Describe(ComponentType<Spline>& type) {
  type.Field("points", &Spline::points);
  type.Field("closed", &Spline::closed);
}

int Spline::SegmentCount() const {
  const int n = static_cast<int>(points.size());
  if (n < 2) return 0;
  // Four points make three segments when open and four when closed, the last one leading back to
  // the first point.
  return closed ? n : n - 1;
}

Vec3 Spline::LocalPoint(int segment, float t) const {
  const int n = static_cast<int>(points.size());
  auto at = [&](int i) {
    // The remainder of a negative index is negative in C++, hence the added n: with four points,
    // -1 becomes 3.
    if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
    // Past an open end the end point is repeated as its own neighbour. The clamp needs at least
    // one point, and callers ensure two.
    return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

void Spline::Refresh() const {
  // Points are compared by value, so an unchanged curve costs one comparison pass and no
  // resampling.
  if (built_ && cachedClosed_ == closed && cachedPoints_ == points) return;
  cachedPoints_ = points;
  cachedClosed_ = closed;
  built_ = true;
  table_.clear();
  const int segments = SegmentCount();
  if (segments == 0) return;
  table_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
  float total = 0;
  Vec3 previous = LocalPoint(0, 0);
  table_.push_back({0, 0, 0});
  for (int s = 0; s < segments; ++s) {
    // Starts at 1 because t = 0 is the previous segment's last sample, or the initial entry for
    // the first segment. Three segments therefore give 97 entries.
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const float t = static_cast<float>(k) / kSamplesPerSegment;
      const Vec3 p = LocalPoint(s, t);
      total += Distance(previous, p);
      previous = p;
      table_.push_back({total, s, t});
    }
  }
}

float Spline::Length() const {
  Refresh();
  return table_.empty() ? 0.0f : table_.back().distance;
}

float Spline::WrapDistance(float distance) const {
  const float length = Length();
  if (length <= 0 || !std::isfinite(distance)) return 0;
  if (!closed) return std::clamp(distance, 0.0f, length);
  // The remainder keeps the sign of the distance: on a length of 10, -3 stays -3 and is then
  // lifted to 7. A distance of exactly 10 becomes 0.
  const float wrapped = std::fmod(distance, length);
  return wrapped < 0 ? wrapped + length : wrapped;
}

void Spline::Locate(float distance, int& segment, float& t) const {
  // The first sample at or beyond the distance, and the one before it.
  auto it = std::lower_bound(table_.begin(), table_.end(), distance,
                             [](const Sample& s, float d) { return s.distance < d; });
  // Covers distance 0 and also an empty table, so the step back to the previous sample below is
  // always valid.
  if (it == table_.begin()) {
    segment = 0;
    t = 0;
    return;
  }
  if (it == table_.end()) --it;
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.distance - a.distance;
  const float f = span > 0 ? (distance - a.distance) / span : 0.0f;
  segment = b.segment;
  // Within one segment the parameter runs from the previous sample's (0 at
  // a segment's start) to this one's.
  const float ta = a.segment == b.segment ? a.t : 0.0f;
  // Across a segment boundary the previous sample's t of 1 counts as 0, so halfway to the next
  // segment's first sample gives 1/64, not a value near 0.5.
  t = ta + (b.t - ta) * f;
}

Vec3 Spline::PointAtDistance(float distance) const {
  const Transform& transform = GetTransform();
  if (points.empty()) return transform.Position();
  if (points.size() == 1) return transform.TransformPoint(points.front());
  Refresh();
  int segment = 0;
  float t = 0;
  Locate(WrapDistance(distance), segment, t);
  return transform.TransformPoint(LocalPoint(segment, t));
}

Vec3 Spline::DirectionAtDistance(float distance) const {
  const float length = Length();
  if (length <= 0) return {};
  // A short chord around the point: steady and cheap.
  const float d = WrapDistance(distance);
  // A length of 2 gives a half-width of 0.02; from a length of 5 upward it stays at 0.05.
  const float h = std::min(0.01f * length, 0.05f);
  float from = d - h;
  float to = d + h;
  // An open end gets a one-sided chord. On a closed curve the ends may leave the range, and
  // PointAtDistance wraps them across the seam.
  if (!closed) {
    from = std::max(0.0f, from);
    to = std::min(length, to);
  }
  return Normalized(PointAtDistance(to) - PointAtDistance(from));
}

}  // namespace engine

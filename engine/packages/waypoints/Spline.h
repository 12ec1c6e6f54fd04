#pragma once
// Spline: a smooth curve through control points (a Catmull-Rom curve: it
// passes through every point), for objects that drive along a road or a
// flight line (SplineMover).
//
// The points are in the spline object's local space, so moving the object
// moves the curve. Distances along the curve are in local units (world units
// when the object is not scaled). An open spline runs from the first point
// to the last; a closed one also joins the last point back to the first, and
// distances wrap around it.
//
// The curve's length table is rebuilt when the points change. Main thread
// only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

template <typename T>
class ComponentType;

class Spline : public Component {
 public:
  static void Describe(ComponentType<Spline>& type);

  // --- Designer-set -------------------------------------------------------
  std::vector<Vec3> points;
  bool closed = false;

  // The curve's length (0 with fewer than two points).
  float Length() const;
  // The world point `distance` along the curve: clamped to the ends of an
  // open spline, wrapped round a closed one. With no points, the object's
  // own position; with one, that point.
  Vec3 PointAtDistance(float distance) const;
  // The unit direction of travel there, in world space (zero when the
  // spline has no length).
  Vec3 DirectionAtDistance(float distance) const;
  // `distance` brought into 0..Length() the way PointAtDistance reads it.
  float WrapDistance(float distance) const;

 private:
  struct Sample {
    float distance;  // from the start of the curve
    int segment;
    float t;
  };
  void Refresh() const;
  int SegmentCount() const;
  Vec3 LocalPoint(int segment, float t) const;
  // The segment and parameter at `distance` (already wrapped or clamped).
  void Locate(float distance, int& segment, float& t) const;

  mutable std::vector<Vec3> cachedPoints_;
  mutable bool cachedClosed_ = false;
  mutable bool built_ = false;
  mutable std::vector<Sample> table_;
};

}  // namespace engine

/*
 * Turns shapes, held as distance functions with bounds, into pixels. The static factories build or
 * combine shapes without touching a painter; Fill then samples one at pixel centres and blends its
 * paint into a float buffer shared by Fill, Clear and Finish. Fills land in call order, later ones
 * over earlier ones. The buffer stays premultiplied so blending is a plain weighted sum, and
 * Finish divides the alpha back out, rounds to bytes and empties the buffer for the next picture.
 */
#include "engine/ui/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine::ui {
namespace {

Rect Expand(Rect r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect UnionRect(Rect a, Rect b) {
  return Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                          std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

}  // namespace

// Sizes below 1 become 1, so the buffer holds at least one pixel. The buffer's size is computed
// from the clamped members, which works because width_ and height_ are declared before
// premultiplied_.
PicturePainter::PicturePainter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4,
                     0.0f) {}

PicturePainter::Shape PicturePainter::Circle(Vec2 centre, float radius) {
  return {[centre, radius](Vec2 p) { return Distance(p, centre) - radius; },
          Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
}

PicturePainter::Shape PicturePainter::RoundedBox(Rect box, float radius) {
  // Half the shorter side is the largest radius that fits: a 20 × 10 box asked for radius 8 gets
  // 5, leaving half = (5, 0), a pill shape.
  radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) * 0.5f);
  const Vec2 centre = box.Center();
  const Vec2 half{box.width * 0.5f - radius, box.height * 0.5f - radius};
  return {[centre, half, radius](Vec2 p) {
            // qx and qy measure how far p lies beyond the box shrunk by the radius. Past a corner
            // the hypot gives the round distance; inside, the larger (least negative) value gives
            // the nearest edge. For a 20 × 10 box with radius 2, half is (8, 3), so the centre
            // gives q = (-8, -3) and 0 - 3 - 2 = -5, the depth below the top edge.
            const float qx = std::fabs(p.x - centre.x) - half.x;
            const float qy = std::fabs(p.y - centre.y) - half.y;
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          box};
}

PicturePainter::Shape PicturePainter::Line(Vec2 from, Vec2 to, float thickness) {
  const float half = thickness * 0.5f;
  return {[from, to, half](Vec2 p) {
            const Vec2 e = to - from;
            const float len2 = SqrLength(e);
            // Clamping the projection to the segment makes the ends round. When both ends coincide
            // t stays 0, which gives a dot instead of a division by zero.
            const float t = len2 > 0.0f ? Clamp01(Dot(p - from, e) / len2) : 0.0f;
            return Distance(p, from + e * t) - half;
          },
          Expand(Rect::MinMaxRect(std::min(from.x, to.x), std::min(from.y, to.y),
                                  std::max(from.x, to.x), std::max(from.y, to.y)),
                 half)};
}

PicturePainter::Shape PicturePainter::Polygon(std::vector<Vec2> points) {
  Rect bounds{};
  if (!points.empty()) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vec2 v : points) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    bounds = Rect::MinMaxRect(x0, y0, x1, y1);
  }
  // The distance function shares one immutable vertex list, so copying the shape does not copy the
  // points and the list lives as long as any copy.
  auto pts = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return {[pts](Vec2 p) {
            const std::vector<Vec2>& v = *pts;
            const std::size_t n = v.size();
            // Fewer than three points enclose nothing; the huge distance gives zero coverage, and
            // returning here also keeps v[0] from being read on an empty list.
            if (n < 3) return std::numeric_limits<float>::max();
            float d = SqrLength(p - v[0]);
            float sign = 1.0f;
            // j trails i and starts at the last vertex, so the closing edge is included. The loop
            // keeps the smallest squared distance to an edge and takes a single root at the end.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
              const Vec2 e = v[j] - v[i];
              const Vec2 w = p - v[i];
              // The tiny floor keeps a repeated vertex, an edge of zero length, from dividing by
              // zero.
              const float t = Clamp01(Dot(w, e) / std::max(SqrLength(e), 1e-12f));
              d = std::min(d, SqrLength(w - e * t));
              // An edge flips the sign when a horizontal ray from p crosses it, so an odd number
              // of crossings ends negative, inside. Pairing >= with < counts a vertex shared by
              // two edges once, not twice; both directions are tested, so winding does not matter.
              const bool c1 = p.y >= v[i].y;
              const bool c2 = p.y < v[j].y;
              const bool c3 = e.x * w.y > e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          },
          bounds};
}

PicturePainter::Shape PicturePainter::Star(Vec2 centre, float outerRadius, float innerRadius,
                                           int points) {
  points = std::max(points, 2);
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the radii at half-tip steps. Five points give ten vertices 36
    // degrees apart: a tip at 90, an inner corner at 126, the next tip at 162.
    const float angle = 90.0f * kDeg2Rad + static_cast<float>(i) * kPi / static_cast<float>(points);
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    v.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return Polygon(std::move(v));
}

PicturePainter::Shape PicturePainter::Union(Shape a, Shape b) {
  Rect bounds = UnionRect(a.bounds, b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) {
            return std::min(a(p), b(p));
          },
          bounds};
}

PicturePainter::Shape PicturePainter::Subtract(Shape from, Shape cut) {
  // Cutting can only remove area, so the first shape's bounds still hold and those of the cut are
  // not needed.
  Rect bounds = from.bounds;
  return {[a = std::move(from.distance), b = std::move(cut.distance)](Vec2 p) {
            return std::max(a(p), -b(p));
          },
          bounds};
}

PicturePainter::Shape PicturePainter::Outline(Shape shape, float thickness) {
  const float half = thickness * 0.5f;
  Rect bounds = Expand(shape.bounds, half);
  // The absolute value folds inside and outside onto one distance from the edge. With thickness 4,
  // d = -1 gives 1 - 2 = -1 (in the band) and d = 3 gives 1 (outside it).
  return {[d = std::move(shape.distance), half](Vec2 p) { return std::fabs(d(p)) - half; }, bounds};
}

PicturePainter::Shape PicturePainter::Grow(Shape shape, float amount) {
  // Shrinking keeps the old bounds, which are larger than needed but still cover the shape.
  Rect bounds = Expand(shape.bounds, std::max(amount, 0.0f));
  return {[d = std::move(shape.distance), amount](Vec2 p) { return d(p) - amount; }, bounds};
}

void PicturePainter::Fill(const Shape& shape, Color color) {
  Fill(shape, [color](Vec2) { return color; });
}

void PicturePainter::Fill(const Shape& shape, const Paint& paint) {
  if (!shape.distance) return;
  // One pixel beyond the bounds catches the antialiased fringe.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.XMin())) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.YMin())) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.XMax())) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.YMax())) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The edge is spread over one pixel: a centre 0.5 inside is fully covered, one on the edge
      // gets 0.5, and one 0.5 outside gets nothing.
      const float coverage = Clamp01(0.5f - shape.distance(p));
      if (coverage <= 0.0f) continue;
      const Color c = paint(p);
      const float a = Clamp01(c.a) * coverage;
      float* dst = &premultiplied_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)) *
                                   4];
      // Source-over blending; the colour is multiplied by alpha here because the stored channels
      // already are. Covering opaque content with a = 0.25 keeps 0.75 of it, and alpha stays 0.25
      // + 0.75 = 1.
      const float keep = 1.0f - a;
      dst[0] = c.r * a + dst[0] * keep;
      dst[1] = c.g * a + dst[1] * keep;
      dst[2] = c.b * a + dst[2] * keep;
      dst[3] = a + dst[3] * keep;
    }
  }
}

// Overwrites instead of blending, so earlier fills are lost even when the colour is translucent.
void PicturePainter::Clear(Color color) {
  const float a = Clamp01(color.a);
  for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
    premultiplied_[i] = color.r * a;
    premultiplied_[i + 1] = color.g * a;
    premultiplied_[i + 2] = color.b * a;
    premultiplied_[i + 3] = a;
  }
}

Picture PicturePainter::Finish(Picture::Border border) {
  Picture picture;
  picture.width = width_;
  picture.height = height_;
  picture.border = border;
  picture.pixels.resize(premultiplied_.size());
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
    const float a = premultiplied_[i + 3];
    // Undoes the premultiplication: stored red 0.25 at alpha 0.5 becomes 0.5, then byte 128. Fully
    // transparent pixels have no colour to recover and become zero rather than dividing by zero.
    const float inv = a > 0.0f ? 1.0f / a : 0.0f;
    picture.pixels[i] = toByte(premultiplied_[i] * inv);
    picture.pixels[i + 1] = toByte(premultiplied_[i + 1] * inv);
    picture.pixels[i + 2] = toByte(premultiplied_[i + 2] * inv);
    picture.pixels[i + 3] = toByte(a);
  }
  // The buffer keeps its size, so the painter can go straight on to another picture of the same
  // dimensions.
  std::fill(premultiplied_.begin(), premultiplied_.end(), 0.0f);
  return picture;
}

PicturePainter::Paint PicturePainter::VerticalGradient(float yBottom, Color bottom, float yTop,
                                                       Color top) {
  return [=](Vec2 p) { return Lerp(bottom, top, InverseLerp(yBottom, yTop, p.y)); };
}

PicturePainter::Paint PicturePainter::RadialGradient(Vec2 centre, float radius, Color inner,
                                                     Color outer) {
  return [=](Vec2 p) {
    // A radius of zero or less has no inside, so the outer colour is used everywhere.
    return Lerp(inner, outer, radius > 0.0f ? Distance(p, centre) / radius : 1.0f);
  };
}

}  // namespace engine::ui

#pragma once
// Paints pictures from shapes in code: the interface's icons, reticles and
// button faces are made this way at start-up instead of being shipped.
//
// A shape is a signed distance function (negative inside, in pixels) with
// the bounds it can paint; filling it covers each pixel by how far its centre
// lies inside (one pixel of antialiasing) and blends the colour over what is
// there. Shapes combine by union, subtraction and outlining. Coordinates are
// pixels, origin at the bottom-left corner, y up; pixel (x, y) has its centre
// at (x + 0.5, y + 0.5).

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

class PicturePainter {
 public:
  struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;  // nothing outside is painted
  };
  using Paint = std::function<Color(Vec2)>;

  // A transparent width × height picture.
  PicturePainter(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  static Shape Circle(Vec2 centre, float radius);
  static Shape RoundedBox(Rect box, float radius);
  // A segment with round ends, `thickness` wide.
  static Shape Line(Vec2 from, Vec2 to, float thickness);
  // A closed polygon (even-odd rule); points in either winding.
  static Shape Polygon(std::vector<Vec2> points);
  // A star of `points` tips between the two radii, one tip straight up.
  static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points);
  static Shape Union(Shape a, Shape b);
  static Shape Subtract(Shape from, Shape cut);
  // The band `thickness` wide centred on the shape's outline.
  static Shape Outline(Shape shape, float thickness);
  // The shape grown (positive) or shrunk (negative) by `amount` pixels.
  static Shape Grow(Shape shape, float amount);

  void Fill(const Shape& shape, Color color);
  void Fill(const Shape& shape, const Paint& paint);
  // Fills the whole picture with one colour.
  void Clear(Color color);

  // The painted picture; the painter starts over transparent.
  Picture Finish(Picture::Border border = {});

  // Paints that vary over the picture.
  static Paint VerticalGradient(float yBottom, Color bottom, float yTop, Color top);
  static Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

 private:
  int width_;
  int height_;
  std::vector<float> premultiplied_;  // RGBA floats, premultiplied alpha
};

}  // namespace engine::ui

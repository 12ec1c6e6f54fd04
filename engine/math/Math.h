#pragma once
// The engine's math value types in one include.
//
// Conventions (every type follows them):
// - Left-handed coordinates: x right, y up, z forward (Vec3::Right, Up,
//   Forward). The camera's view space is the same, looking down +z.
// - Angles are in degrees at every public interface; radians only inside.
// - A positive rotation about an axis turns clockwise as seen from the
//   axis's positive end looking back at the origin (a positive yaw turns
//   clockwise seen from above): AngleAxis(90, Up) * Forward == Right,
//   AngleAxis(90, Right) * Forward == Down, AngleAxis(90, Forward) * Right == Up.
//   In components this is the usual quaternion formula; Cross is the usual
//   formula too, so Cross(Right, Up) == Forward.
// - Euler angles are (x = pitch, y = yaw, z = roll), applied roll first,
//   then pitch, then yaw:
//   Quat::Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
// - Products compose right to left: for quaternions and matrices alike,
//   (a * b) applies b first, then a.
// - Matrices are column-major (element (row, col) at m[col * 4 + row]) and
//   act on column vectors: Mat4 * Vec4. Projections produce OpenGL clip space
//   with depth -1 at the near plane and +1 at the far plane.
// - == on every type compares exactly; computed values are compared with
//   Approximately.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

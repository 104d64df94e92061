#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// (x, y) is the minimum corner.
struct Rect {
  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }

  // The minimum edges are inside, the maximum edges are not.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
  // Rectangles that only touch do not overlap.
  bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }

  bool operator==(const Rect&) const = default;
  std::string ToString() const;

  float x = 0, y = 0, width = 0, height = 0;
};

struct Ray {
  Vector3 PointAt(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  // Of length 1.
  Vector3 direction = kForward;
};

// An axis-aligned box. Its faces belong to it.
struct Bounds {
  static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  static Bounds FromMinMax(Vector3 min, Vector3 max) {
    return {min + (max - min) * 0.5f, (max - min) * 0.5f};
  }

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.f; }

  bool Contains(Vector3 point) const { return Intersects({point, {}}); }
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vector3 point) { Encapsulate({point, {}}); }
  void Encapsulate(const Bounds& other);
  // The smallest box around this one after the transformation.
  Bounds Transformed(const Matrix4& matrix) const;

  bool operator==(const Bounds&) const = default;

  Vector3 center;
  // Half the size.
  Vector3 extents;
};

}  // namespace Engine

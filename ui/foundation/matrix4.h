// A 4x4 transform (row-major entries, points as column vectors: p' = M p),
// with the perspective row kept. Painting projects it to a 2D QTransform for the
// z = 0 plane; hit tests invert that projection. Used by RenderTransform.
#pragma once

#include "ui/foundation/geometry.h"

#include <array>
#include <optional>

class QTransform;

namespace ui {

class Matrix4 {
 public:
  // The identity.
  Matrix4();
  static Matrix4 identity() { return {}; }
  // From 16 entries in row-major order.
  static Matrix4 fromRows(const std::array<double, 16>& rows);
  static Matrix4 translation(double x, double y, double z = 0);
  static Matrix4 scaling(double x, double y, double z = 1);
  static Matrix4 rotationX(double radians);
  static Matrix4 rotationY(double radians);
  static Matrix4 rotationZ(double radians);
  // Shear: x' = x + skewX*y... expressed as angles like the usual skew helpers.
  static Matrix4 skew(double alphaRadians, double betaRadians);

  double entry(int row, int col) const { return m_[row * 4 + col]; }
  void setEntry(int row, int col, double v) { m_[row * 4 + col] = v; }
  bool isIdentity() const;
  // True when the matrix only translates in x/y (fast paths for painting).
  std::optional<Offset> asTranslation() const;

  // this * other (other applied first).
  Matrix4 operator*(const Matrix4& other) const;
  // In-place post-multiplication helpers: the new step applies before the
  // existing ones, as transforms are composed from the outside in.
  Matrix4& translate(double x, double y, double z = 0);
  Matrix4& scale(double x, double y, double z = 1);
  Matrix4& rotateZ(double radians);

  // The full 4x4 inverse; nullopt when singular.
  std::optional<Matrix4> inverted() const;
  double determinant() const;

  // The map of the z = 0 plane onto the screen, perspective included.
  QTransform toQTransform() const;
  // The 4x4 form of a 2D projective transform (z passes through).
  static Matrix4 fromQTransform(const QTransform& t);
  // Maps a point on the z = 0 plane (with the perspective divide).
  Offset mapPoint(Offset p) const;
  // Maps a screen point back onto this transform's z = 0 plane; nullopt when
  // the projection is singular (e.g. a plane seen edge-on).
  std::optional<Offset> unmapPoint(Offset p) const;
  // Bounding box of the mapped rect.
  Rect mapRect(const Rect& r) const;

  // Translation, rotation and scale of an affine matrix (no shear, no
  // perspective): M = T * R * S. nullopt when a scale is zero.
  struct Decomposed {
    std::array<double, 3> translation = {};
    std::array<double, 4> rotation = {0, 0, 0, 1};  // unit quaternion x, y, z, w
    std::array<double, 3> scale = {1, 1, 1};
  };
  std::optional<Decomposed> decompose() const;
  static Matrix4 compose(const Decomposed& parts);
  // Blends translation and scale linearly and rotation along the shortest
  // arc, so a turning transform turns instead of shrinking through its
  // middle. Matrices that do not decompose blend entry by entry.
  static Matrix4 lerp(const Matrix4& a, const Matrix4& b, double t);

  friend bool operator==(const Matrix4&, const Matrix4&) = default;

 private:
  std::array<double, 16> m_;
};

}  // namespace ui

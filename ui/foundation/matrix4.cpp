/*
 * Implements the 4x4 transform: building basic transforms, row-major multiplication, inversion,
 * and the bridge to Qt's 2D QTransform used for painting and hit tests. Entries live in one
 * 16-element row-major array read and written through entry() and setEntry(), and every factory
 * starts from the identity and overwrites a few entries. Points map as column vectors through
 * columns 0, 1 and 3, with row 3 as the perspective divisor, so mapPoint, toQTransform and
 * unmapPoint agree on the z = 0 plane. lerp decomposes both ends into translation, quaternion
 * rotation and scale, blends each and composes the result, falling back to blending raw entries.
 */
#include "ui/foundation/matrix4.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace ui {

// Row-major: the ones sit at indices 0, 5, 10 and 15.
Matrix4::Matrix4() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4 Matrix4::fromRows(const std::array<double, 16>& rows) {
  Matrix4 m;
  // Takes any 16 values as given, row 0 first.
  m.m_ = rows;
  return m;
}

// Translation lives in column 3, which multiplies the point's implicit w = 1.
Matrix4 Matrix4::translation(double x, double y, double z) {
  Matrix4 m;
  m.setEntry(0, 3, x);
  m.setEntry(1, 3, y);
  m.setEntry(2, 3, z);
  return m;
}

Matrix4 Matrix4::scaling(double x, double y, double z) {
  Matrix4 m;
  m.setEntry(0, 0, x);
  m.setEntry(1, 1, y);
  m.setEntry(2, 2, z);
  return m;
}

Matrix4 Matrix4::rotationX(double a) {
  Matrix4 m;
  const double c = std::cos(a), s = std::sin(a);
  m.setEntry(1, 1, c);
  m.setEntry(1, 2, -s);
  m.setEntry(2, 1, s);
  m.setEntry(2, 2, c);
  return m;
}

Matrix4 Matrix4::rotationY(double a) {
  Matrix4 m;
  const double c = std::cos(a), s = std::sin(a);
  m.setEntry(0, 0, c);
  m.setEntry(0, 2, s);
  m.setEntry(2, 0, -s);
  m.setEntry(2, 2, c);
  return m;
}

// A positive angle sends (1,0) to (cos a, sin a), turning the x axis towards +y.
Matrix4 Matrix4::rotationZ(double a) {
  Matrix4 m;
  const double c = std::cos(a), s = std::sin(a);
  m.setEntry(0, 0, c);
  m.setEntry(0, 1, -s);
  m.setEntry(1, 0, s);
  m.setEntry(1, 1, c);
  return m;
}

// x' = x + tan(alpha)·y and y' = y + tan(beta)·x; alpha = π/4 sends (0,1) to (1,1).
Matrix4 Matrix4::skew(double alpha, double beta) {
  Matrix4 m;
  m.setEntry(0, 1, std::tan(alpha));
  m.setEntry(1, 0, std::tan(beta));
  return m;
}

bool Matrix4::isIdentity() const { return *this == Matrix4(); }

// Clears the x and y translation and checks for identity: translation(5,7) gives (5,7), while
// translation(5,7,2) keeps entry (2,3) = 2 and gives nullopt.
std::optional<Offset> Matrix4::asTranslation() const {
  Matrix4 t = *this;
  t.setEntry(0, 3, 0);
  t.setEntry(1, 3, 0);
  if (!t.isIdentity()) return std::nullopt;
  return Offset{entry(0, 3), entry(1, 3)};
}

// Standard row-by-column product, r(i,j) = Σ entry(i,k)·o(k,j), so o maps points first.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += entry(i, k) * o.entry(k, j);
      r.setEntry(i, j, s);
    }
  return r;
}

// For example, identity().translate(10,0).scale(2,2) maps (1,0) to (2,0) by the scale, then to
// (12,0).
Matrix4& Matrix4::translate(double x, double y, double z) { return *this = *this * translation(x, y, z); }
Matrix4& Matrix4::scale(double x, double y, double z) { return *this = *this * scaling(x, y, z); }
Matrix4& Matrix4::rotateZ(double a) { return *this = *this * rotationZ(a); }

// Cofactor expansion; 4x4 is small enough that clarity beats cleverness.
std::optional<Matrix4> Matrix4::inverted() const {
  const auto& a = m_;
  std::array<double, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // inv[0], inv[4], inv[8] and inv[12] are the cofactors of row 0, so this is the Laplace
  // expansion along that row.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The test is exact: a nearly singular matrix still inverts, to very large entries; NaN or
  // infinite entries give nullopt.
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  for (double& v : inv) v /= det;
  return fromRows(inv);
}

double Matrix4::determinant() const {
  // Reuses the cofactors of inverted() would cost a division; expand directly.
  const auto& a = m_;
  auto det3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
    auto e = [&](int r, int c) { return a[r * 4 + c]; };
    return e(r0, c0) * (e(r1, c1) * e(r2, c2) - e(r1, c2) * e(r2, c1)) -
           e(r0, c1) * (e(r1, c0) * e(r2, c2) - e(r1, c2) * e(r2, c0)) +
           e(r0, c2) * (e(r1, c0) * e(r2, c1) - e(r1, c1) * e(r2, c0));
  };
  // Expands along row 0 with alternating signs, each det3 being the minor that leaves out row 0
  // and that column.
  return a[0] * det3(1, 2, 3, 1, 2, 3) - a[1] * det3(1, 2, 3, 0, 2, 3) + a[2] * det3(1, 2, 3, 0, 1, 3) -
         a[3] * det3(1, 2, 3, 0, 1, 2);
}

// For a point (x, y, 0, 1) only columns 0, 1 and 3 matter, and the screen
// keeps rows 0, 1 (position) and 3 (perspective divisor).
QTransform Matrix4::toQTransform() const {
  // QTransform treats points as row vectors, so each 2D entry is passed transposed: m12 is
  // entry(1,0) and m13 is entry(3,0).
  return QTransform(entry(0, 0), entry(1, 0), entry(3, 0), entry(0, 1), entry(1, 1), entry(3, 1), entry(0, 3),
                    entry(1, 3), entry(3, 3));
}

// Mirrors toQTransform's placement; the z row and column stay as in the identity, so z passes
// through.
Matrix4 Matrix4::fromQTransform(const QTransform& t) {
  Matrix4 m;
  m.setEntry(0, 0, t.m11());
  m.setEntry(0, 1, t.m21());
  m.setEntry(0, 3, t.m31());
  m.setEntry(1, 0, t.m12());
  m.setEntry(1, 1, t.m22());
  m.setEntry(1, 3, t.m32());
  m.setEntry(3, 0, t.m13());
  m.setEntry(3, 1, t.m23());
  m.setEntry(3, 3, t.m33());
  return m;
}

Offset Matrix4::mapPoint(Offset p) const {
  const double x = entry(0, 0) * p.dx + entry(0, 1) * p.dy + entry(0, 3);
  const double y = entry(1, 0) * p.dx + entry(1, 1) * p.dy + entry(1, 3);
  const double w = entry(3, 0) * p.dx + entry(3, 1) * p.dy + entry(3, 3);
  // An affine matrix always yields w = 1, which skips the divide; when w is 0 the divide gives
  // infinities or NaN.
  if (w == 1.0) return {x, y};
  return {x / w, y / w};
}

// Inverts only the 3x3 plane projection, so z entries play no part. A point that maps to a
// non-finite result (w = 0 in the inverse) also gives nullopt.
std::optional<Offset> Matrix4::unmapPoint(Offset p) const {
  bool invertible = false;
  const QTransform inv = toQTransform().inverted(&invertible);
  if (!invertible) return std::nullopt;
  const QPointF q = inv.map(QPointF(p.dx, p.dy));
  if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return std::nullopt;
  return Offset{q.x(), q.y()};
}

// All four corners are mapped because under rotation or perspective any of them may be extreme:
// rotationZ(π/2) turns (0,0,2,1) into (-1,0,0,2).
Rect Matrix4::mapRect(const Rect& r) const {
  const Offset a = mapPoint(r.topLeft()), b = mapPoint(r.topRight()), c = mapPoint(r.bottomLeft()),
               d = mapPoint(r.bottomRight());
  return Rect::fromLTRB(std::min({a.dx, b.dx, c.dx, d.dx}), std::min({a.dy, b.dy, c.dy, d.dy}),
                        std::max({a.dx, b.dx, c.dx, d.dx}), std::max({a.dy, b.dy, c.dy, d.dy}));
}

}  // namespace ui

namespace ui {

std::optional<Matrix4::Decomposed> Matrix4::decompose() const {
  Decomposed d;
  d.translation = {entry(0, 3), entry(1, 3), entry(2, 3)};
  // 1. Column lengths are the scales; a negative determinant flips x.
  double sx = std::hypot(entry(0, 0), entry(1, 0), entry(2, 0));
  const double sy = std::hypot(entry(0, 1), entry(1, 1), entry(2, 1));
  const double sz = std::hypot(entry(0, 2), entry(1, 2), entry(2, 2));
  // A zero column means the rotation cannot be recovered by dividing it out.
  if (sx == 0 || sy == 0 || sz == 0) return std::nullopt;
  // Example: scaling(-2,3) has column lengths 2, 3 and 1 and determinant -6, so sx becomes -2 and
  // the rotation left is the identity.
  if (determinant() < 0) sx = -sx;
  d.scale = {sx, sy, sz};
  // 2. The rotation matrix left after dividing the scales out, as a quaternion.
  const double r00 = entry(0, 0) / sx, r01 = entry(0, 1) / sy, r02 = entry(0, 2) / sz;
  const double r10 = entry(1, 0) / sx, r11 = entry(1, 1) / sy, r12 = entry(1, 2) / sz;
  const double r20 = entry(2, 0) / sx, r21 = entry(2, 1) / sy, r22 = entry(2, 2) / sz;
  const double trace = r00 + r11 + r22;
  double x, y, z, w;
  // Each branch divides by the largest of 4w², 4x², 4y², 4z², keeping s away from zero. For
  // rotationZ(π) the trace is -1 and r22 = 1, so the last branch gives s = 4, z = 1 and w ≈ 0.
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2;
    w = 0.25 * s, x = (r21 - r12) / s, y = (r02 - r20) / s, z = (r10 - r01) / s;
  } else if (r00 > r11 && r00 > r22) {
    const double s = std::sqrt(1.0 + r00 - r11 - r22) * 2;
    w = (r21 - r12) / s, x = 0.25 * s, y = (r01 + r10) / s, z = (r02 + r20) / s;
  } else if (r11 > r22) {
    const double s = std::sqrt(1.0 + r11 - r00 - r22) * 2;
    w = (r02 - r20) / s, x = (r01 + r10) / s, y = 0.25 * s, z = (r12 + r21) / s;
  } else {
    const double s = std::sqrt(1.0 + r22 - r00 - r11) * 2;
    w = (r10 - r01) / s, x = (r02 + r20) / s, y = (r12 + r21) / s, z = 0.25 * s;
  }
  d.rotation = {x, y, z, w};
  return d;
}

Matrix4 Matrix4::compose(const Decomposed& p) {
  // Unit quaternion to rotation matrix; a non-unit quaternion would also scale.
  const auto [x, y, z, w] = p.rotation;
  const double r[3][3] = {
      {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
      {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
      {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)},
  };
  Matrix4 m;
  for (int i = 0; i < 3; ++i) {
    // Column j is scaled by scale[j], giving R·S, and column 3 adds T; row 3 stays (0,0,0,1).
    for (int j = 0; j < 3; ++j) m.setEntry(i, j, r[i][j] * p.scale[j]);
    m.setEntry(i, 3, p.translation[i]);
  }
  return m;
}

Matrix4 Matrix4::lerp(const Matrix4& a, const Matrix4& b, double t) {
  const auto da = a.decompose();
  const auto db = b.decompose();
  // Any perspective row other than (0,0,0,1) cannot be decomposed, so it takes the entry-wise
  // blend.
  const bool affine = a.entry(3, 0) == 0 && a.entry(3, 1) == 0 && a.entry(3, 2) == 0 && a.entry(3, 3) == 1 &&
                      b.entry(3, 0) == 0 && b.entry(3, 1) == 0 && b.entry(3, 2) == 0 && b.entry(3, 3) == 1;
  if (!da || !db || !affine) {
    Matrix4 m;
    for (int i = 0; i < 16; ++i) m.m_[i] = lerpDouble(a.m_[i], b.m_[i], t);
    return m;
  }
  Decomposed out;
  for (int i = 0; i < 3; ++i) {
    out.translation[i] = lerpDouble(da->translation[i], db->translation[i], t);
    out.scale[i] = lerpDouble(da->scale[i], db->scale[i], t);
  }
  // Spherical blend of the rotations along the shorter way round.
  std::array<double, 4> qa = da->rotation, qb = db->rotation;
  double dot = qa[0] * qb[0] + qa[1] * qb[1] + qa[2] * qb[2] + qa[3] * qb[3];
  // q and -q are the same rotation; flipping qb makes the blend take the shorter arc.
  if (dot < 0) {
    for (double& v : qb) v = -v;
    dot = -dot;
  }
  double wa = 1 - t, wb = t;
  // Nearly equal rotations make sin(theta) close to 0, so linear weights are used and the
  // renormalisation below restores unit length.
  if (dot < 0.9995) {
    // Clamped because rounding can push dot above 1, where acos gives NaN.
    const double theta = std::acos(std::min(1.0, dot));
    wa = std::sin((1 - t) * theta) / std::sin(theta);
    // From rotationZ(0) to rotationZ(π/2) at t = 0.5: dot = 0.7071 and theta = π/4, both weights
    // are 0.5412, and the result is (0,0,0.3827,0.9239), a rotation by π/4.
    wb = std::sin(t * theta) / std::sin(theta);
  }
  double norm = 0;
  for (int i = 0; i < 4; ++i) {
    out.rotation[i] = wa * qa[i] + wb * qb[i];
    norm += out.rotation[i] * out.rotation[i];
  }
  norm = std::sqrt(norm);
  // Keeps the rotation a unit quaternion, so compose applies no stray scale.
  for (double& v : out.rotation) v /= norm;
  return compose(out);
}

}  // namespace ui

#include "ui/foundation/matrix4.h"

#include <QTransform>

#include <cmath>

namespace ui {

Matrix4::Matrix4() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4 Matrix4::fromRows(const std::array<double, 16>& rows) {
  Matrix4 m;
  m.m_ = rows;
  return m;
}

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

Matrix4 Matrix4::rotationZ(double a) {
  Matrix4 m;
  const double c = std::cos(a), s = std::sin(a);
  m.setEntry(0, 0, c);
  m.setEntry(0, 1, -s);
  m.setEntry(1, 0, s);
  m.setEntry(1, 1, c);
  return m;
}

Matrix4 Matrix4::skew(double alpha, double beta) {
  Matrix4 m;
  m.setEntry(0, 1, std::tan(alpha));
  m.setEntry(1, 0, std::tan(beta));
  return m;
}

bool Matrix4::isIdentity() const { return *this == Matrix4(); }

std::optional<Offset> Matrix4::asTranslation() const {
  Matrix4 t = *this;
  t.setEntry(0, 3, 0);
  t.setEntry(1, 3, 0);
  if (!t.isIdentity()) return std::nullopt;
  return Offset{entry(0, 3), entry(1, 3)};
}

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
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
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
  return a[0] * det3(1, 2, 3, 1, 2, 3) - a[1] * det3(1, 2, 3, 0, 2, 3) + a[2] * det3(1, 2, 3, 0, 1, 3) -
         a[3] * det3(1, 2, 3, 0, 1, 2);
}

// For a point (x, y, 0, 1) only columns 0, 1 and 3 matter, and the screen
// keeps rows 0, 1 (position) and 3 (perspective divisor).
QTransform Matrix4::toQTransform() const {
  return QTransform(entry(0, 0), entry(1, 0), entry(3, 0), entry(0, 1), entry(1, 1), entry(3, 1), entry(0, 3),
                    entry(1, 3), entry(3, 3));
}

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
  if (w == 1.0) return {x, y};
  return {x / w, y / w};
}

std::optional<Offset> Matrix4::unmapPoint(Offset p) const {
  bool invertible = false;
  const QTransform inv = toQTransform().inverted(&invertible);
  if (!invertible) return std::nullopt;
  const QPointF q = inv.map(QPointF(p.dx, p.dy));
  if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return std::nullopt;
  return Offset{q.x(), q.y()};
}

Rect Matrix4::mapRect(const Rect& r) const {
  const Offset a = mapPoint(r.topLeft()), b = mapPoint(r.topRight()), c = mapPoint(r.bottomLeft()),
               d = mapPoint(r.bottomRight());
  return Rect::fromLTRB(std::min({a.dx, b.dx, c.dx, d.dx}), std::min({a.dy, b.dy, c.dy, d.dy}),
                        std::max({a.dx, b.dx, c.dx, d.dx}), std::max({a.dy, b.dy, c.dy, d.dy}));
}

}  // namespace ui

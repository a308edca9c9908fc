// A vector path for the canvas: QPainterPath plus the segment kinds it lacks
// (conics, SVG-style arcs to a point, clockwise arcs in radians, per-corner
// rounded rectangles). Measure and dash it with path_metrics.h.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <span>

namespace ui {

enum class PathFillType { nonZero, evenOdd };

// Radii of the four corners of a rounded rectangle (x and y per corner).
struct CornerRadii {
  QSizeF topLeft, topRight, bottomRight, bottomLeft;
  static CornerRadii all(double r) { return {{r, r}, {r, r}, {r, r}, {r, r}}; }
  bool isZero() const;
};

class Path {
 public:
  Path() { path_.setFillRule(Qt::WindingFill); }
  explicit Path(QPainterPath path) : path_(std::move(path)) {}

  // Starts a new contour at p.
  void moveTo(QPointF p);
  // Straight line from the current point (or from the origin on an empty path).
  void lineTo(QPointF p);
  void quadraticBezierTo(QPointF control, QPointF end);
  void cubicTo(QPointF c1, QPointF c2, QPointF end);
  // Rational quadratic with weight w: 1 is a quadratic, sqrt(1/2) a quarter
  // circle; a weight of 0 or less (or not finite) draws a straight line to end.
  // Stored as cubics fitted to the conic, within a tiny fraction of a pixel.
  void conicTo(QPointF control, QPointF end, double weight);
  // Arc of the oval inscribed in `oval`, angles in radians, clockwise on
  // screen from the positive x axis. Connects to the current point with a line
  // unless forceMoveTo (or the path is empty), which starts a new contour.
  void arcTo(const QRectF& oval, double startAngle, double sweepAngle, bool forceMoveTo);
  // SVG-style elliptical arc from the current point to `end` with radii
  // (rx, ry), the x axis rotated by `rotationDegrees`. Radii too small to
  // reach are scaled up; a zero radius gives a straight line.
  void arcToPoint(QPointF end, QSizeF radius, double rotationDegrees, bool largeArc, bool clockwise);

  // Closed shapes, each a new contour.
  void addRect(const QRectF& rect);
  void addOval(const QRectF& oval);
  void addRoundedRect(const QRectF& rect, const CornerRadii& radii);
  void addArc(const QRectF& oval, double startAngle, double sweepAngle);
  void addPolygon(std::span<const QPointF> points, bool close);
  void addPath(const Path& other, QPointF offset);
  void close();

  void setFillType(PathFillType type);
  PathFillType fillType() const;

  QRectF bounds() const { return path_.boundingRect(); }
  bool contains(QPointF p) const { return path_.contains(p); }
  bool isEmpty() const { return path_.isEmpty(); }
  QPointF currentPoint() const { return path_.currentPosition(); }
  Path translated(QPointF offset) const { return Path(path_.translated(offset)); }

  const QPainterPath& qt() const { return path_; }

  // Appends Qt path elements as a new contour, or joined to the current one
  // when `connect` (used when extracting pieces of a measured path).
  void appendPiece(const QPainterPath& piece, bool connect);

 private:
  void ensureStart();
  // Appends an elliptical arc as cubics (angles clockwise on screen).
  void appendArc(QPointF center, double rx, double ry, double phi, double theta, double sweep);

  QPainterPath path_;
};

}  // namespace ui

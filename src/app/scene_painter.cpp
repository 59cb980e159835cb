// The scene is painted in runs of primitives that share a pen: the strokes of a run (lines, the chords
// of arcs and circles, marker strokes) are collected and handed to the raster engine in one call. On the
// view's own picture, solid one-pixel strokes are written straight into its pixels, which at a full
// table costs a fraction of the raster engine's per-line setup. Arcs of a zoomed-in view are true arcs.
#include "app/scene_painter.h"

#include <QPainterPath>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zantor {
namespace {

QColor ColourOf(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QPen QtPen(const Pen& pen) {
  QPen qpen(ColourOf(pen.colour));
  qpen.setWidth(pen.width);
  qpen.setCapStyle(Qt::FlatCap);
  switch (pen.style) {
    case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
    case PenStyle::DashDot: qpen.setStyle(Qt::DashDotLine); break;
    case PenStyle::Dash: qpen.setStyle(Qt::DashLine); break;
  }
  return qpen;
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

/// Solid one-pixel lines written into the pixels of an RGB32 image, each pixel checked against its edges.
class PixelLines {
 public:
  explicit PixelLines(QImage& image)
      : bits_(reinterpret_cast<uint32_t*>(image.bits())),
        stride_(static_cast<int>(image.bytesPerLine() / 4)),
        width_(image.width()),
        height_(image.height()) {}

  void SetColour(Rgb rgb) { colour_ = 0xff000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b; }

  /// Bresenham's line from (x1, y1) to (x2, y2), both ends drawn.
  void Line(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      if (static_cast<unsigned>(x1) < static_cast<unsigned>(width_) &&
          static_cast<unsigned>(y1) < static_cast<unsigned>(height_))
        bits_[static_cast<ptrdiff_t>(y1) * stride_ + x1] = colour_;
      if (x1 == x2 && y1 == y2) return;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x1 += sx;
      }
      if (twice <= dx) {
        error += dx;
        y1 += sy;
      }
    }
  }

 private:
  uint32_t* bits_;
  int stride_;
  int width_;
  int height_;
  uint32_t colour_ = 0xffffffffu;
};

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// The parts of an arc (counter-clockwise from `start` by `sweep`, radians, sweep >= 0) that can meet
/// the rectangle, as (start, sweep) pairs: none when the circle passes wholly inside or outside it; the
/// part within the wedge of the rectangle's corners seen from the centre when the centre is outside it.
std::vector<std::pair<double, double>> VisibleParts(QPointF c, double r, double start, double sweep,
                                                    const QRectF& rect) {
  const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
  double farthest = 0.0;
  for (const QPointF& p : corners) farthest = std::max(farthest, std::hypot(p.x() - c.x(), p.y() - c.y()));
  const double nx = std::clamp(c.x(), rect.left(), rect.right());
  const double ny = std::clamp(c.y(), rect.top(), rect.bottom());
  const double nearest = std::hypot(nx - c.x(), ny - c.y());
  if (r < nearest || r > farthest) return {};
  if (rect.contains(c)) return {{start, sweep}};
  // Angles as seen (y up), measured from the direction of the rectangle's centre: the wedge is less
  // than half a turn wide.
  const double toCentre = std::atan2(c.y() - rect.center().y(), rect.center().x() - c.x());
  double low = 0.0, high = 0.0;
  for (const QPointF& p : corners) {
    const double a = std::remainder(std::atan2(c.y() - p.y(), p.x() - c.x()) - toCentre, kTwoPi);
    low = std::min(low, a);
    high = std::max(high, a);
  }
  std::vector<std::pair<double, double>> parts;
  for (int turn = -2; turn <= 2; ++turn) {
    const double from = std::max(start, toCentre + low + turn * kTwoPi);
    const double to = std::min(start + sweep, toCentre + high + turn * kTwoPi);
    if (to > from) parts.emplace_back(from, to - from);
  }
  return parts;
}

class RunPainter {
 public:
  RunPainter(QPainter& painter, PixelLines* pixels, const QRectF& picture)
      : painter_(painter), pixels_(pixels), picture_(picture) {}

  /// Starts a run with the primitive's pen and drawing mode when either differs from the run's.
  void Begin(const ScenePrimitive& p) {
    if (p.overlay == overlay_ && p.pen == pen_) return;
    Flush();
    if (p.overlay != overlay_) {
      overlay_ = p.overlay;
      // A rubber band inverts what lies under it, so it shows on black and white alike.
      painter_.setCompositionMode(overlay_ ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
    }
    pen_ = p.pen;
    painter_.setPen(QtPen(pen_));
    direct_ = pixels_ && !overlay_ && pen_.width == 1 && pen_.style == PenStyle::Solid;
    if (direct_) pixels_->SetColour(pen_.colour);
  }

  void Draw(const ScenePrimitive& p) {
    switch (p.kind) {
      case PrimitiveKind::Line: Stroke(p.x1, p.y1, p.x2, p.y2); break;
      case PrimitiveKind::Pixel:
        Flush();
        painter_.drawPoint(Px(p.x1), Px(p.y1));
        break;
      case PrimitiveKind::Arc: Arc(p.x1, p.y1, p.radius, p.startDeg, p.sweepDeg); break;
      case PrimitiveKind::Circle: Arc(p.x1, p.y1, p.radius, 0.0, 360.0); break;
      case PrimitiveKind::Marker: Marker(p); break;
      case PrimitiveKind::Text: {
        Flush();
        const QString text = QString::fromUtf8(p.text.data(), static_cast<qsizetype>(p.text.size()));
        painter_.drawText(QPointF(p.x1, p.y1 + painter_.fontMetrics().ascent()), text);
        break;
      }
    }
  }

  void Flush() {
    if (!strokes_.empty()) painter_.drawLines(strokes_.data(), static_cast<int>(strokes_.size()));
    strokes_.clear();
  }

  void End() {
    Flush();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

 private:
  void Stroke(double x1, double y1, double x2, double y2) { AddStroke(QLine(Px(x1), Px(y1), Px(x2), Px(y2))); }

  void AddStroke(const QLine& line) {
    if (direct_) pixels_->Line(line.x1(), line.y1(), line.x2(), line.y2());
    else strokes_.push_back(line);
  }

  /// Small arcs and circles become chords of whole pixels, each within a quarter pixel of the curve. An
  /// inverting arc is drawn as one polyline, so that no pixel is inverted twice where chords meet.
  /// Larger ones (a zoomed-in view) are drawn as true arcs, only where they can be seen.
  void Arc(double cx, double cy, double r, double startDeg, double sweepDeg) {
    constexpr double kChordError = 0.25;  // pixels
    constexpr int kMaxChords = 2048;
    constexpr double kTrueArcRadius = 256.0;  // pixels
    if (r > kTrueArcRadius && !overlay_) return TrueArc(cx, cy, r, startDeg, sweepDeg);
    const double sweep = qDegreesToRadians(sweepDeg);
    const double step = r > kChordError ? 2.0 * std::acos(1.0 - kChordError / r) : std::abs(sweep);
    const int chords = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 4, kMaxChords);
    const double start = qDegreesToRadians(startDeg);
    // The radius vector turns by one chord's angle per point (no sine or cosine per point).
    const double turnCos = std::cos(sweep / chords);
    const double turnSin = std::sin(sweep / chords);
    double dx = r * std::cos(start);
    double dy = r * std::sin(start);
    points_.resize(static_cast<size_t>(chords) + 1);
    for (int k = 0; k <= chords; ++k) {
      points_[k] = QPoint(Px(cx + dx), Px(cy - dy));  // y grows downwards
      const double turned = dx * turnCos - dy * turnSin;
      dy = dx * turnSin + dy * turnCos;
      dx = turned;
    }
    if (overlay_) {
      Flush();
      painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
      return;
    }
    for (int k = 0; k < chords; ++k)
      if (points_[k] != points_[k + 1]) AddStroke(QLine(points_[k], points_[k + 1]));
  }

  /// The visible parts of the arc through the painter, each in pieces of at most 15 degrees so that the
  /// curves the painter builds stay within a small fraction of a pixel of the circle at any radius.
  void TrueArc(double cx, double cy, double r, double startDeg, double sweepDeg) {
    constexpr double kMargin = 2.0;      // pixels round the picture, for the pen's width
    constexpr double kPieceDeg = 15.0;
    double start = qDegreesToRadians(startDeg);
    double sweep = qDegreesToRadians(sweepDeg);
    if (sweep < 0) {
      start += sweep;
      sweep = -sweep;
    }
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    QPainterPath path;
    for (const auto& [from, length] :
         VisibleParts({cx, cy}, r, start, sweep, picture_.adjusted(-kMargin, -kMargin, kMargin, kMargin))) {
      const double fromDeg = qRadiansToDegrees(from);
      const double lengthDeg = qRadiansToDegrees(length);
      const int pieces = std::max(1, static_cast<int>(std::ceil(lengthDeg / kPieceDeg)));
      path.arcMoveTo(box, fromDeg);
      for (int k = 0; k < pieces; ++k) path.arcTo(box, fromDeg + lengthDeg * k / pieces, lengthDeg / pieces);
    }
    if (path.isEmpty()) return;
    Flush();
    painter_.drawPath(path);
  }

  void Marker(const ScenePrimitive& p) {
    const double x = p.x1;
    const double y = p.y1;
    const double s = p.radius;
    const auto cross = [&] {
      Stroke(x - s, y - s, x + s, y + s);
      Stroke(x + s, y - s, x - s, y + s);
    };
    const auto plus = [&] {
      Stroke(x - s, y, x + s, y);
      Stroke(x, y - s, x, y + s);
    };
    const auto square = [&] {
      Stroke(x - s, y - s, x + s, y - s);
      Stroke(x + s, y - s, x + s, y + s);
      Stroke(x + s, y + s, x - s, y + s);
      Stroke(x - s, y + s, x - s, y - s);
    };
    switch (p.marker) {
      case MarkerShape::DiagonalCross: cross(); break;
      case MarkerShape::Plus: plus(); break;
      case MarkerShape::Square: square(); break;
      case MarkerShape::SquarePlus: square(); plus(); break;
      case MarkerShape::SquareCross: square(); cross(); break;
    }
  }

  QPainter& painter_;
  PixelLines* pixels_;  // null: every stroke goes through the painter
  QRectF picture_;      // the scene's own area, in its pixels
  bool direct_ = false;
  bool overlay_ = false;
  Pen pen_{{1, 2, 3}, -1};  // no primitive has this pen: the first one sets it
  std::vector<QLine> strokes_;
  std::vector<QPoint> points_;
};

void PaintPrimitives(QPainter& painter, const Scene& scene, PixelLines* pixels) {
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  RunPainter run(painter, pixels, QRectF(0, 0, scene.width, scene.height));
  for (const ScenePrimitive& p : scene.primitives) {
    run.Begin(p);
    run.Draw(p);
  }
  run.End();
}

}  // namespace

void PaintScene(QPainter& painter, const Scene& scene) { PaintPrimitives(painter, scene, nullptr); }

void RenderScene(const Scene& scene, QImage& picture) {
  const QSize size(std::max(scene.width, 1), std::max(scene.height, 1));
  if (picture.size() != size) picture = QImage(size, QImage::Format_RGB32);
  picture.fill(ColourOf(scene.background));
  PixelLines pixels(picture);  // takes the pixels before the painter holds the picture
  QPainter painter(&picture);
  PaintPrimitives(painter, scene, &pixels);
}

}  // namespace zantor

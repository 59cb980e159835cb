#include "app/scene_painter.h"

#include <algorithm>

#include <QPen>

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

void DrawMarker(QPainter& painter, const ScenePrimitive& p) {
  const double x = p.x1;
  const double y = p.y1;
  const double s = p.radius;
  const auto cross = [&] {
    painter.drawLine(QPointF(x - s, y - s), QPointF(x + s, y + s));
    painter.drawLine(QPointF(x + s, y - s), QPointF(x - s, y + s));
  };
  const auto plus = [&] {
    painter.drawLine(QPointF(x - s, y), QPointF(x + s, y));
    painter.drawLine(QPointF(x, y - s), QPointF(x, y + s));
  };
  const auto square = [&] { painter.drawRect(QRectF(x - s, y - s, 2 * s, 2 * s)); };
  switch (p.marker) {
    case MarkerShape::DiagonalCross: cross(); break;
    case MarkerShape::Plus: plus(); break;
    case MarkerShape::Square: square(); break;
    case MarkerShape::SquarePlus: square(); plus(); break;
    case MarkerShape::SquareCross: square(); cross(); break;
  }
}

void DrawPrimitive(QPainter& painter, const ScenePrimitive& p) {
  switch (p.kind) {
    case PrimitiveKind::Line: painter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2)); break;
    case PrimitiveKind::Pixel: painter.drawPoint(QPointF(p.x1, p.y1)); break;
    case PrimitiveKind::Arc: {
      const QRectF box(p.x1 - p.radius, p.y1 - p.radius, 2 * p.radius, 2 * p.radius);
      painter.drawArc(box, qRound(p.startDeg * 16.0), qRound(p.sweepDeg * 16.0));
      break;
    }
    case PrimitiveKind::Circle: painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius); break;
    case PrimitiveKind::Marker: DrawMarker(painter, p); break;
    case PrimitiveKind::Text: {
      const QString text = QString::fromUtf8(p.text.data(), static_cast<qsizetype>(p.text.size()));
      painter.drawText(QPointF(p.x1, p.y1 + painter.fontMetrics().ascent()), text);
      break;
    }
  }
}

}  // namespace

void PaintScene(QPainter& painter, const Scene& scene) {
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
  bool overlay = false;
  Pen current{{1, 2, 3}, -1};  // no primitive has this pen: the first one sets it
  for (const ScenePrimitive& p : scene.primitives) {
    if (p.overlay != overlay) {
      overlay = p.overlay;
      // A rubber band inverts what lies under it, so it shows on black and white alike.
      painter.setCompositionMode(overlay ? QPainter::RasterOp_SourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
    }
    if (!(p.pen == current)) {
      current = p.pen;
      painter.setPen(QtPen(current));
    }
    DrawPrimitive(painter, p);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void RenderScene(const Scene& scene, QImage& picture) {
  const QSize size(std::max(scene.width, 1), std::max(scene.height, 1));
  if (picture.size() != size) picture = QImage(size, QImage::Format_RGB32);
  picture.fill(ColourOf(scene.background));
  QPainter painter(&picture);
  PaintScene(painter, scene);
}

}  // namespace zantor

/*
 * Draws a ControllerJob scaled to fit the widget with a fixed margin, with Y growing upward.
 * Elements are drawn in their pass colour, lead-ins and lead-outs in grey, jumps in white dashes,
 * partner records in the upper-contour colour, and pauses as red circles where the wire stands.
 * SetJob holds a pointer it does not own and clears the highlight; SetCurrent picks the record
 * that is drawn yellow and thicker. Each change repaints the whole job.
 */
#include "vandctl/job_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zantor {
namespace {

// Pixels kept free on every side of the drawing.
constexpr int kMargin = 24;

/// The element as points along it: a line's two ends, an arc in steps of at most 5 degrees.
std::vector<Point> Trace(const ElementRecord& e) {
  if (!IsArc(e.kind)) return {e.Start(), e.End()};
  // The sweep in radians is the arc length over the radius: a quarter circle of radius 10 has
  // length about 15.708 and sweep pi/2.
  const double sweep = ElementLength(e) / e.Radius();
  const double sign = e.kind == EntityKind::ArcCcw ? 1.0 : -1.0;
  const double start = std::atan2(e.Start().y - e.Centre().y, e.Start().x - e.Centre().x);
  // pi/36 is 5 degrees, so a quarter circle takes 18 steps and 19 points; a tiny arc still gets 2
  // steps and any arc at most 400.
  const int steps = std::clamp(static_cast<int>(std::ceil(sweep / (std::numbers::pi / 36))), 2, 400);
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const double a = start + sign * sweep * i / steps;
    points.push_back({e.Centre().x + e.Radius() * std::cos(a), e.Centre().y + e.Radius() * std::sin(a)});
  }
  return points;
}

/// Where the wire stands before record i: the end of the last element record before it.
std::optional<Point> WireBefore(const std::vector<JobRecord>& records, size_t i) {
  // The k-- > 0 loop walks from i - 1 down to 0 and gives nullopt for i == 0; only Element records
  // count, so Partner records are passed over.
  for (size_t k = i; k-- > 0;)
    if (records[k].kind == JobRecordKind::Element) return records[k].element.End();
  return std::nullopt;
}

}  // namespace

QColor PassColour(int32_t pass) {
  static const QColor kColours[] = {QColor(0, 160, 255), QColor(0, 200, 90),  QColor(255, 80, 200),
                                    QColor(230, 200, 0), QColor(150, 110, 255), QColor(0, 210, 210),
                                    QColor(255, 140, 40), QColor(170, 220, 60), QColor(255, 90, 90),
                                    QColor(200, 200, 200), QColor(255, 255, 255)};
  // Passes below 1 take the first colour and passes above 11 take the last, white.
  return kColours[std::clamp(pass, 1, 11) - 1];
}

QColor UpperContourColour() { return QColor(255, 120, 0); }

JobView::JobView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(480, 360);
  // paintEvent fills the whole rect itself, so Qt's background fill is not needed.
  setAutoFillBackground(false);
}

void JobView::SetJob(const ControllerJob* job) {
  job_ = job;
  // -1 matches no record index, so a new job starts with nothing highlighted.
  current_ = -1;
  update();
}

void JobView::SetCurrent(int index) {
  current_ = index;
  update();
}

void JobView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!job_ || job_->records.empty()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  const JobTotals& t = job_->totals;
  // A job of zero width or height still gets a span of 1e-3, so the scale never divides by zero.
  const double w = std::max(t.maxX - t.minX, 1e-3), h = std::max(t.maxY - t.minY, 1e-3);
  // One scale for both axes keeps shapes true; e.g. a 1000×800 widget and a 100×50 job give
  // min(952/100, 752/50) = 9.52.
  const double scale = std::min((width() - 2.0 * kMargin) / w, (height() - 2.0 * kMargin) / h);
  // These centre the drawing: in the same example left = (1000 - 952) / 2 = 24 and bottom = (800 +
  // 476) / 2 = 638, and map subtracts y from bottom to flip the axis.
  const double left = (width() - w * scale) / 2, bottom = (height() + h * scale) / 2;
  const auto map = [&](Point p) { return QPointF(left + (p.x - t.minX) * scale, bottom - (p.y - t.minY) * scale); };

  const std::vector<JobRecord>& records = job_->records;
  for (size_t i = 0; i < records.size(); ++i) {
    const JobRecord& r = records[i];
    const bool current = static_cast<int>(i) == current_;
    if (r.kind == JobRecordKind::Element || r.kind == JobRecordKind::Partner) {
      QColor colour = r.kind == JobRecordKind::Partner ? UpperContourColour() : PassColour(r.pass);
      QPen pen(colour, 1.5);
      // Non-cutting moves override the pass colour with thinner grey or white pens.
      if (r.kind == JobRecordKind::Element && r.move != WireMove::Cut) {
        pen.setColor(r.move == WireMove::Jump ? QColor(255, 255, 255) : QColor(160, 160, 160));
        pen.setWidthF(1.0);
        if (r.move == WireMove::Jump) pen.setStyle(Qt::DashLine);
      }
      // The current record's yellow pen is applied last, so it wins over every other style.
      if (current) {
        pen.setColor(Qt::yellow);
        pen.setWidthF(4.0);
      }
      painter.setPen(pen);
      QPainterPath path;
      const std::vector<Point> points = Trace(r.element);
      path.moveTo(map(points.front()));
      for (size_t k = 1; k < points.size(); ++k) path.lineTo(map(points[k]));
      painter.drawPath(path);
    } else if (r.kind == JobRecordKind::Pause) {
      const std::optional<Point> at = WireBefore(records, i);
      // A pause with no element before it has no place and is not drawn.
      if (!at) continue;
      const QPointF p = map(*at);
      painter.setPen(QPen(current ? Qt::yellow : QColor(255, 60, 60), current ? 3.0 : 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(p, 6, 6);
      painter.drawText(p + QPointF(8, -8), QStringLiteral("暂停%1").arg(r.pauseType));
    }
  }
}

}  // namespace zantor

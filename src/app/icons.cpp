/*
 * Renders small vector pictures at run time from a compact text format and wraps them as icons.
 * ToolIcon renders one drawing three times through IconPicture, once for each look. IconPicture
 * splits the text into operations at ';' and into tokens at spaces, then hands each token list to
 * DrawOperation. The painter's pen colour, width and font carry over from one operation to the
 * next. The program icon uses the same format, while the splash picture is painted directly.
 */
#include "app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

namespace zantor {
namespace {

// Every icon pixmap is this many pixels square, and drawing coordinates are painted unscaled on
// that grid.
constexpr int kIconSide = 24;

// Hot adds a filled rounded background; Disabled strokes in grey and ignores K colour changes.
enum class IconState { Normal, Hot, Disabled };

const QColor kStroke(20, 40, 130);
const QColor kDisabledStroke(160, 160, 160);
const QColor kHotBackground(200, 225, 255);
const QColor kHotEdge(60, 120, 220);

// A missing token and text that does not parse as a number both read as 0, so "L 3 4" draws from
// (3,4) to (0,0).
double Arg(const QStringList& tokens, int index) { return index < tokens.size() ? tokens[index].toDouble() : 0.0; }

QPolygonF PointsOf(const QStringList& tokens) {
  QPolygonF points;
  // Pairs tokens from index 1 and drops an odd trailing coordinate, so "O 1 2 3 4 5" gives (1,2)
  // and (3,4).
  for (int k = 1; k + 1 < tokens.size(); k += 2) points << QPointF(Arg(tokens, k), Arg(tokens, k + 1));
  return points;
}

void DrawOperation(QPainter& p, const QStringList& t, IconState state) {
  const QString op = t.front();
  if (op == "K") {
    // Skipping colour changes keeps every stroke of a disabled icon in the grey pen that
    // IconPicture set.
    if (state == IconState::Disabled) return;
    QPen pen = p.pen();
    pen.setColor(QColor(int(Arg(t, 1)), int(Arg(t, 2)), int(Arg(t, 3))));
    p.setPen(pen);
  } else if (op == "L") {
    p.drawLine(QPointF(Arg(t, 1), Arg(t, 2)), QPointF(Arg(t, 3), Arg(t, 4)));
  } else if (op == "O") {
    p.drawPolyline(PointsOf(t));
  } else if (op == "P") {
    p.drawPolygon(PointsOf(t));
  } else if (op == "R") {
    p.drawRect(QRectF(Arg(t, 1), Arg(t, 2), Arg(t, 3), Arg(t, 4)));
  } else if (op == "C") {
    p.drawEllipse(QPointF(Arg(t, 1), Arg(t, 2)), Arg(t, 3), Arg(t, 3));
  } else if (op == "E") {
    p.drawEllipse(QPointF(Arg(t, 1), Arg(t, 2)), Arg(t, 3), Arg(t, 4));
  } else if (op == "A") {
    const double r = Arg(t, 3);
    // QPainter arc angles are in sixteenths of a degree, with positive values counter-clockwise
    // from three o'clock; "A 12 14 7 270 -250" gives the box (5,7,14,14), start 4320 and span
    // -4000, a clockwise sweep.
    p.drawArc(QRectF(Arg(t, 1) - r, Arg(t, 2) - r, 2 * r, 2 * r), int(Arg(t, 4) * 16), int(Arg(t, 5) * 16));
  } else if (op == "S") {
    QPainterPath path(QPointF(Arg(t, 1), Arg(t, 2)));
    path.cubicTo(QPointF(Arg(t, 3), Arg(t, 4)), QPointF(Arg(t, 5), Arg(t, 6)), QPointF(Arg(t, 7), Arg(t, 8)));
    p.drawPath(path);
  } else if (op == "D") {
    // save and restore limit the filled brush to this dot, so later shapes stay unfilled.
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(Arg(t, 1), Arg(t, 2)), 1.6, 1.6);
    p.restore();
  } else if (op == "T") {
    // The font is not restored, so it stays in effect for later T operations in the same drawing.
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(Arg(t, 1), Arg(t, 2)), t.mid(3).join(' '));
  }
}

QPixmap IconPicture(std::string_view drawing, IconState state) {
  QPixmap picture(kIconSide, kIconSide);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  if (state == IconState::Hot) {
    p.setPen(kHotEdge);
    p.setBrush(kHotBackground);
    // The half-pixel offset puts the one-pixel edge on pixel centres, which keeps it sharp under
    // antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, kIconSide - 1, kIconSide - 1), 3, 3);
  }
  // Reset after the hot background so that shapes in the drawing are outlines only.
  p.setBrush(Qt::NoBrush);
  QPen pen(state == IconState::Disabled ? kDisabledStroke : kStroke);
  pen.setWidthF(1.6);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  const QString text = QString::fromUtf8(drawing.data(), static_cast<qsizetype>(drawing.size()));
  // Empty operations and repeated spaces are skipped, so ";;" or "L  1 2" never produce empty
  // token lists.
  for (const QString& operation : text.split(';', Qt::SkipEmptyParts)) {
    const QStringList tokens = operation.split(' ', Qt::SkipEmptyParts);
    if (!tokens.isEmpty()) DrawOperation(p, tokens, state);
  }
  return picture;
}

}  // namespace

QIcon ToolIcon(std::string_view drawing) {
  QIcon icon;
  // Active is the mode the style uses while the user interacts with the button, so the hot picture
  // shows there.
  icon.addPixmap(IconPicture(drawing, IconState::Normal), QIcon::Normal);
  icon.addPixmap(IconPicture(drawing, IconState::Hot), QIcon::Active);
  icon.addPixmap(IconPicture(drawing, IconState::Disabled), QIcon::Disabled);
  return icon;
}

QIcon ProgramIcon() {
  // A wire between two guides cutting a gear-like outline.
  return ToolIcon("K 0 0 0;R 1 1 22 22;K 200 30 30;L 12 1 12 23;K 20 40 130;P 6 8 10 8 12 5 14 8 18 8 18 16 6 16");
}

QPixmap SplashPicture() {
  QPixmap picture(480, 270);
  picture.fill(QColor(10, 20, 60));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 60, 60), 2));
  p.drawLine(360, 20, 360, 250);  // the wire
  p.setPen(QPen(Qt::white, 2));
  p.drawPolygon(QPolygonF({{300, 90}, {340, 90}, {360, 60}, {380, 90}, {420, 90}, {420, 200}, {300, 200}}));
  p.drawEllipse(QPointF(360, 145), 22, 22);
  QFont title = p.font();
  title.setPixelSize(34);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QPointF(30, 120), QStringLiteral("ZANTOR"));
  // Starts from the title font still set on the painter, so only the size and weight change.
  QFont subtitle = p.font();
  subtitle.setPixelSize(18);
  subtitle.setBold(false);
  p.setFont(subtitle);
  p.drawText(QPointF(30, 160), QStringLiteral("线切割绘图编程系统"));
  p.drawText(QPointF(30, 190), QStringLiteral("V1.0"));
  return picture;
}

}  // namespace zantor

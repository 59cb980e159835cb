// The property panel's pages. Values are written with "%.4f " (counts and the side count with "%d ");
// an edit converts the leading number of the typed text and changes the highlighted entity at once,
// without an undo snapshot.
#include "editor/property_panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "geometry/contour_tracing.h"
#include "editor/editor.h"
#include "editor/view_commands.h"
#include "geometry/angles.h"
#include "geometry/entity_transforms.h"

namespace zantor {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Options are joined by '#'. A choice row shows its first option, here "是", until a fill writes
// its value.
const char kYesNo[] = "是#否";
// Status pane text for a switch that is off.
const char kFiveBlanks[] = "     ";
const char kFourBlanks[] = "    ";

// Always four decimals and a trailing blank, so 2.5 becomes "2.5000 ". LeadingNumber stops at the
// blank when the text is read back.
std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f ", v);
  return text;
}

std::string Count(int64_t n) { return std::to_string(n) + " "; }

// A PropertyRow holds, in order: a heading flag, a read-only flag, a choice flag, the label, the
// value and the '#'-joined options. Headings are also read-only.
PropertyRow Heading(const char* label) { return {true, true, false, label, "", ""}; }
PropertyRow Fixed(const char* label, std::string value = "") { return {false, true, false, label, std::move(value), ""}; }
PropertyRow Editable(const char* label) { return {false, false, false, label, "", ""}; }
PropertyRow Choice(const char* label, const char* options, bool readOnly) {
  PropertyRow row{false, readOnly, true, label, "", options};
  row.value = row.options.substr(0, row.options.find('#'));
  return row;
}

// Row indexes used by FillDrawing and ApplyPropertyChoice: 1 entities, 2 layers, 3 contours, 5 and
// 6 the centre, 7 height, 8 width, 10 axes, 11 labels, 12 snap, 13 clear corner.
std::vector<PropertyRow> DrawingRows() {
  return {Heading("基本"), Fixed("实体数", "0"), Fixed("图层数", "2"), Fixed("轮廓数", "0"),
          Heading("视图"), Fixed("中心点x", "0"), Fixed("中心点y", "0"), Fixed("视图高度", "0"),
          Fixed("视图宽度", "0"), Heading("系统"), Choice("坐标轴", kYesNo, false), Choice("标号", kYesNo, false),
          Choice("捕捉", kYesNo, false), Choice("清角", kYesNo, false)};
}

// Rows 0 to 6 of the entity pages, or rows 0 to 5 of the construction pages (no label row).
std::vector<PropertyRow> CommonRows(const char* type, bool labelled, const char* heading) {
  // With the label row, the geometry heading is row 6 and the values start at row 7, as FillEntity
  // expects. Without it the values start at row 6, as FillConstruction expects.
  std::vector<PropertyRow> rows{Heading("基本"), Fixed("类   型", type)};
  if (labelled) rows.push_back(Fixed("图形标号"));
  rows.push_back(Choice("图形颜色", "白色#红色#兰色", true));
  rows.push_back(Choice("图形线宽", "1号#2号#3号", true));
  rows.push_back(Fixed("单位(公制)", "mm"));
  rows.push_back(Heading(heading));
  return rows;
}

std::vector<PropertyRow> PageRows(int32_t page) {
  std::vector<PropertyRow> rows;
  auto add = [&rows](std::initializer_list<PropertyRow> more) { rows.insert(rows.end(), more); };
  switch (page) {
    case kPageLine:
      rows = CommonRows("直线", true, "几何参数");
      // These ten rows, 7 to 16, are in the order of FillLine's values and EditLine's cases.
      add({Editable("起点坐标x"), Editable("起点坐标y"), Editable("终点坐标x"), Editable("终点坐标y"),
           Editable("中点坐标x"), Editable("中点坐标y"), Editable("长   度"), Editable("角   度"),
           Editable("增  量X"), Editable("增  量Y")});
      return rows;
    case kPageCircle:
      rows = CommonRows("圆", true, "几何参数");
      // The break point rows, 9 and 10, are read-only, so EditCircle has no case for them.
      add({Editable("圆心坐标x"), Editable("圆心坐标y"), Fixed("断点坐标x"), Fixed("断点坐标y"),
           Editable("半  径R"), Editable("直  径D"), Editable("圆周长度"), Editable("面   积")});
      return rows;
    case kPageArc:
      rows = CommonRows("圆弧", true, "几何参数");
      // Arc rows run from 7 to 18. The arc angle, arc length and area rows, 16 to 18, are
      // read-only.
      add({Editable("圆心坐标x"), Editable("圆心坐标y"), Editable("半  径R"), Editable("起点坐标x"),
           Editable("起点坐标y"), Editable("终点坐标x"), Editable("终点坐标y"), Editable("起点角度"),
           Editable("终点角度"), Fixed("弧   角"), Fixed("弧   长"), Fixed("面   积")});
      return rows;
    case kPageRectangle:
      rows = CommonRows("长方形", false, "基本绘图参数");
      add({Editable("旋转角")});
      return rows;
    case kPagePolygon:
      rows = CommonRows("正多边形", false, "基本绘图参数");
      // Polygon rows: 6 is the drawing type choice, 7 the side count, 8 the rotation.
      add({Choice("绘制类型", "中心内接#中心外切#底边定位", false), Editable("边数"), Editable("旋转角")});
      return rows;
    // Any other page number gets the drawing page.
    default:
      return DrawingRows();
  }
}

void SetRow(Editor& editor, int32_t row, std::string value) {
  auto& rows = editor.panel.rows;
  // A row outside the page is silently ignored.
  if (row >= 0 && row < static_cast<int32_t>(rows.size())) rows[row].value = std::move(value);
}

// The option of a choice row by index.
std::string Option(const std::string& options, int32_t index) {
  // Skips index '#' separators. For "1号#2号#3号", index 1 gives "2号", and index 3 runs past the last
  // '#' and gives "". A negative index skips nothing and gives the first option.
  size_t begin = 0;
  for (int32_t i = 0; i < index; ++i) {
    begin = options.find('#', begin);
    if (begin == std::string::npos) return "";
    ++begin;
  }
  // With no following '#', find returns npos, and substr takes the rest of the text.
  return options.substr(begin, options.find('#', begin) - begin);
}

// The leading number of a text (after blanks), 0 when it starts with none; none when not finite.
std::optional<double> LeadingNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // std::from_chars neither skips blanks nor accepts a leading '+', so both are removed by hand
  // first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Text with no number at all, such as "abc", reads as 0. Text with trailing characters is read
  // up to them, so "12abc" gives 12.
  if (error == std::errc::invalid_argument) return 0.0;
  // A number out of range such as "1e999", or a parsed "inf" or "nan", gives no value.
  if (error != std::errc{} || !std::isfinite(v)) return std::nullopt;
  return v;
}

double RowNumber(const Editor& editor, int32_t row) {
  const auto& rows = editor.panel.rows;
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return 0.0;
  // Reads back the text a row currently shows, and gives 0 for a row outside the page.
  return LeadingNumber(rows[row].value).value_or(0.0);
}

void ShowSwitch(Editor& editor, int32_t row, int32_t on, int32_t pane, const char* paneText) {
  SetRow(editor, row, on ? "是" : "否");
  editor.doc.ui->SetStatusText(pane, on ? paneText : kFiveBlanks);
}

void FillDrawing(Editor& editor) {
  Document& doc = editor.doc;
  int64_t occupied = 0;
  // Counts the occupied slots from 1 to kScanTopSlot.
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) occupied += doc.entities[slot].Occupied();
  SetRow(editor, 1, Count(occupied));
  // Counted on a trace of its own: the contour table that paths refer to stays as it is, and a drawing
  // of too many contours is reported by the commands that use them, not by the panel.
  std::vector<std::vector<int32_t>> contours = std::move(doc.contours);
  // TraceContours reports through doc.ui. Pointing it at silentUi keeps the count quiet, and the
  // previous pointer is put back right after.
  Ui* ui = doc.ui;
  doc.ui = &Document::silentUi;
  SetRow(editor, 3, Count(TraceContours(doc)));
  doc.ui = ui;
  doc.contours = std::move(contours);
  const ViewState& v = editor.view;
  const ClientRect& c = v.viewClient;
  // Centre x is the world x of the client's middle pixel. With width 800, viewOriginX 400, scale 2
  // and viewCentreX 10: (400 - 400) / 2 + 10 = 10.
  SetRow(editor, 5, Number((c.Width() / 2 - v.viewOriginX) / v.viewScale + v.viewCentreX));
  // Screen y grows downward, so the offset is subtracted. With height 600, viewOriginY 200, scale
  // 2 and viewCentreY 0: 0 - (300 - 200) / 2 = -50.
  SetRow(editor, 6, Number(v.viewCentreY - (c.Height() / 2 - v.viewOriginY) / v.viewScale));
  SetRow(editor, 7, Number(c.Height() / v.viewScale));
  // The width includes kOffscreenExtraWidth beyond the client area.
  SetRow(editor, 8, Number((c.Width() + kOffscreenExtraWidth) / v.viewScale));
  ShowSwitch(editor, 11, v.labelsShown, 5, " 标号");
  ShowSwitch(editor, 10, v.axesShown, 3, "坐标轴");
  ShowSwitch(editor, 12, editor.snap.snapOn, 4, " 捕捉");
  ShowSwitch(editor, 13, editor.clearCornerSwitch, 2, " 清角");
}

void FillLine(Editor& editor, const EntityRecord& e) {
  const Point s = e.Start(), t = e.End();
  // The values follow rows 7 to 16. The angle is turned from radians into degrees.
  const double values[] = {s.x, s.y, t.x, t.y, (s.x + t.x) / 2, (s.y + t.y) / 2, Distance(s, t),
                           Angle(s, t) / kRadiansPerDegree, t.x - s.x, t.y - s.y};
  for (int32_t k = 0; k < 10; ++k) SetRow(editor, 7 + k, Number(values[k]));
}

void FillCircle(Editor& editor, const EntityRecord& e) {
  const double r = e.Radius();
  // The break point is the stored start point, which EditCircle keeps at the circle's leftmost
  // point.
  const double values[] = {e.geom[kCx], e.geom[kCy], e.geom[kXs], e.geom[kYs], r, 2 * r,
                           2 * std::numbers::pi * r, std::numbers::pi * r * r};
  for (int32_t k = 0; k < 8; ++k) SetRow(editor, 7 + k, Number(values[k]));
}

// Start and end of the arc taken counter-clockwise.
std::pair<Point, Point> CcwEnds(const EntityRecord& e) {
  // A clockwise arc is reported with its ends swapped, so every arc is read counter-clockwise.
  return e.kind == EntityKind::ArcCw ? std::pair{e.End(), e.Start()} : std::pair{e.Start(), e.End()};
}

void FillArc(Editor& editor, const EntityRecord& e) {
  const auto [start, end] = CcwEnds(e);
  const Point c = e.Centre();
  const double r = e.Radius();
  const double as = Angle(c, start);
  double ae = Angle(c, end);
  // When the start angle exceeds the end angle, the end is lifted by a full turn so the sweep
  // comes out positive, then wrapped back for display. Start 350° and end 10° give end 370°, sweep
  // 20°, shown end 10°.
  if (as > ae) ae += kTwoPi;
  const double sweep = ae - as;
  if (ae > kTwoPi) ae -= kTwoPi;
  const double values[] = {c.x, c.y, r, start.x, start.y, end.x, end.y, as / kRadiansPerDegree,
                           ae / kRadiansPerDegree, sweep / kRadiansPerDegree, sweep * r, sweep * r * r / 2};
  for (int32_t k = 0; k < 12; ++k) SetRow(editor, 7 + k, Number(values[k]));
}

void FillEntity(Editor& editor, int32_t page, int32_t slot) {
  if (slot < 1 || slot >= kEntitySlots) return;
  const EntityRecord& e = editor.doc.entities[slot];
  // The label row shows "L" for lines and "C" otherwise: slot 12 on the line page gives "L12 ".
  SetRow(editor, 2, (page == kPageLine ? "L" : "C") + Count(slot));
  if (page == kPageLine) FillLine(editor, e);
  else if (page == kPageCircle) FillCircle(editor, e);
  else FillArc(editor, e);
}

void FillConstruction(Editor& editor, int32_t page) {
  const ConstructionParameters& p = editor.construction;
  if (page == kPageRectangle) {
    SetRow(editor, 6, Number(p.rotationDeg));
    return;
  }
  // Only the polygon page reaches this point, so rows[6] is its drawing type choice.
  SetRow(editor, 6, Option(editor.panel.rows[6].options, p.polygonMode));
  SetRow(editor, 7, Count(p.polygonSides));
  SetRow(editor, 8, Number(p.rotationDeg));
}

PropertySource SourceOf(const Editor& editor) {
  const PropertyPanel& panel = editor.panel;
  const ViewState& v = editor.view;
  const Document& doc = editor.doc;
  PropertySource s;
  s.page = panel.propertyPage;
  // The entity is recorded only for entity pages with a slot in range. Otherwise it stays default.
  if (s.page >= kPageLine && s.page <= kPageArc && panel.shownSlot >= 1 && panel.shownSlot < kEntitySlots) {
    s.slot = panel.shownSlot;
    s.entity = doc.entities[s.slot].Element();
  }
  // Every input the shown page depends on is recorded, so RefreshProperties can skip a refill when
  // none has changed. The history position and nextSlot stand for changes to the drawing.
  s.view = {v.viewScale, v.viewCentreX, v.viewCentreY};
  s.frame = {v.viewOriginX, v.viewOriginY, v.viewClient.left, v.viewClient.top, v.viewClient.right,
             v.viewClient.bottom};
  s.switches = {v.labelsShown, v.axesShown, editor.snap.snapOn, editor.clearCornerSwitch};
  s.drawing = {doc.history.historyCurrent, doc.history.historyNewest, doc.nextSlot};
  s.documentPath = doc.currentPath;
  s.construction = {editor.construction.rotationDeg, 0.0};
  s.polygon = {editor.construction.polygonMode, editor.construction.polygonSides};
  return s;
}

void Fill(Editor& editor, int32_t slot) {
  PropertyPanel& panel = editor.panel;
  const int32_t page = panel.propertyPage;
  // shownSlot is set before filling and shownFrom recorded after, so the recorded source matches
  // what was filled.
  panel.shownSlot = slot;
  if (page == kPageDrawing) FillDrawing(editor);
  else if (page <= kPageArc) FillEntity(editor, page, slot);
  else FillConstruction(editor, page);
  panel.shownFrom = SourceOf(editor);
}

// The entity page that shows an entity: a line, a full circle (its ends the same point) or an arc; 0
// for an empty slot.
int32_t EntityPage(const ElementRecord& e) {
  // A circle is recognised by its start and end being the same point.
  if (e.kind == EntityKind::Line) return kPageLine;
  if (!IsArc(e.kind)) return 0;
  return e.Start() == e.End() ? kPageCircle : kPageArc;
}

void EditLine(EntityRecord& e, int32_t row, double v, double shownLength) {
  double& x1 = e.geom[kXs];
  double& y1 = e.geom[kYs];
  double& x2 = e.geom[kXe];
  double& y2 = e.geom[kYe];
  switch (row) {
    case 7: x1 = v; break;
    case 8: y1 = v; break;
    case 9: x2 = v; break;
    case 10: y2 = v; break;
    // Both ends move by the same shift, keeping length and angle. With x1 = 0, x2 = 10 and v = 8:
    // shift = 5 - 8 = -3, giving x1 = 3, x2 = 13 and midpoint 8.
    case 11: { const double shift = (x1 + x2) / 2 - v; x1 -= shift; x2 -= shift; break; }
    case 12: { const double shift = (y1 + y2) / 2 - v; y1 -= shift; y2 -= shift; break; }
    // A new length keeps the start and the direction, and moves only the end.
    case 13: { const double t = Angle(e.Start(), e.End()); x2 = x1 + v * std::cos(t); y2 = y1 + v * std::sin(t); break; }
    // A new angle keeps the start and the shown length: 90° with length 5 puts the end 5 above the
    // start.
    case 14: { const double t = v * kRadiansPerDegree; x2 = x1 + shownLength * std::cos(t); y2 = y1 + shownLength * std::sin(t); break; }
    // The increments are taken from the start point.
    case 15: x2 = x1 + v; break;
    case 16: y2 = y1 + v; break;
    default: break;
  }
}

void EditCircle(EntityRecord& e, int32_t row, double v) {
  double& r = e.geom[kR];
  switch (row) {
    case 7: e.geom[kCx] = v; break;
    case 8: e.geom[kCy] = v; break;
    // Negative input is taken by its size. Rows 13 and 14 come from circumference and area: an
    // area of about 314.159 gives r of about 10.
    case 11: r = std::fabs(v); break;
    case 12: r = std::fabs(v) / 2; break;
    case 13: r = std::fabs(v) / (2 * std::numbers::pi); break;
    case 14: r = std::sqrt(std::fabs(v) / std::numbers::pi); break;
    default: break;
  }
  // After any edit both ends sit at the circle's leftmost point, so the ends still coincide and
  // EntityPage keeps showing the circle page.
  e.geom[kXs] = e.geom[kXe] = e.geom[kCx] - r;
  e.geom[kYs] = e.geom[kYe] = e.geom[kCy];
}

Point AtAngle(Point c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

void EditArc(EntityRecord& e, int32_t row, double v, double shownStartDeg, double shownEndDeg) {
  const auto [start, end] = CcwEnds(e);
  // The arc is rewritten counter-clockwise with its ends in counter-clockwise order. A clockwise
  // arc is stored this way after any edit, even one to a row with no case.
  e.kind = EntityKind::ArcCcw;
  Point s = start, t = end;
  Point c = e.Centre();
  double r = e.Radius();
  switch (row) {
    case 7: case 8: case 9:
      (row == 7 ? c.x : row == 8 ? c.y : r) = v;
      // A new centre or radius keeps the shown start and end angles and rebuilds both ends from
      // them.
      s = AtAngle(c, r, shownStartDeg * kRadiansPerDegree);
      t = AtAngle(c, r, shownEndDeg * kRadiansPerDegree);
      break;
    case 10: case 11:
      (row == 10 ? s.x : s.y) = v;
      // The typed coordinate is projected back onto the circle along its new angle. With centre
      // (0,0), r 5 and start (5,0), setting y to 5 gives (5,5), which projects to about (3.5355,
      // 3.5355).
      s = AtAngle(c, r, Angle(c, s));
      break;
    case 12: case 13:
      (row == 12 ? t.x : t.y) = v;
      t = AtAngle(c, r, Angle(c, t));
      break;
    case 14: s = AtAngle(c, r, v * kRadiansPerDegree); break;
    case 15: t = AtAngle(c, r, v * kRadiansPerDegree); break;
    default: break;
  }
  // The geometry is rewritten whole in this order: centre, radius, start, end.
  e.geom = {c.x, c.y, r, s.x, s.y, t.x, t.y};
}

}  // namespace

void ShowProperties(Editor& editor, int32_t page, int32_t slot) {
  PropertyPanel& panel = editor.panel;
  // Only page numbers from kPageDrawing to kPagePolygon are shown.
  if (page < kPageDrawing || page > kPagePolygon) return;
  // Rows are rebuilt only when the page changes or none exist, so a refill of the same page
  // rewrites values in place.
  if (page != panel.propertyPage || panel.rows.empty()) {
    panel.propertyPage = page;
    panel.rows = PageRows(page);
  }
  Fill(editor, slot);
}

void RefreshDrawingPage(Editor& editor) {
  if (editor.panel.propertyPage == kPageDrawing) ShowProperties(editor, kPageDrawing);
}

void RefreshProperties(Editor& editor) {
  PropertyPanel& panel = editor.panel;
  // Nothing is done while the panel is empty or while nothing has changed since the last fill.
  if (panel.rows.empty() || SourceOf(editor) == panel.shownFrom) return;
  const int32_t page = panel.propertyPage;
  if (page >= kPageLine && page <= kPageArc) {
    const int32_t slot = panel.shownSlot;
    // If the shown slot is out of range or no longer holds an entity of this page's kind, the
    // drawing page is shown instead.
    const bool shown = slot >= 1 && slot < kEntitySlots && EntityPage(editor.doc.entities[slot].Element()) == page;
    if (!shown) return ShowProperties(editor, kPageDrawing);
  }
  Fill(editor, panel.shownSlot);
}

void ApplyPropertyEdit(Editor& editor, int32_t row, std::string_view text) {
  PropertyPanel& panel = editor.panel;
  // Only editable text rows take typed text. Headings, read-only rows and choice rows are left
  // alone.
  if (row < 0 || row >= static_cast<int32_t>(panel.rows.size()) || panel.rows[row].readOnly || panel.rows[row].choice)
    return;
  const int32_t page = panel.propertyPage;
  // The edit applies to the highlighted entity, not to the slot last shown.
  const int32_t slot = editor.feedback.highlightSlot;
  const std::optional<double> v = LeadingNumber(text);
  if (!v) {  // an infinite or unreadable number changes nothing
    // The refill puts back the formatted value over the rejected text.
    Fill(editor, slot);
    return;
  }
  // The raw text is stored first. The Fill at the end rewrites it as the formatted value.
  panel.rows[row].value = text;
  if (page >= kPageLine && page <= kPageArc) {
    if (slot < 1 || slot >= kEntitySlots) return;
    EntityRecord& e = editor.doc.entities[slot];
    if (page == kPageLine && e.kind == EntityKind::Line) {
      // RowNumber(editor, 13) is the length as currently shown, which an angle edit keeps.
      EditLine(e, row, *v, RowNumber(editor, 13));
      RecomputeLineTriple(editor.doc, slot);
    } else if (page == kPageCircle && IsArc(e.kind)) {
      EditCircle(e, row, *v);
    } else if (page == kPageArc && IsArc(e.kind)) {
      EditArc(e, row, *v, RowNumber(editor, 14), RowNumber(editor, 15));
    }
  } else if (page == kPageRectangle && row == 6) {
    editor.construction.rotationDeg = *v;
  } else if (page == kPagePolygon && row == 7) {
    // The value is truncated toward zero and clamped to ±1e9 so the cast to int32_t stays in
    // range: "6.9" gives 6.
    editor.construction.polygonSides = static_cast<int32_t>(std::clamp(std::trunc(*v), -1e9, 1e9));
  } else if (page == kPagePolygon && row == 8) {
    editor.construction.rotationDeg = *v;
  }
  // The refill rewrites every row from the changed entity or parameters.
  Fill(editor, slot);
  editor.doc.ui->Repaint();
}

void ApplyPropertyChoice(Editor& editor, int32_t row, int32_t index) {
  PropertyPanel& panel = editor.panel;
  if (row < 0 || row >= static_cast<int32_t>(panel.rows.size()) || !panel.rows[row].choice || panel.rows[row].readOnly)
    return;
  // A negative index or one past the last option yields nothing, and the row stays as it was.
  std::string option = index >= 0 ? Option(panel.rows[row].options, index) : "";
  if (option.empty()) return;
  panel.rows[row].value = std::move(option);
  // Index 0 turns a switch on. Any other index turns it off.
  const int32_t on = index == 0 ? 1 : 0;  // "是" is the first option
  Ui& ui = *editor.doc.ui;
  if (panel.propertyPage == kPageDrawing) {
    switch (row) {
      case 10:
        editor.view.axesShown = on;
        ui.SetStatusText(3, on ? "坐标轴" : kFourBlanks);
        RebuildAxes(editor);
        break;
      case 11:
        editor.view.labelsShown = on;
        ui.SetStatusText(5, on ? " 标号" : kFiveBlanks);
        break;
      case 12:
        editor.snap.snapOn = on;
        ui.SetStatusText(4, on ? " 捕捉" : kFourBlanks);
        break;
      case 13:
        editor.clearCornerSwitch = on;
        ui.SetStatusText(2, on ? " 清角" : kFourBlanks);
        break;
      default:
        break;
    }
  } else if (panel.propertyPage == kPagePolygon && row == 6) {
    // The index is stored from 0, in the order of the drawing type options.
    editor.construction.polygonMode = index;
  }
  ui.Repaint();
}

}  // namespace zantor

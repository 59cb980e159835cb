// The DXF reader: file -> pairs -> sections -> placed shapes, checked and built in full before the
// document is touched, then stored into the entity table.
#include "files/dxf_import.h"

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "files/dxf_drawing.h"
#include "files/dxf_file.h"
#include "files/import_store.h"
#include "geometry/analytic_curves.h"
#include "geometry/curve_fitting.h"
#include "model/entity_table.h"
#include "platform/text_codec.h"

namespace zantor {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kRadiusMargin = 0.001;      // arcs above maxArcRadius - this come in as their chord,
                                             // circles not at all
constexpr double kChordPerRadius = 0.0001;   // a short arc whose chord is below this times r is its chord
constexpr double kFullSweep = kFullTurn - 1e-9;

// --- Units -----------------------------------------------------------------------------------------

struct UnitScale {
  double factor = 1.0;
  std::string note;  // the command-line line saying what was done; empty when nothing was scaled
};

struct NamedUnit {
  int32_t code;  // $INSUNITS
  double millimetres;
  const char* name;
};
constexpr NamedUnit kUnits[] = {{1, 25.4, "英寸"}, {2, 304.8, "英尺"}, {5, 10.0, "厘米"}, {6, 1000.0, "米"}};

const NamedUnit* UnitOf(int32_t insUnits) {
  for (const NamedUnit& unit : kUnits)
    if (unit.code == insUnits) return &unit;
  return nullptr;
}

UnitScale ChooseUnitScale(DxfUnits setting, int32_t insUnits) {
  const NamedUnit* fileUnit = UnitOf(insUnits);
  const std::string fileSays = fileUnit ? std::string("DXF文件的单位为") + fileUnit->name : std::string();
  switch (setting) {
    case DxfUnits::Inches:
      return {25.4, "DXF文件按设置以英寸读入, 已换算为毫米."};
    case DxfUnits::Millimetres:
      return {1.0, fileUnit ? fileSays + ", 按设置以毫米读入." : std::string()};
    case DxfUnits::Auto:
      break;
  }
  return fileUnit ? UnitScale{fileUnit->millimetres, fileSays + ", 已换算为毫米."} : UnitScale{};
}

// --- Storing ---------------------------------------------------------------------------------------

void StoreArc(Document& doc, const DxfArc& arc) {
  const double r = arc.radius;
  const Point start = arc.centre + Point{std::cos(arc.startAngle), std::sin(arc.startAngle)} * r;
  const double endAngle = arc.startAngle + arc.sweep;
  const Point end = arc.centre + Point{std::cos(endAngle), std::sin(endAngle)} * r;
  const bool closes = Distance(start, end) < kChordPerRadius * r;
  const bool tooLarge = r > doc.settings.maxArcRadius - kRadiusMargin;
  if (std::fabs(arc.sweep) >= kFullSweep || (closes && std::fabs(arc.sweep) > std::numbers::pi)) {
    if (!tooLarge) AddCircle(doc, arc.centre.x, arc.centre.y, r);  // a circle has no chord to stand in
    return;
  }
  if (tooLarge || closes) {
    AddLine(doc, start.x, start.y, end.x, end.y);
    return;
  }
  const int32_t slot = AddCircle(doc, arc.centre.x, arc.centre.y, r);
  if (slot < 0) return;
  EntityRecord& e = doc.entities[slot];
  e.kind = arc.sweep > 0.0 ? EntityKind::ArcCcw : EntityKind::ArcCw;
  e.geom[kXs] = start.x, e.geom[kYs] = start.y, e.geom[kXe] = end.x, e.geom[kYe] = end.y;
}

void StoreShape(Document& doc, const DxfShape& shape) {
  if (const auto* line = std::get_if<DxfLine>(&shape)) {
    AddLine(doc, line->start.x, line->start.y, line->end.x, line->end.y);
  } else if (const auto* arc = std::get_if<DxfArc>(&shape)) {
    StoreArc(doc, *arc);
  } else if (const auto* ellipse = std::get_if<DxfEllipse>(&shape)) {
    MakeCurve(doc, ellipse->centre.x, ellipse->centre.y, ellipse->a, ellipse->b, ellipse->rotation, ellipse->t0,
              ellipse->t1, CurveType::Ellipse);
  } else if (const auto* curve = std::get_if<DxfCurve>(&shape)) {
    // A piece too short to fit (two points left after thinning) is the line between its ends.
    if (FitPointsToArcs(doc, curve->points).empty() && doc.nextSlot <= kMaxEntitySlot)
      AddLine(doc, curve->points.front().x, curve->points.front().y, curve->points.back().x, curve->points.back().y);
  }
}

void StoreDrawing(Document& doc, const DxfDrawing& drawing) {
  StoreUntilFull(doc, drawing.shapes, StoreShape);
  for (Point vertex : drawing.polylineVertices)
    if (AddPoint(doc, vertex.x, vertex.y) == kPointRows) break;
}

// --- Reporting -------------------------------------------------------------------------------------

// A name from the file for the command line: files from 2007 on are UTF-8, older ones in the code page
// of the system that wrote them, here taken as GBK.
std::string NameFromFile(const std::string& name) { return Utf8ToGbk(name) ? name : GbkToUtf8(name); }

void ReportLeftOut(Document& doc, const DxfDrawing& drawing, int64_t malformedLine) {
  if (!drawing.notImported.empty()) {
    std::string text;
    for (const auto& [type, count] : drawing.notImported)
      text += (text.empty() ? "" : "、") + std::to_string(count) + "个" + NameFromFile(type);
    doc.ui->Echo(text + "未导入.");
  }
  for (const std::string& name : drawing.selfInsertingBlocks)
    doc.ui->Echo("图块\"" + NameFromFile(name) + "\"包含自身, 未导入.");
  if (drawing.insertsCut) doc.ui->Echo("图块嵌套过深或内容过多, 部分未导入.");
  if (malformedLine > 0)
    doc.ui->Echo("DXF文件第" + std::to_string(malformedLine) + "行不是组码, 其后内容未导入.");
}

}  // namespace

LoadStatus ImportDxf(Document& doc, std::string_view bytes, const std::filesystem::path&) {
  const DxfFile file = ParseDxf(bytes);
  if (!file.isText && !bytes.empty()) {
    doc.ui->MessageBox("警告", "不是文本格式的DXF文件", MessageButtons::Ok, MessageIcon::Warning);
    return LoadStatus::Refused;
  }
  const UnitScale units = ChooseUnitScale(doc.settings.dxfUnits, file.insUnits);
  const DxfDrawing drawing = BuildDxfDrawing(file, units.factor);

  PrepareDocumentForLoad(doc);
  if (!units.note.empty()) doc.ui->Echo(units.note);
  StoreDrawing(doc, drawing);
  ReportLeftOut(doc, drawing, file.malformedLine);
  return LoadStatus::Loaded;
}

}  // namespace zantor

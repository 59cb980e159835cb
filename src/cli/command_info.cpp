// zantor-cli info [--json] [--entities] [--units auto|mm|inch] FILE: loads FILE as the program would and
// prints its tables: entity counts, total length and bounding box (with --entities every entity), paths,
// contours, points, dimensions, pause points, pass header, view window and the taper with the upper
// contour (built from the taper options and the stored paths).
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/report.h"
#include "cli/taper_options.h"
#include "cam/taper_contour.h"
#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"

namespace zantor::cli {

namespace {

// An arc counts as a full circle when its start and end lie closer than kFullCircleEndDistance; a
// line never does.
bool IsFullCircle(const EntityRecord& e) {
  return IsArc(e.kind) && Distance(e.Start(), e.End()) < kFullCircleEndDistance;
}

/// The exact box of a line or arc: its ends and every axis extreme the arc passes.
Box ExactBox(const EntityRecord& e) {
  Box box = Box::Around(e.Start());
  box.Add(e.End());
  if (!IsArc(e.kind)) return box;
  const Point c = e.Centre();
  const double r = e.Radius();
  const double sweep = ArcSweep(e.Element());
  // The sweep is measured counter-clockwise, so a clockwise arc is covered starting from its end;
  // both directions span the same points.
  const double from = Angle(c, e.kind == EntityKind::ArcCcw ? e.Start() : e.End());
  const Point extremes[] = {{c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The four extremes sit at 0, 90, 180 and 270 degrees, and one lies on the arc when its angle
    // past `from` is within the sweep: a counter-clockwise arc starting at 80 degrees with a 20
    // degree sweep gets the top point, since 90 − 80 = 10 is within 20.
    if (NormalizeAngle(quarter * kTwoPi / 4 - from) <= sweep) box.Add(extremes[quarter]);
  }
  return box;
}

Report Pair(double x, double y) { return Report::array({x, y}); }

/// A single-precision value as the shortest decimal that names it, not its double expansion.
double Shortest(float value) {
  char buffer[32];
  // std::to_chars on a float writes the shortest text that reads back as that float, so 0.1f
  // becomes the double 0.1 rather than 0.100000001490116; if parsing fails, from_chars leaves
  // result as the plainly widened value.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = value;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

/// The kinds the report tells apart: a full circle is counted and named apart from the arcs.
enum class ReportKind { Line, CcwArc, CwArc, FullCircle };
// Both tables are indexed by ReportKind and must follow its order.
constexpr const char* kKindNames[] = {"line", "ccwArc", "cwArc", "fullCircle"};
constexpr const char* kKindCounts[] = {"lines", "ccwArcs", "cwArcs", "fullCircles"};

ReportKind KindOf(const EntityRecord& e) {
  if (e.kind == EntityKind::Line) return ReportKind::Line;
  // This is checked before the direction, so a full circle of either direction is counted and
  // named as fullCircle, never as an arc.
  if (IsFullCircle(e)) return ReportKind::FullCircle;
  return e.kind == EntityKind::ArcCcw ? ReportKind::CcwArc : ReportKind::CwArc;
}

/// One entity: kind, label, ends, and the centre and radius of an arc.
Report EntityEntry(const EntityRecord& e) {
  Report entry = {{"kind", kKindNames[int(KindOf(e))]},
                  {"label", e.label},
                  {"start", Pair(e.Start().x, e.Start().y)},
                  {"end", Pair(e.End().x, e.End().y)}};
  if (IsArc(e.kind)) {
    entry["centre"] = Pair(e.Centre().x, e.Centre().y);
    entry["radius"] = e.Radius();
  }
  return entry;
}

/// Counts by kind, total length and bounding box; with `list`, every entity in slot order as well.
Report Entities(const Document& doc, bool list) {
  // One count per ReportKind, in enum order.
  int32_t counts[4] = {};
  double length = 0.0;
  // Stays empty when no slot is occupied, and the report then gives an empty boundingBox rather
  // than a box around the origin.
  std::optional<Box> box;
  Report entries = Report::array();
  // Slots run from 1 to kMaxEntitySlot; an unoccupied slot is skipped without ending the walk.
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    ++counts[int(KindOf(e))];
    length += EntityLength(e.Element());
    const Box b = ExactBox(e);
    // The first entity seeds the box, and adding its own corners again changes nothing.
    if (!box) box = b;
    box->Add({b.xmin, b.ymin});
    box->Add({b.xmax, b.ymax});
    if (list) entries.push_back(EntityEntry(e));
  }
  Report report = Report::object();
  for (int kind = 0; kind < 4; ++kind) report[kKindCounts[kind]] = counts[kind];
  report["totalLength"] = length;
  report["boundingBox"] = box ? Report::array({box->xmin, box->ymin, box->xmax, box->ymax}) : Report();
  if (list) report["list"] = entries;
  return report;
}

Report Paths(const Document& doc) {
  Report paths = Report::array();
  for (int32_t p = 0; p < doc.pathCount; ++p) {
    const int32_t side = doc.pathOffsetSide[p];
    paths.push_back(Report{
        {"threading", Pair(doc.pathThreadX[p], doc.pathThreadY[p])},
        {"cutIn", Pair(doc.pathCutInX[p], doc.pathCutInY[p])},
        {"direction", Pair(doc.pathDirX[p], doc.pathDirY[p])},
        {"direction2", Pair(doc.pathDirX2[p], doc.pathDirY2[p])},
        {"offsetUm", doc.pathOffsetUm[p]},
        {"side", side == 0 ? Report("left") : side == 1 ? Report("right") : Report(side)},
        {"open", doc.pathOpen[p] != 0},
    });
  }
  return paths;
}

Report Contours(const Document& doc) {
  Report contours = Report::array();
  for (const auto& codes : doc.contours) contours.push_back(codes);
  return contours;
}

Report Points(const Document& doc) {
  Report points = Report::array();
  for (int32_t row = 0; row < doc.pointCount; ++row) {
    // Rows with label 0 are skipped, although pointCount still counts them.
    if (doc.pointLabel[row] == 0) continue;
    points.push_back(Report{{"label", doc.pointLabel[row]}, {"x", doc.pointXY[row].x}, {"y", doc.pointXY[row].y}});
  }
  return points;
}

Report Dimensions(const Document& doc) {
  Report dimensions = Report::array();
  for (int32_t row = 0; row < doc.dimCount; ++row) {
    dimensions.push_back(Report{
        {"kind", doc.dimKind[row]},
        {"x", doc.dimX[row]},
        {"y", doc.dimY[row]},
        {"text", doc.dimText[row]},
        {"entity", doc.dimEntity[row]},
    });
  }
  return dimensions;
}

Report PausePoints(const Document& doc) {
  Report pauses = Report::array();
  for (int32_t row = 0; row < doc.pausePointCount; ++row) {
    // Pause coordinates are stored as floats; Shortest makes 0.1f print as 0.1.
    pauses.push_back(Report{{"x", Shortest(doc.pausePointX[row])},
                                   {"y", Shortest(doc.pausePointY[row])},
                                   {"type", doc.pausePointType[row]}});
  }
  return pauses;
}

Report PassHeader(const Document& doc) {
  return Report{
      {"passCount", doc.passCount},
      {"passOffsetsUm", std::vector<int32_t>(doc.passOffsetUm.begin(), doc.passOffsetUm.begin() + kPassCount)},
      {"cutOffOffsetUm", doc.passOffsetUm[kCutOffOffsetIndex]},
      {"cutOffMode", doc.cutOffMode},
      {"punchDieMode", doc.punchDieMode},
      {"passParams", doc.passParams},
  };
}

/// Which contour is edited, the correspondence start points, the taper settings and the elements of the
/// inactive (upper) contour in slot order.
Report Taper(const Document& doc) {
  auto start = [](int32_t slot, double x, double y) { return Report{{"slot", slot}, {"at", Pair(x, y)}}; };
  Report segments = Report::array();
  for (const SegmentTaper& t : doc.segmentTapers)
    segments.push_back({{"code", t.code}, {"deg", t.deg}, {"type", TaperTypeText(t.type)}});
  Report inactive = Report::array();
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    // The inactive table keeps its labels in a separate array. Each element is rebuilt as an
    // EntityRecord so that EntityEntry describes it like the drawing's entities.
    if (doc.inactive[slot].kind == EntityKind::Empty) continue;
    EntityRecord e;
    e.kind = doc.inactive[slot].kind;
    e.geom = doc.inactive[slot].geom;
    e.label = doc.inactiveLabel[slot];
    inactive.push_back(EntityEntry(e));
  }
  return Report{
      {"contourView", doc.contourView == 1 ? "upper" : "lower"},
      {"lowerStart", start(doc.lowerStartSlot, doc.lowerStartX, doc.lowerStartY)},
      {"upperStart", start(doc.upperStartSlot, doc.upperStartX, doc.upperStartY)},
      {"workpieceHeight", doc.workpieceHeight},
      {"wholeTaper", doc.wholeTaperOn == 1 ? Report{{"deg", doc.wholeTaperDeg}, {"type", TaperTypeText(doc.wholeTaperType)}}
                                           : Report()},
      {"segmentTapers", segments},
      {"inactiveElements", inactive},
  };
}

struct InfoOptions {
  DrawingInput input;
  bool json = false;
  bool entities = false;
  TaperOptions taper;
};

int RunInfo(const InfoOptions& options) {
  CliSession session;
  if (!session.Load(options.input)) return kExitFailure;
  // The taper options are applied to the loaded document before anything is read, so the taper
  // section and the inactive elements reflect them. A refused load or option returns failure with
  // nothing printed.
  if (!ApplyTaperOptions(session.doc(), options.taper)) return kExitFailure;
  const Document& doc = session.doc();
  const Report report = {
      {"entities", Entities(doc, options.entities)},
      {"paths", Paths(doc)},
      {"contours", Contours(doc)},
      {"points", Points(doc)},
      {"dimensions", Dimensions(doc)},
      {"pausePoints", PausePoints(doc)},
      {"passHeader", PassHeader(doc)},
      {"viewWindow", doc.viewWindow},
      {"taper", Taper(doc)},
  };
  // Both renderings come from the same report, so text and JSON carry the same fields.
  const std::string text = options.json ? RenderJson(report) : RenderText(report);
  // Written with fwrite over the string's size, not as a C string.
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

}  // namespace

Command AddInfoCommand(CLI::App& app) {
  // Held by shared_ptr so that the parsed options live as long as the callback that reads them.
  auto options = std::make_shared<InfoOptions>();
  CLI::App* command = app.add_subcommand("info", "loads FILE and prints its tables, as text or as JSON");
  AddDrawingInput(*command, options->input, "FILE");
  command->add_flag("--json", options->json, "prints JSON for programs");
  command->add_flag("--entities", options->entities,
                    "lists every entity under entities: kind, label, start, end (arcs: centre, radius)");
  AddTaperOptions(*command, options->taper);
  return {command, [options] { return RunInfo(*options); }};
}

}  // namespace zantor::cli

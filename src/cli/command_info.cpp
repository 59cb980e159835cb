// zantor-cli info [--json] [--units auto|mm|inch] FILE: loads FILE as the program would and prints its tables: entity counts,
// total length and bounding box, paths, contours, points, dimensions, pause points, pass header and
// view window.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cli/command_support.h"
#include "cli/report.h"
#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"

namespace zantor::cli {

namespace {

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
  const double from = Angle(c, e.kind == EntityKind::ArcCcw ? e.Start() : e.End());
  const Point extremes[] = {{c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    if (NormalizeAngle(quarter * kTwoPi / 4 - from) <= sweep) box.Add(extremes[quarter]);
  }
  return box;
}

ReportNode Pair(double x, double y) { return ReportItems{x, y}; }

/// A single-precision value as the shortest decimal that names it, not its double expansion.
double Shortest(float value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = value;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

ReportNode Entities(const Document& doc) {
  int32_t lines = 0, ccwArcs = 0, cwArcs = 0, circles = 0;
  double length = 0.0;
  std::optional<Box> box;
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    if (e.kind == EntityKind::Line) ++lines;
    else if (IsFullCircle(e)) ++circles;
    else if (e.kind == EntityKind::ArcCcw) ++ccwArcs;
    else ++cwArcs;
    length += EntityLength(e.Element());
    const Box b = ExactBox(e);
    if (!box) box = b;
    box->Add({b.xmin, b.ymin});
    box->Add({b.xmax, b.ymax});
  }
  const ReportNode boxNode = box ? ReportNode(ReportItems{box->xmin, box->ymin, box->xmax, box->ymax}) : ReportNode();
  return ReportMembers{{"lines", lines},          {"ccwArcs", ccwArcs},   {"cwArcs", cwArcs},
                       {"fullCircles", circles},  {"totalLength", length}, {"boundingBox", boxNode}};
}

ReportNode Paths(const Document& doc) {
  ReportItems paths;
  for (int32_t p = 0; p < doc.pathCount; ++p) {
    const int32_t side = doc.pathOffsetSide[p];
    paths.push_back(ReportMembers{
        {"threading", Pair(doc.pathThreadX[p], doc.pathThreadY[p])},
        {"cutIn", Pair(doc.pathCutInX[p], doc.pathCutInY[p])},
        {"direction", Pair(doc.pathDirX[p], doc.pathDirY[p])},
        {"direction2", Pair(doc.pathDirX2[p], doc.pathDirY2[p])},
        {"offsetUm", doc.pathOffsetUm[p]},
        {"side", side == 0 ? ReportNode("left") : side == 1 ? ReportNode("right") : ReportNode(side)},
        {"open", doc.pathOpen[p] != 0},
    });
  }
  return paths;
}

ReportNode Contours(const Document& doc) {
  ReportItems contours;
  for (const auto& codes : doc.contours) contours.push_back(ReportItems(codes.begin(), codes.end()));
  return contours;
}

ReportNode Points(const Document& doc) {
  ReportItems points;
  for (int32_t row = 0; row < doc.pointCount; ++row) {
    if (doc.pointLabel[row] == 0) continue;
    points.push_back(ReportMembers{{"label", doc.pointLabel[row]}, {"x", doc.pointXY[row].x}, {"y", doc.pointXY[row].y}});
  }
  return points;
}

ReportNode Dimensions(const Document& doc) {
  ReportItems dimensions;
  for (int32_t row = 0; row < doc.dimCount; ++row) {
    dimensions.push_back(ReportMembers{
        {"kind", doc.dimKind[row]},
        {"x", ReportItems(doc.dimX[row].begin(), doc.dimX[row].end())},
        {"y", ReportItems(doc.dimY[row].begin(), doc.dimY[row].end())},
        {"text", doc.dimText[row]},
        {"entity", doc.dimEntity[row]},
    });
  }
  return dimensions;
}

ReportNode PausePoints(const Document& doc) {
  ReportItems pauses;
  for (int32_t row = 0; row < doc.pausePointCount; ++row) {
    pauses.push_back(ReportMembers{{"x", Shortest(doc.pausePointX[row])},
                                   {"y", Shortest(doc.pausePointY[row])},
                                   {"type", doc.pausePointType[row]}});
  }
  return pauses;
}

ReportNode PassHeader(const Document& doc) {
  return ReportMembers{
      {"passCount", doc.passCount},
      {"passOffsetsUm", ReportItems(doc.passOffsetUm.begin(), doc.passOffsetUm.begin() + kPassCount)},
      {"cutOffOffsetUm", doc.passOffsetUm[kCutOffOffsetIndex]},
      {"cutOffMode", doc.cutOffMode},
      {"punchDieMode", doc.punchDieMode},
  };
}

}  // namespace

int RunInfo(const Args& args) {
  const auto parsed = ParseArgs("info", args, {"--json", "--units"}, 1);
  if (!parsed) return kExitUsage;
  CliSession session;
  session.doc().settings.dxfUnits = parsed->dxfUnits;
  if (!session.Load(parsed->positional[0])) return kExitFailure;
  const Document& doc = session.doc();
  const ReportNode report = ReportMembers{
      {"entities", Entities(doc)},
      {"paths", Paths(doc)},
      {"contours", Contours(doc)},
      {"points", Points(doc)},
      {"dimensions", Dimensions(doc)},
      {"pausePoints", PausePoints(doc)},
      {"passHeader", PassHeader(doc)},
      {"viewWindow", ReportItems(doc.viewWindow.begin(), doc.viewWindow.end())},
  };
  const std::string text = parsed->Has("--json") ? RenderJson(report) : RenderText(report);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitSuccess;
}

}  // namespace zantor::cli

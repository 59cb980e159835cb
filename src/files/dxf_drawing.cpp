// Placing the entities of a DXF file. Coordinates of LINE, ELLIPSE and SPLINE are world coordinates;
// CIRCLE, ARC, the polylines and INSERT are given in their object coordinate system, which for the
// extrusion (0, 0, -1) is the plane seen from below: x is mirrored. Other extrusions lie outside the
// drawing plane and are counted as not imported.
#include "files/dxf_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "files/dxf_spline.h"
#include "geometry/curve_fitting.h"
#include "model/capacities.h"

namespace zantor {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kFullTurnSlack = 1e-6;           // radians: a sweep this close to a full turn is one
constexpr double kExtrusionTilt = 1e-6;           // |(nx, ny)| / |n| at or below this is along z
constexpr int kMaxInsertDepth = 32;  // blocks inserted in blocks, deeper is cut off
// Entity placements through inserts over the whole file: far more than the table holds, so the cut only
// bounds the work on files that would overflow the table anyway.
constexpr int64_t kMaxInsertedEntities = 20 * int64_t(kEntitySlots);
// Spline samples over the whole file; splines after that are counted as not imported.
constexpr size_t kMaxCurveSamples = 4 * size_t(kPointBufferCapacity);

// Polyline flags (code 70 of POLYLINE and LWPOLYLINE, and of VERTEX).
constexpr int32_t kClosed = 1;
constexpr int32_t k3dPolyline = 8;
constexpr int32_t kPolygonMesh = 16;
constexpr int32_t kPolyfaceMesh = 64;
constexpr int32_t kSplineFrameVertex = 16;
constexpr int32_t kInvisibleAttribute = 1;

// The blocks that include themselves, directly or through other blocks: the members of the strongly
// connected components of the insert graph that have more than one block or a block inserting itself
// (Tarjan's algorithm, without recursion).
std::vector<bool> SelfInsertingBlocks(const DxfFile& file) {
  const size_t n = file.blocks.size();
  std::vector<std::vector<size_t>> inserts(n);
  for (size_t b = 0; b < n; ++b)
    for (const DxfEntity& e : file.blocks[b].entities)
      if (e.type == "INSERT")
        if (const DxfBlock* target = file.FindBlock(e.Text(2))) inserts[b].push_back(size_t(target - file.blocks.data()));

  constexpr size_t kUnvisited = SIZE_MAX;
  std::vector<size_t> index(n, kUnvisited), low(n, 0);
  std::vector<bool> onStack(n, false), cyclic(n, false);
  std::vector<size_t> stack;
  size_t counter = 0;
  for (size_t root = 0; root < n; ++root) {
    if (index[root] != kUnvisited) continue;
    std::vector<std::pair<size_t, size_t>> calls{{root, 0}};  // block, next edge
    index[root] = low[root] = counter++;
    stack.push_back(root);
    onStack[root] = true;
    while (!calls.empty()) {
      auto& [v, edge] = calls.back();
      if (edge < inserts[v].size()) {
        const size_t w = inserts[v][edge++];
        if (w == v) cyclic[v] = true;
        if (index[w] == kUnvisited) {
          index[w] = low[w] = counter++;
          stack.push_back(w);
          onStack[w] = true;
          calls.push_back({w, 0});
        } else if (onStack[w]) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      const size_t done = v;
      calls.pop_back();
      if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[done]);
      if (low[done] != index[done]) continue;
      const size_t bottom = size_t(std::find(stack.begin(), stack.end(), done) - stack.begin());
      const bool component = stack.size() - bottom > 1;
      for (size_t i = bottom; i < stack.size(); ++i) {
        onStack[stack[i]] = false;
        if (component) cyclic[stack[i]] = true;
      }
      stack.resize(bottom);
    }
  }
  return cyclic;
}

// The counter-clockwise sweep from angle `from` to angle `to` (radians), in (0, 2 pi]. Equal angles, and
// angles a full turn apart within kFullTurnSlack (writers store 2 pi rounded up, as 6.283185308, or an
// end angle of 360.0000001 degrees), make a full turn; so does a sweep within kFullTurnSlack short of one.
double CounterClockwiseSweep(double from, double to) {
  const double difference = to - from;
  double sweep = std::fmod(difference, kFullTurn);
  if (sweep < 0.0) sweep += kFullTurn;
  const bool turnsRound = std::fabs(difference) > kFullTurnSlack;  // not a hair-thin arc from one angle
  if (sweep == 0.0 || sweep > kFullTurn - kFullTurnSlack || (sweep < kFullTurnSlack && turnsRound)) return kFullTurn;
  return sweep;
}

class Builder {
 public:
  Builder(const DxfFile& file, DxfDrawing& out) : file(file), out(out), cyclic(SelfInsertingBlocks(file)) {}

  void PlaceEntities(const std::vector<DxfEntity>& entities, const Placement& placement, int depth) {
    for (const DxfEntity& e : entities) {
      if (depth > 0 && --insertBudget < 0) {
        out.insertsCut = true;
        return;
      }
      PlaceEntity(e, placement, depth);
    }
  }

 private:
  void NotImported(const DxfEntity& e) { ++out.notImported[std::string(e.type)]; }

  // The placement of an entity given in its object coordinate system; nullopt when it is not in the plane.
  std::optional<Placement> ObjectPlacement(const DxfEntity& e, const Placement& placement) {
    const double nx = e.Real(210), ny = e.Real(220), nz = e.Real(230, 1.0);
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0.0) return placement;
    if (std::hypot(nx, ny) > kExtrusionTilt * length) return std::nullopt;
    return nz > 0.0 ? placement : Placement::Scaling(-1.0, 1.0).Then(placement);
  }

  void PlaceEntity(const DxfEntity& e, const Placement& placement, int depth) {
    if (e.type == "LINE") {
      PlaceLine({e.Real(10), e.Real(20)}, {e.Real(11), e.Real(21)}, placement, out.shapes);
    } else if (e.type == "ELLIPSE") {
      PlaceEllipseEntity(e, placement);
    } else if (e.type == "SPLINE") {
      PlaceSpline(e, placement);
    } else if (e.type == "POLYLINE" && (e.Int(70) & (kPolygonMesh | kPolyfaceMesh))) {
      NotImported(e);
    } else if (e.type == "POLYLINE" && (e.Int(70) & k3dPolyline)) {
      PlacePolyline(e, placement, false);  // world coordinates; the heights are dropped as for LINE
    } else if (e.type == "CIRCLE" || e.type == "ARC" || e.type == "LWPOLYLINE" || e.type == "INSERT" ||
               e.type == "POLYLINE") {
      const std::optional<Placement> object = ObjectPlacement(e, placement);
      if (!object) NotImported(e);
      else if (e.type == "CIRCLE") PlaceArc({e.Real(10), e.Real(20)}, e.Real(40), 0.0, kFullTurn, *object, out.shapes);
      else if (e.type == "ARC") PlaceArcEntity(e, *object);
      else if (e.type == "LWPOLYLINE") PlaceLwPolyline(e, *object);
      else if (e.type == "POLYLINE") PlacePolyline(e, *object, true);
      else PlaceInsert(e, *object, depth);
    } else if (!(e.type == "ATTDEF" && depth > 0) && !e.type.empty()) {
      NotImported(e);  // attribute definitions of a block show nothing where it is inserted
    }
  }

  void PlaceArcEntity(const DxfEntity& e, const Placement& placement) {
    const double sweep = CounterClockwiseSweep(e.Real(50) * kDegree, e.Real(51) * kDegree);
    PlaceArc({e.Real(10), e.Real(20)}, e.Real(40), e.Real(50) * kDegree, sweep, placement, out.shapes);
  }

  void PlaceEllipseEntity(const DxfEntity& e, const Placement& placement) {
    const double nx = e.Real(210), ny = e.Real(220), nz = e.Real(230, 1.0);
    if (std::hypot(nx, ny) > kExtrusionTilt * std::sqrt(nx * nx + ny * ny + nz * nz)) return NotImported(e);
    const Point major{e.Real(11), e.Real(21)};
    const double ratio = e.Real(40, 1.0) * (nz < 0.0 ? -1.0 : 1.0);  // seen from below it turns clockwise
    const double t0 = e.Real(41, 0.0);
    const double sweep = CounterClockwiseSweep(t0, e.Real(42, kFullTurn));
    PlaceEllipse({e.Real(10), e.Real(20)}, major, Point{-major.y, major.x} * ratio, t0, t0 + sweep, placement,
                 out.shapes);
  }

  void PlaceSpline(const DxfEntity& e, const Placement& placement) {
    if (curveSamples >= kMaxCurveSamples) return NotImported(e);
    bool placed = false;
    for (std::vector<Point>& points : SampleSpline(e)) {
      curveSamples += points.size();
      placed = placed || points.size() >= 2;
      if (points.size() == 2) PlaceLine(points[0], points[1], placement, out.shapes);
      else if (points.size() > 2) PlaceCurve(std::move(points), placement, out.shapes);
    }
    if (!placed) NotImported(e);
  }

  // Segments between consecutive vertices, each with the bulge of its first vertex, and the closing one.
  void PlaceVertices(const std::vector<Point>& vertices, const std::vector<double>& bulges, bool closed,
                     const Placement& placement) {
    if (vertices.size() < 2) return;
    for (size_t i = 0; i + 1 < vertices.size(); ++i)
      PlaceBulgeSegment(vertices[i], vertices[i + 1], bulges[i], placement, out.shapes);
    if (closed) PlaceBulgeSegment(vertices.back(), vertices.front(), bulges.back(), placement, out.shapes);
  }

  void PlaceLwPolyline(const DxfEntity& e, const Placement& placement) {
    std::vector<Point> vertices;
    std::vector<double> bulges;
    for (const DxfPair& pair : e.pairs) {
      if (pair.code == 10) {
        vertices.push_back({DxfReal(pair.value), 0.0});
        bulges.push_back(0.0);
      } else if (pair.code == 20 && !vertices.empty()) {
        vertices.back().y = DxfReal(pair.value);
      } else if (pair.code == 42 && !vertices.empty()) {
        bulges.back() = DxfReal(pair.value);
      }
    }
    PlaceVertices(vertices, bulges, e.Int(70) & kClosed, placement);
  }

  void PlacePolyline(const DxfEntity& e, const Placement& placement, bool planar) {
    std::vector<Point> vertices;
    std::vector<double> bulges;
    for (const DxfEntity& v : e.children) {
      if (v.Int(70) & kSplineFrameVertex) continue;  // control points of a spline-fitted polyline
      vertices.push_back({v.Real(10), v.Real(20)});
      bulges.push_back(v.Real(42));
      if (planar) out.polylineVertices.push_back(placement.Apply(vertices.back()));
    }
    PlaceVertices(vertices, bulges, e.Int(70) & kClosed, placement);
  }

  void PlaceInsert(const DxfEntity& e, const Placement& placement, int depth) {
    for (const DxfEntity& attribute : e.children)
      if (!(attribute.Int(70) & kInvisibleAttribute)) NotImported(attribute);
    const DxfBlock* block = file.FindBlock(e.Text(2));
    if (!block) return NotImported(e);
    if (cyclic[size_t(block - file.blocks.data())]) {
      out.selfInsertingBlocks.insert(std::string(block->name));
      return;
    }
    if (depth >= kMaxInsertDepth) {
      out.insertsCut = true;
      return;
    }
    // Block frame: moved off its base point, scaled, shifted to its cell of a MINSERT array, rotated
    // and moved to the insertion point.
    const Placement scaled = Placement::Translation(block->base * -1.0)
                                 .Then(Placement::Scaling(e.Real(41, 1.0), e.Real(42, 1.0)));
    const Placement turned = Placement::Rotation(e.Real(50) * kDegree)
                                 .Then(Placement::Translation({e.Real(10), e.Real(20)}))
                                 .Then(placement);
    const int32_t columns = std::max(1, e.Int(70, 1)), rows = std::max(1, e.Int(71, 1));
    for (int32_t row = 0; row < rows; ++row) {
      for (int32_t column = 0; column < columns; ++column) {
        if (--insertBudget < 0) {
          out.insertsCut = true;
          return;
        }
        const Placement cell = Placement::Translation({column * e.Real(44), row * e.Real(45)});
        PlaceEntities(block->entities, scaled.Then(cell).Then(turned), depth + 1);
      }
    }
  }

  const DxfFile& file;
  DxfDrawing& out;
  std::vector<bool> cyclic;
  int64_t insertBudget = kMaxInsertedEntities;
  size_t curveSamples = 0;
};

}  // namespace

DxfDrawing BuildDxfDrawing(const DxfFile& file, double unitScale) {
  DxfDrawing drawing;
  Builder(file, drawing).PlaceEntities(file.entities, Placement::Scaling(unitScale, unitScale), 0);
  return drawing;
}

}  // namespace zantor

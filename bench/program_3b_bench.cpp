// 3B program output at full load: 99 paths of slotted plates (lines and tangent arcs) generated and
// written to text in one go, and the block writing alone over a chain of 9000 lines and tangent arcs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "files/undo_history.h"
#include "geometry/primitives.h"
#include "model/entity_table.h"
#include "output/program_3b.h"
#include "output/write_program_3b.h"

namespace zantor {
namespace {

constexpr int32_t kPlates = 99;
constexpr int32_t kSlots = 24;  // 4 elements each: 100 elements per plate

// A plate 30 wide and 10 high whose top edge has kSlots U-shaped slots 0.6 wide and 3 deep, their
// bottoms semicircles tangent to the slot walls; counter-clockwise from the lower left corner.
void AddSlottedPlate(Document& doc, Point o) {
  const double w = 30.0, h = 10.0, pitch = w / (kSlots + 1), r = 0.3, depth = 3.0;
  AddLine(doc, o.x, o.y, o.x + w, o.y);
  AddLine(doc, o.x + w, o.y, o.x + w, o.y + h);
  double x = o.x + w;
  for (int32_t s = 0; s < kSlots; ++s) {
    const double right = o.x + w - (s + 1) * pitch + r, left = right - 2 * r;
    AddLine(doc, x, o.y + h, right, o.y + h);
    AddLine(doc, right, o.y + h, right, o.y + h - depth);
    AddArc(doc, right - r, o.y + h - depth, r, right, o.y + h - depth, left, o.y + h - depth);
    doc.entities[doc.nextSlot - 1].kind = EntityKind::ArcCw;  // down the right wall, round the bottom, up
    AddLine(doc, left, o.y + h - depth, left, o.y + h);
    x = left;
  }
  AddLine(doc, x, o.y + h, o.x, o.y + h);
  AddLine(doc, o.x, o.y + h, o.x, o.y);
}

std::unique_ptr<Document> SlottedPlates() {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  for (int32_t p = 0; p < kPlates; ++p) {
    const Point o{40.0 * (p % 11), 20.0 * (p / 11)};
    AddSlottedPlate(*doc, o);
    doc->pathThreadX[p] = o.x - 2;
    doc->pathThreadY[p] = o.y - 2;
    doc->pathCutInX[p] = o.x;
    doc->pathCutInY[p] = o.y;
    doc->pathDirX[p] = doc->pathDirX2[p] = o.x + 30;
    doc->pathDirY[p] = doc->pathDirY2[p] = o.y;
    doc->pathOffsetUm[p] = 100;
    doc->pathOffsetSide[p] = 1;
  }
  doc->pathCount = kPlates;
  return doc;
}

void BM_Generate99PathsAndWrite3B(benchmark::State& state) {
  auto doc = SlottedPlates();
  const auto cutInX = doc->pathCutInX, cutInY = doc->pathCutInY;
  size_t bytes = 0;
  for (auto _ : state) {
    doc->pathCutInX = cutInX;  // generation leaves the compensated cut-in points
    doc->pathCutInY = cutInY;
    const auto text = Program3BText(*doc);
    if (!text) state.SkipWithError("generation failed");
    bytes = text ? text->size() : 0;
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Generate99PathsAndWrite3B)->Unit(benchmark::kMillisecond);

// 9000 elements: lines alternating with tangent quarter arcs of radius 0.7 mm, on no whole micrometre.
std::vector<ElementRecord> TangentChain() {
  std::vector<ElementRecord> chain;
  Point p{0.1234567, 0.7654321};
  double heading = 0.3;
  for (int32_t n = 0; n < 4500; ++n) {
    const Point end = p + 1.3 * Point{std::cos(heading), std::sin(heading)};
    chain.push_back(LineElement(p, end));
    p = end;
    const bool ccw = n % 2 == 0;
    const double r = 0.7, normal = heading + (ccw ? 1 : -1) * std::numbers::pi / 2;
    const Point c = p + r * Point{std::cos(normal), std::sin(normal)};
    const double from = normal + std::numbers::pi, to = from + (ccw ? 1 : -1) * std::numbers::pi / 2;
    const Point e = c + r * Point{std::cos(to), std::sin(to)};
    chain.push_back({ccw ? EntityKind::ArcCcw : EntityKind::ArcCw, {c.x, c.y, r, p.x, p.y, e.x, e.y}});
    p = e;
    heading += (ccw ? 1 : -1) * std::numbers::pi / 2;
  }
  return chain;
}

void BM_Write9000Blocks(benchmark::State& state) {
  const std::vector<ElementRecord> chain = TangentChain();
  SystemSettings settings;
  for (auto _ : state) {
    Program3B program(RoundToMicrometres(chain.front().Start()), settings);
    for (const ElementRecord& e : chain) program.Element(e);
    benchmark::DoNotOptimize(program.Text().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chain.size()));
}
BENCHMARK(BM_Write9000Blocks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

// Path generation at full load, each case twice: with the end-point index, and with a straightforward
// scan of every slot for each end-point look-up (the way the look-ups were first written), to show
// what the index buys. Cases: one closed outline of 9000 lines stored in shuffled slot order and
// direction, and a drawing of 99 toothed outlines (96 lines and arcs each) with one path per outline.
// Contour tracing of the large outline is timed as well, and the taper contour of the large outline with
// the upper path generated beside the lower one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "files/undo_history.h"
#include "geometry/contour_tracing.h"
#include "cam/generate_path.h"
#include "cam/inactive_path.h"
#include "cam/taper_contour.h"
#include "cam/path_definition.h"
#include "cam/work_table.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// Every occupied slot with an end point in the square, found by looking at every slot.
class FullScanLookup final : public EndPointLookup {
 public:
  explicit FullScanLookup(const Document& doc) : doc_(doc) {}
  void SlotsNear(Point p, double h, std::vector<int32_t>& out) override {
    out.clear();
    auto inSquare = [&](Point q) { return std::fabs(q.x - p.x) <= h && std::fabs(q.y - p.y) <= h; };
    for (int32_t slot = 1; slot < kHighestSlot; ++slot) {
      const EntityRecord& e = doc_.entities[slot];
      if (e.Occupied() && (inSquare(e.Start()) || inSquare(e.End()))) out.push_back(slot);
    }
  }
  void EntitiesChanged() override {}

 private:
  const Document& doc_;
};

constexpr int32_t kOutlineElements = 9000;
constexpr int32_t kToothedOutlines = 99;
constexpr int32_t kTeeth = 24;

// Defines a path through the path command's steps: threading point, cut-in point, 100 µm to the right,
// first element towards `dir`.
void DefinePath(Document& doc, PathDefinition& command, Point thread, Point cutIn, Point dir) {
  if (DefinePathFromClicks(doc, command, {thread, cutIn, dir, 100, 1}) < 0) std::abort();
}

// A zigzag polygon of 9000 corners round a circle, its sides stored in random order and direction.
std::unique_ptr<Document> ShuffledOutline() {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  std::vector<Point> corners;
  for (int32_t k = 0; k < kOutlineElements; ++k) {
    const double a = 2 * std::numbers::pi * k / kOutlineElements;
    const double r = k % 2 ? 199.8 : 200.0;
    corners.push_back({r * std::cos(a), r * std::sin(a)});
  }
  std::vector<int32_t> order(kOutlineElements);
  for (int32_t k = 0; k < kOutlineElements; ++k) order[k] = k;
  std::mt19937 random(7);
  std::shuffle(order.begin(), order.end(), random);
  for (int32_t k : order) {
    Point a = corners[k], b = corners[(k + 1) % kOutlineElements];
    if (random() % 2) std::swap(a, b);
    AddLine(*doc, a.x, a.y, b.x, b.y);
  }
  PathDefinition command;
  DefinePath(*doc, command, {0, 0}, corners[0], corners[1]);
  return doc;
}

Point ToothedCentre(int32_t outline) { return {30.0 * (outline % 11), 30.0 * (outline / 11)}; }
Point OnToothed(int32_t outline, double r, double a) {
  const Point c = ToothedCentre(outline);
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}
const double kToothStep = 2 * std::numbers::pi / kTeeth;

// 99 toothed outlines: per tooth an outer arc, a line in, an inner arc and a line out; a path on each.
std::unique_ptr<Document> ToothedDrawing() {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  for (int32_t s = 0; s < kToothedOutlines; ++s) {
    const Point c = ToothedCentre(s);
    for (int32_t t = 0; t < kTeeth; ++t) {
      const double a0 = t * kToothStep, a1 = a0 + kToothStep / 2, a2 = a0 + kToothStep;
      const Point o0 = OnToothed(s, 12, a0), o1 = OnToothed(s, 12, a1), i1 = OnToothed(s, 10, a1);
      const Point i2 = OnToothed(s, 10, a2), o2 = OnToothed(s, 12, a2);
      AddArc(*doc, c.x, c.y, 12, o0.x, o0.y, o1.x, o1.y);
      AddLine(*doc, o1.x, o1.y, i1.x, i1.y);
      AddArc(*doc, c.x, c.y, 10, i1.x, i1.y, i2.x, i2.y);
      AddLine(*doc, i2.x, i2.y, o2.x, o2.y);
    }
  }
  PathDefinition command;
  for (int32_t s = 0; s < kToothedOutlines; ++s)
    DefinePath(*doc, command, ToothedCentre(s), OnToothed(s, 12, 0), OnToothed(s, 12, kToothStep / 2));
  return doc;
}

// Generates every path of the drawing in one run, as a writer does.
template <class Lookup>
void GenerateAll(benchmark::State& state, Document& doc) {
  int64_t elements = 0;
  for (auto _ : state) {
    ClearWorkTable(doc);
    GenerationRun run(doc);
    Lookup lookup(doc);
    for (int32_t p = 0; p < doc.pathCount; ++p)
      if (GeneratePath(doc, p, lookup) != 1) state.SkipWithError("generation failed");
    elements = FirstFreeWorkIndex(doc) - 1;
    benchmark::DoNotOptimize(doc.work.data());
  }
  state.counters["elements"] = static_cast<double>(elements);
}

void BM_Generate9000Outline_Index(benchmark::State& state) {
  auto doc = ShuffledOutline();
  GenerateAll<IndexLookup>(state, *doc);
}
BENCHMARK(BM_Generate9000Outline_Index)->Unit(benchmark::kMillisecond);

void BM_Generate9000Outline_FullScan(benchmark::State& state) {
  auto doc = ShuffledOutline();
  GenerateAll<FullScanLookup>(state, *doc);
}
BENCHMARK(BM_Generate9000Outline_FullScan)->Unit(benchmark::kMillisecond);

void BM_Generate99Paths_Index(benchmark::State& state) {
  auto doc = ToothedDrawing();
  GenerateAll<IndexLookup>(state, *doc);
}
BENCHMARK(BM_Generate99Paths_Index)->Unit(benchmark::kMillisecond);

void BM_Generate99Paths_FullScan(benchmark::State& state) {
  auto doc = ToothedDrawing();
  GenerateAll<FullScanLookup>(state, *doc);
}
BENCHMARK(BM_Generate99Paths_FullScan)->Unit(benchmark::kMillisecond);

// Tracing, splitting and orienting the contours of the 9000-line outline, as the path command, the
// contour check and the property panel do.
void BM_TraceContours9000Outline(benchmark::State& state) {
  auto doc = ShuffledOutline();
  for (auto _ : state) {
    SplitShortContours(*doc);
    OrientContours(*doc);
    benchmark::DoNotOptimize(doc->contours.data());
  }
}
BENCHMARK(BM_TraceContours9000Outline)->Unit(benchmark::kMillisecond);

// The upper contour of the 9000-line outline under a whole taper of 1 degree on a 40 mm part, and the
// upper path generated beside the lower one (single pass), as the controller file writer runs it.
std::unique_ptr<Document> TaperedOutline() {
  auto doc = ShuffledOutline();
  doc->wholeTaperOn = 1;
  doc->wholeTaperDeg = 1.0;
  return doc;
}

void BM_TaperContour9000Outline(benchmark::State& state) {
  auto doc = TaperedOutline();
  for (auto _ : state)
    if (!GenerateTaperContour(*doc, 40.0)) state.SkipWithError("taper refused");
}
BENCHMARK(BM_TaperContour9000Outline)->Unit(benchmark::kMillisecond);

void BM_GenerateInactivePath9000Outline(benchmark::State& state) {
  auto doc = TaperedOutline();
  if (!GenerateTaperContour(*doc, 40.0)) state.SkipWithError("taper refused");
  for (auto _ : state) {
    auto copy = std::make_unique<Document>(*doc);
    ClearWorkTable(*copy);
    if (GenerateInactivePath(*copy, 0) != 1) state.SkipWithError("generation failed");
    benchmark::DoNotOptimize(copy->inactiveWork.data());
  }
}
BENCHMARK(BM_GenerateInactivePath9000Outline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

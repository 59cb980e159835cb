// Crossing points at the largest drawing that still shows them (999 entities) and window selection
// over a full entity table (9785 entities).
#include <benchmark/benchmark.h>

#include <cmath>

#include "files/undo_history.h"
#include "geometry/cross_points.h"
#include "geometry/window_selection.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kCrossPointLoad = 999;

// Fills a grid of 10 mm cells with small separate holes, slots and arcs: no two entities meet, so
// every pair is visited. Returns the document with `count` entities.
std::unique_ptr<Document> SeparateShapes(int32_t count, int32_t columns) {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  for (int32_t k = 0; k < count; ++k) {
    const double x = 10.0 * (k % columns);
    const double y = 10.0 * (k / columns);
    switch (k % 3) {
      case 0: AddCircle(*doc, x, y, 3); break;
      case 1: AddLine(*doc, x - 3, y - 2, x + 3, y + 2); break;
      default: AddArc(*doc, x, y, 4, x + 4, y, x - 4, y); break;
    }
  }
  return doc;
}

void BM_ComputeCrossPoints_SeparateShapes(benchmark::State& state) {
  auto doc = SeparateShapes(kCrossPointLoad, 32);
  for (auto _ : state) {
    ComputeCrossPoints(*doc);
    benchmark::DoNotOptimize(doc->crossPoints.data());
  }
  state.counters["points"] = static_cast<double>(doc->crossPoints.size());
}
BENCHMARK(BM_ComputeCrossPoints_SeparateShapes)->Unit(benchmark::kMillisecond);

// Long parallel diagonals whose boxes all overlap: every pair reaches the intersection routine.
void BM_ComputeCrossPoints_OverlappingParallels(benchmark::State& state) {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  for (int32_t k = 0; k < kCrossPointLoad; ++k) AddLine(*doc, k * 0.5, 0, k * 0.5 + 500, 500);
  for (auto _ : state) {
    ComputeCrossPoints(*doc);
    benchmark::DoNotOptimize(doc->crossPoints.data());
  }
  state.counters["points"] = static_cast<double>(doc->crossPoints.size());
}
BENCHMARK(BM_ComputeCrossPoints_OverlappingParallels)->Unit(benchmark::kMillisecond);

// A full table; the window covers a quarter of it and cuts through many shapes.
void SelectOverFullTable(benchmark::State& state, bool toTheRight) {
  auto doc = SeparateShapes(kMaxEntitySlot, 99);
  const Point low{247, 247}, high{742, 742};
  for (auto _ : state) {
    doc->selectionList.clear();
    if (toTheRight) SelectInWindow(*doc, low, high);
    else SelectInWindow(*doc, high, low);
    benchmark::DoNotOptimize(doc->selectionList.data());
  }
  state.counters["selected"] = static_cast<double>(doc->selectionList.size());
}

void BM_SelectInWindow_Window(benchmark::State& state) { SelectOverFullTable(state, true); }
void BM_SelectInWindow_Crossing(benchmark::State& state) { SelectOverFullTable(state, false); }
BENCHMARK(BM_SelectInWindow_Window)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectInWindow_Crossing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantor

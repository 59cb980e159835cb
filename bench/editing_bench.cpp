// Overlap merging at the largest drawing it still works on (99 entities) and auto-trim of a drawing
// of 2000 entities, both over separate shapes and over a grid where every pair of entities meets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "files/undo_history.h"
#include "geometry/merge_overlaps.h"
#include "geometry/trim.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kMergeLoad = 99;
constexpr int32_t kAutoTrimLoad = 2000;

std::unique_ptr<Document> EmptyDrawing() {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  doc->programDir = std::filesystem::temp_directory_path() / "zantor-editing-bench";
  return doc;
}

// 66 parallel lines and 33 arcs of one circle with gaps between them: every pair is compared in full
// and nothing merges, so the drawing stays as it is.
void BM_MergeOverlaps_NothingToMerge(benchmark::State& state) {
  auto doc = EmptyDrawing();
  for (int32_t k = 0; k < 66; ++k) AddLine(*doc, 0, k, 50, k);
  for (int32_t k = 0; k < 33; ++k) {
    const double a0 = k * 0.19, a1 = a0 + 0.1;
    AddArc(*doc, 0, 0, 100, 100 * std::cos(a0), 100 * std::sin(a0), 100 * std::cos(a1), 100 * std::sin(a1));
  }
  for (auto _ : state) MergeOverlaps(*doc);
  state.counters["entities"] = kMergeLoad;
}
BENCHMARK(BM_MergeOverlaps_NothingToMerge)->Unit(benchmark::kMicrosecond);

// 33 rows of three collinear 10 mm lines, each overlapping the next by 8 mm: every row becomes one line.
void BM_MergeOverlaps_DoubledEdges(benchmark::State& state) {
  auto original = EmptyDrawing();
  for (int32_t k = 0; k < kMergeLoad; ++k) {
    const double shift = (k % 3) * 2.0;
    AddLine(*original, shift, k / 3, shift + 10, k / 3);
  }
  auto doc = EmptyDrawing();
  for (auto _ : state) {
    state.PauseTiming();
    *doc = *original;
    state.ResumeTiming();
    MergeOverlaps(*doc);
  }
  state.counters["entities"] = kMergeLoad;
}
BENCHMARK(BM_MergeOverlaps_DoubledEdges)->Unit(benchmark::kMicrosecond);

void AutoTrimEachTime(benchmark::State& state, const Document& original) {
  auto doc = EmptyDrawing();
  for (auto _ : state) {
    state.PauseTiming();
    *doc = original;
    state.ResumeTiming();
    benchmark::DoNotOptimize(AutoTrim(*doc));
  }
  state.counters["entities"] = kAutoTrimLoad;
}

// 500 rectangles of 4 lines on a grid, the bottom side of each reaching 2 mm past its corner.
void BM_AutoTrim_SeparateRectangles(benchmark::State& state) {
  auto original = EmptyDrawing();
  for (int32_t k = 0; k < kAutoTrimLoad / 4; ++k) {
    const double x = 20.0 * (k % 25), y = 20.0 * (k / 25);
    AddLine(*original, x, y, x + 12, y);
    AddLine(*original, x + 10, y, x + 10, y + 5);
    AddLine(*original, x + 10, y + 5, x, y + 5);
    AddLine(*original, x, y + 5, x, y);
  }
  AutoTrimEachTime(state, *original);
}
BENCHMARK(BM_AutoTrim_SeparateRectangles)->Unit(benchmark::kMillisecond);

// 1000 horizontal and 1000 vertical lines: every line crosses 1000 others.
void BM_AutoTrim_CrossingGrid(benchmark::State& state) {
  auto original = EmptyDrawing();
  for (int32_t k = 0; k < kAutoTrimLoad / 2; ++k) {
    AddLine(*original, -1, k * 0.5, 500, k * 0.5);
    AddLine(*original, k * 0.5, -1, k * 0.5, 500);
  }
  AutoTrimEachTime(state, *original);
}
BENCHMARK(BM_AutoTrim_CrossingGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

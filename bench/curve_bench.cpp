// Arc fitting of the largest sampled curve (9800 points of an ellipse, about one piece per slot of the
// entity table) and a whole ellipse of 8236 steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "files/undo_history.h"
#include "geometry/analytic_curves.h"
#include "geometry/curve_fitting.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kFitPoints = 9800;

void BM_FitPointsToArcs_9800Points(benchmark::State& state) {
  std::vector<Point> points;
  for (int32_t k = 0; k < kFitPoints; ++k) {
    const double t = 2 * std::numbers::pi * k / kFitPoints;
    points.push_back({1000 * std::cos(t), 600 * std::sin(t)});
  }
  auto doc = NewDocument();
  size_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearDocument(*doc);
    state.ResumeTiming();
    pieces = FitPointsToArcs(*doc, points).size();
  }
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_FitPointsToArcs_9800Points)->Unit(benchmark::kMillisecond);

// MakeCurve with 8236 steps: sampling, fitting, rotating and placing, and the crossing points.
void BM_MakeCurve_Ellipse8236Steps(benchmark::State& state) {
  auto doc = NewDocument();
  for (auto _ : state) {
    state.PauseTiming();
    ClearDocument(*doc);
    state.ResumeTiming();
    benchmark::DoNotOptimize(MakeCurve(*doc, 5, 5, 1800, 1000, 0.3, 0, 2 * std::numbers::pi, CurveType::Ellipse));
  }
}
BENCHMARK(BM_MakeCurve_Ellipse8236Steps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

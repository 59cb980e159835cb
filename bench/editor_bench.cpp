// The editor's work on every repaint and every mouse move over a full entity table (9785 entities):
// building the scene, picking, the hover snap and the trim command's hover preview.
#include <benchmark/benchmark.h>

#include "editor/picking.h"
#include "editor/property_panel.h"
#include "editor/scene_builder.h"
#include "editor/snapping.h"
#include "editor/view_commands.h"
#include "files/undo_history.h"
#include "geometry/trim.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// A full table of small shapes in a 99 x 99 grid of 10 mm cells, fitted into a 1000 x 700 view.
struct FullDrawing {
  FullDrawing() : doc(NewDocument()), editor(*doc) {
    doc->refreshCrossPoints = false;
    for (int32_t k = 0; k < kMaxEntitySlot; ++k) {
      const double x = 10.0 * (k % 99);
      const double y = 10.0 * (k / 99);
      switch (k % 3) {
        case 0: AddCircle(*doc, x, y, 3); break;
        case 1: AddLine(*doc, x - 3, y - 2, x + 3, y + 2); break;
        default: AddArc(*doc, x, y, 4, x + 4, y, x - 4, y); break;
      }
    }
    editor.view.axesShown = 1;
    OnSize(editor, {0, 0, 1000, 700});
    ShowAll(editor);
    BuildScene(editor);  // the first paint draws nothing
  }
  std::unique_ptr<Document> doc;
  Editor editor;
};

FullDrawing& Drawing() {
  static FullDrawing drawing;
  return drawing;
}

void BM_BuildScene_FullTable(benchmark::State& state) {
  FullDrawing& d = Drawing();
  d.editor.feedback.highlightOn = 1;
  d.editor.feedback.highlightSlot = 5000;
  for (auto _ : state) {
    Scene scene = BuildScene(d.editor);
    benchmark::DoNotOptimize(scene.primitives.data());
  }
  state.counters["primitives"] = static_cast<double>(BuildScene(d.editor).primitives.size());
}
BENCHMARK(BM_BuildScene_FullTable)->Unit(benchmark::kMillisecond);

// Mouse positions spread over the drawing, one per iteration.
Point Probe(int64_t i) {
  const double x = 3.0 + 977.0 * static_cast<double>((i * 37) % 101) / 100.0;
  const double y = 2.0 + 977.0 * static_cast<double>((i * 61) % 103) / 102.0;
  return {x, y};
}

void BM_PickEntity_FullTable(benchmark::State& state) {
  FullDrawing& d = Drawing();
  int64_t i = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const int32_t slot = PickEntity(d.editor, Probe(i++));
    hits += slot > 0;
    benchmark::DoNotOptimize(slot);
  }
  state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_PickEntity_FullTable)->Unit(benchmark::kMicrosecond);

void BM_SnapHover_FullTable(benchmark::State& state) {
  FullDrawing& d = Drawing();
  int64_t i = 0;
  for (auto _ : state) {
    const Point p = Probe(i++);
    const Point q = SnapHover(d.editor, WorldToScreen(d.editor.view, p), p);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_SnapHover_FullTable)->Unit(benchmark::kMicrosecond);

// While trim waits for its pick, every move finds the entity under the mouse and the piece a click
// would cut (the entity's cut points against the whole table).
void BM_TrimHover_FullTable(benchmark::State& state) {
  FullDrawing& d = Drawing();
  int64_t i = 0;
  int64_t pieces = 0;
  for (auto _ : state) {
    const Point p = Probe(i++);
    const int32_t slot = FindEntityAt(d.editor, p);
    const std::optional<ElementRecord> piece = slot > 0 ? TrimmedPiece(*d.doc, slot, p) : std::nullopt;
    pieces += piece.has_value();
    benchmark::DoNotOptimize(piece);
  }
  state.counters["piece rate"] = static_cast<double>(pieces) / static_cast<double>(i);
}
BENCHMARK(BM_TrimHover_FullTable)->Unit(benchmark::kMicrosecond);

// The drawing page traces the contours; it is shown by every cancel and every change of the view.
void BM_ShowDrawingPage_FullTable(benchmark::State& state) {
  FullDrawing& d = Drawing();
  for (auto _ : state) ShowProperties(d.editor, kPageDrawing);
  state.counters["contours"] = static_cast<double>(d.doc->contours.size());
}
BENCHMARK(BM_ShowDrawingPage_FullTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

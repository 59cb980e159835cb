// A full repaint of the view at the design load: 9785 entities built into the scene and painted with
// QPainter into the off-screen picture, as each paint of the view does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>

#include "app/scene_painter.h"
#include "editor/scene_builder.h"
#include "editor/view_commands.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int kDrawingEntities = 9785;
constexpr int kColumns = 100;
constexpr double kPitch = 10.0;  // mm between the shapes of the grid

/// A full table: a grid of lines, circles and arcs, each shape a few millimetres across.
std::unique_ptr<Document> FullDrawing() {
  auto doc = NewDocument();
  doc->refreshCrossPoints = false;
  for (int i = 0; doc->nextSlot <= kDrawingEntities; ++i) {
    const double x = (i % kColumns) * kPitch;
    const double y = (i / kColumns) * kPitch;
    switch (i % 3) {
      case 0: AddLine(*doc, x - 4, y - 3, x + 4, y + 3); break;
      case 1: AddCircle(*doc, x, y, 3); break;
      default: AddArc(*doc, x, y, 4, x + 4, y, x, y + 4); break;
    }
  }
  return doc;
}

struct PaintLoad {
  PaintLoad() : doc(FullDrawing()), editor(*doc) {
    OnSize(editor, ClientRect{0, 0, 1280, 800});
    ShowAll(editor);
    editor.view.firstPaintDone = true;
  }
  std::unique_ptr<Document> doc;
  Editor editor;
};

void BM_BuildScene(benchmark::State& state) {
  PaintLoad load;
  for (auto _ : state) benchmark::DoNotOptimize(BuildScene(load.editor));
  state.counters["primitives"] = static_cast<double>(BuildScene(load.editor).primitives.size());
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_PaintScene(benchmark::State& state) {
  PaintLoad load;
  const Scene scene = BuildScene(load.editor);
  QImage picture;
  for (auto _ : state) {
    RenderScene(scene, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_PaintScene)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  PaintLoad load;
  QImage picture;
  for (auto _ : state) {
    RenderScene(BuildScene(load.editor), picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);  // fonts for the texts of the picture
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

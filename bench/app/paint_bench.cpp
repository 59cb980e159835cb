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
#include "files/undo_history.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int kDrawingEntities = 9785;
constexpr int kColumns = 100;
constexpr double kPitch = 10.0;  // mm between the shapes of the grid

/// Fills the rest of the table with a grid of lines, circles and arcs, each a few millimetres across.
void FillTable(Document& doc) {
  doc.refreshCrossPoints = false;
  for (int i = 0; doc.nextSlot <= kDrawingEntities; ++i) {
    const double x = (i % kColumns) * kPitch;
    const double y = (i / kColumns) * kPitch;
    switch (i % 3) {
      case 0: AddLine(doc, x - 4, y - 3, x + 4, y + 3); break;
      case 1: AddCircle(doc, x, y, 3); break;
      default: AddArc(doc, x, y, 4, x + 4, y, x, y + 4); break;
    }
  }
}

/// A full table of small shapes.
std::unique_ptr<Document> FullDrawing() {
  auto doc = NewDocument();
  FillTable(*doc);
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

// Zoomed in on the rim of one circle of the grid (Arg: pixels per millimetre): the arcs large enough to
// be drawn as true arcs, most of them far outside the picture.
void BM_PaintSceneZoomedIn(benchmark::State& state) {
  PaintLoad load;
  ViewState& v = load.editor.view;
  v.viewScale = static_cast<double>(state.range(0));
  v.viewCentreX = 13.0;  // the rim of the circle about (10, 0)
  v.viewCentreY = 0.0;
  const Scene scene = BuildScene(load.editor);
  QImage picture;
  for (auto _ : state) {
    RenderScene(scene, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_PaintSceneZoomedIn)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
  PaintLoad load;
  QImage picture;
  for (auto _ : state) {
    RenderScene(BuildScene(load.editor), picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

constexpr int kPreviewPaths = 99;
constexpr int kPreviewColumns = 11;

/// The preview at its design load: 99 squares of 8 mm, each with a path cut in at its lower left corner
/// from a threading point inside, a die plan of three passes; with state.range(0) 1 the rest of the
/// table filled with the grid of small shapes up to 9785 entities.
struct PreviewLoad {
  explicit PreviewLoad(bool fullTable) : doc(NewDocument()), editor(*doc) {
    Document& d = *doc;
    d.refreshCrossPoints = false;
    for (int p = 0; p < kPreviewPaths; ++p) {  // left of the grid of small shapes
      const double x = (p % kPreviewColumns - 15) * kPitch, y = (p / kPreviewColumns) * kPitch;
      AddLine(d, x, y, x + 8, y);
      AddLine(d, x + 8, y, x + 8, y + 8);
      AddLine(d, x + 8, y + 8, x, y + 8);
      AddLine(d, x, y + 8, x, y);
      d.pathThreadX[p] = x + 4, d.pathThreadY[p] = y + 4;
      d.pathCutInX[p] = x, d.pathCutInY[p] = y;
      d.pathDirX[p] = d.pathDirX2[p] = x + 8, d.pathDirY[p] = d.pathDirY2[p] = y;
      d.pathOffsetUm[p] = 100;
    }
    d.pathCount = kPreviewPaths;
    d.punchDieMode = 2;
    d.passCount = 3;
    d.passOffsetUm[0] = 150, d.passOffsetUm[1] = 120, d.passOffsetUm[2] = 100;
    if (fullTable) FillTable(d);
    OnSize(editor, ClientRect{0, 0, 1280, 800});
    ShowAll(editor);
    editor.view.firstPaintDone = true;
    editor.command.previewOn = true;
  }
  std::unique_ptr<Document> doc;
  Editor editor;
};

/// A repaint while the drawing stays as it is: the passes of the last repaint are drawn again.
void BM_PreviewRepaint(benchmark::State& state) {
  PreviewLoad load(state.range(0) != 0);
  QImage picture;
  for (auto _ : state) {
    RenderScene(BuildScene(load.editor), picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["entities"] = static_cast<double>(load.doc->nextSlot - 1);
  state.counters["passElements"] = static_cast<double>(load.editor.previewCache.elements.size());
}
BENCHMARK(BM_PreviewRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The first repaint after the drawing changed: every path generated again.
void BM_PreviewRepaintGenerating(benchmark::State& state) {
  PreviewLoad load(state.range(0) != 0);
  QImage picture;
  for (auto _ : state) {
    load.editor.previewCache.Forget();
    RenderScene(BuildScene(load.editor), picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_PreviewRepaintGenerating)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

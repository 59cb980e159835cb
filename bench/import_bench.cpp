// Importing a DXF drawing of 9000 entities (4000 lines, 3000 arcs, 2000 two-vertex polylines, half of
// them bulged), written the way CAD programs of the 2000 format write it: handles, layers, subclass
// markers, CR LF line ends. Reading alone (pairs, sections, placed shapes) and reading with storing into
// the entity table of a fresh document.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "files/dxf_drawing.h"
#include "files/dxf_file.h"
#include "files/dxf_import.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

constexpr int kLines = 4000, kArcs = 3000, kPolylines = 2000;

// One group-code/value pair in the right-justified form of CAD programs, with CR LF.
void Pair(std::string& out, int code, const std::string& value) {
  char line[16];
  std::snprintf(line, sizeof line, "%3d\r\n", code);
  (out += line) += value;
  out += "\r\n";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

void EntityHead(std::string& out, const char* type, int& handle, const char* subclass) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", handle++);
  Pair(out, 0, type);
  Pair(out, 5, hex);
  Pair(out, 330, "1F");
  Pair(out, 100, "AcDbEntity");
  Pair(out, 8, "0");
  Pair(out, 100, subclass);
}

std::string BenchDrawing() {
  std::string out;
  Pair(out, 0, "SECTION");
  Pair(out, 2, "HEADER");
  Pair(out, 9, "$ACADVER");
  Pair(out, 1, "AC1015");
  Pair(out, 9, "$INSUNITS");
  Pair(out, 70, "4");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "ENTITIES");
  int handle = 0x100;
  for (int i = 0; i < kLines; ++i) {
    const double x = (i % 100) * 20.0, y = (i / 100) * 20.0;
    EntityHead(out, "LINE", handle, "AcDbLine");
    Pair(out, 10, Number(x)), Pair(out, 20, Number(y)), Pair(out, 30, "0.0");
    Pair(out, 11, Number(x + 15.5)), Pair(out, 21, Number(y + 3.25)), Pair(out, 31, "0.0");
  }
  for (int i = 0; i < kArcs; ++i) {
    const double x = (i % 100) * 20.0 + 5, y = (i / 100) * 20.0 + 1000;
    EntityHead(out, "ARC", handle, "AcDbCircle");
    Pair(out, 10, Number(x)), Pair(out, 20, Number(y)), Pair(out, 30, "0.0"), Pair(out, 40, Number(4 + i % 5));
    Pair(out, 100, "AcDbArc");
    Pair(out, 50, Number(i % 360)), Pair(out, 51, Number((i * 7 + 90) % 360));
  }
  for (int i = 0; i < kPolylines; ++i) {
    const double x = (i % 100) * 20.0, y = (i / 100) * 20.0 + 2000;
    EntityHead(out, "LWPOLYLINE", handle, "AcDbPolyline");
    Pair(out, 90, "2"), Pair(out, 70, "0"), Pair(out, 43, "0.0");
    Pair(out, 10, Number(x)), Pair(out, 20, Number(y));
    if (i % 2) Pair(out, 42, "0.414214");
    Pair(out, 10, Number(x + 10)), Pair(out, 20, Number(y + 10));
  }
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "EOF");
  return out;
}

const std::string& Drawing() {
  static const std::string text = BenchDrawing();
  return text;
}

void BM_ReadDxf9000(benchmark::State& state) {
  for (auto _ : state) {
    const DxfDrawing drawing = BuildDxfDrawing(ParseDxf(Drawing()), 1.0);
    benchmark::DoNotOptimize(drawing.shapes.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Drawing().size()));
}
BENCHMARK(BM_ReadDxf9000)->Unit(benchmark::kMillisecond);

void BM_ImportDxf9000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto doc = NewDocument();
    state.ResumeTiming();
    ImportDxf(*doc, Drawing(), "bench.dxf");
    benchmark::DoNotOptimize(doc->nextSlot);
  }
}
BENCHMARK(BM_ImportDxf9000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zantor

// Saving and loading a drawing with a full entity table (9785 entities) and writing one undo snapshot,
// each beside writing or reading the same number of bytes with one plain buffered write or read, so
// the cost of the code shows against the cost of the disk in the same run. Saving also flushes the file
// to disk before it replaces the old one; the atomic write of ready bytes shows that share.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/drawing_file.h"
#include "files/load_file.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"
#include "platform/atomic_file.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// A scratch folder for the files of this run, removed at exit.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "zantor-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
    fs::create_directory(path / "temp");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const fs::path& Scratch() {
  static ScratchFolder folder;
  return folder.path;
}

// Lines and arcs alternating until the table is full.
Document& FullDrawing() {
  static const auto doc = [] {
    auto full = NewDocument();
    full->refreshCrossPoints = false;
    full->programDir = Scratch();
    for (int32_t k = 0; full->nextSlot <= kMaxEntitySlot; ++k) {
      const double x = 10.0 * (k % 100), y = 10.0 * (k / 100);
      if (k % 2)
        AddArc(*full, x, y, 4, x + 4, y, x - 4, y);
      else
        AddLine(*full, x, y, x + 5, y + 3);
    }
    return full;
  }();
  return *doc;
}

const std::string& FullDrawingBytes() {
  static const std::string bytes = EncodeDrawing(FullDrawing());
  return bytes;
}

void PlainWrite(const fs::path& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void CountBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FullDrawingBytes().size()));
}

void BM_SaveFullDrawing(benchmark::State& state) {
  const fs::path path = Scratch() / "save.dgr";
  for (auto _ : state) benchmark::DoNotOptimize(WriteDrawing(FullDrawing(), path));
  CountBytes(state);
}
BENCHMARK(BM_SaveFullDrawing)->Unit(benchmark::kMicrosecond);

void BM_AtomicWriteOfSameBytes(benchmark::State& state) {
  const fs::path path = Scratch() / "atomic.bin";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(path, FullDrawingBytes()));
  CountBytes(state);
}
BENCHMARK(BM_AtomicWriteOfSameBytes)->Unit(benchmark::kMicrosecond);

void BM_PlainWriteOfSameBytes(benchmark::State& state) {
  const fs::path path = Scratch() / "plain.bin";
  for (auto _ : state) PlainWrite(path, FullDrawingBytes());
  CountBytes(state);
}
BENCHMARK(BM_PlainWriteOfSameBytes)->Unit(benchmark::kMicrosecond);

void BM_LoadFullDrawing(benchmark::State& state) {
  const fs::path path = Scratch() / "load.dgr";
  PlainWrite(path, FullDrawingBytes());
  auto doc = NewDocument();
  doc->programDir = Scratch();
  doc->openDialogShowing = true;  // the load alone: its snapshot is measured on its own below
  for (auto _ : state) benchmark::DoNotOptimize(LoadFile(*doc, path));
  if (doc->nextSlot != kMaxEntitySlot + 1) state.SkipWithError("the drawing did not load");
  CountBytes(state);
}
BENCHMARK(BM_LoadFullDrawing)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfSameBytes(benchmark::State& state) {
  const fs::path path = Scratch() / "read.bin";
  PlainWrite(path, FullDrawingBytes());
  std::string buffer(FullDrawingBytes().size(), '\0');
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    std::fclose(file);
  }
  CountBytes(state);
}
BENCHMARK(BM_PlainReadOfSameBytes)->Unit(benchmark::kMicrosecond);

void BM_WriteSnapshotOfFullDrawing(benchmark::State& state) {
  Document& doc = FullDrawing();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSnapshot(doc));
  CountBytes(state);
}
BENCHMARK(BM_WriteSnapshotOfFullDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zantor

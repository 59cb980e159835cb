// The preview command, the generation of every path into elements to draw, and the repaint's cache.
#include "files/machining_preview.h"

#include <filesystem>

#include "geometry/end_point_lookup.h"
#include "cam/generate_path.h"
#include "cam/pass_generation.h"
#include "cam/upper_lower.h"
#include "cam/work_table.h"
#include "files/drawing_file.h"
#include "files/load_file.h"
#include "files/undo_history.h"
#include "geometry/primitives.h"

namespace zantor {
namespace {

constexpr char kNoPath[] = "请先定义加工路径！";
constexpr char kDieWithCutBack[] = "您选择了凹模，但是又定义了反切位置.";
constexpr char kBackupFailed[] = "文件打开错误!";

std::filesystem::path BackupPath(const Document& doc) { return TempFolder(doc) / "bak.dgr"; }

/// Loads the drawing saved before the generation and gives the document path back.
void RestoreBackup(Document& doc, const PreviewBackup& backup) {
  LoadFile(doc, BackupPath(doc));
  doc.currentPath = backup.documentPath;
}

/// Whether the command saves the drawing before generating. A die plan of several paths is generated on
/// the drawing itself and left as the generation made it.
bool SavesBeforeGenerating(const Document& doc) { return doc.punchDieMode != 2 || doc.pathCount < 2; }

Point ThreadPoint(const Document& doc, int32_t p) { return {doc.pathThreadX[p], doc.pathThreadY[p]}; }
Point CutInPoint(const Document& doc, int32_t p) { return {doc.pathCutInX[p], doc.pathCutInY[p]}; }

void AddStroke(PreviewElements& out, PreviewStroke stroke, Point from, Point to) {
  out.push_back({stroke, LineElement(from, to), 0});
}

/// The single pass of the work table, from index 1 to the end of its list.
void CollectWork(const Document& doc, PreviewElements& out) {
  for (int32_t i = 1; i <= kWorkCapacity && doc.work[i].kind != EntityKind::Empty; ++i)
    out.push_back({PreviewStroke::Pass, doc.work[i], i});
}

/// Every element of passes 0 to passCount - 1 of the pass table.
void CollectPasses(const Document& doc, PreviewElements& out) {
  for (int32_t k = 0; k < doc.passCount && k < kPassCount; ++k) {
    const std::vector<ElementRecord>& pass = doc.passes[k];
    for (size_t i = 1; i < pass.size(); ++i)
      if (pass[i].kind != EntityKind::Empty) out.push_back({PreviewStroke::Pass, pass[i], static_cast<int32_t>(i)});
  }
}

enum class PreviewRun { Command, Repaint };

/// The one open path of a drawing: its contour offset as a whole by every pass offset of the plan, or
/// without a plan by the compensation in use (the command) or the path's own (the repaints).
int32_t GenerateSingleOpenPath(Document& doc, PreviewRun run, PreviewElements& out) {
  const int32_t c = doc.pathContour[0];
  doc.currentOffsetSide = doc.pathOffsetSide[0];  // the side the program is cut on
  if (doc.passCount == 0) {
    // The command offsets by the compensation in use, the repaints by the path's own (what is cut).
    const double amountUm = run == PreviewRun::Command ? doc.settings.currentOffsetUm : doc.pathOffsetUm[0];
    if (OffsetWholeContour(doc, c, amountUm) == 1) CollectWork(doc, out);
    return 1;
  }
  if (GenerateOpenPathPasses(doc, c) != 1) return -1;
  CollectPasses(doc, out);
  return 1;
}

/// Generates every path in turn and collects the jump and lead-in lines of the closed paths and the
/// compensated track of all: the single pass of the work table, or the passes of a multi-pass plan. The command cuts the last path of a mixed punch/die plan as a punch. Only what this
/// generation made is drawn: the work and pass tables are emptied before each path. punchDieMode is kept.
/// 1, or -1 after the message of the path that failed (the paths after it are left out).
int32_t GenerateEveryPath(Document& doc, PreviewRun run, PreviewElements& out) {
  const int32_t punchDieMode = doc.punchDieMode;
  GenerationRun generation(doc);
  IndexLookup lookup(doc);
  int32_t result = 1;
  if (doc.pathCount == 1 && doc.pathOpen[0] == 1) {
    result = GenerateSingleOpenPath(doc, run, out);
  } else {
    for (int32_t p = 0; result == 1 && p < doc.pathCount && p < kMaxPaths; ++p) {
      if (doc.pathOpen[p] == 0) {
        if (p > 0) AddStroke(out, PreviewStroke::Jump, ThreadPoint(doc, p - 1), ThreadPoint(doc, p));
        AddStroke(out, PreviewStroke::LeadIn, ThreadPoint(doc, p), CutInPoint(doc, p));
        if (run == PreviewRun::Command && doc.mixedPunchDie == 1 && p == doc.pathCount - 1) doc.punchDieMode = 1;
      }
      ClearWorkTable(doc);
      for (std::vector<ElementRecord>& pass : doc.passes) pass.clear();
      result = GeneratePath(doc, p, lookup);
      if (result != 1) break;
      if (doc.punchDieMode != 0) CollectPasses(doc, out);  // the plan generated the pass table
      else CollectWork(doc, out);
    }
  }
  doc.punchDieMode = punchDieMode;
  return result;
}

}  // namespace

bool PreviewCommand(Document& doc, PreviewHost& host, PreviewElements* drawing) {
  LowerContourInEditor lower(doc);  // the program is cut along the lower contour whichever is shown
  const bool noPath = doc.pathCount < 1;
  if (noPath) doc.ui->MessageBox("警告", kNoPath);
  doc.clearCornerOn = host.clearCornerSwitch != 0 ? 1 : 0;
  if (host.previewOn) return false;
  doc.arcTooSmallShown = false;
  if (doc.punchDieMode == 2 && doc.passCount > 1 && doc.cutBackSlot != 0) {
    doc.ui->MessageBox("提示", kDieWithCutBack);
    return false;
  }
  PreviewBackup backup;
  if (SavesBeforeGenerating(doc)) {
    backup.documentPath = doc.currentPath;
    // A copy of the program's own: it is not the operator's save, so it says nothing unless it fails.
    if (!WriteDrawing(doc, BackupPath(doc))) {
      doc.ui->MessageBox("警告", kBackupFailed, MessageButtons::Ok, MessageIcon::Warning);
      return false;  // without the backup the drawing could not be given back
    }
    backup.saved = true;
    if (host.resetCommand) host.resetCommand();
  }
  if (noPath) return false;
  PreviewElements firstDrawing;
  if (PreviewGenerate(doc, backup, drawing ? *drawing : firstDrawing) != 1) return false;
  if (backup.saved) RestoreBackup(doc, backup);
  host.previewOn = true;
  doc.ui->Repaint();
  return true;
}

int32_t PreviewGenerate(Document& doc, const PreviewBackup& backup, PreviewElements& out) {
  out.clear();
  if (GenerateEveryPath(doc, PreviewRun::Command, out) == 1) return 1;
  if (backup.saved) RestoreBackup(doc, backup);
  return -1;
}

/// Everything a repaint's generation reads: the drawing as its file holds it, and the rest.
struct PreviewCache::Inputs {
  std::string drawing;
  std::vector<ElementRecord> workingSlots;  // slots above the saved ones (axes, scratch)
  Point cutBack;
  int32_t cutBackSlot = 0;
  std::vector<int32_t> specialCodes;
  std::vector<double> specialOffsetUm;
  int32_t clearCornerOn = 0;
  int32_t programImportShown = 0;
  SystemSettings settings;

  friend bool operator==(const Inputs&, const Inputs&) = default;
};

PreviewCache::PreviewCache() = default;
PreviewCache::~PreviewCache() = default;
void PreviewCache::Forget() { inputs.reset(); }

namespace {

std::unique_ptr<PreviewCache::Inputs> CaptureInputs(const Document& doc) {
  auto inputs = std::make_unique<PreviewCache::Inputs>();
  inputs->drawing = EncodeDrawing(doc);
  for (int32_t slot = kScanTopSlot; slot <= kHighestSlot; ++slot)
    inputs->workingSlots.push_back(doc.entities[slot].Element());
  inputs->cutBack = {doc.cutBackX, doc.cutBackY};
  inputs->cutBackSlot = doc.cutBackSlot;
  inputs->specialCodes = doc.specialCodes;
  inputs->specialOffsetUm = doc.specialOffsetUm;
  inputs->clearCornerOn = doc.clearCornerOn;
  inputs->programImportShown = doc.programImportShown;
  inputs->settings = doc.settings;
  return inputs;
}

}  // namespace

const PreviewElements& PreviewRepaint(Document& doc, PreviewCache& cache) {
  std::unique_ptr<PreviewCache::Inputs> inputs = CaptureInputs(doc);
  if (cache.inputs && *cache.inputs == *inputs) return cache.elements;
  if (cache.scratch)
    *cache.scratch = doc;
  else
    cache.scratch = std::make_unique<Document>(doc);
  Document& copy = *cache.scratch;
  if (copy.contourView == 1) {
    SwapContours(copy);
    copy.contourView = 0;
  }
  cache.elements.clear();
  // Known before generating: a repaint that comes while a message of this generation is shown draws
  // what is there so far instead of generating (and showing the message) again.
  cache.inputs = std::move(inputs);
  ++cache.generations;
  GenerateEveryPath(copy, PreviewRun::Repaint, cache.elements);
  doc.arcTooSmallShown = copy.arcTooSmallShown;  // "无法加工!" is shown once, as for the drawing itself
  return cache.elements;
}

}  // namespace zantor

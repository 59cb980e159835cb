// Writing main.nc from the pass table of each generated path.
#include "technology/controller_program.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cam/generate_path.h"
#include "cam/pass_generation.h"
#include "cam/pass_plan.h"
#include "cam/pass_sequence.h"
#include "cam/upper_lower.h"
#include "cam/work_table.h"
#include "geometry/end_point_lookup.h"
#include "geometry/primitives.h"
#include "output/output_file.h"
#include "output/write_program_3b.h"
#include "technology/controller_records.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// A pause point belongs to an element whose end lies nearer than this (mm).
constexpr double kPauseReach = 0.4;

constexpr char kNoPath[] = "没有定义加工路径(请使用开轮廓或加工路径来定义加工路径)!";
constexpr char kNotFinite[] = "加工路径中有无效的数值,没有生成加工文件!";

bool Finite(const ElementRecord& e) {
  return std::all_of(e.geom.begin(), e.geom.end(), [](double v) { return std::isfinite(v); });
}

/// The upper contour's element paired with element `index` of pass `pass`, written right after it as a
/// record of type 4 to 6. The upper contour of a taper job is generated beside the pass table; a drawing
/// without one, as every drawing today, has no partners.
std::optional<ElementRecord> UpperPartner(const Document&, int32_t /*pass*/, int32_t /*index*/) {
  return std::nullopt;
}

/// The file's text as it grows, and where the wire stands after the last element record.
class ControllerProgram {
 public:
  explicit ControllerProgram(const Document& doc) : doc_(doc) {}

  void Header(int32_t pass) {
    // A tab cut off once by the extra pass after ten passes has no process row of its own: it takes the last.
    text_ += PassHeaderLine(pass + 1, doc_.passParams[std::min(pass, kPassCount - 1)]);
  }
  void Stop() { text_ += PauseRecordLine(0); }
  void Place(Point wire) { wire_ = wire; }
  Point Wire() const { return wire_; }

  /// The record of an element, then a pause record for every pause point near its end, in table order.
  void Element(const ElementRecord& e) {
    finite_ = finite_ && Finite(e);
    text_ += ElementRecordLine(e);
    for (int32_t i = 0; i < doc_.pausePointCount && i < kPausePointRows; ++i)
      if (Distance(Point{doc_.pausePointX[i], doc_.pausePointY[i]}, e.End()) < kPauseReach)
        text_ += PauseRecordLine(doc_.pausePointType[i]);
    wire_ = e.End();
  }
  /// The element's partner on the upper contour, when it has one.
  void Partner(const ElementRecord& e) {
    finite_ = finite_ && Finite(e);
    text_ += ElementRecordLine(e, kPartnerRecordOffset);
  }
  /// A line record from where the wire stands to `to`.
  void LineTo(Point to) { Element(LineElement(wire_, to)); }

  bool AllFinite() const { return finite_; }
  std::string Text() && { return std::move(text_); }

 private:
  const Document& doc_;
  std::string text_;
  Point wire_;
  bool finite_ = true;
};

/// Elements first..last of a pass (backward from last, each reversed), empty slots passed over; each is
/// followed by its partner on the upper contour.
void WriteRun(ControllerProgram& program, const Document& doc, const PassStep& run) {
  for (int32_t n = 0; n <= run.last - run.first; ++n) {
    const int32_t index = run.backward ? run.last - n : run.first + n;
    const ElementRecord& e = doc.passes[run.pass][index];
    if (e.kind == EntityKind::Empty) continue;
    program.Element(run.backward ? BackwardRecord(e) : e);
    if (const std::optional<ElementRecord> partner = UpperPartner(doc, run.pass, index))
      program.Partner(run.backward ? BackwardRecord(*partner) : *partner);
  }
}

Point RunStart(const Document& doc, const PassStep& run) {
  const ElementRecord& e = doc.passes[run.pass][run.backward ? run.last : run.first];
  return run.backward ? e.End() : e.Start();
}

/// Path p as generated last into the pass table, from its threading point.
void WritePath(ControllerProgram& program, const Document& doc, int32_t p, bool open) {
  std::vector<PassStep> runs;
  for (const PassStep& step : PassSequence(doc))
    if (step.kind == PassStep::Kind::Run) runs.push_back(step);
  const bool punch = std::any_of(runs.begin(), runs.end(), [](const PassStep& run) { return run.cutOff; });
  const Point thread{doc.pathThreadX[p], doc.pathThreadY[p]};
  program.Header(0);
  program.Place(thread);
  // The lead-in; an upper contour would add its own lead-in as a partner line here.
  if (!runs.empty()) program.LineTo(RunStart(doc, runs.front()));
  bool tabStarted = false;
  for (const PassStep& run : runs) {
    if (run.cutOff && !tabStarted) program.Stop();
    tabStarted = tabStarted || run.cutOff;
    if (run.cutOff || run.pass > 0) program.Header(run.pass);
    WriteRun(program, doc, run);
    if (!run.cutOff && run.pass == 0 && !punch && !open) program.Stop();
  }
  if (punch)
    program.Stop();
  else if (!open)
    program.LineTo(thread);  // the lead-out; an upper contour would add its own as a partner line here
}

/// Generates path p into the pass table: the single open path as its contour offset whole by every pass,
/// any other path by GeneratePath (the last path of a mixed plan as a punch). False after the message.
bool GenerateForController(Document& doc, int32_t p, int32_t planMode, EndPointLookup& lookup) {
  ClearWorkTable(doc);
  for (std::vector<ElementRecord>& pass : doc.passes) pass.clear();
  if (doc.pathCount == 1 && doc.pathOpen[0] == 1) {
    doc.currentOffsetSide = doc.pathOffsetSide[0];
    return GenerateOpenPathPasses(doc, doc.pathContour[0]) == 1;
  }
  doc.punchDieMode = doc.mixedPunchDie == 1 && p == doc.pathCount - 1 ? 1 : planMode;
  return GeneratePath(doc, p, lookup) == 1;
}

}  // namespace

fs::path ControllerProgramPath(const fs::path& programDir) { return programDir / "work" / "main.nc"; }

std::optional<std::string> ControllerProgramText(Document& doc) {
  if (const std::optional<std::string> refusal = MultiPassPlanRefusal(StoredMultiPassPlan(doc))) {
    doc.ui->MessageBox("提示", *refusal);
    return std::nullopt;
  }
  if (doc.pathCount < 1 || doc.pathCount > kMaxPaths) {
    doc.ui->MessageBox("提示!", kNoPath);
    return std::nullopt;
  }
  const int32_t planMode = doc.punchDieMode;
  const LowerContourInEditor lower(doc);  // the program follows the lower contour whichever is shown
  GenerationRun run(doc);
  IndexLookup lookup(doc);
  ControllerProgram program(doc);
  for (int32_t p = 0; p < doc.pathCount; ++p) {
    const bool generated = GenerateForController(doc, p, planMode, lookup);
    doc.punchDieMode = planMode;
    if (!generated) return std::nullopt;
    WritePath(program, doc, p, doc.pathOpen[p] == 1);
    if (p + 1 < doc.pathCount) {
      program.Stop();
      program.LineTo({doc.pathThreadX[p + 1], doc.pathThreadY[p + 1]});
      program.Stop();
    }
  }
  if (!program.AllFinite()) {
    doc.ui->MessageBox("警告", kNotFinite, MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
  }
  return std::move(program).Text();
}

int32_t WriteControllerProgram(Document& doc, const fs::path& path) {
  const std::optional<std::string> text = ControllerProgramText(doc);
  if (!text) return kProgramGenerationFailed;
  return WriteOutputFile(doc, path, *text) ? kProgramWritten : kProgramNotWritten;
}

}  // namespace zantor

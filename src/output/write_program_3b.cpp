// The 3B program of the drawing: each path generated and written from the counted wire position, the
// whole text replacing the file at once; the working files of the controller link beside it.
#include "output/write_program_3b.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cam/end_point_lookup.h"
#include "cam/generate_path.h"
#include "cam/work_table.h"
#include "geometry/reversal.h"
#include "output/output_file.h"
#include "output/program_3b.h"
#include "platform/atomic_file.h"
#include "platform/fixed_text.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// An element that starts farther than this from where the one before it ended does not continue it.
constexpr double kChainGap = 0.002;

/// The text of a program and its origin (millimetres, on whole micrometres).
struct ProgramText {
  std::string text;
  Point origin;
};

bool IsWorkingProgram(const Document& doc, const fs::path& path) {
  if (doc.programDir.empty()) return false;
  std::error_code a, b;
  const fs::path target = fs::weakly_canonical(path, a);
  const fs::path working = fs::weakly_canonical(doc.programDir / "nc.3b", b);
  return !a && !b && target == working;
}

/// cord.txt: the origin as "%lf\r\n%lf\r\n". A file that cannot be written is passed over.
void WriteCord(const Document& doc, Point origin) {
  WriteFileAtomically(doc.programDir / "cord.txt", FixedText(origin.x, 6) + "\r\n" + FixedText(origin.y, 6) + "\r\n");
}

/// Writes e continuing a chain that ended at previousEnd: an element running the other way round (its
/// end at previousEnd) is written reversed, one that starts elsewhere is reached by a line first.
/// Returns where the element ends.
Point WriteChained(Program3B& program, ElementRecord e, Point previousEnd) {
  if (Distance(e.Start(), previousEnd) > kChainGap) {
    if (Distance(e.End(), previousEnd) <= kChainGap)
      ReverseEntity(e);
    else
      program.LineTo(e.Start());
  }
  program.Element(e);
  return e.End();
}

/// The work table's elements from index 1 to the end of the list, chained from `start`.
void WriteWorkElements(Program3B& program, const Document& doc, Point start) {
  for (int32_t i = 1; i < kWorkElements && doc.work[i].kind != EntityKind::Empty; ++i)
    start = WriteChained(program, doc.work[i], start);
}

/// Where the generated path starts: element 1 of the work table, else the path's cut-in point.
Point WorkStart(const Document& doc, int32_t p) {
  return doc.work[1].kind != EntityKind::Empty ? doc.work[1].Start() : Point{doc.pathCutInX[p], doc.pathCutInY[p]};
}

Program3B NewProgram(const Document& doc, Point origin, bool endPointComments) {
  Program3B program(RoundToMicrometres(origin), doc.settings);
  program.SetEndPointComments(endPointComments);
  return program;
}

/// The jump from where the wire stands to the next threading point, and a stop when the wire moved.
void WriteJump(Program3B& program, Point thread) {
  const MicroPoint from = program.Wire();
  program.LineTo(thread);
  const MicroPoint move = program.Wire() - from;
  if (move.x * move.x + move.y * move.y > 1) program.Stop();
}

/// Every path in turn: the jump to its threading point, the lead-in to where its compensated path starts,
/// the path, the return line of a closed path, a stop. An open path among several starts at its first
/// element: that is its threading point.
std::optional<ProgramText> SinglePassProgram(Document& doc, bool endPointComments) {
  GenerationRun run(doc);
  IndexLookup lookup(doc);
  std::optional<Program3B> program;
  Point origin;
  const int32_t paths = doc.pathCount;
  for (int32_t p = 0; p < paths; ++p) {
    ClearWorkTable(doc);
    if (GeneratePath(doc, p, lookup) != 1) return std::nullopt;
    const Point start = WorkStart(doc, p);
    const Point thread = doc.pathOpen[p] && paths > 1 ? start : Point{doc.pathThreadX[p], doc.pathThreadY[p]};
    if (program) {
      WriteJump(*program, thread);
    } else {
      origin = ToMillimetres(RoundToMicrometres(thread));
      program.emplace(NewProgram(doc, origin, endPointComments));
    }
    program->LineTo(start);
    WriteWorkElements(*program, doc, start);
    if (doc.pathEntryKind == 1) program->LineTo(thread);
    program->Stop();
  }
  if (!program) program.emplace(NewProgram(doc, origin, endPointComments));
  program->Stop();
  return ProgramText{program->Text(), origin};
}

/// The one open path: its contour offset as a whole, entered from the threading point; no return.
std::optional<ProgramText> SingleOpenPathProgram(Document& doc, bool endPointComments) {
  doc.currentOffsetSide = doc.pathOffsetSide[0];
  if (OffsetWholeContour(doc, doc.pathContour[0], doc.pathOffsetUm[0]) != 1) return std::nullopt;
  const Point origin = ToMillimetres(RoundToMicrometres(Point{doc.pathThreadX[0], doc.pathThreadY[0]}));
  Program3B program = NewProgram(doc, origin, endPointComments);
  const Point start = WorkStart(doc, 0);
  program.LineTo(start);
  WriteWorkElements(program, doc, start);
  program.Stop();
  program.Stop();
  return ProgramText{program.Text(), origin};
}

/// nc.3b of an imported program: every drawing slot's entity from (0, 0), a stop for each empty slot
/// between two occupied ones (the importer's stops), two stops at the end.
std::string EntityTableProgram(const Document& doc) {
  Program3B program = NewProgram(doc, {0, 0}, true);
  Point end{0, 0};
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (e.Occupied())
      end = WriteChained(program, e.Element(), end);
    else if (slot > 1 && doc.entities[slot - 1].Occupied() && doc.entities[slot + 1].Occupied())
      program.Stop();
  }
  program.Stop();
  program.Stop();
  return program.Text();
}

/// The lines of a text, each ended by CR LF (LF, CR LF and a last line without an end read alike).
std::string WithCrLf(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.append(line).append("\r\n");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return out;
}

/// The imported program as it was read (work/ssl.3b) and a stop; nc.3b and cord.txt rewritten.
int32_t WriteImportedProgram(Document& doc, const fs::path& path) {
  const std::optional<std::string> imported = ReadWholeFile(doc.programDir / "work" / "ssl.3b");
  if (!WriteOutputFile(doc, path, WithCrLf(imported.value_or("")) + "D\r\n")) return kProgramNotWritten;
  WriteFileAtomically(doc.programDir / "cord.txt", "0\r\n0\r\n");
  WriteFileAtomically(doc.programDir / "nc.3b", EntityTableProgram(doc));
  return kProgramWritten;
}

}  // namespace

int32_t WriteProgram3B(Document& doc, const fs::path& path) {
  if (doc.programImportShown && doc.pathCount == 0) return WriteImportedProgram(doc, path);
  const bool working = IsWorkingProgram(doc, path);
  const std::optional<ProgramText> program = doc.pathCount == 1 && doc.pathOpen[0]
                                                 ? SingleOpenPathProgram(doc, working)
                                                 : SinglePassProgram(doc, working);
  if (!program) return kProgramGenerationFailed;
  if (!WriteOutputFile(doc, path, program->text)) return kProgramNotWritten;
  if (working) WriteCord(doc, program->origin);
  return kProgramWritten;
}

bool Save3BProgram(Document& doc, const fs::path& path) { return WriteProgram3B(doc, path) == kProgramWritten; }

}  // namespace zantor

// The 3B program of the drawing: each path generated and written from the counted wire position, the
// whole text replacing the file at once; the working files of the controller link beside it.
#include "output/write_program_3b.h"

#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "geometry/end_point_lookup.h"
#include "cam/generate_path.h"
#include "cam/pass_generation.h"
#include "cam/pass_sequence.h"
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

// The jump between rows of array copies detours only for a detour distance above this (mm).
constexpr double kSmallestRowDetour = 0.01;

/// The jump from where the wire stands to the threading point of path p, and a stop when the wire moved
/// and the path does not begin with a stop of its own. Path p starting a new row of array copies is
/// reached around the detour distance d: out by d (back for odd rows), across, and in again.
void WriteJump(Program3B& program, const Document& doc, int32_t p, Point thread, bool stopAfter) {
  const MicroPoint from = program.Wire();
  const double d = doc.rowDetour;
  if (std::fabs(d) > kSmallestRowDetour && doc.copyCountX > 0 && p % doc.copyCountX == 0) {
    const double side = (p / doc.copyCountX) % 2 == 1 ? -d : d;
    const Point wire = ToMillimetres(from);
    program.LineTo({wire.x + side, wire.y});
    program.LineTo({thread.x + side, thread.y});
  }
  program.LineTo(thread);
  const MicroPoint move = program.Wire() - from;
  if (stopAfter && move.x * move.x + move.y * move.y > 1) program.Stop();
}

/// The introduction of pass k: a stop, the marker (a line of k + 1 um along +X and back) and, when
/// asked, the line with the pass's process.
void WritePassIntroduction(Program3B& program, const Document& doc, int32_t k, bool withTimes) {
  program.Stop();
  program.LineBy({k + 1, 0});
  program.LineBy({-(k + 1), 0});
  if (!withTimes) return;
  const auto& process = doc.passParams[k];
  program.TextLine(TimesText(k + 1, process[0], process[1], std::popcount(static_cast<uint32_t>(doc.powerTubeMask[k])),
                             process[9]));
}

/// The passes of the path generated last, in the order PassSequence gives.
void WritePasses(Program3B& program, const Document& doc) {
  Point end = ToMillimetres(program.Wire());
  for (const PassStep& step : PassSequence(doc)) {
    switch (step.kind) {
      case PassStep::Kind::Introduce:
        WritePassIntroduction(program, doc, step.pass, step.withTimes);
        break;
      case PassStep::Kind::Connect:
        program.LineTo(step.to);
        end = step.to;
        break;
      case PassStep::Kind::Run:
        for (int32_t n = 0; n <= step.last - step.first; ++n) {
          ElementRecord e = doc.passes[step.pass][step.backward ? step.last - n : step.first + n];
          if (step.backward) ReverseEntity(e);
          end = WriteChained(program, e, end);
        }
        break;
    }
  }
}

/// The path generated last from its threading point: the passes, or the lead-in to where the work table
/// starts, its elements and, for a closed path, the return line.
void WriteGeneratedPath(Program3B& program, const Document& doc, int32_t p, Point thread, bool multiPass,
                        bool closed) {
  if (multiPass) {
    WritePasses(program, doc);
    return;
  }
  const Point start = WorkStart(doc, p);
  program.LineTo(start);
  WriteWorkElements(program, doc, start);
  if (closed) program.LineTo(thread);
}

/// Every path in turn: generated, the jump from where the wire stands to its threading point, the path,
/// a stop; a further stop at the end. An open single-pass path among several is threaded at its first
/// element. Whether the passes of a plan are written is known once generation has set the punch/die
/// mode (a cut-back position makes a punch); blocks from passes carry end-point comments.
std::optional<ProgramText> PathsProgram(Document& doc, bool working) {
  GenerationRun run(doc);
  IndexLookup lookup(doc);
  std::optional<Program3B> program;
  Point origin;
  const int32_t paths = doc.pathCount;
  for (int32_t p = 0; p < paths; ++p) {
    ClearWorkTable(doc);
    if (GeneratePath(doc, p, lookup) != 1) return std::nullopt;
    const bool multiPass = doc.punchDieMode != 0;
    const bool threadedAtStart = !multiPass && doc.pathOpen[p] && paths > 1;
    const Point thread = threadedAtStart ? WorkStart(doc, p) : Point{doc.pathThreadX[p], doc.pathThreadY[p]};
    if (program) {
      WriteJump(*program, doc, p, thread, !multiPass);  // a pass introduction begins with its own stop
    } else {
      origin = ToMillimetres(RoundToMicrometres(thread));
      program.emplace(NewProgram(doc, origin, working || multiPass));
    }
    WriteGeneratedPath(*program, doc, p, thread, multiPass, doc.pathEntryKind == 1);
    program->Stop();
  }
  if (!program) program.emplace(NewProgram(doc, origin, working));
  program->Stop();
  return ProgramText{program->Text(), origin};
}

/// The one open path: its contour offset as a whole (once per pass with a plan), entered from the
/// threading point; no return, two stops.
std::optional<ProgramText> SingleOpenPathProgram(Document& doc, bool working) {
  const bool multiPass = doc.punchDieMode != 0;
  doc.currentOffsetSide = doc.pathOffsetSide[0];
  const int32_t c = doc.pathContour[0];
  const bool made = multiPass ? GenerateOpenPathPasses(doc, c) == 1 : OffsetWholeContour(doc, c, doc.pathOffsetUm[0]) == 1;
  if (!made) return std::nullopt;
  const Point thread{doc.pathThreadX[0], doc.pathThreadY[0]};
  const Point origin = ToMillimetres(RoundToMicrometres(thread));
  Program3B program = NewProgram(doc, origin, working || multiPass);
  WriteGeneratedPath(program, doc, 0, thread, multiPass, false);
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

/// The imported program as it was read (work/ssl.3b) and a stop.
std::string ImportedProgramText(const Document& doc) {
  const std::optional<std::string> imported = ReadWholeFile(doc.programDir / "work" / "ssl.3b");
  return WithCrLf(imported.value_or("")) + "D\r\n";
}

/// The imported program written back; nc.3b and cord.txt rewritten.
int32_t WriteImportedProgram(Document& doc, const fs::path& path) {
  if (!WriteOutputFile(doc, path, ImportedProgramText(doc))) return kProgramNotWritten;
  WriteFileAtomically(doc.programDir / "cord.txt", "0\r\n0\r\n");
  WriteFileAtomically(doc.programDir / "nc.3b", EntityTableProgram(doc));
  return kProgramWritten;
}

std::optional<ProgramText> PathsProgramText(Document& doc, bool working) {
  if (doc.pathCount == 1 && doc.pathOpen[0]) return SingleOpenPathProgram(doc, working);
  return PathsProgram(doc, working);
}

}  // namespace

std::optional<std::string> Program3BText(Document& doc) {
  std::optional<ProgramText> program = PathsProgramText(doc, false);
  if (!program) return std::nullopt;
  return std::move(program->text);
}

std::optional<std::string> ProgramFileText(Document& doc) {
  if (doc.programImportShown && doc.pathCount == 0) return ImportedProgramText(doc);
  return Program3BText(doc);
}

int32_t WriteProgram3B(Document& doc, const fs::path& path) {
  if (doc.programImportShown && doc.pathCount == 0) return WriteImportedProgram(doc, path);
  const bool working = IsWorkingProgram(doc, path);
  const std::optional<ProgramText> program = PathsProgramText(doc, working);
  if (!program) return kProgramGenerationFailed;
  if (!WriteOutputFile(doc, path, program->text)) return kProgramNotWritten;
  if (working) WriteCord(doc, program->origin);
  return kProgramWritten;
}

bool Save3BProgram(Document& doc, const fs::path& path) { return WriteProgram3B(doc, path) == kProgramWritten; }

}  // namespace zantor

/*
 * Reads the path and multi-pass options from their text and applies them to a document.
 * AddPathPlanOptions gives each option a reader that both checks the value and converts it for a
 * store callback, which fills a PathPlanOptions. ApplyPathPlanOptions runs after parsing and
 * applies the fields in a fixed order: corner joins, paths or the compensation of stored ones, the
 * pass plan, the cut-back and clear corners. It stops at the first step that fails and leaves the
 * earlier ones applied.
 */
#include "cli/path_plan_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "cam/pass_cut_back.h"
#include "cam/pass_plan.h"
#include "cli/read_option.h"
#include "technology/process_dialog.h"

namespace zantor::cli {
namespace {

// The whole text must be one base-10 int32, so spaces, a '+', trailing characters or a value out
// of range give nullopt.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Four numbers give the threading and cut-in points and six add the direction point; any other
// count is refused.
std::optional<PathClicks> PathPoints(const std::string& text) {
  const auto n = Numbers(text);
  if (!n || (n->size() != 4 && n->size() != 6)) return std::nullopt;
  PathClicks clicks{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, std::nullopt};
  if (n->size() == 6) clicks.direction = Point{(*n)[4], (*n)[5]};
  return clicks;
}

std::optional<double> Micrometres(const std::string& text) {
  const auto n = Numbers(text);
  if (!n || n->size() != 1) return std::nullopt;
  return n->front();
}

std::optional<Point> Position(const std::string& text) {
  const auto n = Numbers(text);
  if (!n || n->size() != 2) return std::nullopt;
  return Point{(*n)[0], (*n)[1]};
}

// Splits at every comma, so an empty text, a trailing comma or "1,,2" holds an empty piece and is
// refused; "5,10" gives {5, 10}.
std::optional<std::vector<int32_t>> WholeNumbers(const std::string& text) {
  std::vector<int32_t> numbers;
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const auto number = WholeNumber(std::string_view(text).substr(from, comma - from));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    from = comma + 1;
  }
  return numbers;
}

std::optional<int32_t> PositiveWholeNumber(const std::string& text) {
  const auto number = WholeNumber(text);
  return number && *number > 0 ? number : std::nullopt;
}

/// "DIR,MATERIAL,THICKNESS,RA": the library folder, then the material (which may hold commas, as
/// "(SKD11,Cr12)" does), the thickness and the Ra.
std::optional<ProcessChoice> Process(const std::string& text) {
  // Splitting at the first, second-to-last and last commas lets only the material hold commas:
  // "best,(SKD11,Cr12),40,0.8" gives Best, "(SKD11,Cr12)", "40" and "0.8". With fewer than three
  // commas the middle comma is missing or equals the first, and the text is refused.
  const size_t first = text.find(',');
  const size_t last = text.rfind(',');
  const size_t middle = last == std::string::npos || last == 0 ? std::string::npos : text.rfind(',', last - 1);
  if (first == std::string::npos || middle == std::string::npos || middle <= first) return std::nullopt;
  ProcessChoice choice;
  const std::string folder = text.substr(0, first);
  // "gongyi" keeps the default library, Common; any other folder word is refused.
  if (folder == "user") {
    choice.library = ProcessLibrary::User;
  } else if (folder == "best") {
    choice.library = ProcessLibrary::Best;
  } else if (folder != "gongyi") {
    return std::nullopt;
  }
  choice.material = text.substr(first + 1, middle - first - 1);
  choice.thickness = text.substr(middle + 1, last - middle - 1);
  choice.ra = text.substr(last + 1);
  return choice;
}

/// Reads one of two words as 0 or 1.
std::function<std::optional<int32_t>(const std::string&)> OneOf(std::string zero, std::string one) {
  return [zero, one](const std::string& text) -> std::optional<int32_t> {
    if (text == zero) return 0;
    if (text == one) return 1;
    return std::nullopt;
  };
}

}  // namespace

// Each piece between commas must be a whole double as from_chars reads it, so an empty text, an
// empty piece, spaces or a leading '+' give nullopt.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> numbers;
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    double value = 0.0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    numbers.push_back(value);
    if (comma == std::string_view::npos) return numbers;
    text.remove_prefix(comma + 1);
  }
}

void AddPathPlanOptions(CLI::App& command, PathPlanOptions& o) {
  // TakeAll keeps every --path given, and the each callback appends them in command-line order,
  // which is the order they are defined in.
  AddReadOption<PathClicks>(command, "--path", "TX,TY,CX,CY[,DX,DY]",
                            "a path from its threading, cut-in and (optional) direction points; repeatable",
                            PathPoints, [&o](PathClicks clicks) { o.paths.push_back(clicks); })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  AddReadOption<double>(command, "--offset", "UM", "the wire compensation in micrometres", Micrometres,
                        [&o](double um) { o.offsetUm = um; });
  // left stores 0 and right 1, as the side field expects; in the same way --join stores 1 for line
  // and --cut-off stores 1 for each.
  AddReadOption<int32_t>(command, "--side", "left|right", "the side of the compensation along the path",
                         OneOf("left", "right"), [&o](int32_t side) { o.side = side; });
  AddReadOption<int32_t>(command, "--join", "arc|line", "how compensated elements are joined at corners",
                         OneOf("arc", "line"), [&o](int32_t byLine) { o.joinByLine = byLine; });
  CLI::Option* passes = AddReadOption<std::vector<int32_t>>(
      command, "--passes", "O1,O2,...", "the offsets of a multi-pass cut, in whole micrometres", WholeNumbers,
      [&o](std::vector<int32_t> um) { o.passOffsetsUm = std::move(um); });
  CLI::Option* punch = command.add_flag_callback("--punch", [&o] { o.punchDieMode = 1; }, "the part is a punch");
  CLI::Option* die = command.add_flag_callback("--die", [&o] { o.punchDieMode = 2; }, "the part is a die");
  punch->excludes(die);
  CLI::Option* cutOffOffset = AddReadOption<int32_t>(command, "--cut-off-offset", "UM", "the offset of the cut-off pass",
                                                     WholeNumber, [&o](int32_t um) { o.cutOffOffsetUm = um; });
  AddReadOption<int32_t>(command, "--cut-off", "once|each", "the cut-off after the last pass or after each",
                         OneOf("once", "each"), [&o](int32_t mode) { o.cutOffMode = mode; });
  AddReadOption<Point>(command, "--cut-back", "X,Y", "the cut-back position", Position,
                       [&o](Point at) { o.cutBack = at; });
  AddReadOption<int32_t>(command, "--clear-corner", "UM", "clear corners of this depth in whole micrometres",
                         PositiveWholeNumber, [&o](int32_t um) { o.clearCornerUm = um; });
  // --process takes its passes and cut-off offset from the library, so giving --passes or
  // --cut-off-offset with it is a usage error.
  AddReadOption<ProcessChoice>(command, "--process", "DIR,MATERIAL,THICKNESS,RA",
                               "the passes of a process library (DIR gongyi, user or best) of the program folder, "
                               "stored as 加工工艺设定 stores them; with --punch or --die and --cut-off",
                               Process, [&o](ProcessChoice choice) { o.process = std::move(choice); })
      ->excludes(passes)
      ->excludes(cutOffOffset);
}

bool ApplyPathPlanOptions(Document& doc, const PathPlanOptions& o, const std::filesystem::path& home) {
  if (o.joinByLine) doc.settings.joinByLine = *o.joinByLine;
  if (!o.paths.empty()) {
    PathDefinition state;
    // One PathDefinition carries state from each definition to the next; a negative result stops
    // at the first path refused.
    for (PathClicks clicks : o.paths) {
      // For each new path, an unset offset falls back to ReadOfferedCompensation and an unset side
      // falls back to 1, right.
      clicks.offsetUm = o.offsetUm.value_or(ReadOfferedCompensation(doc));
      clicks.side = o.side.value_or(1);
      if (DefinePathFromClicks(doc, state, clicks) < 0) return false;
    }
  } else {
    // Without --path, only the values given are written into every stored path, and the others
    // stay as stored.
    for (int32_t p = 0; p < doc.pathCount; ++p) {
      if (o.offsetUm) doc.pathOffsetUm[p] = *o.offsetUm;
      if (o.side) doc.pathOffsetSide[p] = *o.side;
    }
  }
  if (o.process) {
    // The unset value -1 takes the document's cut-off mode. The punch/die argument is 1 only for
    // --punch, so a process without either flag is passed as a die.
    const int32_t cutOffMode = o.cutOffMode == 0 || o.cutOffMode == 1 ? o.cutOffMode : doc.cutOffMode;
    if (!ApplyLibraryProcess(doc, home, o.process->library, o.process->material, o.process->thickness,
                             o.process->ra, o.punchDieMode == 1 ? 1 : 2, cutOffMode))
      return false;
  } else if (!o.passOffsetsUm.empty() || o.punchDieMode != 0) {
    // passCount is the number of offsets given, and at most kPassCount of them are copied; an
    // unset cut-off mode goes to the plan as -1.
    MultiPassPlan plan;
    plan.passCount = static_cast<int32_t>(o.passOffsetsUm.size());
    plan.punchDieMode = o.punchDieMode;
    plan.cutOffMode = o.cutOffMode;
    std::copy_n(o.passOffsetsUm.begin(), std::min<size_t>(o.passOffsetsUm.size(), kPassCount),
                plan.passOffsetsUm.begin());
    plan.cutOffOffsetUm = o.cutOffOffsetUm.value_or(doc.passOffsetUm[kCutOffOffsetIndex]);
    // A refusal is StoreMultiPassPlan's message, printed before failing.
    if (const auto refusal = StoreMultiPassPlan(doc, plan)) {
      std::fprintf(stderr, "zantor-cli: %s\n", refusal->c_str());
      return false;
    }
  }
  if (o.cutBack && !DefineCutBackAt(doc, *o.cutBack)) return false;
  if (o.clearCornerUm) {
    doc.clearCornerOn = 1;
    doc.settings.clearCornerDepthUm = *o.clearCornerUm;
  }
  return true;
}

}  // namespace zantor::cli

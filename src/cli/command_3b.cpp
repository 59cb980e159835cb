// zantor-cli 3b IN -o OUT: loads a drawing, defines its paths from the given points as the path command
// does (or keeps the stored ones), sets the compensation, the multi-pass plan, the cut-back position and
// clear corners, then generates and writes the 3B program. The system's messages go to stderr; when
// generation fails, OUT is not written.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cam/pass_cut_back.h"
#include "cam/pass_plan.h"
#include "cam/path_definition.h"
#include "cli/command_support.h"
#include "output/write_program_3b.h"

namespace zantor::cli {
namespace {

struct Options3B {
  std::string input;
  std::string output;
  std::vector<PathClicks> paths;
  std::optional<double> offsetUm;
  std::optional<int32_t> side;
  std::optional<int32_t> joinByLine;
  std::vector<int32_t> passOffsetsUm;
  int32_t punchDieMode = 0;
  int32_t cutOffMode = -1;
  std::optional<int32_t> cutOffOffsetUm;
  std::optional<Point> cutBack;
  std::optional<int32_t> clearCornerUm;
};

/// Comma-separated decimal numbers (the point is always '.'); nullopt when any piece is not a number.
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

std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Options3B> Refuse(const std::string& reason) {
  std::fprintf(stderr, "zantor-cli 3b: %s\n", reason.c_str());
  for (const Command& c : AllCommands())
    if (std::string_view(c.name) == "3b") std::fprintf(stderr, "usage: zantor-cli 3b %s\n", c.usage);
  return std::nullopt;
}

/// Reads one option with its value into the options; the reason when the value is not understood.
std::optional<std::string> ReadOption(Options3B& o, const std::string& name, const std::string& value) {
  if (name == "-o") {
    o.output = value;
  } else if (name == "--path") {
    const auto n = Numbers(value);
    if (!n || (n->size() != 4 && n->size() != 6)) return "--path takes TX,TY,CX,CY or TX,TY,CX,CY,DX,DY";
    PathClicks clicks{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, std::nullopt};
    if (n->size() == 6) clicks.direction = Point{(*n)[4], (*n)[5]};
    o.paths.push_back(clicks);
  } else if (name == "--offset") {
    const auto n = Numbers(value);
    if (!n || n->size() != 1) return "--offset takes micrometres";
    o.offsetUm = n->front();
  } else if (name == "--side") {
    if (value != "left" && value != "right") return "--side takes left or right";
    o.side = value == "right" ? 1 : 0;
  } else if (name == "--join") {
    if (value != "arc" && value != "line") return "--join takes arc or line";
    o.joinByLine = value == "line" ? 1 : 0;
  } else if (name == "--passes") {
    o.passOffsetsUm.clear();
    for (size_t from = 0; from <= value.size();) {
      const size_t comma = std::min(value.find(',', from), value.size());
      const auto offset = WholeNumber(std::string_view(value).substr(from, comma - from));
      if (!offset) return "--passes takes whole micrometres separated by commas";
      o.passOffsetsUm.push_back(*offset);
      from = comma + 1;
    }
  } else if (name == "--cut-off-offset") {
    o.cutOffOffsetUm = WholeNumber(value);
    if (!o.cutOffOffsetUm) return "--cut-off-offset takes whole micrometres";
  } else if (name == "--cut-off") {
    if (value != "once" && value != "each") return "--cut-off takes once or each";
    o.cutOffMode = value == "once" ? 0 : 1;
  } else if (name == "--cut-back") {
    const auto n = Numbers(value);
    if (!n || n->size() != 2) return "--cut-back takes X,Y";
    o.cutBack = Point{(*n)[0], (*n)[1]};
  } else if (name == "--clear-corner") {
    o.clearCornerUm = WholeNumber(value);
    if (!o.clearCornerUm || *o.clearCornerUm <= 0) return "--clear-corner takes a depth in whole micrometres";
  } else {
    return "unknown option '" + name + "'";
  }
  return std::nullopt;
}

std::optional<Options3B> ParseOptions(const Args& args) {
  Options3B o;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--punch" || arg == "--die") {
      if (o.punchDieMode != 0) return Refuse("--punch and --die exclude each other");
      o.punchDieMode = arg == "--punch" ? 1 : 2;
    } else if (arg.size() > 1 && arg[0] == '-') {
      if (i + 1 == args.size()) return Refuse(arg + " needs a value");
      if (const auto reason = ReadOption(o, arg, args[++i])) return Refuse(*reason);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1 || o.output.empty()) return Refuse("needs one input file and -o OUT");
  o.input = positional.front();
  return o;
}

/// Paths, plan, cut-back position and clear corners as the options give them; false after the reason.
bool ApplyOptions(Document& doc, const Options3B& o) {
  if (o.joinByLine) doc.settings.joinByLine = *o.joinByLine;
  if (!o.paths.empty()) {
    PathDefinition state;
    for (PathClicks clicks : o.paths) {
      clicks.offsetUm = o.offsetUm.value_or(ReadOfferedCompensation(doc));
      clicks.side = o.side.value_or(1);
      if (DefinePathFromClicks(doc, state, clicks) < 0) return false;
    }
  } else {
    for (int32_t p = 0; p < doc.pathCount; ++p) {
      if (o.offsetUm) doc.pathOffsetUm[p] = *o.offsetUm;
      if (o.side) doc.pathOffsetSide[p] = *o.side;
    }
  }
  if (!o.passOffsetsUm.empty() || o.punchDieMode != 0) {
    MultiPassPlan plan;
    plan.passCount = static_cast<int32_t>(o.passOffsetsUm.size());
    plan.punchDieMode = o.punchDieMode;
    plan.cutOffMode = o.cutOffMode;
    std::copy_n(o.passOffsetsUm.begin(), std::min<size_t>(o.passOffsetsUm.size(), kPassCount), plan.passOffsetsUm.begin());
    plan.cutOffOffsetUm = o.cutOffOffsetUm.value_or(doc.passOffsetUm[kCutOffOffsetIndex]);
    if (const auto refusal = StoreMultiPassPlan(doc, plan)) {
      std::fprintf(stderr, "zantor-cli 3b: %s\n", refusal->c_str());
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

}  // namespace

int Run3B(const Args& args) {
  const std::optional<Options3B> options = ParseOptions(args);
  if (!options) return kExitUsage;
  CliSession session;
  if (!session.Load(options->input)) return kExitFailure;
  Document& doc = session.doc();
  if (!ApplyOptions(doc, *options)) return kExitFailure;
  if (doc.pathCount == 0) {
    doc.ui->MessageBox("警告", "没有定义加工路径,不能保存3B文件", MessageButtons::Ok, MessageIcon::Warning);
    return kExitFailure;
  }
  if (WriteProgram3B(doc, options->output) == kProgramWritten) return kExitSuccess;
  std::fprintf(stderr, "zantor-cli: '%s' was not written\n", options->output.c_str());
  return kExitFailure;
}

}  // namespace zantor::cli

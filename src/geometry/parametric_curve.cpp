// The programme is parsed once into statements with resolved operands and run over the whole range;
// the points are fitted only when every value came out finite.
#include "geometry/parametric_curve.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/text_lines.h"
#include "geometry/cross_points.h"
#include "geometry/curve_fitting.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

using Operation = std::function<double(double, double)>;

// Built once, on the first call. Every entry takes two values: the one-argument functions ignore
// the second, and "=" copies the first. Division by zero, log of 0 and similar cases give
// infinities or NaN here instead of failing, and the run checks each result.
const std::map<std::string, Operation, std::less<>>& Operations() {
  static const std::map<std::string, Operation, std::less<>> operations{
      {"+", [](double a, double b) { return a + b; }},
      {"-", [](double a, double b) { return a - b; }},
      {"*", [](double a, double b) { return a * b; }},
      {"/", [](double a, double b) { return a / b; }},
      {"pow", [](double a, double b) { return std::pow(a, b); }},
      {"mod", [](double a, double b) { return std::fmod(a, b); }},
      {"sqrt", [](double a, double) { return std::sqrt(a); }},
      {"sin", [](double a, double) { return std::sin(a); }},
      {"cos", [](double a, double) { return std::cos(a); }},
      {"tan", [](double a, double) { return std::tan(a); }},
      {"asin", [](double a, double) { return std::asin(a); }},
      {"acos", [](double a, double) { return std::acos(a); }},
      {"atan", [](double a, double) { return std::atan(a); }},
      {"abs", [](double a, double) { return std::fabs(a); }},
      {"exp", [](double a, double) { return std::exp(a); }},
      {"log", [](double a, double) { return std::log(a); }},
      {"log10", [](double a, double) { return std::log10(a); }},
      {"=", [](double a, double) { return a; }},
  };
  return operations;
}

// t0, t1 and dt after the line's first two characters.
std::optional<ParametricProgram> ReadRange(std::string_view line) {
  // The first two characters are skipped unread, and a shorter line is not a range.
  if (line.size() < 2) return std::nullopt;
  line.remove_prefix(2);
  const size_t first = line.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  ParametricProgram program;
  const std::optional<double> t0 = WholeNumber(TrimBlanks(line.substr(0, first)));
  const std::optional<double> t1 = WholeNumber(TrimBlanks(line.substr(first + 1, second - first - 1)));
  const std::optional<double> dt = WholeNumber(TrimBlanks(line.substr(second + 1)));
  if (!t0 || !t1 || !dt) return std::nullopt;
  program.t0 = *t0;
  program.t1 = *t1;
  program.dt = *dt;
  // The negated comparisons also reject NaN. dt must fit at least three times into the range, so
  // t1 equal to t0 is always refused; e.g. 0,10,3 passes (3 <= 3.33) and 0,10,4 does not.
  if (!std::isfinite(program.t0) || !std::isfinite(program.t1) || !(program.t1 >= program.t0) ||
      !(program.dt > 0.0) || !(program.dt <= (program.t1 - program.t0) / 3.0))
    return std::nullopt;
  return program;
}

std::optional<Operand> ResolveOperand(std::string_view text, const std::vector<Statement>& earlier) {
  // t is checked first, so a statement named t can never be referred to. The backward search makes
  // the latest earlier statement of a name win, and a statement name hides a number of the same
  // text. Later statements are not visible, so a programme evaluates in one pass.
  if (text == "t") return Operand{Operand::Kind::Parameter, 0, 0.0};
  for (size_t k = earlier.size(); k-- > 0;)
    if (earlier[k].name == text) return Operand{Operand::Kind::Statement, static_cast<int32_t>(k), 0.0};
  // An empty operand, such as the missing second one of a unary call, becomes the number 0.
  if (text.empty()) return Operand{};
  if (const std::optional<double> number = WholeNumber(text)) return Operand{Operand::Kind::Number, 0, *number};
  return std::nullopt;
}

// The name is the text before the first '=' and the operator runs to the next comma. The first
// operand runs to the comma after that, and the second takes all the rest; e.g. "r = sin, t" gives
// r, sin, t and 0. The operator is not checked against the table here.
ProgramFault ReadStatement(std::string_view line, int32_t lineNumber, std::vector<Statement>& statements) {
  if (line.size() > kMaxProgramLine) return ProgramFault::TooLong;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return ProgramFault::Malformed;
  const size_t comma = line.find(',', equals + 1);
  if (comma == std::string_view::npos) return ProgramFault::Malformed;
  const std::string_view rest = line.substr(comma + 1);
  const size_t split = rest.find(',');
  const std::string_view name = TrimBlanks(line.substr(0, equals));
  const std::string_view operation = TrimBlanks(line.substr(equals + 1, comma - equals - 1));
  const std::string_view first = TrimBlanks(rest.substr(0, split));
  const std::string_view second = split == std::string_view::npos ? std::string_view{} : TrimBlanks(rest.substr(split + 1));
  if (name.size() > kMaxStatementName || operation.size() > kMaxOperatorName || first.size() > kMaxOperandText ||
      second.size() > kMaxOperandText)
    return ProgramFault::TooLong;
  const std::optional<Operand> a = ResolveOperand(first, statements);
  const std::optional<Operand> b = ResolveOperand(second, statements);
  if (!a || !b) return ProgramFault::UnknownOperand;
  statements.push_back({lineNumber, std::string(name), std::string(operation), {*a, *b}});
  return ProgramFault::None;
}

// Number of points of the range: t0 + k dt for every k with a value below t1, then t1. An estimate past
// twice the point buffer is returned as it is, as rounding t0 + k dt cannot bring it within the buffer:
// counting from it one by one could take for ever (a step of 1 no longer changes a count past 2^53, and
// a range beyond the doubles gives an infinite count).
double PointCount(const ParametricProgram& p) {
  // E.g. t0 0, t1 10, dt 3: the estimate is ceil(3.33) = 4. Since 0 + 3*3 = 9 < 10, nothing is
  // taken off, and 12 is not below 10, so nothing is added. The count is 5: 0, 3, 6, 9, 10. With
  // dt 2.5 the count is also 5, because 10 is not below t1 and t1 is not repeated.
  double below = std::ceil((p.t1 - p.t0) / p.dt);
  if (!(below <= 2.0 * kPointBufferCapacity)) return below + 1;
  while (below > 0 && !(p.t0 + (below - 1) * p.dt < p.t1)) --below;
  while (p.t0 + below * p.dt < p.t1) ++below;
  return below + 1;
}

}  // namespace

ParsedProgram ParseParametricProgram(std::string_view text) {
  const std::vector<std::string_view> lines = SplitTextLines(text);
  if (lines.empty() || lines.front().size() > kMaxProgramLine) return {std::nullopt, {ProgramFault::BadRange, 1}};
  std::optional<ParametricProgram> program = ReadRange(lines.front());
  if (!program) return {std::nullopt, {ProgramFault::BadRange, 1}};
  // The count is limited here, before any statement is read, so running a parsed programme never
  // yields more points than the buffer holds.
  if (PointCount(*program) > kPointBufferCapacity) return {std::nullopt, {ProgramFault::TooManyPoints, 1}};
  for (size_t k = 1; k < lines.size(); ++k) {
    if (TrimBlanks(lines[k]).empty()) continue;
    // Skipped blank lines still count, so a fault names the line of the file.
    const int32_t line = static_cast<int32_t>(k + 1);
    const ProgramFault fault = ReadStatement(lines[k], line, program->statements);
    if (fault != ProgramFault::None) return {std::nullopt, {fault, line}};
  }
  return {std::move(program), {}};
}

ProgramRun RunParametricProgram(const ParametricProgram& program) {
  // Values carry over from one t to the next. A statement whose operator is not in the table is
  // never assigned and reads 0 throughout.
  std::vector<double> values(program.statements.size(), 0.0);
  auto valueOf = [&](const Operand& o, double t) {
    if (o.kind == Operand::Kind::Parameter) return t;
    if (o.kind == Operand::Kind::Statement) return values[o.statement];
    return o.number;
  };
  // The loop overwrites, so the last statement named x or y is the one used.
  int32_t x = -1, y = -1;
  for (size_t k = 0; k < program.statements.size(); ++k) {
    if (program.statements[k].name == "x") x = static_cast<int32_t>(k);
    if (program.statements[k].name == "y") y = static_cast<int32_t>(k);
  }
  const auto& operations = Operations();
  ProgramRun run;
  const int32_t count = static_cast<int32_t>(PointCount(program));
  run.points.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    // The last point takes t1 itself instead of t0 + i*dt, so rounding never misses the end.
    const double t = i + 1 == count ? program.t1 : program.t0 + i * program.dt;
    for (size_t k = 0; k < program.statements.size(); ++k) {
      const Statement& s = program.statements[k];
      const auto operation = operations.find(s.operation);
      if (operation == operations.end()) continue;
      values[k] = operation->second(valueOf(s.operands[0], t), valueOf(s.operands[1], t));
      // The run stops at the first non-finite value and keeps the points made so far.
      if (!std::isfinite(values[k])) {
        run.error = {ProgramFault::NotFinite, s.line};
        return run;
      }
    }
    run.points.push_back({x < 0 ? 0.0 : values[x], y < 0 ? 0.0 : values[y]});
  }
  return run;
}

CurveOutcome DrawParametricCurve(Document& doc, const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return CurveOutcome::Refused;
  const ParsedProgram parsed = ParseParametricProgram(*text);
  if (!parsed.program) return CurveOutcome::Refused;
  const ProgramRun run = RunParametricProgram(*parsed.program);
  // Only a non-finite value refuses the drawing; nothing is fitted from a partial run.
  if (run.error.fault == ProgramFault::NotFinite) {
    doc.ui->MessageBox("提示!", "参数曲线第" + std::to_string(run.error.line) + "行的值无效!");
    return CurveOutcome::Refused;
  }
  FitPointsToArcs(doc, run.points);
  ComputeCrossPoints(doc);
  return CurveOutcome::Drawn;
}

}  // namespace zantor

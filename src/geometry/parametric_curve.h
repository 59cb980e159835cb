// The parametric-curve command's programme: a text file whose first line gives the parameter range and
// whose further lines are statements "name=operator,operand[,operand]" computing x(t) and y(t).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/analytic_curves.h"
#include "model/document.h"

namespace zantor {

/// Longest programme line, statement name, operator and operand, in characters.
constexpr size_t kMaxProgramLine = 99;
constexpr size_t kMaxStatementName = 9;
constexpr size_t kMaxOperatorName = 9;
constexpr size_t kMaxOperandText = 19;

/// One operand: the parameter t, the value of an earlier statement, or a number.
struct Operand {
  enum class Kind { Parameter, Statement, Number } kind = Kind::Number;
  int32_t statement = 0;  // index of the statement for Kind::Statement
  double number = 0.0;
};

struct Statement {
  int32_t line = 0;  // line of the file, counted from 1
  std::string name;
  std::string operation;
  std::array<Operand, 2> operands;
};

struct ParametricProgram {
  double t0 = 0.0;
  double t1 = 0.0;
  double dt = 0.0;
  std::vector<Statement> statements;
};

enum class ProgramFault {
  None,
  BadRange,        // first line: no "t0,t1,dt", t1 < t0, dt not above 0 or above (t1 - t0) / 3
  Malformed,       // a statement without "=" or without a comma after the operator
  TooLong,         // a line, name, operator or operand beyond its limit
  UnknownOperand,  // an operand that is not t, not a number and not the name of an earlier statement
  TooManyPoints,   // the range needs more than kPointBufferCapacity points
  NotFinite,       // a statement's value is not a finite number (log of 0, square root of -1, ...)
};

/// What is wrong with a programme and on which line of the file (1 is the range line).
struct ProgramError {
  ProgramFault fault = ProgramFault::None;
  int32_t line = 0;
};

/// Reads the programme text (line ends LF or CR LF; blank lines skipped; blanks around names, operators
/// and operands ignored). An operand naming a statement refers to the last statement of that name above
/// it. Either the programme or what is wrong with it.
struct ParsedProgram {
  std::optional<ParametricProgram> program;
  ProgramError error;
};
ParsedProgram ParseParametricProgram(std::string_view text);

/// The points of the programme at t = t0, t0 + dt, ... while below t1, and at t1. Statements run once
/// per t in file order (statements are not reset between values of t); x and y are the last statements of those names (0 when there is none). An
/// operator outside the list keeps the statement's previous value. The error says the first statement
/// whose value is not finite.
struct ProgramRun {
  std::vector<Point> points;
  ProgramError error;
};
ProgramRun RunParametricProgram(const ParametricProgram& program);

/// "参数曲线": reads, checks and runs the programme of the file and fits its points; rebuilds the
/// crossing points. Refused when the file cannot be read or the programme is refused; a value that is
/// not finite also shows "参数曲线第N行的值无效!" ("提示!"). Writes no snapshot.
CurveOutcome DrawParametricCurve(Document& doc, const std::filesystem::path& path);

}  // namespace zantor

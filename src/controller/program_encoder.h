// The 3B program as the controller's parallel link takes it: one 5-bit symbol code per token (digits,
// "B", "D", the direction GX/GY and the twelve machining codes). Every line from the start line on is
// read by its grammar; a line that is none of a blank line, a stop "D", a process line starting with
// "t" or a block of three B fields, a direction and a machining code refuses the whole program, so the
// controller, which reads the symbols by their position, is never sent a shifted block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantor {

/// The symbols of a program and what they carry.
struct SymbolProgram {
  std::vector<uint8_t> symbols;
  int32_t blocks = 0;
  int32_t stops = 0;  // "D" lines
};

/// Why a program cannot be encoded: the 1-based line (0 for the start line itself) and a message.
struct EncodeRefusal {
  int32_t line = 0;
  std::string message;
};

struct EncodeResult {
  std::optional<SymbolProgram> program;  // set when every line was read
  EncodeRefusal refusal;                 // otherwise why not
};

/// The code of a token ("0".."9", "B", "D", "GX", "GY", "L1".."L4", "SR1".."SR4", "NR1".."NR4"); nullopt
/// for any other text.
std::optional<uint8_t> SymbolCode(std::string_view token);

/// Encodes the lines of `text` (LF, CR LF or CR ends; a last line without an end counts) from the
/// 1-based `startLine` on. Each block sends B, x digits, B, y digits, B, length digits, the direction
/// and the machining code; a "D" line sends the stop code; blank lines and "t" lines send nothing.
EncodeResult EncodeProgram(std::string_view text, int32_t startLine = 1);

/// The blocks and stops that a controller reads back from a symbol stream, one text per line: "D", or
/// "B<x> B<y> B<j> G<axis> <code>"; a symbol where none can stand gives "?<code>" and reading goes on
/// at the next B or D.
std::vector<std::string> DecodeSymbols(const std::vector<uint8_t>& symbols);

}  // namespace zantor

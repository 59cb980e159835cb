// Reading blocks back by their letters and replaying them with the controller's count.
#include "replay_3b.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zantor::test {

// Reads x, y and j as the numbers after the first three B letters; strtoll skips the padding
// spaces. The G must have at least two characters after it. For example, "N0002 B      0 B      0
// B  10200 GX L1 " gives 0, 0, 10200, axis X, a line move and quadrant 1.
bool ReadBlockLine(const std::string& line, Block3B& block) {
  if (line.empty() || line[0] != 'N') return false;
  const size_t b1 = line.find('B');
  const size_t b2 = line.find('B', b1 + 1);
  const size_t b3 = line.find('B', b2 + 1);
  const size_t g = line.find('G', b3 + 1);
  if (g == std::string::npos || g + 2 >= line.size()) return false;
  block.x = std::strtoll(line.c_str() + b1 + 1, nullptr, 10);
  block.y = std::strtoll(line.c_str() + b2 + 1, nullptr, 10);
  block.j = std::strtoll(line.c_str() + b3 + 1, nullptr, 10);
  block.axis = line[g + 1] == 'X' ? CountAxis::X : CountAxis::Y;
  const size_t move = line.find_first_of("LNS", g + 2);
  if (move == std::string::npos) return false;
  block.move = line[move] == 'L' ? BlockMove::Line : line[move] == 'N' ? BlockMove::ArcCcw : BlockMove::ArcCw;
  // Arc codes carry one more letter after N or S before the quadrant digit, so the digit is one
  // place further along than for L.
  const size_t digit = move + (block.move == BlockMove::Line ? 1 : 2);
  block.quadrant = line[digit] - '0';
  return true;
}

// Splits at LF and drops the CR in front of it. A final piece with no LF is a test failure and is
// not returned, and empty text gives no lines.
std::vector<std::string> ProgramLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      ADD_FAILURE() << "program text does not end with a line end";
      break;
    }
    EXPECT_TRUE(end > from && text[end - 1] == '\r') << "line without CR: " << text.substr(from, end - from);
    lines.push_back(text.substr(from, end > from ? end - from - 1 : 0));
    from = end + 1;
  }
  return lines;
}

// Lines such as "D" or "times:" are not blocks and are skipped. So ends holds exactly one point
// per block, each the running sum of CountMove from start.
std::vector<MicroPoint> ReplayProgram(const std::string& text, MicroPoint start) {
  std::vector<MicroPoint> ends;
  MicroPoint wire = start;
  for (const std::string& line : ProgramLines(text)) {
    Block3B block;
    if (!ReadBlockLine(line, block)) continue;
    wire = wire + CountMove(block);
    ends.push_back(wire);
  }
  return ends;
}

}  // namespace zantor::test

// A controller's replay of written 3B programs for the tests: every block line is read back by its
// letters and counted with the controller's count, in whole micrometres.
#pragma once

#include <string>
#include <vector>

#include "output/controller_count.h"

namespace zantor::test {

/// The block of a program line, read as an importer reads it; false for lines that are not blocks.
bool ReadBlockLine(const std::string& line, Block3B& block);

/// The lines of a program text split at CR LF (a line without its CR fails the test).
std::vector<std::string> ProgramLines(const std::string& text);

/// Where the wire stands after each block of the program, counted from `start`.
std::vector<MicroPoint> ReplayProgram(const std::string& text, MicroPoint start);

}  // namespace zantor::test

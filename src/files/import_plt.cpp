// Reading plotter files: pen-down moves become lines, pen-up moves only move the pen.
#include "files/import_plt.h"

#include <optional>
#include <vector>

#include "files/import_store.h"
#include "platform/text_lines.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// For example "PD1000,2000" puts the pen at (1, 2) mm.
constexpr double kPlotterUnit = 0.001;  // mm per plotter unit

struct PenLine {
  Point from, to;
};

// The numbers of a command's parameters, up to the first text that is not a number.
std::vector<double> Parameters(std::string_view text) {
  std::vector<double> numbers;
  while (true) {
    const size_t start = text.find_first_not_of(", \t");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const size_t end = text.find_first_of(", \t");
    const std::optional<double> number = WholeNumber(text.substr(0, end));
    if (!number) break;
    numbers.push_back(*number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end);
  }
  return numbers;
}

std::vector<PenLine> ReadPenLines(std::string_view bytes) {
  std::vector<PenLine> lines;
  // The pen's point carries over between commands and between text lines; it is empty until the
  // first pair.
  std::optional<Point> pen;
  for (std::string_view line : SplitTextLines(bytes)) {
    // The command runs to the next ";", and end + 1 steps past that ";"; without one, the whole
    // rest of the line is the command and is consumed.
    for (size_t end; !line.empty(); line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1)) {
      end = line.find(';');
      const std::string_view command = TrimBlanks(line.substr(0, end));
      // Letter case matters here: "pd" or "pu" is passed over like any other command.
      if (command.size() < 2 || command[0] != 'P' || (command[1] != 'U' && command[1] != 'D')) continue;
      const bool down = command[1] == 'D';
      const std::vector<double> numbers = Parameters(command.substr(2));
      // Pairs are taken two numbers at a time; a last odd number is dropped.
      for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const Point point{numbers[i] * kPlotterUnit, numbers[i + 1] * kPlotterUnit};
        // A pen-down pair with no earlier point only places the pen, so "PD0,0,10,0" as the first
        // command gives one line from (0, 0) to (0.01, 0).
        if (down && pen) lines.push_back({*pen, point});
        pen = point;
      }
    }
  }
  return lines;
}

}  // namespace

LoadStatus ImportPlt(Document& doc, std::string_view bytes, const std::filesystem::path&) {
  const std::vector<PenLine> lines = ReadPenLines(bytes);
  PrepareDocumentForLoad(doc);
  StoreUntilFull(doc, lines, [](Document& d, const PenLine& l) { AddLine(d, l.from.x, l.from.y, l.to.x, l.to.y); });
  return LoadStatus::Loaded;
}

}  // namespace zantor

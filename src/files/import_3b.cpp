// Reading 3B programs. A block's fields are found by its letters: x between the first and second "B",
// y between the second and third, J between the third "B" and the "G" after it, then the counting axis,
// the move ("L", "NR", "SR") and the quadrant digit. The wire's position is kept in whole micrometres,
// so a program replays exactly as the controller counts it.
#include "files/import_3b.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "files/import_store.h"
#include "platform/text_lines.h"
#include "geometry/decimal_text.h"
#include "model/entity_table.h"
#include "output/controller_count.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxFieldDigits = 9;  // 1000 m in micrometres; longer fields are not a block
constexpr size_t kStarHeaderLines = 5;
constexpr size_t kStarOriginXColumn = 14, kStarOriginYColumn = 29, kStarStopColumn = 37;
constexpr size_t kBracketColumn = 35;
constexpr size_t kPlainBlockColumn = 6;

// A block as read, and where its text ends (just after the quadrant digit).
struct ReadBlock {
  Block3B block;
  size_t end = 0;
};

// The non-negative integer at the start of text after blanks; nullopt when it is too long to be one.
std::optional<int64_t> LeadingDigits(std::string_view text) {
  text = text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
  const size_t digits = std::min(text.size(), text.find_first_not_of("0123456789"));
  if (digits > kMaxFieldDigits) return std::nullopt;
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + digits, value);
  return value;
}

std::optional<ReadBlock> ParseBlock(std::string_view line) {
  const size_t b1 = line.find('B');
  const size_t b2 = line.find('B', b1 + 1);
  const size_t b3 = line.find('B', b2 + 1);
  const size_t g = line.find('G', b3 + 1);
  if (g == std::string_view::npos) return std::nullopt;
  const auto x = LeadingDigits(line.substr(b1 + 1, b2 - b1 - 1));
  const auto y = LeadingDigits(line.substr(b2 + 1, b3 - b2 - 1));
  const auto j = LeadingDigits(line.substr(b3 + 1, g - b3 - 1));
  const size_t code = line.find_first_of("LlNnSs", g + 1);
  if (!x || !y || !j || code == std::string_view::npos) return std::nullopt;
  ReadBlock read;
  Block3B& b = read.block;
  b.x = *x, b.y = *y, b.j = *j;
  b.axis = g + 1 < line.size() && (line[g + 1] == 'X' || line[g + 1] == 'x') ? CountAxis::X : CountAxis::Y;
  const char move = char(line[code] & ~0x20);  // upper case
  b.move = move == 'L' ? BlockMove::Line : move == 'N' ? BlockMove::ArcCcw : BlockMove::ArcCw;
  const size_t digit = code + (move == 'L' ? 1 : 2);  // the "R" of "NR" and "SR" is passed over
  if (digit >= line.size() || line[digit] < '1' || line[digit] > '4') return std::nullopt;
  b.quadrant = line[digit] - '0';
  read.end = digit + 1;
  return read;
}

// The decimal number at the start of text after blanks, and where it ends; nullopt when there is none.
std::optional<std::pair<double, size_t>> LeadingNumber(std::string_view text) {
  const size_t start = std::min(text.size(), text.find_first_not_of(" \t"));
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return std::pair(value, size_t(end - text.data()));
}

// Star layout: "; x , y" after the block. Bracket layout: "[ x  y" after the move code.
std::optional<Point> StarEnd(std::string_view line) {
  const size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  const auto x = LeadingNumber(line.substr(semicolon + 1));
  const size_t comma = line.find(',', semicolon + 1);
  if (!x || comma == std::string_view::npos) return std::nullopt;
  const auto y = LeadingNumber(line.substr(comma + 1));
  if (!y) return std::nullopt;
  return Point{x->first, y->first};
}

std::optional<Point> BracketEnd(std::string_view line, size_t after) {
  const size_t bracket = line.find('[', after);
  if (bracket == std::string_view::npos) return std::nullopt;
  const std::string_view rest = line.substr(bracket + 1);
  const auto x = LeadingNumber(rest);
  if (!x) return std::nullopt;
  const size_t blank = rest.find_first_of(" \t", x->second);
  if (blank == std::string_view::npos) return std::nullopt;
  const auto y = LeadingNumber(rest.substr(blank));
  if (!y) return std::nullopt;
  return Point{x->first, y->first};
}

Layout3B LayoutOf(std::string_view firstLine) {
  if (firstLine.starts_with("XJ")) return Layout3B::XJ;
  if (firstLine.starts_with("*")) return Layout3B::Star;
  if (firstLine.size() > kBracketColumn && firstLine[kBracketColumn] == '[') return Layout3B::Bracket;
  return Layout3B::Plain;
}

bool StopBeforeBlock(std::string_view line) {
  const size_t d = line.find('D');
  return d != std::string_view::npos && d < line.find('B');
}

bool IsBlockOrStopLetter(std::string_view line, size_t column) {
  return column < line.size() && (line[column] == 'B' || line[column] == 'D');
}

// The checks of the Plain layout on a line block: J is the larger component, counted along its axis.
bool PlainLineValid(Block3B b) {
  if (b.x == 0 && b.y == 0) (b.axis == CountAxis::X ? b.x : b.y) = b.j;
  if (b.axis == CountAxis::Y ? b.x > b.y : b.y > b.x) return false;
  return b.j >= b.x && b.j >= b.y;
}

// What one line of the file asks for: stops, a block with the end point the file gives, or nothing.
struct LineEvent {
  int stops = 0;
  std::optional<ReadBlock> block;
  std::optional<Point> givenEnd;  // millimetres, in the file's frame
  bool refused = false;
};

LineEvent ReadLine(Layout3B layout, std::string_view line) {
  LineEvent event;
  if (layout == Layout3B::Plain &&
      (line.starts_with("t") || !(IsBlockOrStopLetter(line, 0) || IsBlockOrStopLetter(line, kPlainBlockColumn))))
    return event;
  if (layout == Layout3B::Star && line.size() > kStarStopColumn && line[kStarStopColumn] == 'H') {
    event.stops = 1;
    return event;
  }
  if (StopBeforeBlock(line)) {
    const bool secondStop = (layout == Layout3B::XJ || layout == Layout3B::Star) && line.size() > 1 && line[1] == 'D';
    event.stops = secondStop ? 2 : 1;
    return event;
  }
  if (std::count(line.begin(), line.end(), 'B') != 3) return event;
  event.block = ParseBlock(line);
  if (!event.block) return event;
  if (layout == Layout3B::Star) event.givenEnd = StarEnd(line);
  if (layout == Layout3B::Bracket) event.givenEnd = BracketEnd(line, event.block->end);
  if ((layout == Layout3B::Star || layout == Layout3B::Bracket) && !event.givenEnd) event.block.reset();
  if (layout == Layout3B::Plain && event.block->block.move == BlockMove::Line && !PlainLineValid(event.block->block))
    event.refused = true;
  return event;
}

MicroPoint Micrometres(Point millimetres) { return RoundToMicrometres(millimetres); }

}  // namespace

ReplayedProgram ReplayProgram3B(std::string_view bytes) {
  ReplayedProgram program;
  const std::vector<std::string_view> lines = SplitTextLines(bytes);
  if (lines.empty()) return program;
  const Layout3B layout = program.layout = LayoutOf(lines.front());
  size_t first = 0;
  MicroPoint origin;  // Star: subtracted from the end points the file gives
  if (layout == Layout3B::XJ) first = 1;
  if (layout == Layout3B::Star) {
    first = kStarHeaderLines;
    if (lines.size() >= kStarHeaderLines) {
      const std::string_view header = lines[kStarHeaderLines - 1];
      const auto column = [&](size_t c) { return c < header.size() ? ReadDecimalPrefix(header.substr(c)) : 0.0; };
      origin = Micrometres({column(kStarOriginXColumn), column(kStarOriginYColumn)});
    }
  }

  MicroPoint wire;             // where the wire stands, in the file's frame
  std::optional<MicroPoint> frame;  // Bracket: the file's point where the program starts
  for (size_t i = first; i < lines.size(); ++i) {
    const LineEvent event = ReadLine(layout, lines[i]);
    if (event.refused) {
      program.refusedLine = std::string(lines[i]);
      break;
    }
    for (int s = 0; s < event.stops; ++s) program.steps.push_back({});
    if (!event.block) continue;
    const Block3B& b = event.block->block;
    const MicroPoint given = event.givenEnd ? Micrometres(*event.givenEnd) : MicroPoint{};
    if (layout == Layout3B::Bracket && !frame) frame = wire = given - CountMove(b);

    ProgramStep step;
    step.start = wire;
    if (b.move == BlockMove::Line) {
      step.kind = ProgramStep::Kind::Line;
      wire = wire + CountLine(b);
      step.end = layout == Layout3B::Bracket ? given : wire;
    } else {
      step.kind = b.move == BlockMove::ArcCcw ? ProgramStep::Kind::ArcCcw : ProgramStep::Kind::ArcCw;
      step.centre = wire - ArcStartOffset(b);
      wire = layout == Layout3B::Star ? given - origin : step.centre + CountArc(b).end;
      step.end = wire;
    }
    program.steps.push_back(step);
  }
  if (frame) {
    for (ProgramStep& step : program.steps) {
      step.start = step.start - *frame, step.end = step.end - *frame, step.centre = step.centre - *frame;
    }
  }
  return program;
}

namespace {

void StoreStep(Document& doc, const ProgramStep& step) {
  const Point start = ToMillimetres(step.start), end = ToMillimetres(step.end);
  switch (step.kind) {
    case ProgramStep::Kind::Stop:
      if (doc.nextSlot <= kMaxEntitySlot) doc.entities[doc.nextSlot++].kind = EntityKind::Empty;
      return;
    case ProgramStep::Kind::Line:
      AddLine(doc, start.x, start.y, end.x, end.y);
      return;
    case ProgramStep::Kind::ArcCcw:
    case ProgramStep::Kind::ArcCw: {
      const Point centre = ToMillimetres(step.centre);
      const int32_t slot = AddCircle(doc, centre.x, centre.y, Distance(centre, start));
      if (slot < 0) return;
      EntityRecord& e = doc.entities[slot];
      e.kind = step.kind == ProgramStep::Kind::ArcCcw ? EntityKind::ArcCcw : EntityKind::ArcCw;
      e.geom[kXs] = start.x, e.geom[kYs] = start.y, e.geom[kXe] = end.x, e.geom[kYe] = end.y;
      return;
    }
  }
}

}  // namespace

bool CopyTextFile(const fs::path& destination, const fs::path& source) {
  std::error_code ec;
  if (fs::equivalent(source, destination, ec)) return true;
  const std::optional<std::string> bytes = ReadWholeFile(source);
  return bytes && WriteFileAtomically(destination, *bytes);
}

void StoreReplayedProgram(Document& doc, const ReplayedProgram& program) {
  StoreUntilFull(doc, program.steps, StoreStep);
}

LoadStatus Import3B(Document& doc, std::string_view bytes, const fs::path& path) {
  const ReplayedProgram program = ReplayProgram3B(bytes);
  PrepareDocumentForLoad(doc);
  StoreReplayedProgram(doc, program);
  doc.programImportShown = 1;
  if (program.refusedLine)
    doc.ui->MessageBox("警告", GbkToUtf8(*program.refusedLine), MessageButtons::Ok, MessageIcon::Warning);
  // The 3B writer reads this copy when the imported program is written out again.
  const fs::path copy = doc.programDir / "work" / "ssl.3b";
  std::error_code ec;
  fs::create_directories(copy.parent_path(), ec);
  if (!CopyTextFile(copy, path))
    doc.ui->MessageBox("提示!", "文件无法打开,请确定文件存在或已经打开", MessageButtons::YesNo);
  return LoadStatus::Loaded;
}

}  // namespace zantor

/*
 * Converts 3B program text into the controller's symbol codes and back. EncodeProgram splits the
 * text into lines and reads from startLine on: blank and "t" lines are skipped, a lone "D" gives
 * the stop code, and every other line goes to EncodeBlock. EncodeBlock walks the block grammar
 * with a BlockReader and appends symbols as it goes. The first line that fails refuses the whole
 * program with its line number. DecodeSymbols runs a three-state reader over a symbol stream and
 * rebuilds the block texts. Because codes repeat across tokens, it looks them up within index
 * ranges of kCodes.
 */
#include "controller/program_encoder.h"

#include <array>

#include "platform/text_lines.h"

namespace zantor {
namespace {

struct TokenCode {
  std::string_view token;
  uint8_t code;
};

// The same code stands for different tokens (13 for "2" and "SR1"): the controller tells them apart by
// their place in the block.
constexpr std::array<TokenCode, 26> kCodes{{
    {"0", 31},   {"1", 14},   {"2", 13},   {"3", 28},   {"4", 11},   {"5", 26},   {"6", 25},
    {"7", 8},    {"8", 7},    {"9", 22},   {"B", 19},   {"D", 16},   {"GX", 2},   {"GY", 1},
    {"L1", 7},   {"L2", 22},  {"L3", 4},   {"L4", 21},  {"SR1", 13}, {"SR2", 31}, {"SR3", 14},
    {"SR4", 28}, {"NR1", 26}, {"NR2", 8},  {"NR3", 25}, {"NR4", 11},
}};

// A B field with more than seven digits fails its block.
constexpr size_t kMostFieldDigits = 7;
constexpr size_t kShownLineChars = 48;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

/// Reads one block line token by token.
class BlockReader {
 public:
  explicit BlockReader(std::string_view line) : rest_(line) {}

  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }
  bool Take(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }
  // Counts the whole run of digits first. A run longer than `most` returns empty and consumes
  // nothing, so "B12345678" fails just as a B with no digits does.
  std::string_view Digits(size_t most) {
    size_t n = 0;
    while (n < rest_.size() && IsDigit(rest_[n])) ++n;
    if (n > most) return {};
    const std::string_view digits = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return digits;
  }
  /// "[...]" as the writer puts an end point after a block.
  bool TakeComment() {
    if (!Take("[")) return false;
    const size_t close = rest_.find(']');
    if (close == std::string_view::npos) return false;
    rest_.remove_prefix(close + 1);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

/// The symbols of a block line: ["N" number] 3 x ("B" 1..7 digits) "GX"|"GY" code ["[" comment "]"],
/// blanks allowed between the parts. False for anything else.
bool EncodeBlock(std::string_view line, std::vector<uint8_t>& out) {
  BlockReader reader(line);
  reader.SkipBlanks();
  if (reader.Take("N")) {
    // The block number may have any length and is checked but never encoded; an "N" with no digits
    // refuses the line.
    if (reader.Digits(std::string_view::npos).empty()) return false;
    reader.SkipBlanks();
  }
  for (int field = 0; field < 3; ++field) {
    if (!reader.Take("B")) return false;
    out.push_back(*SymbolCode("B"));
    reader.SkipBlanks();
    const std::string_view digits = reader.Digits(kMostFieldDigits);
    if (digits.empty()) return false;
    // Each digit character is looked up as a one-character token. "0".."9" are all in kCodes, so
    // the dereference always has a value.
    for (char digit : digits) out.push_back(*SymbolCode(std::string_view(&digit, 1)));
    reader.SkipBlanks();
  }
  if (!reader.Take("G")) return false;
  const std::string_view rest = reader.Rest();
  // `rest` is the view after "G": "GX" and "GY" are accepted, and "G" followed by anything else
  // refuses the line.
  if (rest.empty() || (rest.front() != 'X' && rest.front() != 'Y')) return false;
  out.push_back(*SymbolCode(rest.front() == 'X' ? "GX" : "GY"));
  reader.Take(rest.substr(0, 1));
  reader.SkipBlanks();
  std::optional<uint8_t> code;
  // A machining code is its prefix plus exactly one character. The first prefix that matches ends
  // the loop even when the lookup fails, so "SR5" leaves code empty and refuses the line.
  for (std::string_view move : {"L", "SR", "NR"}) {
    if (!reader.Rest().starts_with(move) || reader.Rest().size() <= move.size()) continue;
    const std::string_view token = reader.Rest().substr(0, move.size() + 1);
    code = SymbolCode(token);
    if (code) reader.Take(token);
    break;
  }
  if (!code) return false;
  out.push_back(*code);
  const std::string_view beforeComment = reader.Rest();
  reader.SkipBlanks();
  // A comment is tried only after at least one blank. "L1[a]" skips no blank, so TakeComment is
  // not tried, AtEnd is false and the line is refused.
  if (reader.Rest().size() != beforeComment.size() && reader.TakeComment()) reader.SkipBlanks();
  return reader.AtEnd();
}

/// The line as a message shows it: printable ASCII, long lines cut.
std::string ShownLine(std::string_view line) {
  std::string shown;
  // Every byte outside printable ASCII, including each byte of a multi-byte character, becomes
  // '?'. Only the first 48 bytes are shown.
  for (char ch : line.substr(0, kShownLineChars)) shown += ch >= ' ' && ch <= '~' ? ch : '?';
  if (line.size() > kShownLineChars) shown += "...";
  return shown;
}

EncodeResult Refuse(int32_t line, std::string message) { return {std::nullopt, {line, std::move(message)}}; }

}  // namespace

std::optional<uint8_t> SymbolCode(std::string_view token) {
  for (const TokenCode& entry : kCodes)
    if (entry.token == token) return entry.code;
  return std::nullopt;
}

EncodeResult EncodeProgram(std::string_view text, int32_t startLine) {
  const std::vector<std::string_view> lines = SplitTextLines(text);
  const int32_t lineCount = static_cast<int32_t>(lines.size());
  if (startLine < 1 || startLine > lineCount)
    return Refuse(0, "起始段 " + std::to_string(startLine) + " 不在程序的第 1 至 " + std::to_string(lineCount) +
                         " 行之内，没有发送.");
  SymbolProgram program;
  for (int32_t n = startLine; n <= lineCount; ++n) {
    const std::string_view line = lines[n - 1];
    // A "t" line is skipped only when 't' is its very first character; with a leading blank it
    // goes to EncodeBlock.
    if (TrimBlanks(line).empty() || line.starts_with('t')) continue;
    if (line.starts_with('D') && TrimBlanks(line.substr(1)).empty()) {
      program.symbols.push_back(*SymbolCode("D"));
      ++program.stops;
      continue;
    }
    // Symbols this line already appended are discarded along with the whole program.
    if (!EncodeBlock(line, program.symbols))
      return Refuse(n, "第 " + std::to_string(n) + " 行不是可以发送的3B程序段，整个程序没有发送: " + ShownLine(line));
    ++program.blocks;
  }
  return {std::move(program), {}};
}

namespace {

enum class Expect { LineStart, FieldDigits, Move };

std::string TokenOf(uint8_t code, size_t first, size_t last) {
  for (size_t i = first; i < last; ++i)
    if (kCodes[i].code == code) return std::string(kCodes[i].token);
  return {};
}

// Index ranges into kCodes: entries 0..9 are the digits and entries 14..25 are L1..NR4. Code 7
// stands for both "8" and "L1", so the reader's state picks the range.
constexpr size_t kDigitsFirst = 0, kDigitsEnd = 10, kMovesFirst = 14, kMovesEnd = 26;

}  // namespace

std::vector<std::string> DecodeSymbols(const std::vector<uint8_t>& symbols) {
  const uint8_t b = *SymbolCode("B"), d = *SymbolCode("D"), gx = *SymbolCode("GX"), gy = *SymbolCode("GY");
  std::vector<std::string> lines;
  std::string block;
  int32_t fields = 0;
  Expect expect = Expect::LineStart;
  // The offending code is consumed, not reread. A fourth B that strays therefore does not open a
  // new block; reading resumes at the next symbol.
  auto stray = [&](uint8_t code) {
    lines.push_back("?" + std::to_string(code));
    block.clear();
    fields = 0;
    expect = Expect::LineStart;
  };
  for (uint8_t code : symbols) {
    switch (expect) {
      case Expect::LineStart:
        if (code == d) {
          lines.push_back("D");
        } else if (code == b) {
          block = "B";
          fields = 1;
          expect = Expect::FieldDigits;
        } else {
          stray(code);
        }
        break;
      case Expect::FieldDigits: {
        const std::string digit = TokenOf(code, kDigitsFirst, kDigitsEnd);
        if (!digit.empty()) {
          block += digit;
        } else if (code == b && fields < 3 && block.back() != 'B') {
          block += " B";
          ++fields;
        } else if ((code == gx || code == gy) && fields == 3 && block.back() != 'B') {
          block += code == gx ? " GX " : " GY ";
          expect = Expect::Move;
        } else {
          stray(code);
        }
        break;
      }
      case Expect::Move: {
        // Codes within 14..25 are all distinct, so each maps back to exactly one machining code.
        const std::string move = TokenOf(code, kMovesFirst, kMovesEnd);
        if (move.empty()) {
          stray(code);
          break;
        }
        lines.push_back(block + move);
        block.clear();
        expect = Expect::LineStart;
        break;
      }
    }
  }
  // A block still open when the stream ends is shown with " ?".
  if (expect != Expect::LineStart) lines.push_back(block + " ?");
  return lines;
}

}  // namespace zantor

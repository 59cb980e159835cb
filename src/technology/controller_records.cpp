// Formatting of the records of main.nc.
#include "technology/controller_records.h"

#include <utility>

#include "platform/fixed_text.h"

namespace zantor {
namespace {

// Turns element records, pauses and pass headers into CR LF text lines of main.nc, and reverses an
// element for a backward pass. Each real of an element is fixed to ten decimals, then padded on
// the left to twenty characters.
constexpr size_t kRealWidth = 20;
constexpr int kRealDecimals = 10;

std::string RightAligned(std::string text) {
  // This only pads. "1.5" fixed to ten decimals is 12 characters and gets eight spaces in front,
  // but a value longer than twenty characters is kept whole and widens its field.
  if (text.size() < kRealWidth) text.insert(0, kRealWidth - text.size(), ' ');
  return text;
}

}  // namespace

std::string ElementRecordLine(const ElementRecord& e, int32_t typeOffset) {
  std::string line = std::to_string(static_cast<int32_t>(e.kind) + typeOffset);
  for (double value : e.geom) line += ' ' + RightAligned(FixedText(value, kRealDecimals));
  return line + "\r\n";
}

std::string PauseRecordLine(int32_t pauseType) { return "7 " + std::to_string(pauseType) + " 0 0 0 0 0 0\r\n"; }

std::string PassHeaderLine(int32_t n, const std::array<int32_t, kPassParamColumns>& row) {
  std::string line = "8 " + std::to_string(n);
  for (int32_t column = 0; column < 5; ++column) line += ' ' + std::to_string(row[column]);
  return line + " 0\r\n";
}

ElementRecord BackwardRecord(ElementRecord e) {
  std::swap(e.geom[kXs], e.geom[kXe]);
  std::swap(e.geom[kYs], e.geom[kYe]);
  // Arcs keep every geom value apart from the swapped ends; only their kind flips so that they run
  // the other way.
  if (e.kind == EntityKind::Line)
    e.geom[kC] = -e.geom[kC];
  else if (e.kind == EntityKind::ArcCcw)
    e.kind = EntityKind::ArcCw;
  else if (e.kind == EntityKind::ArcCw)
    e.kind = EntityKind::ArcCcw;
  return e;
}

}  // namespace zantor

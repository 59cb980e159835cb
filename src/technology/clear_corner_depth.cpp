// The clear-corner depth dialog and its file.
#include "technology/clear_corner_depth.h"

#include <charconv>

#include "output/output_file.h"

namespace zantor {
namespace {

// Deeper excursions than a metre are typing errors.
constexpr int32_t kDeepestClearCornerUm = 1000000;

}  // namespace

std::optional<int32_t> ClearCornerDepthValue(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  int32_t value = 0;
  // end is one past the last non-blank, so blanks on both sides lie outside the parsed range.
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  // The whole trimmed text must be the number: " 12a " stops at 'a' and "0" is below 1, so both
  // are refused.
  if (error != std::errc() || stop != end || value < 1 || value > kDeepestClearCornerUm) return std::nullopt;
  return value;
}

bool DefineClearCornerDepth(Document& doc) {
  ClearCornerDepthRequest request;
  // The dialog opens showing the current depth; a cancel changes nothing.
  request.depthUm = std::to_string(doc.settings.clearCornerDepthUm);
  if (!doc.ui->RunDialog(request)) return false;
  const std::optional<int32_t> depth = ClearCornerDepthValue(request.depthUm);
  if (!depth) {
    doc.ui->MessageBox("提示", "清角深度必须是1到1000000之间的整数(微米)!");
    return false;
  }
  // Stored before the write, so the new depth stays in use whatever the write does.
  doc.settings.clearCornerDepthUm = *depth;
  WriteOutputFile(doc, doc.programDir / "work" / "qingjsd.txt", std::to_string(*depth) + "\r\n");
  return true;
}

}  // namespace zantor

// Library file names, the library file layout and its reading and writing.
#include "technology/process_library.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

struct Cell {
  std::string_view heading;
  std::string_view label;
};

constexpr std::array<Cell, kProcessCells> kCells = {{
    {"钼丝偏移", "钼丝偏移"}, {"高频", "脉宽"},     {"进给", "脉间"},     {"丝速", "低压电流"},
    {"丝痕", "高压电流"},     {"门槛", "单双向"},   {"正转速", "正转速"}, {"反转速", "反转速"},
    {"张力", "张力"},         {"间隙", "间隙"},     {"进给", "进给"},     {"水泵", "水泵"},
    {"高低压", "高低压"},     {"恒速", "恒速"},     {"消丝痕", "消丝痕"},
}};

constexpr std::string_view kOrdinals[kProcessRows] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

const std::array<const char*, 10> kMaterials = {"S45C",   "(SKD11,Cr12)", "G5",     "Cu",     "Al",
                                                "other1", "other2",       "other3", "other4", "other5"};
const std::array<const char*, 12> kThicknesses = {"5", "10", "20", "30", "40", "50", "60", "80", "100", "120", "150", "200"};
const std::array<const char*, 5> kRaValues = {"5.0", "2.0", "1.0", "0.8", "0.4"};
constexpr std::array<std::string_view, 5> kRaCodes = {"50", "20", "10", "08", "04"};

constexpr size_t kHeaderLines = 8;  // four label/value pairs
constexpr size_t kRowLines = 2 * kProcessCells;

template <size_t N>
std::optional<size_t> IndexOf(const std::array<const char*, N>& items, std::string_view text) {
  for (size_t i = 0; i < N; ++i)
    if (text == items[i]) return i;
  return std::nullopt;
}

std::filesystem::path LibraryPath(const std::filesystem::path& programDir, ProcessLibrary library,
                                  const std::string& name) {
  return programDir / LibraryFolder(library) / name;
}

}  // namespace

// Common, and any value outside the enum, falls through to the common folder.
const char* LibraryFolder(ProcessLibrary library) {
  switch (library) {
    case ProcessLibrary::User: return "user";
    case ProcessLibrary::Best: return "best";
    case ProcessLibrary::Common: break;
  }
  return "gongyi";
}

const char* LibraryTitle(ProcessLibrary library) {
  switch (library) {
    case ProcessLibrary::User: return "用户工艺";
    case ProcessLibrary::Best: return "最佳工艺";
    case ProcessLibrary::Common: break;
  }
  return "普通工艺";
}

// An index outside 0 to kProcessCells - 1 gives an empty view instead of reading past the table.
std::string_view CellHeading(int32_t cell) { return cell >= 0 && cell < kProcessCells ? kCells[cell].heading : ""; }
std::string_view CellLabel(int32_t cell) { return cell >= 0 && cell < kProcessCells ? kCells[cell].label : ""; }
std::string_view RowOrdinal(int32_t row) { return row >= 0 && row < kProcessRows ? kOrdinals[row] : ""; }

const std::array<const char*, 10>& MaterialItems() { return kMaterials; }
const std::array<const char*, 12>& ThicknessItems() { return kThicknesses; }
const std::array<const char*, 5>& RaItems() { return kRaValues; }

ProcessFileName MakeProcessFileName(std::string_view material, std::string_view thickness, std::string_view ra) {
  // The material and Ra must match a list item exactly, case and spacing included, and the first
  // match gives the index.
  const std::optional<size_t> materialIndex = IndexOf(kMaterials, material);
  if (!materialIndex) return {"", "材料错误!"};
  const std::optional<size_t> raIndex = IndexOf(kRaValues, ra);
  if (!raIndex) return {"", "Ra值错误!"};
  int32_t millimetres = 0;
  const auto [end, error] = std::from_chars(thickness.data(), thickness.data() + thickness.size(), millimetres);
  // Rejecting every non-digit also keeps out "-", "+" and blanks, and it makes sure from_chars
  // took the whole text.
  const bool digitsOnly = thickness.find_first_not_of("0123456789") == std::string_view::npos;
  // A thickness need not be one of the combo items; any 1 to 999 is accepted, and "007" reads as
  // 7.
  if (thickness.empty() || thickness.size() > 3 || !digitsOnly || error != std::errc() || millimetres < 1)
    return {"", "厚度错误!"};
  char digits[4];
  // The three digits are written with zeros in front: 40 gives "040" and 5 gives "005".
  digits[0] = static_cast<char>('0' + millimetres / 100);
  digits[1] = static_cast<char>('0' + millimetres / 10 % 10);
  digits[2] = static_cast<char>('0' + millimetres % 10);
  // Material indices are 0 to 9, so the "0" in front always makes a two-digit code: "S45C" is "00"
  // and "other5" is "09".
  std::string name = "0" + std::to_string(*materialIndex);
  name.append(digits, 3);
  // With "S45C", "40" and "1.0", the name is "00", then "040", then "10" for Ra index 2, giving
  // "0004010.txt".
  name += kRaCodes[*raIndex];
  name += ".txt";
  return {name, ""};
}

int32_t StoredRowCount(std::string_view passCount) {
  int32_t n = 0;
  const auto [end, error] = std::from_chars(passCount.data(), passCount.data() + passCount.size(), n);
  // The whole text must be digits: " 3", "3x", "-1" and "" all give 0 rows.
  if (passCount.empty() || error != std::errc() || end != passCount.data() + passCount.size() || n < 0) return 0;
  // "3" gives 4 rows and "9" gives 10, while "12" would give 13 and is cut to 10.
  return std::min(n + 1, kProcessRows);
}

std::string FormatLibraryFile(const ProcessTable& table) {
  std::string text;
  const auto pair = [&text](std::string_view label, std::string_view value) {
    // Each pair becomes two lines, the label with a colon and then the value, e.g. "材料:\r\n" and
    // "S45C\r\n".
    text.append(label).append(":\r\n").append(value).append("\r\n");
  };
  pair("材料", table.material);
  pair("高度", table.thickness);
  pair("Ra值", table.ra);
  pair("切割次数", table.passCount);
  // The rows written follow the pass count text, so ParseLibraryFile, which derives its row count
  // the same way, reads back exactly these rows.
  const int32_t rows = StoredRowCount(table.passCount);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c) pair(kCells[c].label, table.cells[r][c]);
  return text;
}

ProcessTable ParseLibraryFile(std::string_view utf8) {
  const std::vector<std::string_view> lines = SplitTextLines(utf8);
  // A line past the end of the file reads as empty, so a short file gives empty values instead of
  // failing.
  const auto line = [&lines](size_t index) { return index < lines.size() ? std::string(lines[index]) : std::string(); };
  ProcessTable table;
  table.material = line(1);
  table.thickness = line(3);
  table.ra = line(5);
  table.passCount = line(7);
  const int32_t rows = StoredRowCount(table.passCount);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c)
      table.cells[r][c] = line(kHeaderLines + kRowLines * static_cast<size_t>(r) + 2 * static_cast<size_t>(c) + 1);
  return table;
}

std::optional<ProcessTable> ReadLibraryFile(const std::filesystem::path& programDir, ProcessLibrary library,
                                            const std::string& name) {
  const std::optional<std::string> bytes = ReadWholeFile(LibraryPath(programDir, library, name));
  if (!bytes) return std::nullopt;
  // The file is stored in GBK and is converted to UTF-8 before parsing.
  return ParseLibraryFile(GbkToUtf8(*bytes));
}

bool WriteLibraryFile(const std::filesystem::path& programDir, ProcessLibrary library, const std::string& name,
                      const ProcessTable& table) {
  const std::optional<std::string> bytes = Utf8ToGbk(FormatLibraryFile(table));
  // When the text cannot be converted to GBK, nothing is written and false is returned.
  return bytes && WriteFileAtomically(LibraryPath(programDir, library, name), *bytes);
}

}  // namespace zantor

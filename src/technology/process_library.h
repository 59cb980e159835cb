// The process tables: the ten rows of fifteen cells that a material, thickness and roughness choose, the
// names of their library files in gongyi/, user/ and best/, and the library file layout (GBK, CR LF,
// label lines and value lines).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/capacities.h"

namespace zantor {

constexpr int32_t kProcessRows = kPassCount;  // "第一次" to "第十次"
constexpr int32_t kProcessCells = 15;         // the offset and the fourteen generator settings
constexpr int32_t kVisibleProcessCells = 6;   // cells 6 to 14 are hidden but kept, loaded and saved

/// The cells of the table as the dialog's edits hold them: text, empty for an empty cell.
using ProcessRow = std::array<std::string, kProcessCells>;
using ProcessCells = std::array<ProcessRow, kProcessRows>;

/// The three libraries: common ("普通工艺"), user ("用户工艺") and best ("最佳工艺") processes.
enum class ProcessLibrary { Common, User, Best };

/// The folder of a library under the program folder: "gongyi", "user" or "best".
const char* LibraryFolder(ProcessLibrary library);
/// "普通工艺", "用户工艺" or "最佳工艺".
const char* LibraryTitle(ProcessLibrary library);

/// The dialog's column heading of a cell ("钼丝偏移", "高频", ...), and its label in library files
/// without the colon ("钼丝偏移", "脉宽", ...).
std::string_view CellHeading(int32_t cell);
std::string_view CellLabel(int32_t cell);
/// "一" to "十" for rows 0 to 9: the row labels are "第一次" to "第十次".
std::string_view RowOrdinal(int32_t row);

/// The items of the combo boxes "材料", "厚度" and "Ra值".
const std::array<const char*, 10>& MaterialItems();
const std::array<const char*, 12>& ThicknessItems();
const std::array<const char*, 5>& RaItems();

/// The name of a library file, or why there is none.
struct ProcessFileName {
  std::string name;     // "0004010.txt"; empty when refused
  std::string refusal;  // the message when refused
};

/// The file of a material, a thickness and a roughness: the material's two-digit code, the thickness in
/// whole millimetres as three digits and the roughness code, then ".txt" ("S45C", "40", "1.0" gives
/// 0004010.txt). A material or Ra outside the lists, or a thickness that is not 1 to 3 digits of 1 mm or
/// more, is refused, so that no typed text becomes part of a path and one job has one file.
ProcessFileName MakeProcessFileName(std::string_view material, std::string_view thickness, std::string_view ra);

/// A library file's content: the header texts, the pass count as written and the cells of rows 0 to n.
struct ProcessTable {
  std::string material, thickness, ra;
  std::string passCount;
  ProcessCells cells{};
};

/// The rows a table with this pass count text keeps in a file: rows 0 to n (the row after the last pass
/// holds the cut-off pass), at most the ten rows; none when the text is no whole number of 0 or more.
int32_t StoredRowCount(std::string_view passCount);

/// The library file of a table, in UTF-8: "材料:", "高度:", "Ra值:" and "切割次数:" each with its value,
/// then for each stored row its fifteen label/value pairs; every line ends with CR LF.
std::string FormatLibraryFile(const ProcessTable& table);
/// A library file read back: the header values and the pass count from their lines, then rows 0 to n
/// (at most ten) from their value lines; labels are not compared, missing lines leave cells empty.
ProcessTable ParseLibraryFile(std::string_view utf8);

/// The library file in programDir/<folder>/<name>: the table, or nullopt when it cannot be read.
std::optional<ProcessTable> ReadLibraryFile(const std::filesystem::path& programDir, ProcessLibrary library,
                                            const std::string& name);
/// Writes the library file in GBK through the atomic writer; false when it could not be written (the
/// old file is then whole).
bool WriteLibraryFile(const std::filesystem::path& programDir, ProcessLibrary library, const std::string& name,
                      const ProcessTable& table);

}  // namespace zantor

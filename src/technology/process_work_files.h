// The work files of the process table in programDir/work: jiagcs.txt (the last material, thickness and
// roughness), gongjgd.txt (the workpiece height), tumcans.txt / aomcans.txt (the punch and die tables of
// a mixed plan), jiagbl.txt (punch or die and the three flags) and muszj.txt (the wire diameter). Each
// is written in GBK through the atomic writer, exactly as the controller reads it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "technology/process_library.h"

namespace zantor {

/// jiagcs.txt: three lines ("%s\r\n" each).
struct LastProcess {
  std::string material, thickness, ra;
};
std::string FormatLastProcess(const LastProcess& last);
/// The first three lines, each as written (blanks and empty lines kept); a missing line is empty.
LastProcess ParseLastProcess(std::string_view utf8);

/// gongjgd.txt: the thickness text ("%s\r\n").
std::string FormatWorkpieceHeight(std::string_view thickness);

/// tumcans.txt / aomcans.txt: the pass count ("%d\n"), then rows 0 to 9, fifteen integers each separated
/// by single blanks and ended by "\n".
using ProcessValues = std::array<std::array<int32_t, kProcessCells>, kProcessRows>;
struct MixedTable {
  int32_t passCount = 0;
  ProcessValues values{};
};
std::string FormatMixedTable(const MixedTable& table);
/// The table when the text holds the count and all 150 integers; nullopt otherwise.
std::optional<MixedTable> ParseMixedTable(std::string_view text);
/// The file of punch (punchDieMode 1: tumcans.txt) or die (aomcans.txt) tables.
const char* MixedTableFile(int32_t punchDieMode);

/// jiagbl.txt: "%f %d %d %d %d\n" of a reserved real (written as 0), punchDieMode, firstPassTogether,
/// firstPassFirst and mixedPunchDie.
struct ProcessFlags {
  int32_t punchDieMode = 0;
  int32_t firstPassTogether = 0;
  int32_t firstPassFirst = 0;
  int32_t mixedPunchDie = 0;
};
std::string FormatProcessFlags(const ProcessFlags& flags);
/// Reads the values in order as far as they are numbers of their kind; the others keep `before`.
ProcessFlags ParseProcessFlags(std::string_view text, const ProcessFlags& before);

/// muszj.txt: the wire diameter in micrometres ("%d").
constexpr int32_t kLibraryWireUm = 180;  // the libraries' offsets are for this wire
std::string FormatWireDiameter(int32_t micrometres);
/// The diameter when the first token is a positive whole number; nullopt otherwise.
std::optional<int32_t> ParseWireDiameter(std::string_view text);

/// The whole number a cell or a field holds; an empty text is 0, anything but an optional sign and
/// digits (blanks at either end allowed) is nullopt.
std::optional<int32_t> CellValue(std::string_view text);

/// Reads programDir/work/<name> as UTF-8; nullopt when it cannot be read.
std::optional<std::string> ReadWorkFile(const std::filesystem::path& programDir, const char* name);
/// Writes programDir/work/<name> in GBK through the atomic writer; false when it could not be written.
bool WriteWorkFile(const std::filesystem::path& programDir, const char* name, std::string_view utf8);

}  // namespace zantor

// The 3B reader of LoadFile: a 3B program replayed move by move into lines and arcs, its stops kept as
// empty slots, and the program kept as work/ssl.3b for writing it out again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/load_file.h"
#include "model/document.h"
#include "output/micrometres.h"

namespace zantor {

/// The layouts of 3B files, chosen by the first line.
enum class Layout3B { XJ, Star, Plain, Bracket };

/// One step of a replayed program, in micrometres of the drawing.
struct ProgramStep {
  enum class Kind { Stop, Line, ArcCcw, ArcCw } kind = Kind::Stop;
  MicroPoint start, end;
  MicroPoint centre;  // arcs only
};

struct ReplayedProgram {
  Layout3B layout = Layout3B::Plain;
  std::vector<ProgramStep> steps;
  std::optional<std::string> refusedLine;  // a Plain block that fails its checks ends the program here
};

/// Replays the program from (0, 0): line blocks move by their components, arc blocks by the
/// controller's count. Lines a layout does not take, and blocks whose fields cannot be read, are passed
/// over. LF, CR LF and CR line ends are read alike.
ReplayedProgram ReplayProgram3B(std::string_view bytes);

/// Stores the steps at nextSlot: lines, arcs, and a stop as an empty slot. Stops at a full table.
void StoreReplayedProgram(Document& doc, const ReplayedProgram& program);

/// Copies the source file byte for byte to destination, replacing it only once the copy is complete.
/// True without copying when both name the same file; false when the source cannot be read or the
/// destination not written.
bool CopyTextFile(const std::filesystem::path& destination, const std::filesystem::path& source);

/// Reads the program into the emptied entity table, shows the line of a refused block (caption "警告"),
/// marks the imported program as shown and copies the file to work/ssl.3b under the program directory.
LoadStatus Import3B(Document& doc, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zantor

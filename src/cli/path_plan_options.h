// The options that define machining paths and their multi-pass plan, shared by the commands that
// generate programs: paths from threading, cut-in and direction points (or the stored ones), the
// compensation, the multi-pass plan, the cut-back position and clear corners.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <filesystem>
#include <string>

#include "cam/path_definition.h"
#include "model/document.h"
#include "technology/process_library.h"

namespace CLI {
class App;
}

namespace zantor::cli {

/// A table of a process library chosen by material, thickness and Ra.
struct ProcessChoice {
  ProcessLibrary library = ProcessLibrary::Common;
  std::string material, thickness, ra;
};

struct PathPlanOptions {
  std::vector<PathClicks> paths;  // none: the paths stored in the drawing
  std::optional<double> offsetUm;
  std::optional<int32_t> side;  // 0 left, 1 right
  std::optional<int32_t> joinByLine;
  std::vector<int32_t> passOffsetsUm;
  int32_t punchDieMode = 0;  // 1 punch, 2 die
  int32_t cutOffMode = -1;   // 0 once, 1 each
  std::optional<int32_t> cutOffOffsetUm;
  std::optional<Point> cutBack;
  std::optional<int32_t> clearCornerUm;
  std::optional<ProcessChoice> process;
};

/// Comma-separated decimal numbers (the point is always '.'); nullopt when any piece is not a number.
std::optional<std::vector<double>> Numbers(std::string_view text);

/// --path, --offset, --side, --join, --passes, --punch, --die, --cut-off-offset, --cut-off,
/// --cut-back, --clear-corner and --process; a value that is not understood is a usage error.
void AddPathPlanOptions(CLI::App& command, PathPlanOptions& options);

/// Defines the paths (or sets the compensation of the stored ones), stores the multi-pass plan (from a
/// process library of the program folder `home` with --process), the cut-back position and clear
/// corners; false after the system's message on stderr.
bool ApplyPathPlanOptions(Document& doc, const PathPlanOptions& options, const std::filesystem::path& home);

}  // namespace zantor::cli

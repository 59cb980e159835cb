// The controller program file work/main.nc: every path of the drawing generated and written pass by
// pass with the process header of each pass, the pauses at pause points and the stops between parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/document.h"

namespace zantor {

/// programDir/work/main.nc, where the controller program looks for its job.
std::filesystem::path ControllerProgramPath(const std::filesystem::path& programDir);

/// The text of main.nc. The plan is checked first (a punch or die of 1 to 10 passes), then every path is
/// generated from the lower contour, whichever contour is shown (which changes the drawing as
/// generating a 3B program does), and written in turn:
/// - a closed die path (or one without a tab): the header of pass 1, the lead-in from the threading
///   point, pass 0 forward, a stop, every further pass behind its header (odd passes backward), the
///   lead-out from where the wire stands back to the threading point;
/// - a closed punch path: its passes up to the tab without stops, a stop, the tab cut off behind the
///   header of the pass that cuts it, a stop; no lead-out;
/// - an open path: as a die path without the stop after pass 0 and without the lead-out.
/// Each pass runs over its own elements in the order PassSequence gives. Between two paths: a stop, the
/// jump line from where the wire stands to the next threading point, a stop. A mixed punch/die plan cuts
/// its last path as a punch. nullopt after the message of the first failure (a plan that cannot be
/// used, no path, a failed generation, a value that is not a finite number); nothing is written then.
std::optional<std::string> ControllerProgramText(Document& doc);

/// Writes ControllerProgramText to `path`, replacing the file only once the whole text is on disk.
/// kProgramWritten, kProgramGenerationFailed (after the failure's message) or kProgramNotWritten (after
/// "文件打开错误!"); the old file is as it was unless the result is kProgramWritten.
int32_t WriteControllerProgram(Document& doc, const std::filesystem::path& path);

}  // namespace zantor

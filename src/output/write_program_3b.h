// Writing the 3B program of the drawing's paths: single-pass, the single open path, multi-pass, and an
// imported program written back; with the working files cord.txt and nc.3b of the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/document.h"

namespace zantor {

/// Results of WriteProgram3B.
constexpr int32_t kProgramWritten = 1;
constexpr int32_t kProgramGenerationFailed = -1;  // generation showed its message; nothing was written
constexpr int32_t kProgramNotWritten = 0;          // the file could not be written ("文件打开错误!")

/// Generates every path and writes the program to `path`, replacing the file only once the whole program
/// is there. Writing programDir/nc.3b also writes programDir/cord.txt (the program origin) and gives
/// every block its end-point comment. With an imported program shown and no path defined, the imported
/// text is written back instead.
int32_t WriteProgram3B(Document& doc, const std::filesystem::path& path);

/// The program text WriteProgram3B would write to a file other than nc.3b, generating every path;
/// nullopt when generation failed (after its message). Nothing is written to disk.
std::optional<std::string> Program3BText(Document& doc);

/// The text WriteProgram3B would write to a file other than nc.3b: the imported program written back,
/// or every path generated (nullopt when generation failed, after its message). Nothing is written.
std::optional<std::string> ProgramFileText(Document& doc);

/// WriteProgram3B for the save commands: true when the program was written.
bool Save3BProgram(Document& doc, const std::filesystem::path& path);

}  // namespace zantor

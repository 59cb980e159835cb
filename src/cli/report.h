// A tree of named values that a command fills once and prints either as readable text or as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zantor::cli {

/// null, a boolean, an integer, a real (non-finite reals print as null), a text, a list or named
/// members kept in the order they were added.
using Report = nlohmann::ordered_json;

/// Valid JSON (UTF-8, bytes that are not replaced by U+FFFD), two-space indentation, ending in a newline.
std::string RenderJson(const Report& report);
/// "name: value" lines, nested members indented, lists of scalars on one line, list entries numbered.
std::string RenderText(const Report& report);

}  // namespace zantor::cli

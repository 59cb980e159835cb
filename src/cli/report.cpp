/*
 * Prints a Report as JSON or as indented "name: value" text. The text form recurses through
 * TextBlock and TextEntry: a value that fits on one line follows its label, and any other value
 * opens a block indented two more spaces.
 */
#include "cli/report.h"

#include <charconv>
#include <cmath>

namespace zantor::cli {

namespace {

/// A scalar, or a list of scalars, fits on the line of its name.
bool FitsOnOneLine(const Report& node) {
  // An empty list also fits and prints as "none"; an object never fits, even when it is empty.
  if (node.is_array()) {
    for (const auto& item : node)
      if (item.is_structured()) return false;
    return true;
  }
  return !node.is_object();
}

/// The shortest decimal that reads back as the same double; '.' whatever the locale.
std::string FormatReal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string OneLine(const Report& node) {
  if (node.is_array()) {
    if (node.empty()) return "none";
    std::string out;
    for (const auto& item : node) out += (out.empty() ? "" : " ") + OneLine(item);
    return out;
  }
  if (node.is_string()) return node.get<std::string>();
  if (node.is_boolean()) return node.get<bool>() ? "yes" : "no";
  // Non-finite reals and null print as "none"; integers keep their JSON form.
  if (node.is_number_float()) return std::isfinite(node.get<double>()) ? FormatReal(node.get<double>()) : "none";
  if (node.is_number()) return node.dump();
  return "none";
}

void TextBlock(const Report& node, int indent, std::string& out);

void TextEntry(const std::string& label, const Report& node, int indent, std::string& out) {
  out += std::string(indent, ' ') + label + ":";
  if (FitsOnOneLine(node)) {
    out += " " + OneLine(node) + "\n";
  } else {
    out += "\n";
    TextBlock(node, indent + 2, out);
  }
}

void TextBlock(const Report& node, int indent, std::string& out) {
  if (node.is_array()) {
    // List entries are labelled from 1: [[1,2],{"a":1}] prints "1: 1 2", then "2:" and "  a: 1".
    for (size_t i = 0; i < node.size(); ++i) TextEntry(std::to_string(i + 1), node[i], indent, out);
  } else if (node.is_object()) {
    for (const auto& [name, child] : node.items()) TextEntry(name, child, indent, out);
  }
}

}  // namespace

std::string RenderJson(const Report& report) {
  // Invalid UTF-8 in a text is replaced instead of making dump throw.
  return report.dump(2, ' ', false, Report::error_handler_t::replace) + "\n";
}

std::string RenderText(const Report& report) {
  if (FitsOnOneLine(report)) return OneLine(report) + "\n";
  std::string out;
  TextBlock(report, 0, out);
  return out;
}

}  // namespace zantor::cli

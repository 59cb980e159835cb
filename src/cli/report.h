// A small tree of named values that a command fills once and prints either as readable text or as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zantor::cli {

struct ReportNode;
using ReportItems = std::vector<ReportNode>;
using ReportMembers = std::vector<std::pair<std::string, ReportNode>>;

/// null, a boolean, an integer, a real (non-finite reals print as null), a text, a list or named members.
struct ReportNode {
  std::variant<std::monostate, bool, int64_t, double, std::string, ReportItems, ReportMembers> value;

  ReportNode() = default;
  ReportNode(bool b) : value(b) {}
  ReportNode(int32_t i) : value(int64_t{i}) {}
  ReportNode(int64_t i) : value(i) {}
  ReportNode(double d) : value(d) {}
  ReportNode(std::string s) : value(std::move(s)) {}
  ReportNode(const char* s) : value(std::string(s)) {}
  ReportNode(ReportItems items) : value(std::move(items)) {}
  ReportNode(ReportMembers members) : value(std::move(members)) {}
};

/// Valid JSON (UTF-8), two-space indentation, ending in a newline.
std::string RenderJson(const ReportNode& node);
/// "name: value" lines, nested members indented, lists of scalars on one line, list entries numbered.
std::string RenderText(const ReportNode& node);

}  // namespace zantor::cli

#include "cli/report.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zantor::cli {

namespace {

bool IsScalar(const ReportNode& node) {
  return !std::holds_alternative<ReportItems>(node.value) && !std::holds_alternative<ReportMembers>(node.value);
}

/// The shortest decimal that reads back as the same double; '.' whatever the locale.
std::string FormatReal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

/// Scalars as both renderings share them; texts and null differ and are passed in.
std::string FormatNumberOrBool(const ReportNode& node, const std::string& nullText) {
  if (const auto* b = std::get_if<bool>(&node.value)) return *b ? "true" : "false";
  if (const auto* i = std::get_if<int64_t>(&node.value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&node.value)) return std::isfinite(*d) ? FormatReal(*d) : nullText;
  return nullText;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void Json(const ReportNode& node, int indent, std::string& out) {
  const std::string inner(indent + 2, ' ');
  if (const auto* s = std::get_if<std::string>(&node.value)) {
    out += JsonString(*s);
  } else if (const auto* items = std::get_if<ReportItems>(&node.value)) {
    bool scalars = true;
    for (const auto& item : *items) scalars = scalars && IsScalar(item);
    out += "[";
    for (size_t i = 0; i < items->size(); ++i) {
      out += i ? "," : "";
      if (!scalars) out += "\n" + inner;
      Json((*items)[i], indent + 2, out);
    }
    if (!scalars && !items->empty()) out += "\n" + std::string(indent, ' ');
    out += "]";
  } else if (const auto* members = std::get_if<ReportMembers>(&node.value)) {
    out += "{";
    for (size_t i = 0; i < members->size(); ++i) {
      out += (i ? ",\n" : "\n") + inner + JsonString((*members)[i].first) + ": ";
      Json((*members)[i].second, indent + 2, out);
    }
    if (!members->empty()) out += "\n" + std::string(indent, ' ');
    out += "}";
  } else {
    out += FormatNumberOrBool(node, "null");
  }
}

/// A scalar, or a list of scalars, fits on the line of its name.
bool FitsOnOneLine(const ReportNode& node) {
  if (const auto* items = std::get_if<ReportItems>(&node.value)) {
    for (const auto& item : *items)
      if (!IsScalar(item)) return false;
    return true;
  }
  return IsScalar(node);
}

std::string OneLine(const ReportNode& node) {
  if (const auto* items = std::get_if<ReportItems>(&node.value)) {
    if (items->empty()) return "none";
    std::string out;
    for (const auto& item : *items) out += (out.empty() ? "" : " ") + OneLine(item);
    return out;
  }
  if (const auto* s = std::get_if<std::string>(&node.value)) return *s;
  if (const auto* b = std::get_if<bool>(&node.value)) return *b ? "yes" : "no";
  return FormatNumberOrBool(node, "none");
}

void TextBlock(const ReportNode& node, int indent, std::string& out);

void TextEntry(const std::string& label, const ReportNode& node, int indent, std::string& out) {
  out += std::string(indent, ' ') + label + ":";
  if (FitsOnOneLine(node)) {
    out += " " + OneLine(node) + "\n";
  } else {
    out += "\n";
    TextBlock(node, indent + 2, out);
  }
}

void TextBlock(const ReportNode& node, int indent, std::string& out) {
  if (const auto* items = std::get_if<ReportItems>(&node.value)) {
    for (size_t i = 0; i < items->size(); ++i) TextEntry(std::to_string(i + 1), (*items)[i], indent, out);
  } else if (const auto* members = std::get_if<ReportMembers>(&node.value)) {
    for (const auto& [name, child] : *members) TextEntry(name, child, indent, out);
  }
}

}  // namespace

std::string RenderJson(const ReportNode& node) {
  std::string out;
  Json(node, 0, out);
  return out + "\n";
}

std::string RenderText(const ReportNode& node) {
  if (FitsOnOneLine(node)) return OneLine(node) + "\n";
  std::string out;
  TextBlock(node, 0, out);
  return out;
}

}  // namespace zantor::cli

/*
 * Reads the work folder's settings files as whitespace-separated tokens parsed with from_chars, so
 * the locale never changes what a number means, and writes sys.txt back with the same fixed
 * six-decimal formatting. Each value falls back to its own default when it is missing, malformed
 * or not finite. ArcRadiusLimitsStorable sends limits through that formatting and back, so a
 * caller can refuse a pair that the next read would reset.
 */
#include "files/settings_files.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/atomic_file.h"

namespace zantor {
namespace fs = std::filesystem;

namespace {

/// Whitespace-separated tokens of the first `limit` of a file; nullopt when it cannot be opened.
std::optional<std::vector<std::string>> ReadTokens(const fs::path& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> tokens;
  std::string token;
  while (tokens.size() < limit && in >> token) tokens.push_back(token);
  return tokens;
}

/// The number a whole token spells (an optional leading '+' allowed), independent of the locale.
template <typename T>
std::optional<T> ParseToken(const std::vector<std::string>& tokens, size_t index) {
  if (index >= tokens.size()) return std::nullopt;
  std::string_view text = tokens[index];
  // '+5' becomes '5' because from_chars rejects a leading '+'; '+-5' keeps its '+' so that it
  // still fails instead of parsing as a negative number.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A token with trailing characters, such as '1.5mm', is refused whole rather than read as its
  // leading number.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts the spellings of infinity and NaN; such tokens count as missing.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

void ReadSystemFile(const fs::path& path, SystemSettings& settings) {
  const SystemSettings defaults;
  const auto tokens = ReadTokens(path, 5).value_or(std::vector<std::string>{});
  settings.maxArcRadius = ParseToken<double>(tokens, 0).value_or(defaults.maxArcRadius);
  settings.minArcRadius = ParseToken<double>(tokens, 1).value_or(defaults.minArcRadius);
  settings.mcuDelayMs = ParseToken<int32_t>(tokens, 2).value_or(defaults.mcuDelayMs);
  settings.joinByLine = ParseToken<int32_t>(tokens, 3).value_or(defaults.joinByLine);
  settings.fitPrecision = ParseToken<double>(tokens, 4).value_or(defaults.fitPrecision);
  // Checked only after both values are read, so one bad limit resets the pair: a minimum of 5 with
  // a maximum of 2 makes both take their defaults.
  if (!ArcRadiusLimitsValid(settings.minArcRadius, settings.maxArcRadius)) {
    settings.maxArcRadius = defaults.maxArcRadius;
    settings.minArcRadius = defaults.minArcRadius;
  }
}

/// "%lf" of a finite value: six decimals, '.' whatever the locale.
std::string SixDecimals(double value) {
  // Large enough for the fixed-format text of any finite double: up to 309 integer digits, a sign,
  // the point and six decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool ArcRadiusLimitsValid(double minArcRadius, double maxArcRadius) {
  // Checking only the maximum with isfinite is enough: a minimum below a finite maximum is finite
  // too, and a NaN fails every comparison.
  return std::isfinite(maxArcRadius) && 0.0 < minArcRadius && minArcRadius < maxArcRadius;
}

bool ArcRadiusLimitsStorable(double minArcRadius, double maxArcRadius) {
  if (!ArcRadiusLimitsValid(minArcRadius, maxArcRadius)) return false;
  // Gives the value sys.txt will hand back: 0.0000004 is written as 0.000000 and read back as
  // zero, which makes the pair invalid.
  const auto asWritten = [](double value) {
    const std::string text = SixDecimals(value);
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
  };
  return ArcRadiusLimitsValid(asWritten(minArcRadius), asWritten(maxArcRadius));
}

void ReadSettings(Document& doc) {
  const SystemSettings defaults;
  const fs::path work = doc.programDir / "work";
  SystemSettings& settings = doc.settings;
  ReadSystemFile(work / "sys.txt", settings);
  const auto depth = ReadTokens(work / "qingjsd.txt", 1).value_or(std::vector<std::string>{});
  const int32_t depthUm = ParseToken<int32_t>(depth, 0).value_or(defaults.clearCornerDepthUm);
  settings.clearCornerDepthUm = depthUm >= 1 ? depthUm : defaults.clearCornerDepthUm;  // no excursion goes backwards
  const auto offset = ReadTokens(work / "offset.txt", 1).value_or(std::vector<std::string>{});
  settings.currentOffsetUm = ParseToken<double>(offset, 0).value_or(defaults.currentOffsetUm);
}

bool WriteSystemSettings(const SystemSettings& settings, const fs::path& programDir) {
  const std::string text = SixDecimals(settings.maxArcRadius) + "\r\n" + SixDecimals(settings.minArcRadius) +
                           "\r\n" + std::to_string(settings.mcuDelayMs) + "\r\n" +
                           std::to_string(settings.joinByLine) + "\r\n" +
                           SixDecimals(settings.fitPrecision) + "\r\n";
  return WriteFileAtomically(programDir / "work" / "sys.txt", text);
}

}  // namespace zantor

#include "geometry/point_file.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/text_lines.h"
#include "geometry/cross_points.h"
#include "geometry/curve_fitting.h"
#include "geometry/decimal_text.h"
#include "model/entity_table.h"
#include "platform/fixed_text.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

// The number at the start of the text as atof reads it, or none when the text does not start with one
// (after blanks, an optional sign and an optional point, a digit).
std::optional<double> NumberAt(std::string_view text) {
  text = SkipBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  if (!body.empty() && body.front() == '.') body.remove_prefix(1);
  if (body.empty() || !std::isdigit(static_cast<unsigned char>(body.front()))) return std::nullopt;
  return ReadDecimalPrefix(text);
}

// The text after the first space or comma from `from` on; empty when there is none.
std::string_view SecondField(std::string_view line, size_t from) {
  const size_t cut = line.find_first_of(" ,", from);
  return cut == std::string_view::npos ? std::string_view{} : line.substr(cut + 1);
}

std::optional<Point> ReadPointLine(std::string_view line) {
  const bool polar = !line.empty() && (line.front() == 'q' || line.front() == 'Q');
  const std::optional<double> first = NumberAt(polar ? line.substr(1) : line);
  const std::optional<double> second = NumberAt(SecondField(line, polar ? 1 : 0));
  if (!first && !second) return std::nullopt;
  const double u = first.value_or(0.0), v = second.value_or(0.0);
  const Point p = polar ? Point{u * std::cos(v * kRadiansPerDegree), u * std::sin(v * kRadiansPerDegree)}
                        : Point{u, v};
  // A number beyond the doubles gives no point that could be drawn or written back.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return p;
}

std::string SpdataText(const std::vector<Point>& points) {
  std::string text = std::to_string(points.size()) + "\n";
  for (Point p : points) text += FixedText(p.x, 6) + " " + FixedText(p.y, 6) + "\n";
  return text;
}

}  // namespace

std::vector<Point> ReadPointText(std::string_view text) {
  std::vector<Point> points;
  for (std::string_view line : SplitTextLines(text))
    if (const std::optional<Point> p = ReadPointLine(line)) points.push_back(*p);
  return points;
}

std::optional<std::vector<Point>> ReadPointFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return ReadPointText(*bytes);
}

CurveOutcome DrawSplineFromFile(Document& doc, const std::filesystem::path& path) {
  const std::optional<std::vector<Point>> points = ReadPointFile(path);
  if (!points) return CurveOutcome::Refused;
  if (points->size() > static_cast<size_t>(kPointBufferCapacity)) {
    doc.ui->MessageBox("提示!", "数据点太多!");
    return CurveOutcome::TooLarge;
  }
  WriteWholeFile(doc.programDir / "spdata.d0", SpdataText(*points));
  for (Point p : *points) AddPoint(doc, p.x, p.y);
  FitPointsToArcs(doc, *points);
  ComputeCrossPoints(doc);
  return CurveOutcome::Drawn;
}

}  // namespace zantor

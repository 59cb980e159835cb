// Fuzz target of the spline command's point file: the bytes are a point file drawn into a fresh document
// whose program folder is a private temporary folder (the command writes spdata.d0 there). The drawing
// must stay within the tables, the points must be finite, and spdata.d0 read back as a point file must
// give the count, then the points of the file to its six decimals.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/undo_history.h"
#include "fuzz_checks.h"
#include "fuzz_scratch.h"
#include "geometry/curve_fitting.h"
#include "geometry/point_file.h"
#include "platform/whole_file.h"

namespace {

bool SameToSixDecimals(double written, double read) {
  return std::isfinite(written) && std::fabs(written - read) <= 1e-6 + 1e-12 * std::fabs(written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<zantor::Point> points = zantor::ReadPointText(bytes);
  const zantor::fuzz::ScratchFolder folder;
  const auto file = folder.Put("points.txt", bytes);
  const auto doc = zantor::NewDocument();
  doc->programDir = folder.path();
  const zantor::CurveOutcome outcome = zantor::DrawSplineFromFile(*doc, file);
  zantor::fuzz::CheckEntityTable(*doc);
  zantor::fuzz::CheckPointTable(*doc);

  const bool fits = points.size() <= static_cast<size_t>(zantor::kPointBufferCapacity);
  if (outcome != (fits ? zantor::CurveOutcome::Drawn : zantor::CurveOutcome::TooLarge)) std::abort();
  if (!fits) return 0;
  const auto spdata = zantor::ReadWholeFile(folder.path() / "spdata.d0");
  if (!spdata) std::abort();
  const std::vector<zantor::Point> again = zantor::ReadPointText(*spdata);
  if (again.size() != points.size() + 1 || again[0].x != static_cast<double>(points.size())) std::abort();
  for (size_t k = 0; k < points.size(); ++k)
    if (!SameToSixDecimals(points[k].x, again[k + 1].x) || !SameToSixDecimals(points[k].y, again[k + 1].y))
      std::abort();
  return 0;
}

// Rows of the geometry listing.
#include "output/geometry_listing.h"

#include <initializer_list>

#include "geometry/tolerances.h"
#include "output/number_text.h"
#include "output/output_file.h"

namespace zantor {
namespace {

// The listing covers the drawing slots and the first working slot, as its reader expects.
constexpr int32_t kListedTopSlot = kScanTopSlot;

enum class Section { Lines, Circles, Arcs };

Section SectionOf(const EntityRecord& e) {
  if (e.kind == EntityKind::Line) return Section::Lines;
  return Distance(e.Start(), e.End()) < kFullCircleEndDistance ? Section::Circles : Section::Arcs;
}

/// letter, the row number "%3d", "=" and the values with the given width and five decimals, by commas.
std::string Row(char letter, int32_t number, int width, std::initializer_list<double> values) {
  std::string row(1, letter);
  row += NumberText(number, 3) + "=";
  const char* separator = "";
  for (double v : values) {
    row += separator + NumberText(v, width, 5);
    separator = ",";
  }
  return row;
}

std::string RowOf(const EntityRecord& e, Section section, int32_t number) {
  const auto& g = e.geom;
  switch (section) {
    case Section::Lines: return Row('L', number, 12, {g[kXs], g[kYs], g[kXe], g[kYe]});
    case Section::Circles: return Row('C', number, 12, {g[kCx], g[kCy], g[kR]});
    case Section::Arcs:
      return Row('A', number, 11, {g[kCx], g[kCy], g[kXs], g[kYs], g[kXe], g[kYe]}) +
             (e.kind == EntityKind::ArcCcw ? ",N" : ",S");
  }
  return {};
}

}  // namespace

std::string GeometryListingText(const Document& doc) {
  std::string text;
  for (const Section section : {Section::Lines, Section::Circles, Section::Arcs}) {
    int32_t number = 0;
    for (int32_t slot = 1; slot <= kListedTopSlot; ++slot) {
      const EntityRecord& e = doc.entities[slot];
      if (e.Occupied() && SectionOf(e) == section) text += RowOf(e, section, ++number) + "\r\n";
    }
  }
  return text;
}

bool WriteGeometryListing(Document& doc, const std::filesystem::path& path) {
  return WriteOutputFile(doc, path, GeometryListingText(doc));
}

}  // namespace zantor

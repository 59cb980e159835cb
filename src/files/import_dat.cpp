// Reading the geometry listing. The writer puts every value in a fixed column, but a row number of 1000
// or more or a wide value shifts the columns, so the values are found by the "=" and the commas instead;
// on rows in the fixed columns that reads the same numbers.
#include "files/import_dat.h"

#include <array>
#include <optional>
#include <vector>

#include "files/import_store.h"
#include "platform/text_lines.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

struct ListingRow {
  char letter = 0;              // 'L', 'C' or 'A'
  std::array<double, 6> v{};    // the values in row order
  bool clockwise = false;       // an arc marked "S"
};

constexpr size_t ValueCount(char letter) { return letter == 'L' ? 4 : letter == 'C' ? 3 : 6; }

std::optional<ListingRow> ParseRow(std::string_view line) {
  if (line.empty() || (line[0] != 'L' && line[0] != 'C' && line[0] != 'A')) return std::nullopt;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  ListingRow row{line[0]};
  std::string_view rest = line.substr(equals + 1);
  std::vector<std::string_view> fields;
  for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
    fields.push_back(rest.substr(0, comma));
  fields.push_back(rest);
  const size_t count = ValueCount(row.letter);
  const bool directionField = row.letter == 'A' && fields.size() == count + 1;
  if (fields.size() != count && !directionField) return std::nullopt;
  for (size_t i = 0; i < count; ++i) {
    const std::optional<double> value = WholeNumber(fields[i]);
    if (!value) return std::nullopt;
    row.v[i] = *value;
  }
  row.clockwise = directionField && TrimBlanks(fields[count]) == "S";
  return row;
}

void StoreRow(Document& doc, const ListingRow& row) {
  const auto& v = row.v;
  if (row.letter == 'L') {
    AddLine(doc, v[0], v[1], v[2], v[3]);
  } else if (row.letter == 'C') {
    AddCircle(doc, v[0], v[1], v[2]);
  } else {
    const int32_t slot = AddCircle(doc, v[0], v[1], Distance({v[0], v[1]}, {v[2], v[3]}));
    if (slot < 0) return;
    EntityRecord& e = doc.entities[slot];
    e.kind = row.clockwise ? EntityKind::ArcCw : EntityKind::ArcCcw;
    e.geom[kXs] = v[2], e.geom[kYs] = v[3], e.geom[kXe] = v[4], e.geom[kYe] = v[5];
  }
}

}  // namespace

LoadStatus ImportDat(Document& doc, std::string_view bytes, const std::filesystem::path&) {
  std::vector<ListingRow> rows;
  for (std::string_view line : SplitTextLines(bytes))
    if (const std::optional<ListingRow> row = ParseRow(line)) rows.push_back(*row);
  PrepareDocumentForLoad(doc);
  StoreUntilFull(doc, rows, StoreRow);
  return LoadStatus::Loaded;
}

}  // namespace zantor

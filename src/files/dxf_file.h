// The parts of a text DXF file that the importer uses: the header variables it reads, the block
// definitions and the entities, each entity kept as its group-code/value pairs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/dxf_pairs.h"
#include "model/point.h"

namespace zantor {

/// One entity: its type ("LINE", ...) and the pairs after its type. A POLYLINE holds its VERTEX
/// entities and an INSERT its ATTRIB entities as children; the closing SEQEND is dropped.
struct DxfEntity {
  std::string_view type;
  std::vector<DxfPair> pairs;
  std::vector<DxfEntity> children;

  /// The value of the first pair with this code; empty when there is none.
  std::string_view Text(int32_t code) const;
  double Real(int32_t code, double fallback = 0.0) const;
  int32_t Int(int32_t code, int32_t fallback = 0) const;
  bool Has(int32_t code) const;
};

struct DxfBlock {
  std::string_view name;
  Point base;
  std::vector<DxfEntity> entities;
};

struct DxfFile {
  bool isText = false;          // the file begins with a group-code/value pair
  int64_t malformedLine = 0;    // line where reading stopped at a code that is not a number; 0 if none
  int32_t insUnits = 0;         // $INSUNITS, 0 when the header does not give it
  std::vector<DxfEntity> entities;
  std::vector<DxfBlock> blocks;
  std::unordered_map<std::string, size_t> blockIndex;  // lower-case name -> index into blocks

  /// The block of that name (names are compared without regard to letter case); nullptr if none.
  const DxfBlock* FindBlock(std::string_view name) const;
};

/// Reads the HEADER, BLOCKS and ENTITIES sections and passes over the others; reading ends at EOF.
DxfFile ParseDxf(std::string_view bytes);

}  // namespace zantor

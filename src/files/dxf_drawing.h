// A DXF file turned into placed shapes: entities of the ENTITIES section in file order, block content
// where it is inserted, everything scaled to millimetres. What cannot be imported is counted by type.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/dxf_file.h"
#include "files/dxf_shapes.h"

namespace zantor {

struct DxfDrawing {
  std::vector<DxfShape> shapes;
  std::vector<Point> polylineVertices;        // vertices of 2-D POLYLINEs, for the point table
  std::map<std::string, int64_t> notImported;  // entity type -> count
  std::set<std::string> selfInsertingBlocks;  // names of blocks that include themselves (refused)
  bool insertsCut = false;                    // inserts nest too deep or hold too many entities
};

/// Places every entity; unitScale multiplies all coordinates (millimetres per drawing unit).
DxfDrawing BuildDxfDrawing(const DxfFile& file, double unitScale);

}  // namespace zantor

// Program-wide settings read from the working folder at start and at each new drawing.
#pragma once

#include <cstdint>

namespace zantor {

/// How DXF coordinates become millimetres: by the file's $INSUNITS, or as millimetres or as inches
/// whatever the file says (files are often labelled wrongly).
enum class DxfUnits : uint8_t { Auto, Millimetres, Inches };

struct SystemSettings {
  double maxArcRadius = 10000.0;   // mm; also the upper bound of every coordinate of a new line
  double minArcRadius = 0.01;      // mm; arcs and circles must be larger
  int32_t mcuDelayMs = 40;         // kept and written back only
  int32_t joinByLine = 0;          // compensation corner joins: 0 arc, 1 line
  double fitPrecision = 0.01;      // mm; kept and written back only
  int32_t clearCornerDepthUm = 100;
  double currentOffsetUm = 90.0;   // wire compensation in use
  DxfUnits dxfUnits = DxfUnits::Auto;  // not kept in the settings files

  friend bool operator==(const SystemSettings&, const SystemSettings&) = default;
};

}  // namespace zantor

// Conversion of the whole drawing between millimetres and inches.
#pragma once

#include "model/document.h"

namespace zantor {

constexpr double kMillimetresPerInch = 25.4;

/// "公制转英制": every entity scaled about the origin by 1 / 25.4 (a 25.4 mm line becomes 1 long).
/// Finishes the edit.
void ConvertMetricToImperial(Document& doc);

/// "英制转公制": every entity scaled about the origin by 25.4. Finishes the edit.
void ConvertImperialToMetric(Document& doc);

}  // namespace zantor

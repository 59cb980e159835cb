// The settings files of the work folder: work/sys.txt (arc radius limits, transfer delay, corner joins,
// fitting precision), work/qingjsd.txt (clear-corner depth, from 1 um) and work/offset.txt (wire compensation).
#pragma once

#include <filesystem>

#include "model/document.h"

namespace zantor {

/// Reads the three settings files of programDir/work into doc.settings. A file that cannot be opened,
/// and any value in it that is missing or not a finite number of its type, gives that value's default;
/// when the radius limits break 0 < minArcRadius < maxArcRadius both take their defaults, and a
/// clear-corner depth below 1 um is its default too.
void ReadSettings(Document& doc);

/// Writes programDir/work/sys.txt anew (five CR LF lines: max and min radius "%lf", delay and join
/// "%d", fitting precision "%lf"), replacing the old file only once the new one is complete.
bool WriteSystemSettings(const SystemSettings& settings, const std::filesystem::path& programDir);

/// True when the arc radius limits can be used: 0 < minimum < maximum, both finite.
bool ArcRadiusLimitsValid(double minArcRadius, double maxArcRadius);

/// True when the limits are still valid as sys.txt holds them (six decimals), so that the next start
/// does not replace them by the defaults.
bool ArcRadiusLimitsStorable(double minArcRadius, double maxArcRadius);

}  // namespace zantor

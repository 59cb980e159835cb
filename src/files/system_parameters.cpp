/*
 * Runs the system-parameter dialog on a single-precision copy of the settings and shows it again
 * with the entered values for as long as RefusalOf returns a message. Accepted values overwrite
 * doc.settings before sys.txt is written, so a failed write still changes the settings for this
 * run.
 */
#include "files/system_parameters.h"

#include <charconv>

#include "files/settings_files.h"

namespace zantor {

namespace {

SystemParametersRequest RequestFrom(const SystemSettings& settings) {
  SystemParametersRequest request;
  request.maxArcRadius = static_cast<float>(settings.maxArcRadius);
  request.minArcRadius = static_cast<float>(settings.minArcRadius);
  request.mcuDelayMs = settings.mcuDelayMs;
  request.fitPrecision = static_cast<float>(settings.fitPrecision);
  // Any non-zero join setting checks the radio; Apply stores it back as exactly 1.
  request.joinByLine = settings.joinByLine != 0;
  return request;
}

/// The settings take the dialog's single-precision values until the next start reads the file.
void Apply(const SystemParametersRequest& request, SystemSettings& settings) {
  settings.maxArcRadius = request.maxArcRadius;
  settings.minArcRadius = request.minArcRadius;
  settings.mcuDelayMs = request.mcuDelayMs;
  settings.fitPrecision = request.fitPrecision;
  settings.joinByLine = request.joinByLine ? 1 : 0;
}

}  // namespace

std::string FormatParameterEdit(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::fixed, 3);
  return std::string(buffer, result.ptr);  // every float fits the buffer
}

std::string RefusalOf(const SystemParametersRequest& request) {
  // The float fields widen to double here, so the check sees exactly the values that Apply stores
  // and that SixDecimals will write.
  if (!ArcRadiusLimitsStorable(request.minArcRadius, request.maxArcRadius))
    return "最小圆弧半径必须大于0且小于最大圆弧半径!";
  return {};
}

SystemParametersResult EditSystemParameters(Document& doc) {
  SystemParametersRequest request = RequestFrom(doc.settings);
  for (;;) {
    // Each pass reruns the dialog on the request as it was last edited, so refused values reappear
    // for mending.
    if (!doc.ui->RunDialog(request)) return SystemParametersResult::Cancelled;
    const std::string refusal = RefusalOf(request);
    if (refusal.empty()) break;
    doc.ui->MessageBox("提示", refusal, MessageButtons::Ok, MessageIcon::Warning);
  }
  Apply(request, doc.settings);
  return WriteSystemSettings(doc.settings, doc.programDir) ? SystemParametersResult::Saved
                                                            : SystemParametersResult::NotSaved;
}

}  // namespace zantor

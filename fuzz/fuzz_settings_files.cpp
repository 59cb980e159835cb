// Fuzz target of the settings files read at start-up: the bytes are work/sys.txt, then after a NUL byte
// work/qingjsd.txt, then after another work/offset.txt (a file whose part is missing is not there).
// The settings read must be usable (radius limits in order, finite values), and sys.txt written from
// them must read back as the numbers its lines spell.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "files/settings_files.h"
#include "files/undo_history.h"
#include "fuzz_scratch.h"
#include "platform/whole_file.h"

namespace {

void PutParts(const zantor::fuzz::ScratchFolder& folder, std::string_view bytes) {
  for (const char* name : {"work/sys.txt", "work/qingjsd.txt", "work/offset.txt"}) {
    const size_t end = bytes.find('\0');
    folder.Put(name, bytes.substr(0, end));
    if (end == std::string_view::npos) return;
    bytes.remove_prefix(end + 1);
  }
}

void CheckUsable(const zantor::SystemSettings& s) {
  if (!zantor::ArcRadiusLimitsValid(s.minArcRadius, s.maxArcRadius)) std::abort();
  if (!std::isfinite(s.fitPrecision) || !std::isfinite(s.currentOffsetUm)) std::abort();
}

// The settings that the written sys.txt spells, its lines read by the C library: a pair of radius
// limits that six decimals put out of order gives the defaults, as when the file is read.
zantor::SystemSettings SpelledBy(const std::string& text, zantor::SystemSettings settings) {
  std::istringstream lines(text);
  std::string max, min, delay, join, precision;
  if (!(lines >> max >> min >> delay >> join >> precision)) std::abort();
  settings.maxArcRadius = std::strtod(max.c_str(), nullptr);
  settings.minArcRadius = std::strtod(min.c_str(), nullptr);
  settings.fitPrecision = std::strtod(precision.c_str(), nullptr);
  if (!zantor::ArcRadiusLimitsValid(settings.minArcRadius, settings.maxArcRadius)) {
    settings.maxArcRadius = zantor::SystemSettings{}.maxArcRadius;
    settings.minArcRadius = zantor::SystemSettings{}.minArcRadius;
  }
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zantor::fuzz::ScratchFolder folder;
  const auto work = folder.path() / "work";
  std::filesystem::create_directory(work);
  PutParts(folder, std::string_view(reinterpret_cast<const char*>(data), size));
  const auto doc = zantor::NewDocument();
  doc->programDir = folder.path();
  zantor::ReadSettings(*doc);
  CheckUsable(doc->settings);

  if (!zantor::WriteSystemSettings(doc->settings, folder.path())) std::abort();
  const auto written = zantor::ReadWholeFile(work / "sys.txt");
  if (!written) std::abort();
  const auto again = zantor::NewDocument();
  again->programDir = folder.path();
  zantor::ReadSettings(*again);
  if (!(again->settings == SpelledBy(*written, doc->settings))) std::abort();
  return 0;
}

// Fuzz target of the controller program reader (main.nc, as vandctl reads it): the bytes are the file.
// A refused file has an error naming its line and no job; an accepted one has only finite totals and
// records in the paths and passes it counted.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "technology/controller_job.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zantor::JobReadResult result = zantor::ReadControllerJob(text);
  if (result.job.has_value() == !result.error.empty()) std::abort();
  if (!result.job) return 0;
  const zantor::JobTotals& t = result.job->totals;
  if (!std::isfinite(t.wireTravel) || !std::isfinite(t.minX) || !std::isfinite(t.maxY) || t.minX > t.maxX) std::abort();
  for (const zantor::JobRecord& r : result.job->records)
    if (r.path < 1 || r.path > t.paths || r.pass < 1 || r.pass > 11) std::abort();
  return 0;
}

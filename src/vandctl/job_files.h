// The job as the controller finds it in the work folder: the flag work/down.txt and work/main.nc.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "technology/controller_job.h"

namespace zantor {

struct LoadedJob {
  std::optional<ControllerJob> job;  // main.nc as read; none when it is missing or refused
  std::string error;                 // why there is no job: a missing file, or the reader's "第N行: ..."
  bool newJob = false;               // down.txt was "1": the job was handed over and not yet taken
  bool taken = false;                // down.txt was set to "0"
};

/// Reads programDir/work/main.nc when down.txt is "1" (a new job) and, when `take` is set and the file
/// was accepted, sets down.txt to "0". Without a new job main.nc is still read, as the job last sent.
LoadedJob LoadJob(const std::filesystem::path& programDir, bool take);

}  // namespace zantor

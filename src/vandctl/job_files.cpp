/*
 * Loads the job the CAD side leaves in the work folder: the flag file decides whether it counts as
 * new, and main.nc is read and parsed in either case. Only when main.nc was read and accepted, and
 * the caller asked to take a new job, is the flag rewritten to "0". A missing or refused main.nc
 * therefore leaves the flag as it was, and error says why there is no job.
 */
#include "vandctl/job_files.h"

#include "controller/send_to_controller.h"
#include "platform/atomic_file.h"
#include "platform/whole_file.h"
#include "technology/controller_program.h"

namespace zantor {

LoadedJob LoadJob(const std::filesystem::path& programDir, bool take) {
  LoadedJob loaded;
  // The flag counts only when the file's whole content is exactly "1"; a missing file, "1\n" or "
  // 1" all give false.
  loaded.newJob = ReadWholeFile(ControllerFlagPath(programDir)) == std::optional<std::string>("1");
  const std::filesystem::path programPath = ControllerProgramPath(programDir);
  const std::optional<std::string> text = ReadWholeFile(programPath);
  if (!text) {
    loaded.error = "无法读取 " + programPath.string();
    return loaded;
  }
  JobReadResult read = ReadControllerJob(*text);
  if (!read.job) {
    loaded.error = "main.nc " + read.error;
    return loaded;
  }
  // From here the job is present; error stays empty unless clearing the flag fails below.
  loaded.job = std::move(read.job);
  if (take && loaded.newJob) {
    // If the write fails, the job is still returned, but taken is false and error names the flag
    // file.
    loaded.taken = WriteFileAtomically(ControllerFlagPath(programDir), "0");
    if (!loaded.taken) loaded.error = "无法写入 " + ControllerFlagPath(programDir).string();
  }
  return loaded;
}

}  // namespace zantor

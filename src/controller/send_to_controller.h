// Sending the job to the controller program (key T): work/main.nc and the flag work/down.txt written,
// the controller program started from the program folder. Every step is checked; a step that fails
// leaves the drawing, main.nc and down.txt as they were and starts nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// The title text by which a running controller program is recognised.
constexpr char kControllerTitle[] = "控制系统";

/// Asks the Ui whether a top-level window whose title contains `titlePart` is open. RunDialog returns
/// false when the display gives no list of windows to look at.
struct ControllerWindowRequest : DialogRequest {
  std::string titlePart = kControllerTitle;
  bool found = false;
};

/// Asks the Ui to start the controller program: `program` with no arguments in `workingDir`, without
/// waiting for it. RunDialog returns true when it runs; otherwise `failure` holds the system's reason.
struct StartControllerRequest : DialogRequest {
  std::filesystem::path program;
  std::filesystem::path workingDir;
  std::string failure;
};

/// The lock the controller program holds while it runs: programDir/work/vandctl.lock.
std::filesystem::path ControllerLockPath(const std::filesystem::path& programDir);
/// programDir/work/down.txt: "1" when a new job waits for the controller.
std::filesystem::path ControllerFlagPath(const std::filesystem::path& programDir);
/// The controller program: $ZANTOR_CONTROLLER when set, else vandctl in the program folder.
std::filesystem::path ControllerCommand(const std::filesystem::path& programDir);

enum class SendResult {
  Sent,     // files written and the controller started
  Refused,  // a check or a step failed, after its message; nothing changed
};

/// The send-to-controller command. In turn: a pass plan ("请定义加工工艺."), a path, no running controller
/// (a window titled with "控制系统" where the display lets us look, and the lock work/vandctl.lock; the
/// command window says which of the two could be checked); `resetCommand` ends the running command;
/// main.nc is generated on a copy of the drawing and written whole, down.txt set to "1", and the
/// controller started. When a later step fails the files written before it get their old content back.
/// `programDir` is the program folder of the hand-off: its work/ (made when missing) takes the files and
/// the controller runs there.
SendResult SendToController(Document& doc, const std::filesystem::path& programDir,
                            const std::function<void()>& resetCommand);

}  // namespace zantor

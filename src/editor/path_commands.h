// The machining-path command (53, "加工路径(&P)", key J): threading point, cut-in point with its
// dialogs, compensation and cutting direction, by clicks or by typed points, path after path.
#pragma once

#include <memory>

#include "editor/command_session.h"

namespace zantor {

struct Editor;

std::shared_ptr<CommandSession> MakePathSession();

/// The start handler: asks whether existing paths may be cleared, then (unless a definition is under
/// way) clears them and waits for the first threading point.
bool StartPathCommand(Editor& editor);

}  // namespace zantor

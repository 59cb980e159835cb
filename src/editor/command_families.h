// Where the command families plug in: the session of each numbered command and the start handlers of
// the commands that do not start the common way.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/command_session.h"

namespace zantor {

struct Editor;

/// A new session for the steps of a numbered command; nullptr when no family handles it yet.
std::shared_ptr<CommandSession> MakeCommandSession(int32_t commandNumber);

/// Runs the start handler of a command whose table row says Custom; false when no family provides it.
bool StartCustomCommand(Editor& editor, int32_t commandNumber);

}  // namespace zantor

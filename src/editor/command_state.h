// The shared machinery of the command state machine: prompts, echo, the command title, reset and the
// start of a command, and the candidate list of the constructions.
#pragma once

#include <cstdint>
#include <string>

#include "editor/editor.h"

namespace zantor {

/// A new line in the command window with the text followed by two blanks.
void PrintPrompt(Editor& editor, const std::string& text);
/// Replaces everything after the current prompt (typed input, live coordinates).
void Echo(Editor& editor, const std::string& text);
/// Echoes the point a step took as "%.3f  %.3f".
void EchoPoint(Editor& editor, Point p);
/// The text of status pane 1.
void SetCommandTitle(Editor& editor, const std::string& text);

/// Clears the command state: command number, steps, modes, feedback, highlight, grip edit, candidate
/// count, both selection lists, view modes, the input buffer, the elements listed by the contour check
/// and the compensated-path work table.
void ResetCommand(Editor& editor);
/// Empties the candidate slots when candidates were shown, then ResetCommand.
void BeginCommand(Editor& editor);

/// Sets the kind of every recorded candidate slot to empty and forgets them.
void EmptyCandidateSlots(Editor& editor);
/// Records the slots of a construction's solutions as the candidates offered now.
void OfferCandidates(Editor& editor, const std::vector<int32_t>& slots);
/// The candidate that a pick or label chose, or -1 when `slot` is not one of the candidates offered.
int32_t CandidateOf(const Editor& editor, int32_t slot);
/// Keeps the chosen candidate and empties every other candidate slot.
void KeepCandidate(Editor& editor, int32_t slot);

/// Installs the session of a command family and sets the command number and step (the state after a
/// start handler or after a commit that restarts the command).
void EnterCommand(Editor& editor, int32_t commandNumber, int32_t step);

/// Esc and the right button's last case: reset, "取消!", status pane 1 cleared.
void CancelCommand(Editor& editor);

}  // namespace zantor

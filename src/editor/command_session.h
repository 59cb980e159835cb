// The interface through which one interactive command family plugs into the command state machine.
// The machine does the shared work (picking, snapping, input buffer, cancel rules); a session does
// what its steps mean. A session may reset the command state from inside its own handlers: the
// machine keeps it alive until the handler returns.
#pragma once

#include <cstdint>

namespace zantor {

struct Editor;
class SceneBuilder;

class CommandSession {
 public:
  virtual ~CommandSession() = default;

  /// A left press of the running step: inputX/inputY, lastPoint and pickedSlot are already set.
  virtual void Press(Editor& editor) = 0;
  /// Enter typed: parse the input buffer for the step and act on it.
  virtual void Enter(Editor& editor) = 0;
  /// A character other than Enter that reached the step. The default appends it to the input buffer
  /// and echoes the buffer; answer keys act on the key itself.
  virtual void Character(Editor& editor, char32_t ch);
  /// Mouse movement: update the step's rubber bands and previews from the current mouse point.
  virtual void Move(Editor&) {}
  /// Right button, after the candidates were dealt with; true when the step handled it (otherwise the
  /// command is cancelled).
  virtual bool RightButton(Editor&) { return false; }
  /// Esc; true when the step handled it (otherwise the command is cancelled).
  virtual bool Escape(Editor&) { return false; }
  /// Path and contour definition take a press before window selection does.
  virtual bool TakesPressBeforeWindowSelection() const { return false; }
  /// The candidates stay on a right click (the choice step of the parallel line).
  virtual bool KeepsCandidatesOnRightButton() const { return false; }
  /// "Y" is an answer of the step rather than the vertical-line hot key.
  virtual bool TakesLetterY() const { return false; }
  /// The construction preview of the rectangle or polygon (drawn before the rubber bands).
  virtual void DrawConstructionPreview(const Editor&, SceneBuilder&) const {}
  /// The moved copies of move, rotate and mirror, and the piece trim would cut (drawn near the top).
  virtual void DrawTransformPreview(const Editor&, SceneBuilder&) const {}
};

}  // namespace zantor

// A document with an editor whose view shows the drawing at a known scale: the drawing origin at client
// pixel (500, 350), `scale` pixels per millimetre, ready for mouse input.
#pragma once

#include <string>

#include "editor/editor.h"
#include "support/test_support.h"

namespace zantor::test {

struct EditorFixture : DocFixture {
  explicit EditorFixture(double scale = 1.0) : editor(*doc) {
    ViewState& v = editor.view;
    v.viewClient = {0, 0, 1000, 700};
    v.viewScale = scale;
    v.viewOriginX = 500;
    v.viewOriginY = 350;
    editor.command.drawingReady = 1;
    editor.view.firstPaintDone = true;
  }

  /// The client pixel of a drawing point.
  ScreenPoint Pixel(Point p) const { return WorldToScreen(editor.view, p); }

  const std::string& LastPrompt() const {
    static const std::string none;
    return ui.prompts.empty() ? none : ui.prompts.back();
  }

  Editor editor;
};

}  // namespace zantor::test

// The machining preview: every defined path generated and handed to the view as elements to draw (the
// passes, the jump lines between threading points and the lead-in lines), so that the operator can check
// the wire path before a program is written. The command saves the drawing to temp/bak.dgr and loads it
// back after generating; the view's repaints generate on a scratch copy, so looking at the preview leaves
// the drawing as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/document.h"

namespace zantor {

enum class PreviewStroke : uint8_t {
  Jump,    // from the threading point of the path before to this path's threading point
  LeadIn,  // from the threading point to the cut-in point
  Pass,    // an element of a generated pass
};

/// One element the preview draws, in drawing coordinates.
struct PreviewElement {
  PreviewStroke stroke = PreviewStroke::Pass;
  ElementRecord element;
  int32_t number = 0;  // a pass element's place in its pass from 1 (its label); 0 for jump and lead-in lines
};

using PreviewElements = std::vector<PreviewElement>;

/// What the preview command needs of the view that runs it.
struct PreviewHost {
  bool& previewOn;
  int32_t clearCornerSwitch = 0;       // the status bar's " 清角"
  std::function<void()> resetCommand;  // ends the running command once the drawing is saved
};

/// What the command did before generating: whether it saved the drawing to temp/bak.dgr, and the
/// document path to give back.
struct PreviewBackup {
  bool saved = false;
  std::string documentPath;
};

/// "加工预览(&Y)": copies the clear-corner switch, refuses a die plan of several passes with a cut-back
/// position, saves the drawing to temp/bak.dgr (unless a die plan has several paths), generates every
/// path, loads the drawing back and switches the preview on. Does nothing more while the preview is on.
/// The document path is the operator's again on every way out. True when it switched the preview on;
/// `drawing` (when given) receives what the generation drew.
bool PreviewCommand(Document& doc, PreviewHost& host, PreviewElements* drawing = nullptr);

/// Generates every path once into `out`, the last path of a mixed punch/die plan as a punch; punchDieMode
/// is kept. 1, or -1 after the generator's message (the saved drawing loaded back and the document path
/// given back when the command saved it).
int32_t PreviewGenerate(Document& doc, const PreviewBackup& backup, PreviewElements& out);

/// The last repaint's drawing and the generation inputs it was made from. Not copyable.
struct PreviewCache {
  PreviewCache();
  ~PreviewCache();
  PreviewCache(const PreviewCache&) = delete;
  PreviewCache& operator=(const PreviewCache&) = delete;
  /// Forgets the last drawing: the next repaint generates.
  void Forget();

  struct Inputs;
  std::unique_ptr<Inputs> inputs;      // null until a repaint generated
  std::unique_ptr<Document> scratch;   // the copy each generation runs on, kept for its storage
  PreviewElements elements;
  int32_t generations = 0;             // repaints that generated (the others reused `elements`)
};

/// The preview's drawing for one repaint of the view: every path generated on a scratch copy of the
/// drawing with the punchDieMode in force. A failing path shows its message and the paths after it are
/// left out. While nothing the generation reads has changed since the last repaint, that repaint's
/// elements are returned again without generating (and without repeating its message).
const PreviewElements& PreviewRepaint(Document& doc, PreviewCache& cache);

}  // namespace zantor

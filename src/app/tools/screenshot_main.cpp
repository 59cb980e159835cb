// zantor-screenshot: opens the main window on a sample part (a plate with holes and machining paths cut
// as a die in three passes) with the machining preview on, and saves a picture of the whole window. Run
// it under a display server (Xvfb).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "app/main_frame.h"
#include "cam/path_definition.h"
#include "editor/command_table.h"
#include "editor/preview_command.h"
#include "editor/property_panel.h"
#include "editor/view_commands.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"
#include "platform/recording_ui.h"

namespace {

using namespace zantor;

/// A 120 x 80 plate with rounded corners, two bores and a small hole; a path for the bore on the left
/// and one for the outline, and a die plan of three passes.
void DrawSamplePart(Document& doc) {
  AddLine(doc, 10, 0, 110, 0);
  AddArc(doc, 110, 10, 10, 110, 0, 120, 10);
  AddLine(doc, 120, 10, 120, 70);
  AddArc(doc, 110, 70, 10, 120, 70, 110, 80);
  AddLine(doc, 110, 80, 10, 80);
  AddArc(doc, 10, 70, 10, 10, 80, 0, 70);
  AddLine(doc, 0, 70, 0, 10);
  AddArc(doc, 10, 10, 10, 0, 10, 10, 0);
  AddCircle(doc, 35, 40, 15);
  AddCircle(doc, 85, 40, 15);
  AddCircle(doc, 60, 65, 5);
  // The paths are defined as a batch does it: questions answered, nothing shown.
  Ui* shown = doc.ui;
  RecordingUi batch;
  doc.ui = &batch;
  PathDefinition state;
  DefinePathFromClicks(doc, state, {{35, 40}, {20, 40}, std::nullopt, 90.0, 0});
  DefinePathFromClicks(doc, state, {{-10, 10}, {0, 10}, std::nullopt, 90.0, 1});
  doc.punchDieMode = 2;
  doc.passCount = 3;
  doc.passOffsetUm[0] = 140, doc.passOffsetUm[1] = 110, doc.passOffsetUm[2] = 100;
  for (const RecordingUi::Message& message : batch.messages)
    std::fprintf(stderr, "zantor-screenshot: %s\n", message.text.c_str());
  doc.ui = shown;
  WriteSnapshot(doc);
}

void SettleFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zantor.png");
  QTemporaryDir programDir;
  CMainFrame frame(programDir.path().toStdString());
  frame.resize(1600, 900);
  frame.show();
  SettleFor(300);
  DrawSamplePart(frame.Doc());
  Editor& editor = frame.EditorCore();
  ShowAll(editor);
  ShowProperties(editor, kPageDrawing);
  MachiningPreviewCommand(editor);
  frame.RunMenuItem("两点连线");
  frame.AfterCommand();
  SettleFor(500);
  if (!frame.grab().save(out)) {
    std::fprintf(stderr, "zantor-screenshot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  return 0;
}

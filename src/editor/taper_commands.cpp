// Taper and upper/lower contour commands. The ones that pick or take typed values run a session of
// their own; swapping, matching and generating restart the undo history, so that undo never brings back
// a state in which the editor and the inactive table hold the same contour.
#include "editor/taper_commands.h"

#include <cstdio>
#include <memory>

#include "cam/correspondence.h"
#include "cam/taper_contour.h"
#include "cam/upper_lower.h"
#include "editor/command_state.h"
#include "editor/editing_commands.h"
#include "editor/measure_commands.h"
#include "editor/typed_input.h"
#include "files/undo_history.h"
#include "geometry/element_fractions.h"
#include "geometry/tolerances.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// The history starts again at the state shown now.
void RestartHistory(Editor& editor) {
  // Clearing first and then writing one snapshot leaves the current state as the only entry in the
  // history, so undo cannot step back past it.
  ClearHistory(editor.doc);
  WriteSnapshot(editor.doc);
}

// View 0 is the lower contour and view 1 the upper. The contours are swapped only when the
// requested view differs from the current one. Asking for the view already shown just ends the
// command, empties the selections and repaints, and the history is kept.
void ShowContour(Editor& editor, int32_t view) {
  ResetCommand(editor);
  editor.doc.selectionList.clear();
  editor.doc.pointSelectionList.clear();
  if (editor.doc.contourView != view) {
    SwapContours(editor.doc);
    editor.doc.contourView = view;
    // Swapping contours also turns off the machining preview.
    editor.command.previewOn = false;
    RestartHistory(editor);
  }
  editor.doc.ui->Repaint();
}

// ResetCommand drops any running session before the new one is installed. pickedSlot is set to -1
// so that no earlier pick carries into step 1.
void StartSession(Editor& editor, const char* prompt, std::shared_ptr<CommandSession> session, int32_t pickMode) {
  ResetCommand(editor);
  editor.doc.ui->Repaint();
  PrintPrompt(editor, prompt);
  editor.command.session = std::move(session);
  editor.command.step = 1;
  editor.command.pickMode = pickMode;
  editor.command.pickedSlot = -1;
}

// The typed angle, refused with the message when it is not a usable taper; then the taper type dialog.
// None when refused or the dialog was closed without a choice.
std::optional<std::pair<double, int32_t>> AngleAndType(Editor& editor) {
  // A negative result means the text did not parse. On success the number comes back in input.x.
  if (ParseNumber(editor) < 0) return std::nullopt;
  const double deg = editor.command.input.x;
  // The buffer is cleared after a successful parse and before the angle check, so a refused angle
  // has to be typed again.
  editor.command.inputBuffer.clear();
  if (!TaperAngleAllowed(deg)) {
    editor.doc.ui->MessageBox("提示", kTaperAngleRefused);
    return std::nullopt;
  }
  TaperTypeRequest request;
  // Closing the dialog without a choice stores nothing; the typed angle is then discarded.
  if (!editor.doc.ui->RunDialog(request)) return std::nullopt;
  return std::pair{deg, request.type};
}

class WholeTaperSession : public CommandSession {
 public:
  void Press(Editor&) override {}
  // A whole taper replaces all per-element tapers and ends the command after one angle.
  void Enter(Editor& editor) override {
    const auto taper = AngleAndType(editor);
    if (!taper) return;
    Document& doc = editor.doc;
    doc.segmentTapers.clear();
    doc.wholeTaperDeg = taper->first;
    doc.wholeTaperOn = 1;
    doc.wholeTaperType = taper->second;
    ResetCommand(editor);
    PrintPrompt(editor, "全斜度定义完成.");
    doc.ui->Repaint();
  }
};

class SegmentTaperSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    const int32_t slot = editor.command.pickedSlot;
    // Only an occupied slot in 1..kMaxEntitySlot is taken. Other picks are ignored and leave the
    // stored element unchanged.
    if (slot < 1 || slot > kMaxEntitySlot || !editor.doc.entities[slot].Occupied()) return;
    code_ = ElementCode(editor.doc, slot);
    editor.command.inputBuffer.clear();
    PrintPrompt(editor, "请输入斜度:");
  }
  void Enter(Editor& editor) override {
    // A code of 0 means no element has been picked, so Enter does nothing until a pick is made.
    if (code_ == 0) return;
    const auto taper = AngleAndType(editor);
    if (!taper) return;
    Document& doc = editor.doc;
    // Defining a per-element taper turns the whole taper off. Each confirmed angle appends an
    // entry, so picking the same element twice adds two entries.
    doc.wholeTaperOn = 0;
    doc.segmentTapers.push_back({code_, taper->first, taper->second});
    // The stored code is cleared so the next angle needs a new pick; the session stays open for
    // further elements.
    code_ = 0;
    PrintPrompt(editor, "请选择定义斜度的图段:");
    doc.ui->Repaint();
  }

 private:
  int32_t code_ = 0;
};

class OneWaySession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    const int32_t slot = editor.command.pickedSlot;
    if (slot < 1 || slot > kMaxEntitySlot || !editor.doc.entities[slot].Occupied()) return;
    const EntityRecord& e = editor.doc.entities[slot];
    // Each pick stores the slot with its end points as they are now. Picking the same slot again
    // adds another mark.
    editor.doc.oneWayMarks.push_back({slot, e.Start(), e.End()});
    PrintPrompt(editor, "请选择下一段图素:");
    editor.doc.ui->Repaint();
  }
  void Enter(Editor&) override {}
};

// Slots 1 to 9786 with an end point within 0.001 of q, the lowest first; starts before ends.
std::vector<int32_t> ElementsEndingAt(const Document& doc, Point q) {
  // Because of the else-if, an element whose start and end both lie at q is listed only among the
  // starts. Each list is in ascending slot order.
  std::vector<int32_t> starts, ends;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    if (Distance(e.Start(), q) < kSamePointDistance) starts.push_back(slot);
    else if (Distance(e.End(), q) < kSamePointDistance) ends.push_back(slot);
  }
  starts.insert(starts.end(), ends.begin(), ends.end());
  return starts;
}

class CorrespondenceSession : public CommandSession {
 public:
  void Press(Editor& editor) override {
    Document& doc = editor.doc;
    // Step 1 takes the point and collects the candidate elements. With none found, a message is
    // shown and the session stays in step 1.
    if (editor.command.step == 1) {
      point_ = editor.command.input;
      at_ = ElementsEndingAt(doc, point_);
      if (at_.empty()) {
        doc.ui->MessageBox("提示", "请选择图段起末点,如果不是请打断.");
        return;
      }
      doc.pickedStartX = point_.x;
      doc.pickedStartY = point_.y;
      editor.command.inputBuffer.clear();
      editor.command.step = 2;
      // The first candidate is offered first.
      chosen_ = 0;
      Offer(editor);
      PrintPrompt(editor, "请定义加工方向(绿色线为加工第一段，点击左键确定方向,右键换另一方向）：");
      return;
    }
    // Step 2 takes the offered candidate. at_ is never empty here, because step 2 is only reached
    // with candidates. The slot and point go to the lower-contour fields in view 0 and to the
    // upper-contour fields otherwise.
    const int32_t slot = at_[chosen_];
    doc.pickedStartSlot = slot;
    if (doc.contourView == 0) {
      doc.lowerStartSlot = slot;
      doc.lowerStartX = point_.x;
      doc.lowerStartY = point_.y;
    } else {
      doc.upperStartSlot = slot;
      doc.upperStartX = point_.x;
      doc.upperStartY = point_.y;
    }
    ResetCommand(editor);
    editor.feedback.offeredSlots.clear();
    doc.ui->Repaint();
  }
  void Enter(Editor& editor) override {
    // Enter counts only in step 1 and only with a parsed point; it then takes the same path as a
    // click.
    if (editor.command.step != 1 || ParsePoint(editor) < 0) return;
    Press(editor);
  }
  bool RightButton(Editor& editor) override {
    if (editor.command.step != 2) return false;
    // The right button cycles through the candidates. With 3 candidates the offered index goes 0,
    // 1, 2, 0.
    chosen_ = (chosen_ + 1) % at_.size();
    Offer(editor);
    return true;
  }

 private:
  void Offer(Editor& editor) {
    editor.feedback.offeredSlots = {at_[chosen_]};
    editor.doc.ui->Repaint();
  }
  Point point_;
  std::vector<int32_t> at_;
  size_t chosen_ = 0;
};

// The height dialog and the generation, with the lower contour in the entity table.
bool GenerateOnLower(Document& doc) {
  WorkpieceHeightRequest request;
  char text[32];
  // The dialog text starts with the current height, formatted through float with %g.
  std::snprintf(text, sizeof text, "%g", static_cast<float>(doc.workpieceHeight));
  request.height = text;
  // The path count is checked before the dialog, so the dialog is never shown without a machining
  // path.
  if (doc.pathCount == 0) {
    doc.ui->MessageBox("提示", "没有定义加工路径,还不能生成下轮廓!");
    return false;
  }
  if (!doc.ui->RunDialog(request)) return false;
  const std::optional<double> height = ParseNumberText(request.height);
  if (!height) {
    doc.ui->MessageBox("提示", kTaperHeightRefused);
    return false;
  }
  return GenerateTaperContour(doc, *height);
}

}  // namespace

void ViewLowerContourCommand(Editor& editor) { ShowContour(editor, 0); }
void ViewUpperContourCommand(Editor& editor) { ShowContour(editor, 1); }

void ExchangeContoursCommand(Editor& editor) {
  ResetCommand(editor);
  editor.doc.ui->MessageBox("提示", "如果上下轮廓入割点不一致需重新定义加工路径!!");
  SwapContours(editor.doc);
  RestartHistory(editor);
  editor.doc.ui->Repaint();
}

void PickCorrespondenceStartCommand(Editor& editor) {
  StartSession(editor, "请指定对应起点:", std::make_shared<CorrespondenceSession>(), 0);
}

void MatchCorrespondenceCommand(Editor& editor) {
  ResetCommand(editor);
  // The history restarts only when matching reports success.
  if (MatchCorrespondence(editor.doc)) RestartHistory(editor);
  editor.doc.ui->Repaint();
}

void DefineWholeTaperCommand(Editor& editor) {
  StartSession(editor, "斜度:", std::make_shared<WholeTaperSession>(), 0);
}

void DefineSegmentTaperCommand(Editor& editor) {
  StartSession(editor, "请选择定义斜度的图段:", std::make_shared<SegmentTaperSession>(), 1);
}

void ClearTaperCommand(Editor& editor) {
  ResetCommand(editor);
  Document& doc = editor.doc;
  doc.wholeTaperOn = 0;
  doc.segmentTapers.clear();
  // Only with by-slot pairing is the upper contour cleared. If the upper contour is the one being
  // edited, it is first swapped back so the lower contour is in the editor.
  if (doc.upperPairing == static_cast<int32_t>(UpperPairing::BySlot)) {
    if (doc.contourView == 1) {
      SwapContours(doc);
      doc.contourView = 0;
    }
    ClearUpperContour(doc);
    RestartHistory(editor);
  }
  PrintPrompt(editor, "清除斜度完毕.");
  doc.ui->Repaint();
}

void GenerateTaperContourCommand(Editor& editor) {
  ResetCommand(editor);
  Document& doc = editor.doc;
  bool generated = false;
  {
    // The generation runs only within the lifetime of this object. The history is restarted after
    // its scope has closed.
    LowerContourInEditor lower(doc);
    generated = GenerateOnLower(doc);
  }
  if (generated) RestartHistory(editor);
  doc.ui->Repaint();
}


void FormTaperOffsetCommand(Editor& editor) {
  StartSession(editor, "请选择要偏移的对象:", MakeTaperOffsetSession(), 1);
  // The status text is set after StartSession, which resets the command state first.
  editor.doc.ui->SetStatusText(1, "  形成锥度");
}

void DefineOneWayCommand(Editor& editor) {
  StartSession(editor, "请选择一段图素:", std::make_shared<OneWaySession>(), 1);
}

void ClearOneWayCommand(Editor& editor) {
  ResetCommand(editor);
  editor.doc.oneWayMarks.clear();
  editor.doc.ui->Repaint();
}

}  // namespace zantor

// The continuous line takes a first point and then any number of next points, storing a segment from
// the previous point to each (the rubber line follows from the last one) until it is cancelled. The
// point command stores each point in the numbered point list.
#include "editor/point_commands.h"

#include <array>
#include <string>

#include "editor/command_state.h"
#include "editor/construction_inputs.h"
#include "editor/typed_input.h"
#include "geometry/construction_store.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

constexpr int32_t kPolyline = 9;
constexpr int32_t kFirstStep = 1;
constexpr int32_t kNextStep = 2;
constexpr char kFirstPrompt[] = "请指定第一点坐标:";
constexpr char kNextPrompt[] = "请指定下一点坐标:";

class PolylineSession : public CommandSession {
 public:
  void Press(Editor& editor) override { Take(editor, editor.command.input); }

  void Enter(Editor& editor) override {
    const bool first = editor.command.step == kFirstStep;
    if (ParsePoint(editor) < 0) {
      editor.command.inputBuffer.clear();
      PrintPrompt(editor, std::string("错误！") + (first ? kFirstPrompt : kNextPrompt));
      return;
    }
    Take(editor, editor.command.input);
  }

 private:
  static void Take(Editor& editor, Point p) {
    Feedback& f = editor.feedback;
    if (editor.command.step == kNextStep) {
      const Segment segment{f.rubberFrom, p};
      StoreLines(editor.doc, kPolyline, {&segment, 1});
      WriteSnapshot(editor.doc);
    }
    EchoPoint(editor, p);
    f.rubberLineOn = true;
    f.rubberFrom = f.rubberTo = p;
    editor.command.step = kNextStep;
    editor.command.inputBuffer.clear();
    PrintPrompt(editor, kNextPrompt);
  }
};

const std::array<ConstructionRecipe, 1>& Recipes() {
  static const std::array<ConstructionRecipe, 1> recipes = {
      MakeRecipe(10, {{InputKind::Point, "指定点坐标:"}}, [](Editor& e, const ConstructionInputs& in) {
        AddPoint(e.doc, in[0].point.x, in[0].point.y);
        return Single({}, 0);
      }),
  };
  return recipes;
}

}  // namespace

std::shared_ptr<CommandSession> MakePolylineSession() { return std::make_shared<PolylineSession>(); }

const ConstructionRecipe* PointRecipe(int32_t command) { return FindRecipe(Recipes(), command); }

}  // namespace zantor

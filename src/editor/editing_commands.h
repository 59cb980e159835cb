// The editing commands of the modify menu: trim (42), chamfer (43), chamfer all (44), fillet (45),
// fillet all (46), offset (47) and break (54), and auto-trim, which has no number.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/command_session.h"
#include "editor/construction_session.h"
#include "platform/ui.h"

namespace zantor {

/// "偏移操作模式": offset the picked entity alone ("偏移图素", the choice offered first) or its whole
/// contour ("偏移轮廓").
struct OffsetModeRequest : DialogRequest {
  bool wholeContour = false;
};

/// The session of an editing command other than break; nullptr for another command.
std::shared_ptr<CommandSession> MakeEditingSession(int32_t command);

/// The session of the taper offset (形成锥度): the offset command asking for the height ("请输入工件高度:")
/// and the angle ("请输入角度:") instead of the distance, which is tan(angle) * height.
std::shared_ptr<CommandSession> MakeTaperOffsetSession();

/// The recipe of the break command, or nullptr for another command.
const ConstructionRecipe* EditingRecipe(int32_t command);

/// "自动修剪(&E)": ends the running command and trims the whole drawing.
void AutoTrimCommand(Editor& editor);

}  // namespace zantor

// The clear-corner depth command: the depth of the excursions into corners, kept in work/qingjsd.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace zantor {

/// The dialog "清角深度": one field "清角深度(单位微米):" with the depth in micrometres as typed.
struct ClearCornerDepthRequest : DialogRequest {
  std::string depthUm;
};

/// The depth typed: a whole number from 1 to 1000000 (blanks around it allowed); nullopt otherwise.
std::optional<int32_t> ClearCornerDepthValue(const std::string& text);

/// Shows the dialog with clearCornerDepthUm. On "确认" with a positive whole number the depth is stored
/// and work/qingjsd.txt rewritten ("%d\r\n"); any other value is refused with a message and nothing
/// changes. A file that cannot be written is reported ("文件打开错误!"); the depth stays in use until
/// the program ends. True when the depth was stored.
bool DefineClearCornerDepth(Document& doc);

}  // namespace zantor

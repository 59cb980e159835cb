// Multi-pass generation is not built yet: a plan with passes is refused with a message.
#include "cam/pass_generation.h"

namespace zantor {

int32_t GeneratePasses(Document& doc, int32_t, const PathOutline&, EndPointLookup&) {
  doc.ui->MessageBox("提示", "多遍切割尚不能生成.");
  return -1;
}

}  // namespace zantor

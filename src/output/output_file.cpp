// Output files replaced whole.
#include "output/output_file.h"

#include "platform/atomic_file.h"

namespace zantor {

bool WriteOutputFile(Document& doc, const std::filesystem::path& path, std::string_view text) {
  if (WriteFileAtomically(path, text)) return true;
  // The warning comes before false is returned; WriteFileAtomically leaves the old file unchanged
  // on failure.
  doc.ui->MessageBox("警告", "文件打开错误!", MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

}  // namespace zantor

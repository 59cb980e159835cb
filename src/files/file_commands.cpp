// Save and save-as, and saving by the extension of the path.
#include "files/file_commands.h"

#include <string>
#include <string_view>

#include "cam/upper_lower.h"
#include "files/drawing_file.h"
#include "files/file_names.h"
#include "output/geometry_listing.h"
#include "output/write_program_3b.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

using Writer = bool (*)(Document& doc, const fs::path& path);

struct ForeignFormat {
  std::string_view ending;
  Writer write;
};

// The formats other than the drawing file that saving chooses by the ending of the path.
constexpr ForeignFormat kForeignFormats[] = {
    {".3b", Save3BProgram},          // 3B program
    {".dat", WriteGeometryListing},  // geometry listing
};

const ForeignFormat* ForeignFormatOf(const fs::path& path) {
  for (const ForeignFormat& format : kForeignFormats)
    if (NameEndsWith(path, format.ending)) return &format;
  return nullptr;
}

void Warn(Document& doc, const char* text) {
  doc.ui->MessageBox("警告", text, MessageButtons::Ok, MessageIcon::Warning);
}

bool WriteDrawingOrWarn(Document& doc, const fs::path& path) {
  if (WriteDrawing(doc, path)) return true;
  Warn(doc, "文件打开错误!");
  return false;
}

constexpr char kNoPathsFor3B[] = "没有定义加工路径,不能保存3B文件";

// The ending save-as appends for each file type of its dialog (1-based), when the name has none.
std::string_view TypeEnding(int type) { return type == 1 ? ".3b" : type == 2 ? ".dat" : ".dgr"; }

}  // namespace

std::vector<std::string_view> SavedEndings() {
  std::vector<std::string_view> endings = {".dgr"};
  for (const ForeignFormat& format : kForeignFormats) endings.push_back(format.ending);
  return endings;
}

void SayWhatWasSaved(Document& doc, const fs::path& path) {
  const char* what = NameEndsWith(path, ".3b") ? "3B程序" : NameEndsWith(path, ".dat") ? "几何列表" : "图形文件";
  doc.ui->PrintPrompt(std::string("已保存") + what + ": " + path.string());
}

bool SaveToPath(Document& doc, const fs::path& path) {
  if (const ForeignFormat* format = ForeignFormatOf(path)) return format->write(doc, path);
  const bool saved = WriteDrawingOrWarn(doc, path);
  doc.ui->Echo(saved ? "文件保存成功!" : "文件保存失败!");
  return saved;
}

bool SaveCommand(Document& doc) {
  LowerContourInEditor lower(doc);  // the drawing file holds the lower contour whichever is shown
  if (doc.currentPath.empty()) return SaveAsCommand(doc);
  const fs::path path = doc.currentPath;
  bool saved = false;
  if (NameEndsWith(path, ".3b") && doc.pathCount < 1 && !doc.programImportShown)
    Warn(doc, kNoPathsFor3B);  // a 3B file would hold nothing but its stop lines
  else
    saved = SaveToPath(doc, path);
  if (saved) SayWhatWasSaved(doc, path);
  doc.ui->Repaint();
  return saved;
}

bool SaveAsCommand(Document& doc) {
  LowerContourInEditor lower(doc);
  doc.ui->Repaint();
  SaveAsRequest request;
  if (!doc.ui->RunDialog(request) || request.chosenPath.filename().empty()) {
    Warn(doc, "文件没有保存!");
    return false;
  }
  // Only the file name is put in lower case: the folders must stay as they are to be found.
  fs::path path = request.chosenPath.parent_path() / LowerFileName(request.chosenPath);
  if (!NameEndsWith(path, ".3b") && !NameEndsWith(path, ".dgr") && !NameEndsWith(path, ".dat"))
    path += TypeEnding(request.chosenType);
  doc.currentPath = path.string();

  bool saved = false;
  if (NameEndsWith(path, ".3b") && doc.pathCount < 1)
    Warn(doc, kNoPathsFor3B);
  else if (const ForeignFormat* format = ForeignFormatOf(path))
    saved = format->write(doc, path);
  else
    saved = WriteDrawingOrWarn(doc, path);
  if (saved) SayWhatWasSaved(doc, path);
  doc.ui->Repaint();
  return saved;
}

}  // namespace zantor

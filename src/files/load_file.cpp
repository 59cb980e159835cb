// Choosing the reader by file name, and the steps that end every load.
#include "files/load_file.h"

#include <string_view>

#include "files/drawing_file.h"
#include "files/dxf_import.h"
#include "files/import_3b.h"
#include "files/import_dat.h"
#include "files/import_plt.h"
#include "files/file_names.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

/// Reads bytes already taken from the file. A reader checks everything before it touches the document
/// and shows its own message when it refuses.
using Reader = LoadStatus (*)(Document& doc, std::string_view bytes, const std::filesystem::path& path);

LoadStatus ReadDrawingFile(Document& doc, std::string_view bytes, const std::filesystem::path&) {
  if (const auto refusal = CheckDrawingBytes(bytes)) {
    doc.ui->MessageBox("警告", *refusal, MessageButtons::Ok, MessageIcon::Warning);
    return LoadStatus::Refused;
  }
  PrepareDocumentForLoad(doc);
  StoreDrawingBytes(doc, bytes);
  return LoadStatus::Loaded;
}

struct FormatEntry {
  std::string_view name;  // looked for anywhere in the lower-case file name
  FileFormat format;
  Reader read;            // nullptr while the format has no reader
  bool keepsPath;         // saving writes this format back to the file that was read
};

// In the order the names are looked for. DXF and PLT drawings come in untitled, so that saving asks for
// a name instead of writing a drawing file over the imported one.
constexpr FormatEntry kFormats[] = {
    {".dgr", FileFormat::Drawing, ReadDrawingFile, true},
    {".3b", FileFormat::Program3B, Import3B, true},
    {".dat", FileFormat::Listing, ImportDat, true},
    {".plt", FileFormat::Plotter, ImportPlt, false},
    {".dxf", FileFormat::Dxf, ImportDxf, false},
};

const FormatEntry* FormatEntryOf(const std::filesystem::path& path) {
  const std::string name = LowerFileName(path);
  for (const FormatEntry& entry : kFormats)
    if (name.find(entry.name) != std::string::npos) return &entry;
  return nullptr;
}

}  // namespace

FileFormat FileFormatOf(const std::filesystem::path& path) {
  const FormatEntry* entry = FormatEntryOf(path);
  return entry ? entry->format : FileFormat::Unknown;
}

bool HasReaderFor(const std::filesystem::path& path) {
  const FormatEntry* entry = FormatEntryOf(path);
  return entry && entry->read;
}

void PrepareDocumentForLoad(Document& doc) {
  doc.refreshCrossPoints = false;
  doc.nextSlot = 1;
  for (int32_t slot = 0; slot <= kMaxEntitySlot; ++slot) doc.entities[slot].kind = EntityKind::Empty;
}

LoadStatus LoadFile(Document& doc, const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    doc.ui->MessageBox("提示", "打开文件失败", MessageButtons::Ok, MessageIcon::Information);
    return LoadStatus::CannotOpen;
  }
  const FormatEntry* entry = FormatEntryOf(path);
  if (!entry || !entry->read) {
    doc.ui->MessageBox("提示", "不能读取这种格式的文件", MessageButtons::Ok, MessageIcon::Information);
    return LoadStatus::NoReader;
  }
  const LoadStatus status = entry->read(doc, *bytes, path);
  if (status != LoadStatus::Loaded) return status;
  doc.currentPath = entry->keepsPath ? path.string() : std::string();
  RecomputeNextSlot(doc);
  CompactEntities(doc);
  if (!doc.openDialogShowing) WriteSnapshot(doc);
  doc.refreshCrossPoints = true;
  doc.crossPointsStale = true;
  return LoadStatus::Loaded;
}

}  // namespace zantor

// "加工工艺设定": the buttons of the process dialog and the plan that "确认" stores.
#include "technology/process_dialog.h"

#include <algorithm>
#include <system_error>

#include "model/edit_snapshot.h"
#include "technology/process_work_files.h"

namespace zantor {
namespace {

// Runs the buttons of the process dialog on a Cjiaggy whose table and counts are held as text and
// read through CellValue. OpenProcessDialog fills it from the work files and the common library
// and binds each button to a function here that captures the document by reference. The buttons
// change only the dialog and the work or library files. ConfirmProcessDialog alone writes the plan
// into the document, and only after its checks pass and every work file is written.
constexpr int32_t kOffsetCell = 0;

void Refuse(Document& doc, const std::string& text) { doc.ui->MessageBox("提示", text); }
void WriteFailed(Document& doc) { doc.ui->MessageBox("警告", "文件打开错误!", MessageButtons::Ok, MessageIcon::Warning); }

std::string RowName(int32_t row) { return "第" + std::string(RowOrdinal(row)) + "次"; }

// The pass count of the dialog when it is 1 to 10.
std::optional<int32_t> PassCountOf(const Cjiaggy& dialog) {
  // A cell that is not a whole number gives nullopt, and the count must lie in 1..kProcessRows, so
  // "0" and "11" are refused alike.
  const std::optional<int32_t> n = CellValue(dialog.passCount);
  if (!n || *n < 1 || *n > kProcessRows) return std::nullopt;
  return n;
}

// The first cell of rows 0 to rows - 1 that holds no whole number, as a message.
std::optional<std::string> CellRefusal(const ProcessCells& cells, int32_t rows) {
  // Rows are scanned in order, cell by cell, so the message names the first bad cell; rows from
  // `rows` on are not checked.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c)
      if (!CellValue(cells[r][c])) return RowName(r) + std::string(CellLabel(c)) + "必须是整数!";
  return std::nullopt;
}

// The numbers of the cells, checked by CellRefusal before.
ProcessValues ValuesOf(const ProcessCells& cells) {
  ProcessValues values{};
  for (int32_t r = 0; r < kProcessRows; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c) values[r][c] = CellValue(cells[r][c]).value_or(0);
  return values;
}

// The table of a mixed plan's file into the dialog: the count, and the rows whose offset is not 0.
void LoadMixedTable(Document& doc, Cjiaggy& dialog) {
  // Both are cleared first, so a missing or unreadable file leaves an empty table; the wire
  // correction is reset because these offsets come fresh from the file.
  dialog.cells = {};
  dialog.wireCorrectionUm = 0;
  const std::optional<std::string> text = ReadWorkFile(doc.programDir, MixedTableFile(dialog.punchDie));
  const std::optional<MixedTable> table = text ? ParseMixedTable(*text) : std::nullopt;
  if (!table) return;
  dialog.passCount = std::to_string(table->passCount);
  for (int32_t r = 0; r < kProcessRows; ++r) {
    if (table->values[r][kOffsetCell] == 0) continue;
    for (int32_t c = 0; c < kProcessCells; ++c) dialog.cells[r][c] = std::to_string(table->values[r][c]);
  }
}

// Writes the dialog's table to the mixed plan's file of `punchDieMode`; a refusal or failure is shown.
bool SaveMixedTable(Document& doc, const Cjiaggy& dialog, int32_t punchDieMode) {
  // Unlike the other buttons, the count here only has to be a whole number, not 1 to 10, and every
  // row's cells are checked below.
  const std::optional<int32_t> n = CellValue(dialog.passCount);
  if (!n) {
    Refuse(doc, "切割次数错误!");
    return false;
  }
  if (const auto refusal = CellRefusal(dialog.cells, kProcessRows)) {
    Refuse(doc, *refusal);
    return false;
  }
  // The file follows the mode passed in, which lets ChooseProcessPunchDie save under the mode
  // shown before it switches.
  if (!WriteWorkFile(doc.programDir, MixedTableFile(punchDieMode), FormatMixedTable({*n, ValuesOf(dialog.cells)}))) {
    WriteFailed(doc);
    return false;
  }
  return true;
}

// The row number of "输入遍数", when it names one of the rows 1 to n.
std::optional<int32_t> AskRow(Document& doc, int32_t n) {
  RowNumberRequest request;
  if (!doc.ui->RunDialog(request)) return std::nullopt;
  const std::optional<int32_t> row = CellValue(request.row);
  if (!row || *row < 1 || *row > n) {
    Refuse(doc, "遍数错误!");
    return std::nullopt;
  }
  return row;
}

// Adds `deltaUm` to every offset that holds a number other than 0.
void AddToOffsets(Cjiaggy& dialog, int32_t deltaUm) {
  for (ProcessRow& row : dialog.cells) {
    const std::optional<int32_t> offset = CellValue(row[kOffsetCell]);
    // A blank or zero offset marks an empty row and is left alone; for example "15" with a delta
    // of -3 becomes "12".
    if (offset && *offset != 0) row[kOffsetCell] = std::to_string(*offset + deltaUm);
  }
}

ProcessTable TableOf(const Cjiaggy& dialog) {
  return {dialog.material, dialog.thickness, dialog.ra, dialog.passCount, dialog.cells};
}

}  // namespace

Cjiaggy OpenProcessDialog(Document& doc) {
  Cjiaggy dialog;
  // These are the fallback flags when jiagbl.txt is missing, and ParseProcessFlags is given them
  // as its starting values.
  ProcessFlags flags{doc.punchDieMode, 0, 0, doc.mixedPunchDie};
  if (const auto text = ReadWorkFile(doc.programDir, "jiagbl.txt")) flags = ParseProcessFlags(*text, flags);
  dialog.cutOffMode = doc.cutOffMode == 0 ? 0 : 1;
  const std::optional<std::string> wire = ReadWorkFile(doc.programDir, "muszj.txt");
  dialog.wireDiameter = std::to_string(wire ? ParseWireDiameter(*wire).value_or(kLibraryWireUm) : kLibraryWireUm);
  dialog.passCount = std::to_string(doc.passCount);
  if (const auto text = ReadWorkFile(doc.programDir, "jiagcs.txt")) {
    const LastProcess last = ParseLastProcess(*text);
    dialog.material = last.material;
    dialog.thickness = last.thickness;
    dialog.ra = last.ra;
    // The lookup is quiet, so a last process whose name cannot be made opens the dialog without a
    // message.
    FindProcess(doc, dialog, ProcessLibrary::Common, true);
  }
  dialog.mixedPunchDie = flags.mixedPunchDie != 0;
  dialog.firstPassTogether = flags.firstPassTogether != 0;
  dialog.firstPassFirst = flags.firstPassFirst != 0;
  dialog.punchDie = flags.punchDieMode == 1 ? 1 : 2;
  // In a mixed plan the table from the mode's own file replaces the cells the library lookup
  // loaded, and it replaces the count too when the file parses.
  if (dialog.mixedPunchDie) LoadMixedTable(doc, dialog);

  dialog.find = [&doc](Cjiaggy& d, ProcessLibrary library) { FindProcess(doc, d, library); };
  dialog.store = [&doc](Cjiaggy& d, ProcessLibrary library) { StoreProcess(doc, d, library); };
  dialog.insertRow = [&doc](Cjiaggy& d) { InsertProcessRow(doc, d); };
  dialog.deleteRow = [&doc](Cjiaggy& d) { DeleteProcessRow(doc, d); };
  dialog.adjustOffsets = [&doc](Cjiaggy& d) { AdjustProcessOffsets(doc, d); };
  dialog.compensate = [&doc](Cjiaggy& d) { CompensateProcessOffsets(doc, d); };
  dialog.choosePunchDie = [&doc](Cjiaggy& d, int32_t mode) { ChooseProcessPunchDie(doc, d, mode); };
  dialog.confirm = [&doc](Cjiaggy& d) { return ConfirmProcessDialog(doc, d); };
  return dialog;
}

void FindProcess(Document& doc, Cjiaggy& dialog, ProcessLibrary library, bool quiet) {
  const ProcessFileName file = MakeProcessFileName(dialog.material, dialog.thickness, dialog.ra);
  if (file.name.empty()) {
    if (!quiet) Refuse(doc, file.refusal);
    return;
  }
  // The table empties even when no library file is found, but "切割次数" keeps its previous text in
  // that case.
  dialog.cells = {};
  dialog.wireCorrectionUm = 0;
  const std::optional<ProcessTable> table = ReadLibraryFile(doc.programDir, library, file.name);
  if (!table) return;
  dialog.passCount = table->passCount;
  dialog.cells = table->cells;
}

void StoreProcess(Document& doc, Cjiaggy& dialog, ProcessLibrary library) {
  const ProcessFileName file = MakeProcessFileName(dialog.material, dialog.thickness, dialog.ra);
  if (file.name.empty()) return Refuse(doc, file.refusal);
  if (!PassCountOf(dialog)) return Refuse(doc, "切割次数错误!");
  if (const auto refusal = CellRefusal(dialog.cells, StoredRowCount(dialog.passCount))) return Refuse(doc, *refusal);

  const std::filesystem::path folder = doc.programDir / LibraryFolder(library);
  std::error_code ec;
  const bool exists = std::filesystem::exists(folder / file.name, ec);
  StoreProcessRequest question;
  question.caption = "设为" + std::string(LibraryTitle(library));
  question.text = exists ? std::string(LibraryTitle(library)) + "中已有" + file.name + ", 是否覆盖?"
                         : "是否设为" + std::string(LibraryTitle(library)) + "(" + file.name + ")?";
  if (!doc.ui->RunDialog(question)) return;
  std::filesystem::create_directory(folder, ec);
  if (!WriteLibraryFile(doc.programDir, library, file.name, TableOf(dialog))) WriteFailed(doc);
}

void InsertProcessRow(Document& doc, Cjiaggy& dialog) {
  const std::optional<int32_t> n = PassCountOf(dialog);
  if (!n) return Refuse(doc, "切割次数错误!");
  if (*n >= kProcessRows) return Refuse(doc, "已有十行工艺, 不能再插入!");
  const std::optional<int32_t> row = AskRow(doc, *n);
  if (!row) return;
  // The row is 1-based. With row 2, index 2 takes index 1 and index 1 stays, so the chosen row
  // appears at indices 1 and 2.
  for (int32_t r = kProcessRows - 1; r >= *row; --r) dialog.cells[r] = dialog.cells[r - 1];
  dialog.passCount = std::to_string(*n + 1);
}

void DeleteProcessRow(Document& doc, Cjiaggy& dialog) {
  const std::optional<int32_t> n = PassCountOf(dialog);
  if (!n) return Refuse(doc, "切割次数错误!");
  const std::optional<int32_t> row = AskRow(doc, *n);
  if (!row) return;
  // With row 3, indices 2 to 8 take the rows after them, and index 9 keeps its content unless row
  // 9 or 10 was deleted.
  for (int32_t r = *row - 1; r < kProcessRows - 1; ++r) dialog.cells[r] = dialog.cells[r + 1];
  if (*row >= kProcessRows - 1) dialog.cells[kProcessRows - 1] = {};
  // Deleting the only row leaves "切割次数" at 0, which PassCountOf then refuses until the count is
  // edited.
  dialog.passCount = std::to_string(*n - 1);
}

void AdjustProcessOffsets(Document& doc, Cjiaggy& dialog) {
  const std::optional<int32_t> adjustment = CellValue(dialog.offsetAdjustment);
  if (!adjustment) return Refuse(doc, "调整偏移必须是整数!");
  AddToOffsets(dialog, *adjustment);
}

void CompensateProcessOffsets(Document& doc, Cjiaggy& dialog) {
  const std::optional<int32_t> diameter = CellValue(dialog.wireDiameter);
  if (!diameter || *diameter <= 0) return Refuse(doc, "钼丝直径错误!");
  if (!WriteWorkFile(doc.programDir, "muszj.txt", FormatWireDiameter(*diameter))) return WriteFailed(doc);
  // Integer division truncates toward zero: D 200 gives 10, D 150 gives -15 and D 175 gives -2.
  const int32_t correction = (*diameter - kLibraryWireUm) / 2;
  // Only the change from the last correction is added, so pressing with 200 and then with 190 adds
  // 10 and then -5.
  AddToOffsets(dialog, correction - dialog.wireCorrectionUm);
  dialog.wireCorrectionUm = correction;
}

void ChooseProcessPunchDie(Document& doc, Cjiaggy& dialog, int32_t punchDieMode) {
  if (punchDieMode != 1 && punchDieMode != 2) return;
  if (punchDieMode == dialog.punchDie) return;
  if (dialog.mixedPunchDie) {
    // If the save is refused or fails, the mode and the table stay as they are shown.
    if (!SaveMixedTable(doc, dialog, dialog.punchDie)) return;
    dialog.punchDie = punchDieMode;
    LoadMixedTable(doc, dialog);
    return;
  }
  dialog.punchDie = punchDieMode;
}

bool ConfirmProcessDialog(Document& doc, Cjiaggy& dialog) {
  const auto refuse = [&doc](const std::string& text) {
    Refuse(doc, text);
    return false;
  };
  const std::optional<int32_t> n = PassCountOf(dialog);
  if (!n) return refuse("切割次数错误!");
  const int32_t punchDieMode = *n == 1 ? 2 : dialog.punchDie;  // a single pass is always cut as a die
  const int32_t rows = StoredRowCount(dialog.passCount);
  if (const auto refusal = CellRefusal(dialog.cells, rows)) return refuse(*refusal);
  const ProcessValues values = ValuesOf(dialog.cells);
  // Row n, the row after the last pass, is the cut-off row that a punch cut off once needs; with
  // ten passes there is no such row.
  if (punchDieMode == 1 && dialog.cutOffMode == 0) {
    if (*n == kProcessRows) return refuse("切割十次时没有切断行, 不能一次切断!");
    if (values[*n][kOffsetCell] == 0) return refuse("一次切断的" + RowName(*n) + "工艺(切断行)为空!");
  }

  // The table is saved under the mode shown, not the forced one, so with one pass it still goes to
  // the file of the mode shown even though the plan is a die.
  if (dialog.mixedPunchDie && !SaveMixedTable(doc, dialog, dialog.punchDie)) return false;
  const ProcessFlags flags{punchDieMode, dialog.firstPassTogether ? 1 : 0, dialog.firstPassFirst ? 1 : 0,
                           dialog.mixedPunchDie ? 1 : 0};
  // Writing stops at the first failure. Files written before it stay changed, but the document is
  // untouched because its fields are set only below.
  if (!WriteWorkFile(doc.programDir, "gongjgd.txt", FormatWorkpieceHeight(dialog.thickness)) ||
      !WriteWorkFile(doc.programDir, "jiagcs.txt", FormatLastProcess({dialog.material, dialog.thickness, dialog.ra})) ||
      !WriteWorkFile(doc.programDir, "jiagbl.txt", FormatProcessFlags(flags))) {
    WriteFailed(doc);
    return false;
  }

  doc.mixedPunchDie = flags.mixedPunchDie;
  doc.cutOffMode = dialog.cutOffMode;
  doc.punchDieMode = punchDieMode;
  doc.passCount = *n;
  // Passes past n get offset 0, so a shorter plan leaves no stale offsets from a longer one.
  for (int32_t k = 0; k < kPassCount; ++k) doc.passOffsetUm[k] = k < *n ? values[k][kOffsetCell] : 0;
  for (int32_t r = 0; r < rows; ++r)
    std::copy(values[r].begin() + 1, values[r].end(), doc.passParams[r].begin());
  if (*n < kProcessRows) doc.passOffsetUm[kCutOffOffsetIndex] = values[*n][kOffsetCell];
  return true;
}

bool ApplyLibraryProcess(Document& doc, const std::filesystem::path& libraryHome, ProcessLibrary library,
                         const std::string& material,
                         const std::string& thickness, const std::string& ra, int32_t punchDieMode,
                         int32_t cutOffMode) {
  Cjiaggy dialog = OpenProcessDialog(doc);
  dialog.material = material;
  dialog.thickness = thickness;
  dialog.ra = ra;
  dialog.mixedPunchDie = false;  // one table, not the punch and die tables of a mixed plan
  dialog.punchDie = punchDieMode == 1 ? 1 : 2;
  dialog.cutOffMode = cutOffMode == 0 ? 0 : 1;
  const ProcessFileName file = MakeProcessFileName(material, thickness, ra);
  if (file.name.empty()) {
    Refuse(doc, file.refusal);
    return false;
  }
  const std::optional<ProcessTable> table = ReadLibraryFile(libraryHome, library, file.name);
  if (!table) {
    Refuse(doc, "没有找到工艺文件" + std::string(LibraryFolder(library)) + "/" + file.name + "!");
    return false;
  }
  dialog.passCount = table->passCount;
  dialog.cells = table->cells;
  // The table is checked and stored as a press of "确认" would do it; mixedPunchDie is false, so no
  // mixed table file is written.
  return ConfirmProcessDialog(doc, dialog);
}

bool DefineProcess(Document& doc) {
  Cjiaggy dialog = OpenProcessDialog(doc);
  const bool stored = doc.ui->RunDialog(dialog);
  if (stored) WriteSnapshot(doc);
  doc.ui->Repaint();
  return stored;
}

}  // namespace zantor

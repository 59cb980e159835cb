// The dialog "加工工艺设定" (Cjiaggy) as a plain struct of its fields, and what its buttons do: finding
// and storing library tables, inserting and deleting rows, adjusting the offsets for the wire in use,
// switching between the punch and die tables of a mixed plan, and "确认", which turns the table into the
// multi-pass plan. Nothing reaches the document before "确认".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/document.h"
#include "platform/ui.h"
#include "technology/process_library.h"

namespace zantor {

/// "输入遍数" (Cshurbsdlg): the row number "遍数：" of "插入某行工艺" and "删除某行工艺".
struct RowNumberRequest : DialogRequest {
  std::string row = "1";
};

/// The question before a table is stored in a library (Cquerdlg, "确认" / "取消"): the caption names the
/// library ("设为普通工艺"), the text the file and whether it is overwritten.
struct StoreProcessRequest : DialogRequest {
  std::string caption;
  std::string text;
};

/// "是否一次切断:" items in order, choosing cutOffMode; "凸凹模" items in order, choosing punchDieMode.
inline constexpr std::array<const char*, 2> kProcessCutOffItems = {"一次", "多次"};
inline constexpr std::array<const char*, 2> kProcessPunchDieItems = {"凸模", "凹模"};

struct Cjiaggy : DialogRequest {
  ProcessCells cells{};                   // rows "第一次" to "第十次"
  std::string material, thickness, ra;    // "材料", "厚度", "Ra值" (editable combo boxes)
  std::string passCount;                  // "切割次数"
  int32_t punchDie = 2;                   // "凸凹模": 1 "凸模", 2 "凹模"
  int32_t cutOffMode = 0;                 // "是否一次切断:": 0 "一次", 1 "多次"
  bool mixedPunchDie = false;             // "凸凹模混编"
  bool firstPassTogether = false;         // "凸模第一遍一起完成"
  bool firstPassFirst = false;            // "先完成第一遍"
  std::string wireDiameter;               // "钼丝直径:" (µm)
  std::string offsetAdjustment;           // the edit beside "调整偏移" (µm)
  int32_t wireCorrectionUm = 0;           // what "补偿" added to the offsets since they were loaded

  std::function<void(Cjiaggy&, ProcessLibrary)> find;   // "查找..."
  std::function<void(Cjiaggy&, ProcessLibrary)> store;  // "设为...工艺"
  std::function<void(Cjiaggy&)> insertRow;              // "插入某行工艺"
  std::function<void(Cjiaggy&)> deleteRow;              // "删除某行工艺"
  std::function<void(Cjiaggy&)> adjustOffsets;          // "调整偏移"
  std::function<void(Cjiaggy&)> compensate;             // "补偿"
  std::function<void(Cjiaggy&, int32_t)> choosePunchDie;  // a choice in "凸凹模" (1 or 2)
  std::function<bool(Cjiaggy&)> confirm;                // "确认": true when stored and the dialog closes
};

/// The dialog as it opens: punch or die and the flags from work/jiagbl.txt (the plan's, and no flags,
/// when it cannot be read), the cut-off mode of the plan, the wire diameter of work/muszj.txt (180 when unreadable), the
/// last process of work/jiagcs.txt found in the common library, and in a mixed plan the table of
/// tumcans.txt or aomcans.txt. The buttons act on the dialog through `doc`'s program folder and Ui.
Cjiaggy OpenProcessDialog(Document& doc);

/// "查找..."; the table is emptied, then filled from the library file of the material, thickness and Ra.
/// A name that cannot be made is refused with its message (caption "提示") before any file is read; a
/// missing file leaves the table empty without a message.
void FindProcess(Document& doc, Cjiaggy& dialog, ProcessLibrary library, bool quiet = false);
/// "设为...工艺": asks first (StoreProcessRequest, saying when the file exists and is overwritten), then
/// writes rows 0 to n. A refused name or a cell that is not a whole number is reported before anything
/// is written; a failed write says "文件打开错误!" (caption "警告").
void StoreProcess(Document& doc, Cjiaggy& dialog, ProcessLibrary library);

/// "插入某行工艺" / "删除某行工艺": asks for a row number 1 to n (insert: only while n < 10) and changes
/// only the dialog's table and "切割次数". Insert: rows from the chosen one move down a row, the last
/// row's content is lost and the chosen row stays, so it is there twice. Delete: the rows after it move
/// up; the tenth row is emptied when the ninth or tenth was deleted and kept otherwise.
void InsertProcessRow(Document& doc, Cjiaggy& dialog);
void DeleteProcessRow(Document& doc, Cjiaggy& dialog);

/// "调整偏移": adds the whole number beside the button to every non-zero offset.
void AdjustProcessOffsets(Document& doc, Cjiaggy& dialog);
/// "补偿": the libraries are for a 180 µm wire; every non-zero offset becomes its value as loaded plus
/// (D - 180) / 2 for the diameter D, which is written to work/muszj.txt. Pressing it again with the same
/// diameter changes nothing. A diameter that is not a positive whole number is refused.
void CompensateProcessOffsets(Document& doc, Cjiaggy& dialog);

/// A choice in "凸凹模". In a mixed plan the table is saved to the file of the mode shown before and the
/// table of the new mode loaded; the same mode again does nothing.
void ChooseProcessPunchDie(Document& doc, Cjiaggy& dialog, int32_t punchDieMode);

/// "确认": checks the pass count ("切割次数错误!"), the cells of rows 0 to n, a punch cut off once with a
/// cut-off row, and that ten passes are not cut off once; writes the work files; then stores the plan:
/// passes 0 to n - 1 with their offsets and parameters, row n as the cut-off pass (its offset at
/// kCutOffOffsetIndex, its parameters in row n), punch or die (one pass is always a die), the cut-off
/// mode and whether punches and dies are mixed; the other two flags and the process texts live in the
/// work files (jiagbl.txt, jiagcs.txt), where the controller and the next opening read them. A refusal is shown with the caption "提示" and false returned.
bool ConfirmProcessDialog(Document& doc, Cjiaggy& dialog);

/// What "确认" does with the table of a library file, without the dialog: the file of the material,
/// thickness and Ra is read from the library under `libraryHome` (a program folder) and stored as the
/// plan, with punch or die and the cut-off mode given; the work files go to doc.programDir. The
/// dialog's refusals are shown; a missing file is refused with "没有找到工艺文件...". True when stored.
bool ApplyLibraryProcess(Document& doc, const std::filesystem::path& libraryHome, ProcessLibrary library,
                         const std::string& material,
                         const std::string& thickness, const std::string& ra, int32_t punchDieMode,
                         int32_t cutOffMode);

/// "定义加工工艺": runs "加工工艺设定"; a stored plan is written to the undo history and the view
/// repainted. True when it closed with "确认".
bool DefineProcess(Document& doc);

}  // namespace zantor

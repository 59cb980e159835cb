// The process forms: cells, combo boxes, check boxes and buttons of "加工工艺设定".
#include "editor/process_forms.h"

namespace zantor {
namespace {

// Only the exact texts "0" and "1" are accepted. Anything else, such as "true" or " 1", returns
// false and leaves ticked unchanged.
DialogField Tick(std::string label, bool& ticked) {
  return {std::move(label), [&ticked](const std::string& value) {
            if (value != "0" && value != "1") return false;
            ticked = value == "1";
            return true;
          }};
}

// The index of an item of a combo box; -1 when the text is none of them.
template <size_t N>
int32_t ItemIndex(const std::array<const char*, N>& items, const std::string& text) {
  // The comparison is linear and exact, so when two items share a text the lower index is
  // returned.
  for (size_t i = 0; i < N; ++i)
    if (text == items[i]) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

DialogForm ProcessForm(Cjiaggy& d) {
  DialogForm form;
  form.caption = "加工工艺设定";
  form.okText = "确认";
  // The cells are added row by row: every cell of the first row, then every cell of the second,
  // each named by its row ordinal and its cell label.
  for (int32_t r = 0; r < kProcessRows; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c)
      form.fields.push_back(TextField("第" + std::string(RowOrdinal(r)) + "次" + std::string(CellLabel(c)), d.cells[r][c]));
  form.fields.push_back(TextField("材料", d.material));
  form.fields.push_back(TextField("厚度", d.thickness));
  form.fields.push_back(TextField("Ra值", d.ra));
  form.fields.push_back(TextField("切割次数", d.passCount));
  form.fields.push_back(TextField("钼丝直径", d.wireDiameter));
  form.fields.push_back(TextField("调整偏移", d.offsetAdjustment));
  form.fields.push_back({"凸凹模", [&d](const std::string& text) {
                           const int32_t index = ItemIndex(kProcessPunchDieItems, text);
                           if (index < 0) return false;
                           // choosePunchDie receives the item index plus one, so the first item
                           // arrives as 1. The cut-off combo below stores its index from 0
                           // instead.
                           if (d.choosePunchDie) d.choosePunchDie(d, index + 1);
                           return true;
                         }});
  form.fields.push_back({"是否一次切断", [&d](const std::string& text) {
                           const int32_t index = ItemIndex(kProcessCutOffItems, text);
                           if (index < 0) return false;
                           d.cutOffMode = index;
                           return true;
                         }});
  form.fields.push_back(Tick("凸凹模混编", d.mixedPunchDie));
  form.fields.push_back(Tick("凸模第一遍一起完成", d.firstPassTogether));
  form.fields.push_back(Tick("先完成第一遍", d.firstPassFirst));
  // Each of the three libraries gets a "查找" button and a "设为" button, six in all, each calling an
  // optional handler that does nothing when unset.
  for (ProcessLibrary library : {ProcessLibrary::Common, ProcessLibrary::User, ProcessLibrary::Best}) {
    const std::string title = LibraryTitle(library);
    form.buttons.push_back({"查找" + title, [&d, library] { if (d.find) d.find(d, library); }});
    form.buttons.push_back({"设为" + title, [&d, library] { if (d.store) d.store(d, library); }});
  }
  form.buttons.push_back({"插入某行工艺", [&d] { if (d.insertRow) d.insertRow(d); }});
  form.buttons.push_back({"删除某行工艺", [&d] { if (d.deleteRow) d.deleteRow(d); }});
  form.buttons.push_back({"调整偏移", [&d] { if (d.adjustOffsets) d.adjustOffsets(d); }});
  form.buttons.push_back({"补偿", [&d] { if (d.compensate) d.compensate(d); }});
  // With no confirm handler the form is accepted as it stands.
  form.accept = [&d] { return !d.confirm || d.confirm(d); };
  return form;
}

// The only field writes the typed text into r.row, so the request must outlive the form. No okText
// is set here.
DialogForm RowNumberForm(RowNumberRequest& r) {
  DialogForm form;
  form.caption = "输入遍数";
  form.fields = {TextField("遍数", r.row)};
  return form;
}

// No fields, buttons or accept handler are set. The form carries only the request's caption and
// the confirm text.
DialogForm StoreProcessForm(StoreProcessRequest& r) {
  DialogForm form;
  form.caption = r.caption;
  form.okText = "确认";
  return form;
}

}  // namespace zantor

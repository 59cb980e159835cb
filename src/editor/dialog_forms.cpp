// The forms of the path, offset-mode, system-parameter and gear dialogs, the dispatch to the forms of
// the multi-pass and process dialogs, and the choice of a file.
#include "editor/dialog_forms.h"

#include <cstdio>

#include "cam/path_dialogs.h"
#include "cam/taper_contour.h"
#include "controller/transfer_commands.h"
#include "controller/wireless_commands.h"
#include "editor/editing_commands.h"
#include "editor/measure_commands.h"
#include "editor/pass_plan_forms.h"
#include "editor/process_forms.h"
#include "files/file_commands.h"
#include "files/file_names.h"
#include "files/system_parameters.h"
#include "geometry/gear_dialog.h"
#include "technology/clear_corner_depth.h"

namespace zantor {
namespace {

// Text that DialogNumber cannot read is refused and leaves the number unchanged. An accepted value
// is narrowed from double to float.
DialogField Number(std::string label, float& number) {
  return {std::move(label), [&number](const std::string& value) {
            const std::optional<double> n = DialogNumber(value);
            if (!n) return false;
            number = static_cast<float>(*n);
            return true;
          }};
}

DialogButton Button(std::string text, std::function<void()> press) { return {std::move(text), std::move(press)}; }

// This form has no fields or buttons of its own, only the OK button with its text.
DialogForm PathForm(ClearPathsRequest&) {
  DialogForm form;
  form.caption = "是否清除已有加工路径";
  form.okText = "确认";
  return form;
}

DialogForm PathForm(CutInPointRequest& r) {
  DialogForm form;
  form.caption = "切入点参数";
  form.fields = {TextField("起点X", r.threadX), TextField("起点Y", r.threadY), TextField("末点X", r.cutInX),
                 TextField("末点Y", r.cutInY)};
  return form;
}

DialogForm PathForm(CompensationRequest& r) {
  DialogForm form;
  form.caption = "钼丝补偿偏移方向";
  form.okText = "确认";
  form.fields = {TextField("钼丝补偿量", r.amount)};
  // The side is stored as 0 for left and 1 for right.
  form.buttons = {Button("左", [&r] { r.side = 0; }), Button("右", [&r] { r.side = 1; })};
  return form;
}

DialogForm HeightForm(WorkpieceHeightRequest& r) {
  DialogForm form;
  form.caption = "请输入高度";
  form.fields = {TextField("高度", r.height)};
  return form;
}

DialogForm TaperTypeForm(TaperTypeRequest& r) {
  DialogForm form;
  form.caption = "斜度类型";
  for (TaperType type : {TaperType::AlongX, TaperType::AlongY, TaperType::Normal})
    form.buttons.push_back(Button(TaperTypeText(static_cast<int32_t>(type)), [&r, type] { r.type = static_cast<int32_t>(type); }));
  return form;
}

DialogForm ClearCornerDepthForm(ClearCornerDepthRequest& r) {
  DialogForm form;
  form.caption = "清角深度";
  form.okText = "确认";
  form.fields = {TextField("清角深度(单位微米)", r.depthUm)};
  return form;
}

DialogForm OffsetModeForm(OffsetModeRequest& r) {
  DialogForm form;
  form.caption = "偏移操作模式";
  form.buttons = {Button("偏移图素", [&r] { r.wholeContour = false; }), Button("偏移轮廓", [&r] { r.wholeContour = true; })};
  return form;
}

DialogForm TransferModeForm(TransferModeRequest& r) {
  DialogForm form;
  form.caption = "提示";
  form.fields = {TextField("起始段", r.startLine)};
  // The mode is stored before the optional callback runs. Both buttons hold copies of this lambda,
  // which refer to the request, so the request must outlive the form.
  auto choose = [&r](TransferMode mode) {
    r.mode = mode;
    if (r.chooseMode) r.chooseMode(mode);
  };
  form.buttons = {Button("同步", [choose] { choose(TransferMode::Sync); }),
                  Button("应答", [choose] { choose(TransferMode::Answer); })};
  return form;
}

/// The transfer windows: "传 送" closes the window when it sent the program.
DialogForm TransferWindowForm(TransferWindowRequest& r, std::string caption) {
  DialogForm form;
  form.caption = std::move(caption);
  form.okText = "传 送";
  form.fields = {TextField("起始段", r.startLine)};
  form.buttons = {Button("载入3B文件", [&r] { r.load(r); })};
  // The result of send decides the OK button: false leaves the window open.
  form.accept = [&r] { return r.send(r); };
  return form;
}

DialogForm WirelessDevicesForm(WirelessDevicesRequest& r) {
  DialogForm form;
  form.caption = "无线传输";
  form.okText = "确 定";
  form.buttons = {Button("搜 索", [&r] { r.search(r); })};
  return form;
}

DialogForm ParametersForm(SystemParametersRequest& r) {
  DialogForm form;
  form.caption = "系统参数";
  form.fields = {Number("最大圆弧半径(mm)", r.maxArcRadius), Number("最小圆弧半径(mm)", r.minArcRadius)};
  // Only the way arcs are joined is stored, as joinByLine.
  form.buttons = {Button("圆弧", [&r] { r.joinByLine = false; }), Button("直线", [&r] { r.joinByLine = true; })};
  return form;
}

// The clearance radios share their texts with the root-fillet radios; they are named after their
// group here ("顶隙系数0.25").
DialogForm GearForm(Cgeerdlg& d) {
  DialogForm form;
  form.caption = "定义齿轮";
  form.okText = "创建";
  form.fields = {TextField("模数", d.module),           TextField("压力角", d.pressureAngle),
                 TextField("总齿数", d.toothCount),      TextField("所需齿数", d.teethToDraw),
                 TextField("变位系数", d.shift),         TextField("齿顶圆半径", d.tipRadius),
                 TextField("齿根圆半径", d.rootRadius),  TextField("齿顶过渡圆半径", d.tipFillet),
                 {"齿根过渡圆半径", [&d](const std::string& value) {
                    // While RootFilletEditable is false the text is refused and rootFilletText
                    // keeps its value.
                    if (!RootFilletEditable(d)) return false;
                    d.rootFilletText = value;
                    return true;
                  }},
                 TextField("旋转角度", d.rotation),      TextField("齿距(齿条需要)", d.pitch)};
  form.buttons = {
      Button("外齿", [&d] { d.internalGear = false; }),
      Button("内齿", [&d] { d.internalGear = true; }),
      Button("标准齿", [&d] { ChooseToothSystem(d, ToothSystem::Standard); }),
      Button("短齿", [&d] { ChooseToothSystem(d, ToothSystem::Stub); }),
      Button("圆齿", [&d] { d.rack = false; }),
      Button("齿条", [&d] { d.rack = true; }),
      Button("0.25", [&d] { ChooseRootFillet(d, RootFilletChoice::QuarterModule); }),
      Button("0.38", [&d] { ChooseRootFillet(d, RootFilletChoice::ThreeEighthsModule); }),
      Button("自定义", [&d] { ChooseRootFillet(d, RootFilletChoice::Typed); }),
      Button("顶隙系数0.25", [&d] { if (ClearanceEnabled(d, ClearanceChoice::Quarter)) d.clearance = ClearanceChoice::Quarter; }),
      Button("顶隙系数0.35", [&d] {
        if (ClearanceEnabled(d, ClearanceChoice::ThirtyFiveHundredths)) d.clearance = ClearanceChoice::ThirtyFiveHundredths;
      }),
      Button("顶隙系数0.3", [&d] { if (ClearanceEnabled(d, ClearanceChoice::ThreeTenths)) d.clearance = ClearanceChoice::ThreeTenths; }),
      Button("计算参数", [&d] { if (d.computeParameters) d.computeParameters(d); }),
  };
  // Without a create callback OK always passes; otherwise the result of create decides.
  form.accept = [&d] { return !d.create || d.create(d); };
  return form;
}

// Removes every ASCII blank, then one trailing ASCII colon, then one trailing full-width colon;
// for example "A B :" becomes "AB".
std::string WithoutBlanksAndColon(std::string_view text) {
  std::string s;
  for (char ch : text)
    if (ch != ' ') s += ch;
  if (s.ends_with(":")) s.pop_back();
  // The full-width colon takes several bytes in UTF-8, so the string is shortened by its byte
  // length rather than by one.
  if (s.ends_with("：")) s.resize(s.size() - std::string_view("：").size());
  return s;
}

}  // namespace

// Always accepts the text and overwrites the bound string. The label is moved into the field.
DialogField TextField(std::string label, std::string& text) {
  return {std::move(label), [&text](const std::string& value) {
            text = value;
            return true;
          }};
}

std::optional<DialogForm> FormOf(DialogRequest& request) {
  // The first matching cast wins. WirelessSendRequest is tested before TransferWindowRequest, to
  // which it converts, so it gets its own fixed caption.
  if (auto* r = dynamic_cast<ClearPathsRequest*>(&request)) return PathForm(*r);
  if (auto* r = dynamic_cast<CutInPointRequest*>(&request)) return PathForm(*r);
  if (auto* r = dynamic_cast<CompensationRequest*>(&request)) return PathForm(*r);
  if (auto* r = dynamic_cast<SystemParametersRequest*>(&request)) return ParametersForm(*r);
  if (auto* r = dynamic_cast<WorkpieceHeightRequest*>(&request)) return HeightForm(*r);
  if (auto* r = dynamic_cast<ClearCornerDepthRequest*>(&request)) return ClearCornerDepthForm(*r);
  if (auto* r = dynamic_cast<OffsetModeRequest*>(&request)) return OffsetModeForm(*r);
  if (auto* r = dynamic_cast<TaperTypeRequest*>(&request)) return TaperTypeForm(*r);
  if (auto* r = dynamic_cast<Cgeerdlg*>(&request)) return GearForm(*r);
  if (auto* r = dynamic_cast<Cduobqgdlg*>(&request)) return MultiPassForm(*r);
  if (auto* r = dynamic_cast<Cjiagcsdlg*>(&request)) return PassParametersForm(*r);
  if (auto* r = dynamic_cast<Cjiaggy*>(&request)) return ProcessForm(*r);
  if (auto* r = dynamic_cast<RowNumberRequest*>(&request)) return RowNumberForm(*r);
  if (auto* r = dynamic_cast<StoreProcessRequest*>(&request)) return StoreProcessForm(*r);
  if (auto* r = dynamic_cast<TransferModeRequest*>(&request)) return TransferModeForm(*r);
  if (auto* r = dynamic_cast<WirelessSendRequest*>(&request)) return TransferWindowForm(*r, "无线传送");
  if (auto* r = dynamic_cast<TransferWindowRequest*>(&request)) return TransferWindowForm(*r, r->caption);
  if (auto* r = dynamic_cast<WirelessDevicesRequest*>(&request)) return WirelessDevicesForm(*r);
  return std::nullopt;
}

bool SameLabel(std::string_view shown, std::string_view typed) {
  return WithoutBlanksAndColon(shown) == WithoutBlanksAndColon(typed);
}

bool IsFileDialog(const DialogRequest& request) {
  // Only the open and save-as request types count; a null result from both casts gives false.
  return dynamic_cast<const OpenFileRequest*>(&request) || dynamic_cast<const SaveAsRequest*>(&request);
}

void ChooseFile(DialogRequest& request, const std::filesystem::path& path) {
  if (auto* open = dynamic_cast<OpenFileRequest*>(&request)) {
    open->selectedPaths = {path};
    // The open dialog gets exactly this one path, and its selection callback, when set, sees the
    // new selection as a preview.
    if (open->selectionChanged) open->selectionChanged(open->selectedPaths);
  } else if (auto* save = dynamic_cast<SaveAsRequest*>(&request)) {
    save->chosenPath = path;
    // The type comes from the name's ending: ".3b" gives 1, ".dat" gives 2, anything else 3, so
    // "part.dat" is stored as type 2.
    save->chosenType = NameEndsWith(path, ".3b") ? 1 : NameEndsWith(path, ".dat") ? 2 : 3;
  }
}

}  // namespace zantor

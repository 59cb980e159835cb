// The dialog "定义齿轮": radio pairs for the gear kind and tooth system, the number edits, the root
// fillet and clearance choices, and the buttons "创建", "退出" and "计算参数". The dialog's rules (what a
// radio button writes, which choices are enabled) come from the gear dialog's own functions.
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "geometry/gear_dialog.h"

namespace zantor {
namespace {

// Keeps the widgets and the Cgeerdlg request in step. Read copies the widgets into the request and
// Show copies the request back. Every rule or button reads, then acts on the request, then shows,
// so the request carries the state from one click to the next.
class GearDialog {
 public:
  GearDialog(QWidget* parent, Cgeerdlg& request) : dialog_(parent), request_(request) {
    dialog_.setObjectName("gear");
    dialog_.setWindowTitle(QStringLiteral("定义齿轮"));
    auto* grid = new QGridLayout;
    int row = 0;
    // Each pair sits in its own group box, which the layout makes the radios' parent.
    // Auto-exclusive radios are exclusive only among siblings, so each pair is exclusive on its
    // own. A pair takes a full row across both columns.
    const auto pair = [&](const char* name1, const char* text1, const char* name2, const char* text2) {
      auto* box = new QGroupBox(&dialog_);
      auto* layout = new QHBoxLayout(box);
      QRadioButton* first = Radio(name1, text1);
      QRadioButton* second = Radio(name2, text2);
      layout->addWidget(first);
      layout->addWidget(second);
      grid->addWidget(box, row++, 0, 1, 2);
      return std::pair{first, second};
    };
    std::tie(external_, internal_) = pair("external", "外齿", "internal", "内齿");
    std::tie(standard_, stub_) = pair("standard", "标准齿", "stub", "短齿");
    std::tie(round_, rack_) = pair("round", "圆齿", "rack", "齿条");
    // Stores a pointer to the string field together with its edit, so Read and Show can handle
    // every text field in one loop. The label goes in column 0 and the edit in column 1.
    const auto edit = [&](std::string Cgeerdlg::*field, const char* name, const char* label) {
      auto* line = new QLineEdit(&dialog_);
      line->setObjectName(name);
      grid->addWidget(new QLabel(QString::fromUtf8(label), &dialog_), row, 0);
      grid->addWidget(line, row++, 1);
      edits_.emplace_back(field, line);
    };
    edit(&Cgeerdlg::module, "module", "模数:");
    edit(&Cgeerdlg::pressureAngle, "pressureAngle", "压力角:");
    edit(&Cgeerdlg::toothCount, "toothCount", "总齿数:");
    edit(&Cgeerdlg::teethToDraw, "teethToDraw", "所需齿数:");
    edit(&Cgeerdlg::shift, "shift", "变位系数:");
    edit(&Cgeerdlg::tipRadius, "tipRadius", "齿顶圆半径:");
    edit(&Cgeerdlg::rootRadius, "rootRadius", "齿根圆半径:");
    edit(&Cgeerdlg::tipFillet, "tipFillet", "齿顶过渡圆半径:");
    auto* fillets = new QGroupBox(QStringLiteral("齿根过渡圆半径:"), &dialog_);
    auto* filletRow = new QHBoxLayout(fillets);
    fillet025_ = Radio("fillet025", "0.25");
    fillet038_ = Radio("fillet038", "0.38");
    filletTyped_ = Radio("filletTyped", "自定义");
    // This edit is not in edits_; Read and Show handle it by hand, and Show also enables or
    // disables it.
    rootFilletText_ = new QLineEdit(&dialog_);
    rootFilletText_->setObjectName("rootFilletText");
    for (QWidget* w : {static_cast<QWidget*>(fillet025_), static_cast<QWidget*>(fillet038_),
                       static_cast<QWidget*>(filletTyped_), static_cast<QWidget*>(rootFilletText_)})
      filletRow->addWidget(w);
    grid->addWidget(fillets, row++, 0, 1, 2);
    auto* clearances = new QGroupBox(QStringLiteral("顶隙系数:"), &dialog_);
    auto* clearanceRow = new QHBoxLayout(clearances);
    clearance025_ = Radio("clearance025", "0.25");
    clearance035_ = Radio("clearance035", "0.35");
    clearance03_ = Radio("clearance03", "0.3");
    for (QRadioButton* r : {clearance025_, clearance035_, clearance03_}) clearanceRow->addWidget(r);
    grid->addWidget(clearances, row++, 0, 1, 2);
    edit(&Cgeerdlg::rotation, "rotation", "旋转角度:");
    edit(&Cgeerdlg::pitch, "pitch", "齿距(齿条需要):");

    auto* create = Button("create", "创建");
    auto* quit = Button("quit", "退出");
    auto* compute = Button("compute", "计算参数");
    create->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {create, quit, compute}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(&dialog_);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Radio buttons emit clicked only on user action, never from setChecked. So Show here and
    // inside Choose does not set off the rules.
    Show();
    const auto rule = [this](QRadioButton* radio, void (*apply)(Cgeerdlg&)) {
      QObject::connect(radio, &QRadioButton::clicked, [this, apply] { Choose(apply); });
    };
    // Only these five radios have rules. The gear-kind and round/rack pairs and the clearance
    // radios reach the request only through Read.
    rule(standard_, [](Cgeerdlg& d) { ChooseToothSystem(d, ToothSystem::Standard); });
    rule(stub_, [](Cgeerdlg& d) { ChooseToothSystem(d, ToothSystem::Stub); });
    rule(fillet025_, [](Cgeerdlg& d) { ChooseRootFillet(d, RootFilletChoice::QuarterModule); });
    rule(fillet038_, [](Cgeerdlg& d) { ChooseRootFillet(d, RootFilletChoice::ThreeEighthsModule); });
    rule(filletTyped_, [](Cgeerdlg& d) { ChooseRootFillet(d, RootFilletChoice::Typed); });
    // The callback may fill in fields of the request, and Show puts them into the edits. The
    // dialog stays open.
    QObject::connect(compute, &QPushButton::clicked, [this] {
      Read();
      if (request_.computeParameters) request_.computeParameters(request_);
      Show();
    });
    QObject::connect(create, &QPushButton::clicked, [this] {
      Read();
      // Without a create callback the dialog accepts at once; with one, it accepts only when the
      // callback returns true.
      if (!request_.create || request_.create(request_)) dialog_.accept();
    });
    QObject::connect(quit, &QPushButton::clicked, &dialog_, &QDialog::reject);
  }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

 private:
  QRadioButton* Radio(const char* name, const char* text) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), &dialog_);
    radio->setObjectName(name);
    return radio;
  }

  QPushButton* Button(const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), &dialog_);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
  }

  // Reading first keeps the text typed so far, because Show rewrites every edit from the request
  // afterwards.
  void Choose(void (*rule)(Cgeerdlg&)) {
    Read();
    rule(request_);
    Show();
  }

  /// The widgets into the request.
  void Read() {
    for (const auto& [field, line] : edits_) request_.*field = line->text().toStdString();
    request_.internalGear = internal_->isChecked();
    request_.rack = rack_->isChecked();
    request_.rootFilletText = rootFilletText_->text().toStdString();
    // Quarter is taken whenever neither of the other two is checked, including when none is
    // checked at all.
    if (clearance035_->isChecked()) request_.clearance = ClearanceChoice::ThirtyFiveHundredths;
    else if (clearance03_->isChecked()) request_.clearance = ClearanceChoice::ThreeTenths;
    else request_.clearance = ClearanceChoice::Quarter;
  }

  /// The request into the widgets.
  void Show() {
    for (const auto& [field, line] : edits_) line->setText(ToQString(request_.*field));
    external_->setChecked(!request_.internalGear);
    internal_->setChecked(request_.internalGear);
    standard_->setChecked(request_.toothSystem == ToothSystem::Standard);
    stub_->setChecked(request_.toothSystem == ToothSystem::Stub);
    round_->setChecked(!request_.rack);
    rack_->setChecked(request_.rack);
    fillet025_->setChecked(request_.rootFillet == RootFilletChoice::QuarterModule);
    fillet038_->setChecked(request_.rootFillet == RootFilletChoice::ThreeEighthsModule);
    filletTyped_->setChecked(request_.rootFillet == RootFilletChoice::Typed);
    rootFilletText_->setText(ToQString(request_.rootFilletText));
    // Evaluated after any rule has run, so the edit follows the fillet choice made by the latest
    // click.
    rootFilletText_->setEnabled(RootFilletEditable(request_));
    const std::pair<QRadioButton*, ClearanceChoice> clearances[] = {{clearance025_, ClearanceChoice::Quarter},
                                                                    {clearance035_, ClearanceChoice::ThirtyFiveHundredths},
                                                                    {clearance03_, ClearanceChoice::ThreeTenths}};
    for (const auto& [radio, choice] : clearances) {
      radio->setChecked(request_.clearance == choice);
      // A disabled radio is still shown checked when the request's clearance equals its choice.
      radio->setEnabled(ClearanceEnabled(request_, choice));
    }
  }

  QDialog dialog_;
  Cgeerdlg& request_;
  std::vector<std::pair<std::string Cgeerdlg::*, QLineEdit*>> edits_;
  QRadioButton *external_, *internal_, *standard_, *stub_, *round_, *rack_;
  QRadioButton *fillet025_, *fillet038_, *filletTyped_;
  QRadioButton *clearance025_, *clearance035_, *clearance03_;
  QLineEdit* rootFilletText_;
};

}  // namespace

// The temporary GearDialog lives until the end of the full expression, so exec finishes before the
// dialog is destroyed.
bool RunGearDialog(QWidget* parent, Cgeerdlg& request) { return GearDialog(parent, request).Run(); }

}  // namespace zantor

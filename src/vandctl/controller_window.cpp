#include "vandctl/controller_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace zantor {
namespace {

// Every coordinate and length is shown with three decimals, e.g. 12.5 becomes "12.500".
QString Number(double value) { return QString::number(value, 'f', 3); }
QString At(Point p) { return QStringLiteral("(%1, %2)").arg(Number(p.x), Number(p.y)); }

// Any kind other than Line and ArcCcw is named as a clockwise arc.
QString ElementName(const ElementRecord& e) {
  if (e.kind == EntityKind::Line) return QStringLiteral("直线");
  return e.kind == EntityKind::ArcCcw ? QStringLiteral("逆圆弧") : QStringLiteral("顺圆弧");
}

// Cut, and any value outside the listed cases, is named as cutting.
QString MoveName(WireMove move) {
  switch (move) {
    case WireMove::LeadIn: return QStringLiteral("切入");
    case WireMove::LeadOut: return QStringLiteral("退出");
    case WireMove::Jump: return QStringLiteral("空走");
    case WireMove::Cut: break;
  }
  return QStringLiteral("切割");
}

}  // namespace

QString RecordText(const JobRecord& r) {
  const QString where = QStringLiteral("第%1行  路径%2  第%3遍: ").arg(r.line).arg(r.path).arg(r.pass);
  switch (r.kind) {
    case JobRecordKind::Header:
      // Only the first five parameters of a header are shown, in the order of the five generator
      // settings named in the text.
      return where + QStringLiteral("工艺 脉宽%1 脉间%2 低压电流%3 高压电流%4 单双向%5")
                         .arg(r.parameters[0]).arg(r.parameters[1]).arg(r.parameters[2]).arg(r.parameters[3])
                         .arg(r.parameters[4]);
    case JobRecordKind::Pause:
      // Pause type 0 gets the extra stop wording; any other type is shown by its number.
      return where + (r.pauseType == 0 ? QStringLiteral("暂停 0 (停机)") : QStringLiteral("暂停 %1").arg(r.pauseType));
    case JobRecordKind::Partner:
      // A partner record is the upper contour's element, shown without a move name.
      return where + QStringLiteral("上轮廓 ") + ElementName(r.element) + ' ' + At(r.element.Start()) +
             QStringLiteral(" → ") + At(r.element.End());
    case JobRecordKind::Element: break;
  }
  return where + MoveName(r.move) + ' ' + ElementName(r.element) + ' ' + At(r.element.Start()) +
         QStringLiteral(" → ") + At(r.element.End());
}

// The widgets are created with new and handed to Qt through the layouts, the splitter and
// setCentralWidget, which own them from then on.
ControllerWindow::ControllerWindow(LoadedJob loaded)
    : loaded_(std::move(loaded)),
      view_(new JobView),
      headers_(new QTableWidget),
      totals_(new QLabel),
      record_(new QLabel),
      slider_(new QSlider(Qt::Horizontal)) {
  setWindowTitle(QString::fromUtf8(kStandInTitle));
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  QString state;
  // Three cases: no job, with the load error; a new job that was taken or whose flag could not be
  // cleared; or an old job shown again.
  if (!loaded_.job)
    state = QStringLiteral("没有可显示的加工任务: ") + QString::fromStdString(loaded_.error);
  else if (loaded_.newJob)
    state = loaded_.taken ? QStringLiteral("已接收新的加工任务 (down.txt 已置为 0)")
                          : QStringLiteral("新的加工任务, 但 ") + QString::fromStdString(loaded_.error);
  else
    state = QStringLiteral("没有新的加工任务 (down.txt 不是 1), 显示上次送来的 main.nc");
  auto* banner = new QLabel(QStringLiteral("模拟控制系统: 只显示加工任务, 不驱动任何机床。") + state);
  banner->setObjectName("banner");
  banner->setWordWrap(true);
  layout->addWidget(banner);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(view_);
  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  headers_->setObjectName("headers");
  sideLayout->addWidget(headers_, 1);
  totals_->setObjectName("totals");
  sideLayout->addWidget(totals_);
  splitter->addWidget(side);
  // The drawing gets three parts of the width to the side panel's two.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);

  slider_->setObjectName("records");
  record_->setObjectName("record");
  layout->addWidget(slider_);
  layout->addWidget(record_);
  setCentralWidget(central);

  if (loaded_.job) {
    view_->SetJob(&*loaded_.job);
    // The slider's positions are the record indices 0 to count - 1.
    slider_->setRange(0, static_cast<int>(loaded_.job->records.size()) - 1);
    connect(slider_, &QSlider::valueChanged, this, [this](int index) { ShowRecord(index); });
  } else {
    // Without a job the slider stays disabled and ShowRecord's guard keeps it from doing anything.
    slider_->setEnabled(false);
  }
  FillHeaders();
  FillTotals();
  // Starting on record 0 fills the record label and highlights the first record at once.
  if (loaded_.job) ShowRecord(0);
  resize(1200, 760);
}

void ControllerWindow::ShowRecord(int index) {
  // An index outside the records is ignored, which also covers a job with no records.
  if (!loaded_.job || index < 0 || index >= static_cast<int>(loaded_.job->records.size())) return;
  // Setting the slider emits valueChanged, which calls ShowRecord again with the same index; this
  // check stops that second call from setting it once more.
  if (slider_->value() != index) slider_->setValue(index);
  view_->SetCurrent(index);
  // The shown position is 1-based: index 0 of 40 records reads "记录 1/40".
  record_->setText(QStringLiteral("记录 %1/%2  ").arg(index + 1).arg(loaded_.job->records.size()) +
                   RecordText(loaded_.job->records[index]));
}

int ControllerWindow::RecordCount() const {
  return loaded_.job ? static_cast<int>(loaded_.job->records.size()) : 0;
}

int ControllerWindow::CutRecordFrom(int index) const {
  // A negative index starts the search at record 0.
  for (int i = std::max(index, 0); i < RecordCount(); ++i) {
    const JobRecord& r = loaded_.job->records[i];
    if (r.kind == JobRecordKind::Element && r.move == WireMove::Cut) return i;
  }
  // With no records this is RecordCount() - 1, i.e. -1.
  return RecordCount() - 1;
}

void ControllerWindow::FillHeaders() {
  const QStringList columns = {QStringLiteral("路径"), QStringLiteral("遍"), QStringLiteral("脉宽"), QStringLiteral("脉间"),
                               QStringLiteral("低压电流"), QStringLiteral("高压电流"), QStringLiteral("单双向")};
  // The columns are set even without a job, so the table shows its headings with no rows.
  headers_->setColumnCount(columns.size());
  headers_->setHorizontalHeaderLabels(columns);
  headers_->verticalHeader()->setVisible(false);
  headers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  headers_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (!loaded_.job) return;
  // One table row per Header record, in file order; other records are skipped.
  for (const JobRecord& r : loaded_.job->records) {
    if (r.kind != JobRecordKind::Header) continue;
    const int row = headers_->rowCount();
    headers_->insertRow(row);
    const int values[] = {r.path, r.pass, r.parameters[0], r.parameters[1], r.parameters[2], r.parameters[3], r.parameters[4]};
    for (int c = 0; c < columns.size(); ++c) {
      auto* item = new QTableWidgetItem(QString::number(values[c]));
      // Only the pass column is tinted, with the colour the view draws that pass in.
      if (c == 1) item->setBackground(PassColour(r.pass));
      headers_->setItem(row, c, item);
    }
  }
}

void ControllerWindow::FillTotals() {
  if (!loaded_.job) {
    // Without a job the totals label repeats the load error.
    totals_->setText(QString::fromStdString(loaded_.error));
    return;
  }
  const JobTotals& t = loaded_.job->totals;
  totals_->setText(QStringLiteral("路径: %1\n切割遍数: %2\n图素: %3\n暂停: %4\n范围: X %5 … %6, Y %7 … %8\n走丝路程: %9 mm")
                       .arg(t.paths).arg(t.passes).arg(t.elements).arg(t.pauses)
                       .arg(Number(t.minX), Number(t.maxX), Number(t.minY), Number(t.maxY), Number(t.wireTravel)));
}

}  // namespace zantor

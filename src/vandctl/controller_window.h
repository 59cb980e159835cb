// The window of the stand-in controller: the job of the work folder drawn, its pass headers in a table,
// a slider that walks the records in file order, and the totals. It moves no machine and says so.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QSlider>
#include <QTableWidget>
#include <optional>

#include "vandctl/job_files.h"
#include "vandctl/job_view.h"

namespace zantor {

/// "模拟控制系统 - main.nc": the guard of the CAD program recognises a running controller by "控制系统".
constexpr char kStandInTitle[] = "模拟控制系统 - main.nc";

class ControllerWindow : public QMainWindow {
 public:
  explicit ControllerWindow(LoadedJob loaded);

  /// Puts the slider on record `index` of the job.
  void ShowRecord(int index);
  int RecordCount() const;
  /// The first record from `index` on that cuts (an element that is no lead-in, lead-out or jump); the
  /// last record when none does.
  int CutRecordFrom(int index) const;

 private:
  void FillHeaders();
  void FillTotals();

  LoadedJob loaded_;
  JobView* view_;
  QTableWidget* headers_;
  QLabel* totals_;
  QLabel* record_;
  QSlider* slider_;
};

/// One line about a record: its line, path, pass and what it does.
QString RecordText(const JobRecord& record);

}  // namespace zantor

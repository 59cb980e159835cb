// The drawing of a controller job: every element record in the colour of its pass, lead-in and lead-out
// lines thin, jumps dashed, the upper contour in its own colour, pauses as markers with their type, and
// the record chosen by the slider highlighted.
#pragma once

#include <QColor>
#include <QWidget>

#include "technology/controller_job.h"

namespace zantor {

/// The colour of pass n (from 1), the same in the drawing and in the table of pass headers.
QColor PassColour(int32_t pass);
/// The colour of the upper contour's records.
QColor UpperContourColour();

class JobView : public QWidget {
 public:
  explicit JobView(QWidget* parent = nullptr);

  void SetJob(const ControllerJob* job);
  /// The record (index into the job's records) drawn highlighted; -1 none.
  void SetCurrent(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ControllerJob* job_ = nullptr;
  int current_ = -1;
};

}  // namespace zantor

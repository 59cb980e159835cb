// Reading main.nc back as the controller program does: strictly (eight fields a line, known record
// types, finite numbers, passes in order), each record placed in its path and pass, with the wire's
// moves told apart (lead-in, cut, lead-out, jump) and the totals of the job.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entity.h"

namespace zantor {

enum class JobRecordKind : uint8_t {
  Header,   // type 8: a pass begins
  Pause,    // type 7
  Element,  // types 1 to 3: the wire moves
  Partner,  // types 4 to 6: the upper contour's element paired with the element before it
};

/// What an element record does for the wire.
enum class WireMove : uint8_t { Cut, LeadIn, LeadOut, Jump };

struct JobRecord {
  JobRecordKind kind = JobRecordKind::Element;
  int32_t line = 0;        // 1-based line of the file
  int32_t path = 0;        // 1-based
  int32_t pass = 0;        // the pass number of the header in force (from 1)
  ElementRecord element;   // Element and Partner: kind 1 to 3 and the seven reals
  WireMove move = WireMove::Cut;
  int32_t pauseType = 0;   // Pause
  std::array<int32_t, 5> parameters{};  // Header: 脉宽, 脉间, 低压电流, 高压电流, 单双向
};

struct JobTotals {
  int32_t paths = 0;
  int32_t passes = 0;      // pass headers
  int32_t elements = 0;    // element records (types 1 to 3)
  int32_t pauses = 0;      // pause records, the plain stops included
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // of every element record, arcs by their extreme points
  double wireTravel = 0;   // mm along every element record, arcs along their sweep
};

struct ControllerJob {
  std::vector<JobRecord> records;
  JobTotals totals;
};

/// Reads the text of main.nc. Lines end with CR LF (LF alone is taken too). Refused with the first error,
/// "第N行: ..." naming the line: a line without eight fields, a type outside 1 to 8, a number that is not
/// finite or not a whole number where one is expected, a pause type outside 0 to 50, an upper-contour
/// record that follows no element, a file that does not begin with the header of pass 1, a pass header
/// that is neither pass 1 nor the pass after the last, an empty file.
struct JobReadResult {
  std::optional<ControllerJob> job;
  std::string error;
};
JobReadResult ReadControllerJob(std::string_view text);

/// Length of an element: a line's distance, an arc's sweep (a closed arc a full turn) times its radius.
double ElementLength(const ElementRecord& e);

}  // namespace zantor

// The order in which the program writers run the passes of a multi-pass path: every pass introduced,
// the wire brought to where the pass starts, the pass's elements forward or backward; for a punch the
// tab left standing until the passes are done and cut off at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

struct PassStep {
  enum class Kind {
    Introduce,  // a stop, the marker of pass `pass` and, with `withTimes`, the "times:" line of that pass
    Connect,    // a line from where the wire stands to `to`
    Run,        // elements `first` to `last` of pass `pass`; backward: from last to first, each reversed
  };
  Kind kind = Kind::Run;
  int32_t pass = 0;
  bool withTimes = false;
  Point to;
  int32_t first = 0;
  int32_t last = 0;
  bool backward = false;
  bool cutOff = false;  // a run of the tab of a punch, cut once the passes are done
};

/// The steps over the pass table of the last generation. K is the tab's first element of each pass of
/// a punch (passCutBackIndex); a die runs every element of every pass. Passes 0 to passCount - 1 each
/// begin with their introduction and a connection to where they start (for pass 0 the lead-in from the
/// threading point to element 1): even passes run 1..K-1 forward, odd ones backward. Every run is
/// preceded by the connection to its first point. Then a punch cuts its tab:
/// once (cutOffMode 0) by the extra pass after a stop and the marker of pass 0, forward when passCount
/// is odd; or (cutOffMode 1) by every pass in turn, elements K to the end, with a stop and the pass's
/// marker before each when passCount is odd, even passes forward then, odd ones when it is even.
std::vector<PassStep> PassSequence(const Document& doc);

}  // namespace zantor

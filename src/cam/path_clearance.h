// The last check of a compensated path: no point of it may come nearer to the outline it was made from
// than its compensation (less kClearanceSlack), measured exactly against every outline element.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cam/compensation.h"

namespace zantor {

/// Where a compensated path comes too near its outline.
struct ClearanceFault {
  size_t pathIndex = 0;     // the path element, from 0
  size_t outlineIndex = 0;  // the outline element it comes too near, from 0
  double distance = 0.0;    // how near it comes, mm
  double required = 0.0;    // the compensation it must keep, mm
};

/// The first path element (in path order) that comes nearer to an outline element than the smaller of
/// its own clearance and that element's offset, less kClearanceSlack, with the outline element it comes
/// nearest to (the first of equals); none when the path keeps clear.
std::optional<ClearanceFault> FindClearanceFault(const std::vector<OutlineElement>& outline,
                                                 const std::vector<CompensatedElement>& path);

/// Refuses a path that comes too near its outline: the outline element is highlighted and a message
/// names it. True when the path keeps clear.
bool CheckClearance(Document& doc, const std::vector<OutlineElement>& outline,
                    const std::vector<CompensatedElement>& path);

}  // namespace zantor

/*
 * Crossing points are rebuilt first, then the undo snapshot is written.
 */
#include "geometry/edit_finish.h"

#include "geometry/cross_points.h"
#include "model/edit_snapshot.h"

namespace zantor {

void FinishEdit(Document& doc) {
  ComputeCrossPoints(doc);
  WriteSnapshot(doc);
}

}  // namespace zantor

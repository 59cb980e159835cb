/*
 * Forwards snapshots to the installed writer; no writer counts as success.
 */
#include "model/edit_snapshot.h"

namespace zantor {

bool WriteSnapshot(Document& doc) { return doc.snapshotWriter ? doc.snapshotWriter(doc) : true; }

}  // namespace zantor

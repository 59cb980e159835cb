/*
 * Shares one end-point index across look-ups. The outermost GenerationRun marks it stale when it
 * opens and when it closes. An IndexLookup rebuilds it on first use, unless the lookup was made
 * inside a run while the index was current.
 */
#include "geometry/end_point_lookup.h"

namespace zantor {

IndexLookup::IndexLookup(Document& doc) : doc_(doc) {
  fresh_ = doc.generationInProgress && doc.endPointIndex.current;
}

void IndexLookup::SlotsNear(Point p, double h, std::vector<int32_t>& out) {
  // The index is rebuilt on first use, after EntitiesChanged, or when anything else has marked it
  // stale since.
  if (!fresh_ || !doc_.endPointIndex.current) {
    doc_.endPointIndex.Rebuild(doc_.entities);
    fresh_ = true;
  }
  doc_.endPointIndex.SlotsNear(p, h, out);
}

void IndexLookup::EntitiesChanged() {
  fresh_ = false;
  MarkEndPointsChanged(doc_);
}

GenerationRun::GenerationRun(Document& doc) : doc_(doc), outermost_(!doc.generationInProgress) {
  if (!outermost_) return;
  doc.generationInProgress = true;
  MarkEndPointsChanged(doc);  // the drawing may have changed since the last run
}

GenerationRun::~GenerationRun() {
  if (!outermost_) return;
  doc_.generationInProgress = false;
  MarkEndPointsChanged(doc_);
}

}  // namespace zantor

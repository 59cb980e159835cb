#include "cam/outline_sources.h"

#include <cmath>
#include <memory>

#include "geometry/element_fractions.h"
#include "geometry/end_point_lookup.h"
#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Pieces keep the centre and radius of their arc exactly; this only absorbs rounding.
constexpr double kSameCircle = 1e-6;

bool SameSupport(const ElementRecord& e, const ElementRecord& piece) {
  if (e.kind == EntityKind::Empty || IsArc(e.kind) != IsArc(piece.kind)) return false;
  if (!IsArc(e.kind)) return true;
  return Distance(e.Centre(), piece.Centre()) < kSameCircle && std::fabs(e.Radius() - piece.Radius()) < kSameCircle;
}

bool Holds(const ElementRecord& e, const ElementRecord& piece) {
  return SameSupport(e, piece) && PointOnEntity(e, piece.Start()) && PointOnEntity(e, piece.End());
}

PieceSource Where(const ElementRecord& e, const ElementRecord& piece, int32_t slot) {
  PieceSource s{slot, FractionOf(e, piece.Start()), FractionOf(e, piece.End())};
  if (IsArc(e.kind)) {
    // An arc piece runs the way of its kind; a fraction that wrapped round a full circle is unwrapped.
    const bool forward = piece.kind == e.kind;
    if (forward && s.to <= s.from) s.to += 1.0;
    if (!forward && s.from <= s.to) s.from += 1.0;
  }
  return s;
}

}  // namespace

std::optional<PieceSource> SourceOf(const Document& before, const ElementRecord& piece, int32_t hint) {
  for (int32_t slot : {hint, hint + 1, hint - 1})
    if (slot >= 1 && slot <= kMaxEntitySlot && Holds(before.entities[slot].Element(), piece))
      return Where(before.entities[slot].Element(), piece, slot);
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot)
    if (Holds(before.entities[slot].Element(), piece)) return Where(before.entities[slot].Element(), piece, slot);
  // A very short line at the cut-in point may have had its end moved instead of being split.
  if (hint >= 1 && hint <= kMaxEntitySlot && SameSupport(before.entities[hint].Element(), piece))
    return Where(before.entities[hint].Element(), piece, hint);
  return std::nullopt;
}

std::optional<std::vector<RunningElement>> RunningOrder(const Document& doc, int32_t p, bool& closed) {
  auto copy = std::make_unique<Document>(doc);
  copy->snapshotWriter = nullptr;
  copy->generationInProgress = false;
  GenerationRun run(*copy);
  IndexLookup lookup(*copy);
  PathOutline outline;
  if (!TracePathOutline(*copy, p, lookup, outline)) return std::nullopt;
  closed = outline.closed;
  std::vector<RunningElement> order;
  for (int32_t slot : outline.slots) {
    const std::optional<PieceSource> source = SourceOf(doc, copy->entities[slot].Element(), slot);
    if (!source) continue;
    if (!order.empty() && (order.back().slot == source->slot || order.front().slot == source->slot)) continue;
    order.push_back({source->slot, source->Reversed()});
  }
  return order;
}

}  // namespace zantor

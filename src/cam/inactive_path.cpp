/*
 * Generates a path for the lower drawing and for a separately held upper (inactive) contour. It
 * traces the lower outline and maps each lower piece back to the upper element it pairs with,
 * either by slot or by walking both contours from their start points. It then builds a separate
 * upper document whose slots hold the matching upper pieces in cutting order, and generates both.
 * The upper result is copied into inactiveWork or inactivePasses only when both results have equal
 * lengths and pairing kinds. Any failure after the copy is taken restores the document to its
 * state before generation.
 */
#include "cam/inactive_path.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "cam/correspondence.h"
#include "cam/generate_path.h"
#include "cam/outline_sources.h"
#include "cam/upper_lower.h"
#include "cam/work_table.h"
#include "geometry/element_codes.h"
#include "geometry/cam_tolerances.h"
#include "geometry/element_fractions.h"
#include "geometry/end_point_lookup.h"
#include "model/entity_table.h"

namespace zantor {

const char kUpperContourStale[] = "上轮廓与下轮廓、加工路径或斜度不符,请重新生成上轮廓!";
const char kUpperContourUnpaired[] = "上下轮廓的加工路径不能一一对应!";

namespace {

// The upper partner of a lower element, and whether both are stored running the same way.
struct Partner {
  int32_t slot = 0;
  bool sameSense = true;
};

using PartnerMap = std::map<int32_t, Partner>;

// BySlot pairs every occupied slot with the same inactive slot when that slot holds an element.
// Otherwise the k-th element of the lower walk pairs with the k-th of the upper walk. An empty
// lower walk or walks of different lengths give nullopt.
std::optional<PartnerMap> Partners(const Document& doc, UpperPairing pairing) {
  PartnerMap partners;
  if (pairing == UpperPairing::BySlot) {
    for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot)
      if (doc.entities[slot].Occupied() && doc.inactive[slot].kind != EntityKind::Empty) partners[slot] = {slot, true};
    return partners;
  }
  const std::vector<RunningElement> lower =
      WalkContour(EntityElements(doc), doc.lowerStartSlot, {doc.lowerStartX, doc.lowerStartY});
  const std::vector<RunningElement> upper =
      WalkContour(doc.inactive, doc.upperStartSlot, {doc.upperStartX, doc.upperStartY});
  if (lower.empty() || lower.size() != upper.size()) return std::nullopt;
  for (size_t k = 0; k < lower.size(); ++k)
    partners[lower[k].slot] = {upper[k].slot, lower[k].reversed == upper[k].reversed};
  return partners;
}

bool Refuse(Document& doc, const char* text) {
  doc.ui->MessageBox("提示", text);
  return false;
}

// The upper drawing: the pieces of the upper contour that pair with the lower outline, one per slot from
// 1 in cutting order, with the cut-back position and special segments carried over.
bool BuildUpper(const Document& before, const Document& lower, const PathOutline& outline, const PartnerMap& partners,
                Document& upper, PathOutline& upperOutline) {
  // All slots of the copy are emptied, so only the outline's upper pieces remain, at slots 1 to n
  // in cutting order.
  for (EntityRecord& e : upper.entities) e = {};
  upperOutline = {};
  upperOutline.closed = outline.closed;
  for (size_t i = 0; i < outline.slots.size(); ++i) {
    const int32_t slot = outline.slots[i];
    // The lower piece may have been split while tracing; SourceOf finds the slot in `before` it
    // came from and the fraction range it covers.
    const std::optional<PieceSource> source = SourceOf(before, lower.entities[slot].Element(), slot);
    if (!source) return false;
    const auto partner = partners.find(source->slot);
    if (partner == partners.end()) return false;
    const ElementRecord& whole = before.inactive[partner->second.slot];
    if (whole.kind == EntityKind::Empty) return false;
    // A partner running the other way mirrors the fractions: a lower piece covering 0.2 to 0.5
    // takes the upper element from 0.8 to 0.5.
    const double from = partner->second.sameSense ? source->from : 1.0 - source->from;
    const double to = partner->second.sameSense ? source->to : 1.0 - source->to;
    EntityRecord& piece = upper.entities[i + 1];
    const ElementRecord cut = PieceBetween(whole, from, to);
    piece.kind = cut.kind;
    piece.geom = cut.geom;
    piece.label = static_cast<int32_t>(i + 1);
    upperOutline.slots.push_back(static_cast<int32_t>(i + 1));
  }
  RecomputeNextSlot(upper);
  ResetLabelFloors(upper);
  MarkEndPointsChanged(upper);
  upper.contours.clear();

  // The tab of a punch starts at the partner of the lower piece that starts at the cut-back position.
  if (lower.cutBackSlot != 0) {
    upper.cutBackSlot = 0;
    int32_t best = 0;
    // The search starts at i = 1, so the first piece is never the tab. Among pieces starting
    // within 0.001 of the cut-back point, the one with the highest lower slot decides.
    for (size_t i = 1; i < outline.slots.size(); ++i)
      if (Distance(lower.entities[outline.slots[i]].Start(), {lower.cutBackX, lower.cutBackY}) < 0.001 &&
          outline.slots[i] >= best) {
        best = outline.slots[i];
        upper.cutBackSlot = static_cast<int32_t>(i + 1);
      }
    if (upper.cutBackSlot != 0) {
      upper.cutBackX = upper.entities[upper.cutBackSlot].geom[kXs];
      upper.cutBackY = upper.entities[upper.cutBackSlot].geom[kYs];
    }
  }
  // A special segment of the lower outline makes its partner special with the same amount.
  upper.specialCodes.clear();
  upper.specialOffsetUm.clear();
  // Each lower special is tested against every outline piece in both directions. Each piece that
  // matches adds its upper partner's code with the same amount, so one special can give several.
  for (size_t k = 0; k < lower.specialCodes.size() && k < lower.specialOffsetUm.size(); ++k) {
    const int32_t s = SlotOfElementCode(lower, lower.specialCodes[k]);
    if (s < 1) continue;
    const EntityRecord& special = lower.entities[s];
    for (size_t i = 0; i < outline.slots.size(); ++i) {
      const EntityRecord& e = lower.entities[outline.slots[i]];
      const bool forward = Distance(e.Start(), special.Start()) + Distance(e.End(), special.End()) < kSpecialSegmentMatch;
      const bool backward = Distance(e.Start(), special.End()) + Distance(e.End(), special.Start()) < kSpecialSegmentMatch;
      if (!forward && !backward) continue;
      upper.specialCodes.push_back(ElementCode(upper, static_cast<int32_t>(i + 1)));
      upper.specialOffsetUm.push_back(lower.specialOffsetUm[k]);
    }
  }
  return true;
}

// Partners: both present or both empty, and two arcs turn the same way (a line may pair with an arc of
// a separately drawn upper contour).
bool Pair(const ElementRecord& a, const ElementRecord& b) {
  if ((a.kind == EntityKind::Empty) != (b.kind == EntityKind::Empty)) return false;
  return !(IsArc(a.kind) && IsArc(b.kind) && a.kind != b.kind);
}

bool SameKinds(const std::vector<ElementRecord>& a, size_t aFirst, const std::vector<ElementRecord>& b, size_t bFirst,
               size_t count) {
  // A range running past either list counts as not matching.
  if (aFirst + count > a.size() || bFirst + count > b.size()) return false;
  for (size_t i = 0; i < count; ++i)
    if (!Pair(a[aFirst + i], b[bFirst + i])) return false;
  return true;
}

size_t ListLength(const std::vector<ElementRecord>& list, size_t first) {
  size_t n = 0;
  while (first + n < list.size() && list[first + n].kind != EntityKind::Empty) ++n;
  return n;
}

}  // namespace

int32_t GenerateInactivePath(Document& doc, int32_t p) {
  const auto pairing = static_cast<UpperPairing>(doc.upperPairing);
  // With no pairing or no upper contour, the path is generated as an ordinary lower path.
  if (pairing == UpperPairing::None || !HasInactiveContour(doc)) return GeneratePath(doc, p);
  if (p < 0 || p >= kMaxPaths) return -1;
  // Under BySlot the key is computed independently of the path (0); otherwise it is computed from
  // p. A key differing from the stored one means the upper contour no longer fits.
  if (UpperSourceKey(doc, pairing, pairing == UpperPairing::BySlot ? 0 : p) != doc.upperSourceKey) {
    Refuse(doc, kUpperContourStale);
    return -1;
  }
  const std::optional<PartnerMap> partners = Partners(doc, pairing);
  if (!partners) {
    Refuse(doc, kUpperContourUnpaired);
    return -1;
  }
  // The restore keeps the current ui pointer, so the message still reaches the live interface.
  auto before = std::make_unique<Document>(doc);
  auto fail = [&](const char* text) {
    Ui* ui = doc.ui;
    doc = *before;
    doc.ui = ui;
    if (text) Refuse(doc, text);
    return -1;
  };

  // This is taken before generation, so it marks where the lower result will begin in doc.work.
  const int32_t firstWork = FirstFreeWorkIndex(doc);
  GenerationRun run(doc);
  IndexLookup lookup(doc);
  PathOutline outline;
  if (!TracePathOutline(doc, p, lookup, outline)) return fail(nullptr);

  // The copy is made after tracing, so the upper generation sees the same path rows and settings
  // as the lower one.
  auto upper = std::make_unique<Document>(doc);
  upper->snapshotWriter = nullptr;
  upper->generationInProgress = false;
  PathOutline upperOutline;
  if (!BuildUpper(*before, doc, outline, *partners, *upper, upperOutline)) return fail(kUpperContourUnpaired);

  if (GenerateAlongOutline(doc, p, outline, lookup) != 1) return fail(nullptr);
  {
    GenerationRun upperRun(*upper);
    IndexLookup upperLookup(*upper);
    // Clearing makes the upper result start at index 1, which the comparison below relies on.
    ClearWorkTable(*upper);
    if (GenerateAlongOutline(*upper, p, upperOutline, upperLookup) != 1) return fail(nullptr);
  }

  std::fill(doc.inactiveWork.begin(), doc.inactiveWork.end(), ElementRecord{});
  for (auto& pass : doc.inactivePasses) pass.clear();
  if (doc.punchDieMode != 0) {
    // Each pass row must have the same length and pairing kinds in both documents, or everything
    // is restored.
    for (int32_t k = 0; k < kPassRows; ++k) {
      const std::vector<ElementRecord>& l = doc.passes[k];
      const std::vector<ElementRecord>& u = upper->passes[k];
      if (l.size() != u.size() || !SameKinds(l, 0, u, 0, l.size())) return fail(kUpperContourUnpaired);
      doc.inactivePasses[k] = u;
    }
    return 1;
  }
  const size_t n = ListLength(doc.work, static_cast<size_t>(firstWork));
  // The lower list is counted from firstWork and the upper from 1. The upper elements land in
  // inactiveWork at the same indices as their lower partners.
  if (ListLength(upper->work, 1) != n || !SameKinds(doc.work, firstWork, upper->work, 1, n))
    return fail(kUpperContourUnpaired);
  std::copy_n(upper->work.begin() + 1, n, doc.inactiveWork.begin() + firstWork);
  return 1;
}

}  // namespace zantor

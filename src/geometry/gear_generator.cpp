// Both generators build one tooth in memory, store it, and repeat it through DuplicateEntity; the
// crossing points are left alone while they store and rebuilt once at the end.
#include "geometry/gear_generator.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/cross_points.h"
#include "geometry/element_store.h"
#include "geometry/entity_transforms.h"
#include "geometry/gear_store.h"
#include "geometry/gear_tooth.h"
#include "geometry/primitives.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// A profile shift coefficient of at most this changes nothing.
constexpr double kNoShift = 0.001;
// The rack's quarter turn, as the rack tooth has always been placed with it.
constexpr double kRackQuarterTurn = 1.5707964;
// The rack flank is sampled as if its second size value were -rb / this.
constexpr double kRackSampleDivisor = 1.5;
constexpr Point kOrigin{0.0, 0.0};

// Switches the crossing points off for a run and rebuilds them once when it ends, however it ends.
class CrossPointsPaused {
 public:
  explicit CrossPointsPaused(Document& doc) : doc_(doc), was_(doc.refreshCrossPoints) {
    doc.refreshCrossPoints = false;
  }
  ~CrossPointsPaused() {
    doc_.refreshCrossPoints = was_;
    ComputeCrossPoints(doc_);
  }
  CrossPointsPaused(const CrossPointsPaused&) = delete;
  CrossPointsPaused& operator=(const CrossPointsPaused&) = delete;

 private:
  Document& doc_;
  bool was_;
};

bool TableFull(const Document& doc) {
  return doc.nextSlot > kMaxEntitySlot || doc.entities[kMaxEntitySlot].Occupied();
}

GearOutcome Refused(const Document& doc) {
  return TableFull(doc) ? GearOutcome::TableFull : GearOutcome::ElementRefused;
}

/// Stores the elements at nextSlot; their slots are appended to `slots`.
GearOutcome StoreAll(Document& doc, const std::vector<ToothElement>& elements, std::vector<int32_t>& slots) {
  for (const ToothElement& t : elements) {
    const int32_t slot = StoreElementWithOrigin(doc, t.element, t.origin);
    if (slot < 0) return Refused(doc);
    slots.push_back(slot);
  }
  return GearOutcome::Drawn;
}

/// Duplicates every slot of the pattern `copies` times; `place` moves the k-th copy of a slot.
template <typename Place>
GearOutcome Repeat(Document& doc, const std::vector<int32_t>& pattern, int32_t copies, bool keepOrigin, Place place) {
  for (int32_t k = 1; k <= copies; ++k) {
    for (int32_t slot : pattern) {
      const int32_t copy = DuplicateEntity(doc, slot, keepOrigin ? doc.entities[slot].origin : kGearArcOrigin);
      if (copy < 0) return Refused(doc);
      place(copy, k);
    }
  }
  return GearOutcome::Drawn;
}

/// Each element of slots first..last starts where the one before ends; the last ends where the first starts.
void CloseChain(Document& doc, int32_t first, int32_t last) {
  auto& e = doc.entities;
  for (int32_t s = first + 1; s <= last; ++s) {
    SetGeomPoint(e[s], kXs, e[s - 1].End());
    RecomputeLineTriple(doc, s);
  }
  SetGeomPoint(e[last], kXe, e[first].Start());
  RecomputeLineTriple(doc, last);
}

/// Runs the generation from the slot after the drawing and takes back what it stored when it fails.
template <typename Generate>
GearOutcome RunGeneration(Document& doc, Generate generate) {
  RecomputeNextSlot(doc);
  const int32_t first = doc.nextSlot;
  CrossPointsPaused paused(doc);
  const GearOutcome outcome = generate(first);
  if (outcome != GearOutcome::Drawn) RemoveStoredFrom(doc, first);
  return outcome;
}

}  // namespace

std::string GearFailureMessage(GearOutcome outcome) {
  switch (outcome) {
    case GearOutcome::Drawn:
    case GearOutcome::CurveTooLarge:
    case GearOutcome::TableFull: return {};
    case GearOutcome::NoFlank: return "齿顶圆与齿根圆太近,无法生成齿廓!";
    case GearOutcome::NoPitchPoint: return "分度圆不在齿根圆与齿顶圆之间!";
    case GearOutcome::PointedTip: return "齿顶太尖,无法生成齿顶圆弧!";
    case GearOutcome::TipFilletFailed: return "无法生成齿顶过渡圆!";
    case GearOutcome::RootFilletFailed: return "无法生成齿根过渡圆!";
    case GearOutcome::ElementRefused: return "齿轮图段超出允许的半径或坐标范围!";
  }
  return {};
}

double GearFlankRotation(const GearParameters& g) {
  const double alpha = g.pressureAngle;
  double rotation = -(std::numbers::pi / (2.0 * g.teeth) + (std::tan(alpha) - alpha));
  if (std::fabs(g.shift) > kNoShift) {
    // Each flank moves out by x m tan(alpha) along the pitch circle of radius m z / 2.
    rotation -= g.shift * g.module * std::tan(alpha) / (g.module * g.teeth / 2.0);
  }
  return rotation;
}

double RackFlankRotation(const GearParameters& g) {
  const double alpha = g.pressureAngle;
  return -(std::tan(alpha) - alpha) - (kRackQuarterTurn / g.teeth) / std::cos(alpha);
}

GearOutcome GenerateGear(Document& doc, const GearParameters& g) {
  return RunGeneration(doc, [&](int32_t first) {
    std::vector<ToothElement> tooth;
    const GearOutcome built = BuildTooth(doc, g, {GearFlankRotation(g), 0.0, true}, tooth);
    if (built != GearOutcome::Drawn) return built;
    const double turn = g.rotationDegrees * std::numbers::pi / 180.0;
    for (ToothElement& t : tooth) RotateEntity(t.element, kOrigin, turn);
    std::vector<int32_t> slots;
    if (const GearOutcome stored = StoreAll(doc, tooth, slots); stored != GearOutcome::Drawn) return stored;
    const double pitchAngle = 2.0 * std::numbers::pi / g.teeth;
    const GearOutcome repeated = Repeat(doc, slots, g.teethToDraw - 1, false, [&](int32_t copy, int32_t k) {
      RotateEntity(doc, copy, kOrigin, k * pitchAngle);
    });
    if (repeated != GearOutcome::Drawn) return repeated;
    CloseChain(doc, first, doc.nextSlot - 1);
    return GearOutcome::Drawn;
  });
}

GearOutcome GenerateRack(Document& doc, const GearParameters& g) {
  return RunGeneration(doc, [&](int32_t) {
    std::vector<ToothElement> tooth;
    const FlankPlacement flank{RackFlankRotation(g), -BaseRadius(g) / kRackSampleDivisor, false};
    const GearOutcome built = BuildTooth(doc, g, flank, tooth);
    if (built != GearOutcome::Drawn) return built;
    tooth.pop_back();  // the root arc: the bottom line takes its place
    for (ToothElement& t : tooth) RotateEntity(t.element, kOrigin, std::numbers::pi / 2.0);
    const double foot = tooth.front().element.Start().y;
    for (ToothElement& t : tooth) TranslateEntity(t.element, 0.0, -foot);
    const double leftFoot = tooth.back().element.End().x;
    const Point bottomEnd{-(g.pitch + leftFoot), 0.0};
    if (Distance({leftFoot, 0.0}, bottomEnd) >= kSamePointDistance)
      tooth.push_back({LineElement({leftFoot, 0.0}, bottomEnd), kGearLineOrigin});
    std::vector<int32_t> slots;
    if (const GearOutcome stored = StoreAll(doc, tooth, slots); stored != GearOutcome::Drawn) return stored;
    return Repeat(doc, slots, g.teethToDraw - 1, true, [&](int32_t copy, int32_t k) {
      TranslateEntity(doc, copy, -k * g.pitch, 0.0);
    });
  });
}

}  // namespace zantor

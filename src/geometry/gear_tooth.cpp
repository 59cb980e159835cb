// The tooth is worked out on plain elements: only the flank passes through the entity table (MakeCurve
// stores its fit there), and it is taken out again at once. The far side of the tooth is the mirror
// image of the near side in the x axis, and the root fillet that leads into the tooth is the mirror
// image of the one that leads out of it, so the teeth join exactly when the tooth is repeated.
#include "geometry/gear_tooth.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/analytic_curves.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/fillet_centre.h"
#include "geometry/gear_store.h"
#include "geometry/intersections.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// A tip-circle fillet radius at or below this asks for none: the flank meets the tip circle directly.
constexpr double kNoTipFillet = 0.0001;
// The fitted flank ends within this of the tip circle (the fit may drop its last sample as too close
// to the one before); an end farther away means the fit stopped short.
constexpr double kFlankEndSlack = kCurveThinningDistance;

constexpr Point kOrigin{0.0, 0.0};

Point Mirror(Point p) { return {p.x, -p.y}; }

void SetStart(ElementRecord& e, Point p) {
  SetGeomPoint(e, kXs, p);
  RecomputeLineTriple(e);
}

void SetEnd(ElementRecord& e, Point p) {
  SetGeomPoint(e, kXe, p);
  RecomputeLineTriple(e);
}

ElementRecord ArcFrom(EntityKind kind, Point centre, double r, Point from, Point to) {
  return {kind, {centre.x, centre.y, r, from.x, from.y, to.x, to.y}};
}

/// The arc of the circle (centre, r) from `from` to `to` the short way round.
ElementRecord MinorArc(Point centre, double r, Point from, Point to) {
  ElementRecord e = ArcFrom(EntityKind::ArcCcw, centre, r, from, to);
  SetMinorArcDirection(e);
  return e;
}

/// The element mirrored in the x axis and run the other way. An arc keeps its kind: the mirror turns
/// it and the reversal turns it back.
ElementRecord MirroredReversed(const ElementRecord& e) {
  ElementRecord m = e;
  SetStart(m, Mirror(e.End()));
  SetEnd(m, Mirror(e.Start()));
  if (IsArc(e.kind)) m.geom[kCy] = -e.geom[kCy];
  return m;
}

ToothElement MirroredReversed(const ToothElement& t) {
  const ElementRecord m = MirroredReversed(t.element);
  return {m, m.kind == EntityKind::Line ? kGearLineOrigin : kGearArcOrigin};
}

/// Where the element's line or circle meets the circle of radius r about the origin, the crossing
/// nearest p; none when they do not meet.
std::optional<Point> CrossingNearest(const ElementRecord& e, double r, Point p) {
  const Intersection found = IntersectEntities(e, ArcFrom(EntityKind::ArcCcw, kOrigin, r, {-r, 0}, {-r, 0}));
  if (found.count == 0) return std::nullopt;
  return Distance(found.points[0], p) <= Distance(found.points[1], p) ? found.points[0] : found.points[1];
}

/// The involute flank from max(rf, rb) to ra, fitted by MakeCurve and taken back out of the table.
GearOutcome FitFlank(Document& doc, const GearParameters& g, const FlankPlacement& flank, double rb,
                     std::vector<ToothElement>& pieces) {
  const double ra = g.tipRadius, rf = g.rootRadius;
  const double t0 = rf <= rb ? 0.0 : std::sqrt((rf / rb) * (rf / rb) - 1.0);
  const double t1 = std::sqrt((ra / rb) * (ra / rb) - 1.0);
  const int32_t first = doc.nextSlot;
  const std::optional<std::vector<int32_t>> chain =
      MakeCurve(doc, 0.0, 0.0, rb, flank.curveB, flank.rotation, t0, t1, CurveType::Involute);
  if (!chain) return GearOutcome::CurveTooLarge;
  for (int32_t slot : *chain) pieces.push_back({doc.entities[slot].Element(), doc.entities[slot].origin});
  const bool tableFull = doc.nextSlot > kMaxEntitySlot;
  RemoveStoredFrom(doc, first);
  if (pieces.empty() || !(std::fabs(Length(pieces.back().element.End()) - ra) <= kFlankEndSlack))
    return tableFull ? GearOutcome::TableFull : GearOutcome::NoFlank;
  ElementRecord& last = pieces.back().element;
  const std::optional<Point> onTip = CrossingNearest(last, ra, last.End());
  if (!onTip) return GearOutcome::NoFlank;
  SetEnd(last, *onTip);
  return GearOutcome::Drawn;
}

/// The pitch circle crosses the flank, whose radii run from its start out to ra.
bool FlankCrossesPitchCircle(const GearParameters& g, const std::vector<ToothElement>& flank) {
  const double pitchRadius = g.module * g.teeth / 2.0;
  return pitchRadius >= Length(flank.front().element.Start()) - kSamePointDistance &&
         pitchRadius <= g.tipRadius + kSamePointDistance;
}

/// Strictly between the element's ends, so that ending the element there never turns it back (the
/// fillet choice accepts touching points a little beyond a segment's end).
bool StrictlyInside(const ElementRecord& e, Point p) {
  if (e.kind == EntityKind::Line) {
    const Point d = e.End() - e.Start();
    const double u = Dot(p - e.Start(), d) / Dot(d, d);
    return u > 0.0 && u < 1.0;
  }
  ElementRecord part = e;
  SetEnd(part, p);
  return ArcSweep(part) < ArcSweep(e);
}

/// A fillet between an element of one side of the tooth and an arc, and the element it touches.
struct SideFillet {
  size_t element = 0;
  FilletPlacement place;
  double radius = 0.0;
};

/// The fillet of radius r between the arc and the side's last element, or failing that the one before
/// it, and so on back along the side (a fillet longer than the last flank piece touches an earlier one).
/// With `halve` a fillet that does not fit an element is halved down to the minimum arc radius first.
template <typename Accept>
std::optional<SideFillet> FilletFromSideEnd(const Document& doc, const std::vector<ToothElement>& side,
                                            const ElementRecord& arc, double r, bool halve, Accept accept) {
  for (size_t i = side.size(); i-- > 0;) {
    const ElementRecord& e = side[i].element;
    for (double tried = r; tried > doc.settings.minArcRadius; tried /= 2.0) {
      const std::optional<FilletPlacement> place = ChooseFilletCentre(e, arc, tried, FilletCandidates(e, arc, tried));
      if (place && StrictlyInside(e, place->onFirst) && accept(*place)) return SideFillet{i, *place, tried};
      if (!halve) break;
    }
  }
  return std::nullopt;
}

/// Rounds the corner where the lower flank meets the tip circle: the flank is cut back to the fillet.
/// Returns the tip arc from the fillet (or the corner) across the tooth to its mirror image, and the
/// fillet when there is one.
GearOutcome RoundTip(const Document& doc, const GearParameters& g, std::vector<ToothElement>& lower,
                     ElementRecord& tipArc, std::optional<ElementRecord>& fillet) {
  const double ra = g.tipRadius, r = g.tipCircleFillet;
  const Point corner = lower.back().element.End();
  if (!(corner.y < -kSamePointDistance)) return GearOutcome::PointedTip;
  tipArc = ArcFrom(EntityKind::ArcCcw, kOrigin, ra, corner, Mirror(corner));
  if (r <= kNoTipFillet) return GearOutcome::Drawn;
  // The fillet touches the tip circle before the tooth's axis, leaving room for its mirror image.
  const auto beforeAxis = [](const FilletPlacement& p) { return p.onSecond.y < -kSamePointDistance; };
  const std::optional<SideFillet> found = FilletFromSideEnd(doc, lower, tipArc, r, false, beforeAxis);
  if (!found) return GearOutcome::TipFilletFailed;
  lower.resize(found->element + 1);
  SetEnd(lower.back().element, found->place.onFirst);
  fillet = MinorArc(found->place.centre, r, found->place.onFirst, found->place.onSecond);
  tipArc = ArcFrom(EntityKind::ArcCcw, kOrigin, ra, found->place.onSecond, Mirror(found->place.onSecond));
  return GearOutcome::Drawn;
}

/// The root fillet leaves room for its mirror image at the next tooth and a root arc between them.
bool LeavesRootArc(Point onRoot, double rootRadius, double halfPitchAngle) {
  const double angle = std::atan2(onRoot.y, onRoot.x);
  return angle > 0.0 && rootRadius * 2.0 * (halfPitchAngle - angle) > kSamePointDistance;
}

/// The fillet between the upper side (running in to the root circle) and the root circle, halved until
/// it fits the tooth space.
std::optional<SideFillet> PlaceRootFillet(const Document& doc, const GearParameters& g,
                                          const std::vector<ToothElement>& upper) {
  const double rf = g.rootRadius;
  const double halfPitchAngle = std::numbers::pi / g.teeth;
  const Point foot = upper.back().element.End();
  const Point onRoot = foot * (rf / Length(foot));
  // The root circle outside the tooth: from the foot round to the foot's mirror image.
  const ElementRecord rootArc = ArcFrom(EntityKind::ArcCcw, kOrigin, rf, onRoot, Mirror(onRoot));
  const auto fitsTheSpace = [&](const FilletPlacement& p) { return LeavesRootArc(p.onSecond, rf, halfPitchAngle); };
  return FilletFromSideEnd(doc, upper, rootArc, g.rootCircleFillet, true, fitsTheSpace);
}

}  // namespace

GearOutcome BuildTooth(Document& doc, const GearParameters& g, const FlankPlacement& flank,
                       std::vector<ToothElement>& tooth) {
  tooth.clear();
  const double rb = BaseRadius(g), rf = g.rootRadius;
  std::vector<ToothElement> lower;
  if (const GearOutcome fitted = FitFlank(doc, g, flank, rb, lower); fitted != GearOutcome::Drawn) return fitted;
  if (flank.needsPitchPoint && !FlankCrossesPitchCircle(g, lower)) return GearOutcome::NoPitchPoint;

  if (rf < rb - kSamePointDistance) {
    const Point foot = lower.front().element.Start();
    lower.insert(lower.begin(), {LineElement(foot * (rf / Length(foot)), foot), kGearLineOrigin});
  }

  ElementRecord tipArc;
  std::optional<ElementRecord> tipFillet;
  if (const GearOutcome tip = RoundTip(doc, g, lower, tipArc, tipFillet); tip != GearOutcome::Drawn) return tip;

  std::vector<ToothElement> upper;
  for (auto it = lower.rbegin(); it != lower.rend(); ++it) upper.push_back(MirroredReversed(*it));

  const std::optional<SideFillet> root = PlaceRootFillet(doc, g, upper);
  if (!root) return GearOutcome::RootFilletFailed;
  const FilletPlacement& place = root->place;
  const double r = root->radius;
  // What lies beyond the fillet is cut off on both sides.
  lower.erase(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(upper.size() - 1 - root->element));
  upper.resize(root->element + 1);
  SetEnd(upper.back().element, place.onFirst);
  SetStart(lower.front().element, Mirror(place.onFirst));
  const ElementRecord rootFillet = MinorArc(place.centre, r, place.onFirst, place.onSecond);
  const Point nextFoot = RotatePoint(kOrigin, 2.0 * std::numbers::pi / g.teeth, Mirror(place.onSecond));
  const ElementRecord rootArc = ArcFrom(EntityKind::ArcCcw, kOrigin, rf, place.onSecond, nextFoot);

  tooth.push_back({MirroredReversed(rootFillet), kGearArcOrigin});
  tooth.insert(tooth.end(), lower.begin(), lower.end());
  if (tipFillet) tooth.push_back({*tipFillet, kGearArcOrigin});
  tooth.push_back({tipArc, kGearArcOrigin});
  if (tipFillet) tooth.push_back({MirroredReversed(*tipFillet), kGearArcOrigin});
  tooth.insert(tooth.end(), upper.begin(), upper.end());
  tooth.push_back({rootFillet, kGearArcOrigin});
  tooth.push_back({rootArc, kGearArcOrigin});
  return GearOutcome::Drawn;
}

}  // namespace zantor

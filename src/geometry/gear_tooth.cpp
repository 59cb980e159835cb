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

/// Rounds the corner where the lower flank's last piece meets the tip circle; returns the tip arc from
/// the fillet (or the corner) across the tooth to its mirror image, and the fillet when there is one.
GearOutcome RoundTip(const Document& doc, const GearParameters& g, ElementRecord& lastPiece, ElementRecord& tipArc,
                     std::optional<ElementRecord>& fillet) {
  const double ra = g.tipRadius, r = g.tipCircleFillet;
  const Point corner = lastPiece.End();
  if (!(corner.y < -kSamePointDistance)) return GearOutcome::PointedTip;
  tipArc = ArcFrom(EntityKind::ArcCcw, kOrigin, ra, corner, Mirror(corner));
  if (r <= kNoTipFillet) return GearOutcome::Drawn;
  if (!(r > doc.settings.minArcRadius)) return GearOutcome::TipFilletFailed;
  const std::optional<FilletPlacement> place =
      ChooseFilletCentre(lastPiece, tipArc, r, FilletCandidates(lastPiece, tipArc, r));
  if (!place || !(place->onSecond.y < -kSamePointDistance)) return GearOutcome::TipFilletFailed;
  SetEnd(lastPiece, place->onFirst);
  fillet = MinorArc(place->centre, r, place->onFirst, place->onSecond);
  tipArc = ArcFrom(EntityKind::ArcCcw, kOrigin, ra, place->onSecond, Mirror(place->onSecond));
  return GearOutcome::Drawn;
}

/// The root fillet leaves room for its mirror image at the next tooth and a root arc between them.
bool LeavesRootArc(Point onRoot, double rootRadius, double halfPitchAngle) {
  const double angle = std::atan2(onRoot.y, onRoot.x);
  return angle > 0.0 && rootRadius * 2.0 * (halfPitchAngle - angle) > kSamePointDistance;
}

/// The fillet between the tooth's last element (running in to the root circle) and the root circle,
/// halved until it fits the tooth space.
std::optional<std::pair<FilletPlacement, double>> PlaceRootFillet(const Document& doc, const GearParameters& g,
                                                                  const ElementRecord& last) {
  const double rf = g.rootRadius;
  const double halfPitchAngle = std::numbers::pi / g.teeth;
  const Point onRoot = last.End() * (rf / Length(last.End()));
  // The root circle outside the tooth: from the last element's foot round to the foot's mirror image.
  const ElementRecord rootArc = ArcFrom(EntityKind::ArcCcw, kOrigin, rf, onRoot, Mirror(onRoot));
  for (double r = g.rootCircleFillet; r > doc.settings.minArcRadius; r /= 2.0) {
    const std::optional<FilletPlacement> place = ChooseFilletCentre(last, rootArc, r, FilletCandidates(last, rootArc, r));
    if (place && LeavesRootArc(place->onSecond, rf, halfPitchAngle)) return std::pair{*place, r};
  }
  return std::nullopt;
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
  if (const GearOutcome tip = RoundTip(doc, g, lower.back().element, tipArc, tipFillet); tip != GearOutcome::Drawn)
    return tip;

  std::vector<ToothElement> upper;
  for (auto it = lower.rbegin(); it != lower.rend(); ++it) upper.push_back(MirroredReversed(*it));

  const auto root = PlaceRootFillet(doc, g, upper.back().element);
  if (!root) return GearOutcome::RootFilletFailed;
  const auto& [place, r] = *root;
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

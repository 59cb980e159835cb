// One tooth of an involute gear, built in memory: the involute flank fitted by MakeCurve, its mirror
// image, the tip and root fillets, the tip arc and the root arc up to the next tooth.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/gear_parameters.h"
#include "model/document.h"

namespace zantor {

/// An element of the tooth and the construction code it is stored with.
struct ToothElement {
  ElementRecord element;
  int32_t origin = 0;
};

/// How the flank is placed and sampled: the gear and the rack differ only here.
struct FlankPlacement {
  double rotation = 0.0;  // radians: the involute of the base circle turned about the origin
  double curveB = 0.0;    // the second size value handed to MakeCurve (it only raises the sample count)
  bool needsPitchPoint = false;
};

/// Builds the tooth that stands symmetric about the +x axis and runs counter-clockwise, in chain order:
/// root fillet (from the previous tooth's root arc), radial line (when rf lies inside the base circle),
/// lower flank outward, tip fillet, tip arc, mirrored tip fillet, upper flank inward, mirrored radial
/// line, root fillet, root arc (counter-clockwise up to the start of the next tooth, 2 pi / z on).
/// The flank is fitted through MakeCurve at nextSlot and taken out of the table again, so on return the
/// table is as it was (with nextSlot at the first slot the curve used) whatever the outcome.
/// A fillet reaching beyond the last flank piece (or radial line) touches an earlier one and cuts off what
/// lies beyond it. A root fillet that does not fit is halved until it does; below the minimum arc
/// radius the next element back is tried, and with none left the tooth fails.
GearOutcome BuildTooth(Document& doc, const GearParameters& g, const FlankPlacement& flank,
                       std::vector<ToothElement>& tooth);

}  // namespace zantor

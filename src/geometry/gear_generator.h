// The outline generators of the gear command: an involute spur gear (external or internal) as a closed
// chain about the origin, or a rack of teeth standing on the x axis.
#pragma once

#include <string>

#include "geometry/gear_parameters.h"
#include "model/document.h"

namespace zantor {

/// The warning that says why a generation failed; empty for Drawn and for the outcomes whose message
/// has already been shown.
std::string GearFailureMessage(GearOutcome outcome);

/// Flank rotation of the gear: the flank crosses the pitch circle at -(pi / (2z) + 2 x tan(alpha) / z),
/// so the tooth is symmetric about +x and, with a profile shift x (ignored at |x| <= 0.001), as much
/// thicker on the pitch circle as a rack shifted by x * m cuts it: 2 x m tan(alpha).
double GearFlankRotation(const GearParameters& g);

/// Flank rotation of the rack tooth: -(tan(alpha) - alpha) - (1.5707964 / z) / cos(alpha).
double RackFlankRotation(const GearParameters& g);

/// Draws N teeth of the gear from nextSlot on (after the drawing): one tooth (BuildTooth), N - 1
/// duplicates (origin 16) turned by k * 2 pi / z, the whole turned by rotationDegrees about the origin,
/// and a closing pass that makes each element start where the one before ends and the last end where
/// the first starts (with N < z the last root arc runs on over the missing teeth). The crossing points
/// are rebuilt at the end. A failure removes everything the run stored. Writes no snapshot.
GearOutcome GenerateGear(Document& doc, const GearParameters& g);

/// Draws N rack teeth: the gear tooth without its root arc, turned to point along +y with its first
/// element on the right and moved to stand on y = 0, a bottom line (origin 13) from its left foot to the
/// right foot of the next tooth, and N - 1 copies of tooth and line (own labels, same origins) moved by
/// -k * pitch in x. One open chain running towards -x. A failure removes everything the run stored.
GearOutcome GenerateRack(Document& doc, const GearParameters& g);

}  // namespace zantor

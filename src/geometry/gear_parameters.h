// The values the gear and rack generators work from, and how a generation ended.
#pragma once

#include <cmath>
#include <cstdint>

namespace zantor {

/// Inputs of GenerateGear and GenerateRack. Lengths in mm; the pressure angle in radians. The fillet
/// radii are named by the circle they sit on: for an external gear the tip circle carries the tip
/// fillet, for an internal gear the root fillet (and the other way round at the root circle).
struct GearParameters {
  double module = 2.0;
  double teeth = 17.0;            // tooth count z
  double pressureAngle = 0.0;     // radians, strictly between 0 and pi/2
  double rootRadius = 0.0;        // rf
  double tipRadius = 0.0;         // ra, above the base circle
  double rootCircleFillet = 0.0;  // fillet radius at the rf circle
  double tipCircleFillet = 0.0;   // fillet radius at the ra circle; 0.0001 or less: no fillet
  int32_t teethToDraw = 1;        // N
  double rotationDegrees = 0.0;   // gear only: turn of the finished gear about the origin
  double shift = 0.0;             // gear only: profile shift coefficient x
  double pitch = 0.0;             // rack only: distance of neighbouring teeth (mm)
};

/// Base circle radius m * z / 2 * cos(alpha).
inline double BaseRadius(const GearParameters& g) { return g.module * g.teeth / 2.0 * std::cos(g.pressureAngle); }

/// How a generation ended. Every outcome but Drawn leaves the table as it was before the run.
enum class GearOutcome {
  Drawn,
  CurveTooLarge,      // the flank needs too many samples; "曲线太大!" has been shown
  TableFull,          // the entity table is full; "图段太多!" has been shown
  NoFlank,            // the flank between the root (or base) circle and the tip circle is too short to fit
  NoPitchPoint,       // the pitch circle does not cross the flank
  PointedTip,         // the flanks meet before the tip circle
  TipFilletFailed,    // no fillet of the tip-circle radius fits, or it is too small to store
  RootFilletFailed,   // no fillet fits the tooth space even after halving to the minimum arc radius
  ElementRefused,     // the table refused an element (a radius or a coordinate out of range)
};

}  // namespace zantor

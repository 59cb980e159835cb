// One slot of the entity table: a line or a circular arc (a full circle is an arc whose ends coincide).
#pragma once

#include <array>
#include <cstdint>

#include "model/point.h"

namespace zantor {

enum class EntityKind : uint8_t { Empty = 0, Line = 1, ArcCcw = 2, ArcCw = 3 };

constexpr bool IsArc(EntityKind kind) { return kind == EntityKind::ArcCcw || kind == EntityKind::ArcCw; }

// geom: a, b, c of the line a*x + b*y = c, or centre x, centre y, radius; then start x, y and end x, y.
enum GeomIndex { kA = 0, kB = 1, kC = 2, kCx = 0, kCy = 1, kR = 2, kXs = 3, kYs = 4, kXe = 5, kYe = 6 };

/// Kind and geometry only: the element layout of the work, pass and connection tables.
struct ElementRecord {
  EntityKind kind = EntityKind::Empty;
  std::array<double, 7> geom{};

  Point Start() const { return {geom[kXs], geom[kYs]}; }
  Point End() const { return {geom[kXe], geom[kYe]}; }
  Point Centre() const { return {geom[kCx], geom[kCy]}; }
  double Radius() const { return geom[kR]; }

  friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};

struct EntityRecord {
  EntityKind kind = EntityKind::Empty;
  std::array<double, 7> geom{};
  int32_t label = 0;
  int32_t origin = 0;                // construction code
  std::array<int32_t, 4> refs{};     // reference codes of the entities it was built from
  int32_t flagA = 0;
  int32_t flagB = 0;
  double spare1 = 0.0;               // stays with the slot number when records move
  double spare2 = 0.0;

  bool Occupied() const { return kind != EntityKind::Empty; }
  Point Start() const { return {geom[kXs], geom[kYs]}; }
  Point End() const { return {geom[kXe], geom[kYe]}; }
  Point Centre() const { return {geom[kCx], geom[kCy]}; }
  double Radius() const { return geom[kR]; }
  ElementRecord Element() const { return {kind, geom}; }
};

}  // namespace zantor

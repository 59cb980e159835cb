// A hash grid of the start and end points of the entity table, so that "which entities end near this
// point" costs a few cells instead of a scan of every slot. It only finds candidates: callers apply their
// own exact test to the slots it returns, in ascending slot order, so the answer equals a full scan's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/capacities.h"
#include "model/entity.h"

namespace zantor {

class EndPointIndex {
 public:
  /// Indexes the end points of every occupied slot from 1 to kHighestSlot - 1.
  void Rebuild(const std::array<EntityRecord, kEntitySlots>& entities);

  /// Appends to `out` (cleared first), ascending and each once, every indexed slot whose start or end
  /// point lies in the square of half-width h about p; it may add a few slots beyond that square.
  void SlotsNear(Point p, double h, std::vector<int32_t>& out) const;

  /// True while the index matches the entity table; whoever moves end points or adds entities during a
  /// generation run sets it false (see cam/end_point_lookup.h).
  bool current = false;

 private:
  struct Entry {
    int32_t slot;
    int32_t cellX;
    int32_t cellY;
  };
  uint32_t BucketOf(int32_t cellX, int32_t cellY) const;
  void AppendAll(std::vector<int32_t>& out) const;

  std::vector<uint32_t> bucketStart_;  // entries of bucket b: bucketStart_[b] .. bucketStart_[b + 1]
  std::vector<Entry> entries_;
  std::vector<int32_t> farSlots_;      // an end point off the grid (far out or not finite)
  std::vector<uint32_t> fill_;         // scratch of Rebuild, kept for its capacity
  std::vector<Entry> sorted_;
  uint32_t bucketMask_ = 0;
};

}  // namespace zantor

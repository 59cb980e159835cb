// Hash grid of entity end points: square cells hashed into a power-of-two bucket table, filled by a
// counting sort so that a rebuild is two linear passes over the table.
#include "model/end_point_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zantor {
namespace {

// Cells per millimetre (cells of 0.25 mm): the common queries (0.001 to 0.007 mm) touch one to four
// cells, the 0.6 mm cut-in snap about thirty.
constexpr double kCellsPerMillimetre = 4.0;
// Points farther out than this (or not finite) are kept off the grid; a query reaching that far falls
// back to every slot. Keeps cell numbers well inside int32.
constexpr double kGridLimit = 1.0e6;
// A query square is widened by this relative amount (and absolute 1e-9 mm) so that rounding in the cell
// computation can never drop a point the exact test would accept.
constexpr double kQueryWidening = 1e-9;

// floor(v * kCellsPerMillimetre) for |v| below kGridLimit, without a call into the maths library.
int32_t CellOf(double v) {
  const double scaled = v * kCellsPerMillimetre;
  const auto truncated = static_cast<int32_t>(scaled);
  return truncated - (scaled < truncated ? 1 : 0);
}

bool OnGrid(Point p) { return std::fabs(p.x) < kGridLimit && std::fabs(p.y) < kGridLimit; }

}  // namespace

uint32_t EndPointIndex::BucketOf(int32_t cellX, int32_t cellY) const {
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cellX)) << 32) | static_cast<uint32_t>(cellY);
  return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & bucketMask_;
}

void EndPointIndex::Rebuild(const std::array<EntityRecord, kEntitySlots>& entities) {
  entries_.clear();
  farSlots_.clear();
  for (int32_t slot = 1; slot < kHighestSlot; ++slot) {
    const EntityRecord& e = entities[slot];
    if (!e.Occupied()) continue;
    for (Point p : {e.Start(), e.End()}) {
      if (OnGrid(p))
        entries_.push_back({slot, CellOf(p.x), CellOf(p.y)});
      else if (farSlots_.empty() || farSlots_.back() != slot)
        farSlots_.push_back(slot);
    }
  }
  const uint32_t buckets = std::bit_ceil(std::max<uint32_t>(64, 2 * static_cast<uint32_t>(entries_.size())));
  bucketMask_ = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  for (const Entry& e : entries_) ++bucketStart_[BucketOf(e.cellX, e.cellY) + 1];
  for (uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  sorted_.resize(entries_.size());
  for (const Entry& e : entries_) sorted_[fill_[BucketOf(e.cellX, e.cellY)]++] = e;
  entries_.swap(sorted_);
  current = true;
}

void EndPointIndex::AppendAll(std::vector<int32_t>& out) const {
  for (const Entry& e : entries_) out.push_back(e.slot);
  out.insert(out.end(), farSlots_.begin(), farSlots_.end());
}

void EndPointIndex::SlotsNear(Point p, double h, std::vector<int32_t>& out) const {
  out.clear();
  const double reach = h * (1.0 + kQueryWidening) + kQueryWidening;
  if (!(reach >= 0.0)) return;
  const Point low{p.x - reach, p.y - reach}, high{p.x + reach, p.y + reach};
  const bool onGrid = OnGrid(low) && OnGrid(high);  // false as well for a point that is not finite
  const int32_t x0 = onGrid ? CellOf(low.x) : 0, x1 = onGrid ? CellOf(high.x) : 0;
  const int32_t y0 = onGrid ? CellOf(low.y) : 0, y1 = onGrid ? CellOf(high.y) : 0;
  const int64_t cells = (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1);
  if (!onGrid || cells > static_cast<int64_t>(entries_.size())) {
    AppendAll(out);
  } else {
    for (int32_t cx = x0; cx <= x1; ++cx) {
      for (int32_t cy = y0; cy <= y1; ++cy) {
        const uint32_t b = BucketOf(cx, cy);
        for (uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k)
          if (entries_[k].cellX == cx && entries_[k].cellY == cy) out.push_back(entries_[k].slot);
      }
    }
  }
  if (out.size() > 1) {
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }
}

}  // namespace zantor

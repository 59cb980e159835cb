// The end-point index must answer exactly as scanning every slot does, including which slot wins a tie
// and which entities get reversed on the way. Random drawings crowd end points around the tolerances;
// the scans below are written straight from the rules, slot by slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "files/undo_history.h"
#include "geometry/contour_tracing.h"
#include "cam/end_point_queries.h"
#include "cam/next_element.h"
#include "geometry/reversal.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

constexpr int32_t kFollowTop = 9799;
constexpr int32_t kCutInTop = 9786;
constexpr int32_t kTraceTop = 9781;

std::vector<int32_t> OccupiedSlots(const Document& doc, int32_t top) {
  std::vector<int32_t> slots;
  for (int32_t s = 1; s <= top; ++s)
    if (doc.entities[s].Occupied()) slots.push_back(s);
  return slots;
}

int32_t ScanNextElement(Document& doc, int32_t e) {
  const Point end = doc.entities[e].End();
  auto startsThere = [&](int32_t i) {
    return doc.entities[i].Occupied() && Distance(doc.entities[i].Start(), end) < 0.001;
  };
  auto turnedToStart = [&](int32_t i) {
    if (!doc.entities[i].Occupied() || !(Distance(doc.entities[i].End(), end) < 0.001)) return false;
    ReverseEntity(doc, i);
    return startsThere(i);
  };
  const bool near = 1 < e && e < 9787;
  if (near && startsThere(e - 1)) return e - 1;
  if (near && startsThere(e + 1)) return e + 1;
  for (int32_t i = 1; i <= kFollowTop; ++i)
    if (i != e && startsThere(i)) return i;
  if (near && turnedToStart(e - 1)) return e - 1;
  if (near && turnedToStart(e + 1)) return e + 1;
  for (int32_t i = 1; i <= kFollowTop; ++i)
    if (i != e && turnedToStart(i)) return i;
  return -1;
}

std::optional<EndPointHit> ScanNearest(const Document& doc, Point p, double radius) {
  double best = 1e300;
  EndPointHit hit;
  for (int32_t s : OccupiedSlots(doc, kCutInTop))
    for (bool atEnd : {false, true}) {
      const Point q = atEnd ? doc.entities[s].End() : doc.entities[s].Start();
      if (Distance(p, q) < best) best = Distance(p, q), hit = {s, atEnd, q};
    }
  if (best < radius) return hit;
  return std::nullopt;
}

std::vector<std::pair<int32_t, bool>> ScanEndPoints(const Document& doc, Point p, double tolerance) {
  std::vector<std::pair<int32_t, bool>> hits;
  for (int32_t s : OccupiedSlots(doc, kCutInTop)) {
    if (Distance(p, doc.entities[s].Start()) < tolerance) hits.push_back({s, false});
    if (Distance(p, doc.entities[s].End()) < tolerance) hits.push_back({s, true});
  }
  return hits;
}

// Tracing as the rules state it: neighbour counts, the start element, whole scans from slot 1.
std::vector<std::vector<int32_t>> ScanTrace(const Document& doc) {
  const std::vector<int32_t> slots = OccupiedSlots(doc, kTraceTop);
  std::vector<uint8_t> used(kEntitySlots, 0);
  std::vector<std::vector<int32_t>> contours;
  while (contours.size() < 1000) {
    int32_t start = 0, loop = 0;
    for (int32_t i : slots) {
      if (used[i]) continue;
      int32_t count = 0;
      for (int32_t j : slots)
        if (j != i && !used[j] && EntitiesTouch(doc, i, j) == 1 && count < 2) ++count;
      if (count < 2) {
        start = i;
        break;
      }
      if (loop == 0) loop = i;
    }
    if (start == 0) start = loop;
    if (start == 0) break;
    std::vector<int32_t> chain{start};
    used[start] = 1;
    for (bool appended = true; appended;) {
      appended = false;
      for (int32_t s : slots)
        if (!used[s] && EntitiesTouch(doc, s, chain.back()) == 1) {
          chain.push_back(s);
          used[s] = 1;
          appended = true;
        }
    }
    for (int32_t& s : chain) s = ElementCode(doc, s);
    contours.push_back(chain);
  }
  return contours;
}

// End points on a coarse lattice, pushed off it by amounts on both sides of every tolerance in play.
class CrowdedDrawing {
 public:
  explicit CrowdedDrawing(uint32_t seed) : random_(seed) {}

  Point NearLattice() {
    static constexpr double kJitter[] = {0, 0, 0, 0.0004, -0.0004, 0.0009, -0.0011, 0.0015, -0.0019,
                                         0.0021, 0.0035, -0.0069, 0.0072, 0.3, -0.59, 0.61};
    std::uniform_int_distribution<int> cell(0, 2), jitter(0, std::size(kJitter) - 1);
    return {1.0 * cell(random_) + kJitter[jitter(random_)], 1.0 * cell(random_) + kJitter[jitter(random_)]};
  }

  // Starts and ends crowd on a few shared points: at those of kMeeting both start and end, so several
  // slots continue one another; at those of kEndsOnly only ends, so slots have to be reversed.
  Point Start() { return Shared(kMeeting, 2); }
  Point End() { return random_() % 2 ? Shared(kMeeting, 2) : Shared(kEndsOnly, 2); }

  void Fill(Document& doc, int32_t count) {
    std::uniform_int_distribution<int> kind(1, 3), radius(0, 2), region(0, 9);
    for (int32_t k = 0; k < count; ++k) {
      // Mostly low slots, some at the top of the table and round the working slots.
      const int32_t slot = region(random_) < 7 ? std::uniform_int_distribution<int>(1, 150)(random_)
                                               : std::uniform_int_distribution<int>(9770, kFollowTop)(random_);
      EntityRecord& e = doc.entities[slot];
      e.kind = static_cast<EntityKind>(kind(random_));
      const Point s = Start(), t = End();
      static constexpr double kRadii[] = {1, 15000, 65000};
      e.geom = {0, 0, kRadii[radius(random_)], s.x, s.y, t.x, t.y};
      e.label = slot;
    }
  }

 private:
  static constexpr Point kMeeting[] = {{0, 0}, {2, 2}};
  static constexpr Point kEndsOnly[] = {{0.5, 0.5}, {1.5, 1.5}};  // no lattice point is this close

  // One of the shared points half of the time, otherwise a point near the lattice.
  template <size_t N>
  Point Shared(const Point (&points)[N], uint32_t outOf) {
    const uint32_t k = random_() % (N * outOf);
    return k < N ? points[k] : NearLattice();
  }

  std::mt19937 random_;
};

void ExpectSameEntities(const Document& a, const Document& b, const std::vector<int32_t>& slots) {
  for (int32_t s : slots) {
    ASSERT_EQ(a.entities[s].kind, b.entities[s].kind) << s;
    ASSERT_EQ(a.entities[s].geom, b.entities[s].geom) << s;
  }
}

TEST(EndPointIndexTest, LookUpsAnswerAsFullScans) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    CrowdedDrawing drawing(seed);
    auto indexed = NewDocument();
    drawing.Fill(*indexed, 60 + 10 * static_cast<int32_t>(seed));
    auto scanned = NewDocument();
    *scanned = *indexed;

    IndexLookup lookup(*indexed);
    for (int32_t q = 0; q < 200; ++q) {
      const Point p = drawing.NearLattice();
      const auto nearest = NearestEndPoint(*indexed, lookup, p, 0.6, kCutInTop);
      const auto expected = ScanNearest(*scanned, p, 0.6);
      ASSERT_EQ(nearest.has_value(), expected.has_value());
      if (nearest) {
        EXPECT_EQ(nearest->slot, expected->slot);
        EXPECT_EQ(nearest->atEnd, expected->atEnd);
      }
      std::vector<std::pair<int32_t, bool>> hits;
      for (const EndPointHit& h : EndPointsAt(*indexed, lookup, p, 0.002, kCutInTop)) hits.push_back({h.slot, h.atEnd});
      EXPECT_EQ(hits, ScanEndPoints(*scanned, p, 0.002));
    }

    // NextElement reverses entities on its way; both tables must change alike. First from the drawing
    // as drawn (the reversed slot put back after each call), then letting the reversals add up.
    const auto drawn = NewDocument();
    *drawn = *indexed;
    const std::vector<int32_t> occupied = OccupiedSlots(*indexed, kFollowTop);
    for (int32_t e : occupied) {
      const int32_t next = NextElement(*indexed, lookup, e);
      ASSERT_EQ(next, ScanNextElement(*scanned, e)) << e;
      ExpectSameEntities(*indexed, *scanned, occupied);
      if (next > 0) indexed->entities[next] = scanned->entities[next] = drawn->entities[next];
    }
    for (int32_t e : occupied) {
      ASSERT_EQ(NextElement(*indexed, lookup, e), ScanNextElement(*scanned, e)) << e;
      ExpectSameEntities(*indexed, *scanned, occupied);
    }
    const auto traced = ScanTrace(*scanned);
    EXPECT_EQ(TraceContours(*indexed), static_cast<int32_t>(traced.size()));
    EXPECT_EQ(indexed->contours, traced);
  }
}

TEST(EndPointIndexTest, FarAndInvalidPointsAreStillFound) {
  auto doc = NewDocument();
  doc->entities[5] = {EntityKind::Line, {0, 0, 0, 2e6, 0, 1, 1}, 1};
  doc->entities[6] = {EntityKind::Line, {0, 0, 0, std::nan(""), 0, 1, 1}, 2};
  doc->entities[7] = {EntityKind::Line, {0, 0, 0, 1, 1, 3, 3}, 3};
  IndexLookup lookup(*doc);
  const auto at = EndPointsAt(*doc, lookup, {1, 1}, 0.001, kFollowTop);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0].slot, 5);
  EXPECT_EQ(at[2].slot, 7);
  const auto far = NearestEndPoint(*doc, lookup, {2e6, 0.1}, 0.6, kCutInTop);
  ASSERT_TRUE(far.has_value());
  EXPECT_EQ(far->slot, 5);
}

}  // namespace
}  // namespace zantor

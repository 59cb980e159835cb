// Compensated paths keep their distance from the outline: offset elements that vanish at a concave
// corner are removed instead of running backwards, every generated path is measured exactly against its
// outline (here by a distance computation of the test's own), and a path that would come too near is
// refused with the element named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cam/generate_path.h"
#include "cam/work_table.h"
#include "geometry/cam_tolerances.h"
#include "cam_test_support.h"
#include "files/load_file.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

constexpr double kPi = std::numbers::pi;
const std::filesystem::path kCorners = std::filesystem::path(ZANTOR_FIXTURES) / "corners";

// --- Exact distances between segments and arcs, written afresh for the test -------------------------

struct Piece {
  bool arc = false;
  Point a, b;        // segment ends, or arc start and end
  Point c;           // arc centre
  double r = 0;      // arc radius
  double from = 0;   // arc: angle of the start
  double sweep = 0;  // arc: signed sweep, positive counter-clockwise
};

Piece PieceOf(const ElementRecord& e) {
  Piece p;
  p.a = e.Start(), p.b = e.End();
  if (e.kind == EntityKind::Line) return p;
  p.arc = true, p.c = e.Centre(), p.r = e.Radius();
  p.from = std::atan2(p.a.y - p.c.y, p.a.x - p.c.x);
  double to = std::atan2(p.b.y - p.c.y, p.b.x - p.c.x) - p.from;
  if (e.kind == EntityKind::ArcCcw) {
    while (to <= 0) to += 2 * kPi;
  } else {
    while (to >= 0) to -= 2 * kPi;
  }
  p.sweep = p.a == p.b ? (e.kind == EntityKind::ArcCcw ? 2 * kPi : -2 * kPi) : to;
  return p;
}

// Whether the direction angle t lies on the arc.
bool OnArc(const Piece& p, double t) {
  double along = (t - p.from) * (p.sweep > 0 ? 1 : -1);
  along = std::fmod(along, 2 * kPi);
  if (along < 0) along += 2 * kPi;
  return along <= std::fabs(p.sweep);
}

double ToSegment(Point q, Point a, Point b) {
  const Point d = b - a;
  const double len2 = Dot(d, d);
  double t = len2 == 0 ? 0 : Dot(q - a, d) / len2;
  t = std::max(0.0, std::min(1.0, t));
  return Distance(q, a + t * d);
}

double ToPiece(Point q, const Piece& p) {
  if (!p.arc) return ToSegment(q, p.a, p.b);
  const double t = std::atan2(q.y - p.c.y, q.x - p.c.x);
  if (OnArc(p, t)) return std::fabs(Distance(q, p.c) - p.r);
  return std::min(Distance(q, p.a), Distance(q, p.b));
}

// Points where the distance between two pieces can be smallest, besides their ends: where they cross,
// and the feet of their common normals. Each candidate is a pair of points, one on each piece.
double Between(const Piece& p, const Piece& q) {
  double best = std::min({ToPiece(p.a, q), ToPiece(p.b, q), ToPiece(q.a, p), ToPiece(q.b, p)});
  auto onArc = [](const Piece& s, Point x) { return OnArc(s, std::atan2(x.y - s.c.y, x.x - s.c.x)); };
  if (!p.arc && !q.arc) {
    const Point d1 = p.b - p.a, d2 = q.b - q.a;
    const double den = Cross(d1, d2);
    if (den != 0) {
      const double s = Cross(q.a - p.a, d2) / den, t = Cross(q.a - p.a, d1) / den;
      if (s >= 0 && s <= 1 && t >= 0 && t <= 1) return 0;
    }
    return best;
  }
  if (p.arc != q.arc) {
    const Piece& s = p.arc ? q : p;
    const Piece& a = p.arc ? p : q;
    const Point d = s.b - s.a;
    const double t = Dot(a.c - s.a, d) / Dot(d, d);
    const Point foot = s.a + t * d;
    const double h = Distance(foot, a.c);
    if (h <= a.r) {  // the line cuts the circle at foot +- w along the segment
      const double w = std::sqrt(a.r * a.r - h * h) / std::sqrt(Dot(d, d));
      for (double u : {t - w, t + w}) {
        const Point x = s.a + u * d;
        if (u >= 0 && u <= 1 && onArc(a, x)) return 0;
      }
    }
    if (t > 0 && t < 1 && h > 0) {
      for (double sign : {1.0, -1.0}) {
        const Point x = a.c + (sign * a.r / h) * (foot - a.c);
        if (onArc(a, x)) best = std::min(best, Distance(x, foot));
      }
    }
    return best;
  }
  const double between = Distance(p.c, q.c);
  if (between == 0) {
    for (Point x : {p.a, p.b})
      if (onArc(q, x)) best = std::min(best, std::fabs(p.r - q.r));
    for (Point x : {q.a, q.b})
      if (onArc(p, x)) best = std::min(best, std::fabs(p.r - q.r));
    return best;
  }
  const Point u = (1 / between) * (q.c - p.c);
  const double x0 = (between * between + p.r * p.r - q.r * q.r) / (2 * between);
  if (p.r * p.r - x0 * x0 >= 0) {
    const double y0 = std::sqrt(p.r * p.r - x0 * x0);
    for (double sign : {1.0, -1.0}) {
      const Point x = p.c + x0 * u + sign * y0 * Point{-u.y, u.x};
      if (onArc(p, x) && onArc(q, x)) return 0;
    }
  }
  for (double s1 : {1.0, -1.0})
    for (double s2 : {1.0, -1.0}) {
      const Point x1 = p.c + (s1 * p.r) * u, x2 = q.c + (s2 * q.r) * u;
      if (onArc(p, x1) && onArc(q, x2)) best = std::min(best, Distance(x1, x2));
    }
  return best;
}

// The smallest distance of the work table's path from the drawing's elements, and where it is.
struct Nearest {
  double distance = std::numeric_limits<double>::infinity();
  size_t pathIndex = 0;
  int32_t slot = 0;
};

Nearest NearestApproach(const Document& doc) {
  Nearest n;
  const std::vector<ElementRecord> path = test::WorkList(doc);
  for (size_t i = 0; i < path.size(); ++i) {
    for (int32_t slot = 1; slot < kHighestSlot; ++slot) {
      if (!doc.entities[slot].Occupied()) continue;
      const double d = Between(PieceOf(path[i]), PieceOf(doc.entities[slot].Element()));
      if (d < n.distance) n = {d, i, slot};
    }
  }
  return n;
}

// The path runs head to tail (neighbours closer than kJoinGap are left as they are) and, for a closed
// outline, ends where it starts.
void ExpectContinuous(const std::vector<ElementRecord>& path, bool closed) {
  for (size_t k = 1; k < path.size(); ++k) {
    ASSERT_LT(Distance(path[k - 1].End(), path[k].Start()), kJoinGap) << "between " << k - 1 << " and " << k;
  }
  if (closed) {
    ASSERT_LT(Distance(path.back().End(), path.front().Start()), kJoinGap);
  }
}

class ClearanceTest : public ::testing::Test, public test::DocFixture {
 protected:
  Document& d = *doc;
};

// The L of the fixtures, cut counter-clockwise from below its foot with the wire 100 µm outside: the
// short piece at the inner corner (a 0.03 mm chamfer, or an arc of radius 0.11 over it bulging into the
// corner) has no room for the wire. Before, the chamfer's offset ran backwards, 29 µm into the wall,
// and the arc's became a loop of 350 degrees round the corner, through the part.
TEST_F(ClearanceTest, AnLWithATinyPieceAtItsInnerCornerKeepsTheWireOutOfTheWall) {
  for (const char* file : {"l_chamfer.dxf", "l_corner_arc.dxf"}) {
    SCOPED_TRACE(file);
    ClearDocument(d);
    ASSERT_EQ(LoadFile(d, kCorners / file), LoadStatus::Loaded);
    test::SetPathRow(d, 0, {10, -2}, {10, 0}, {20, 0}, 100, 1);
    ClearWorkTable(d);
    ASSERT_EQ(GeneratePath(d, 0), 1);
    const std::vector<ElementRecord> path = test::WorkList(d);
    ExpectContinuous(path, true);
    const Nearest n = NearestApproach(d);
    EXPECT_GT(n.distance, 0.1 - 0.001) << "element " << n.pathIndex << " near slot " << n.slot;
    // The corner is one sharp joint of the two long offset lines.
    EXPECT_EQ(std::count_if(path.begin(), path.end(),
                            [](const ElementRecord& e) { return Distance(e.End(), {10.1, 10.1}) < 1e-9; }),
              1);
    EXPECT_EQ(path.size(), 7u) << "the six long sides, the first split at the cut-in point";
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A slit 0.05 wide cut into the top of a plate, the wire 100 µm outside: no path of the wire keeps
// its distance from both walls; the offset of the near wall runs down through the plate's top beyond
// the slit. Generation is refused, that element shown and named.
TEST_F(ClearanceTest, APathThatWouldCutIntoTheOutlineIsRefusedWithTheElementNamed) {
  test::StorePolyline(d, {{0, 0}, {20, 0}, {20, 10}, {12, 10}, {12, 2}, {11.95, 2}, {11.95, 10}, {0, 10}}, true);
  const int32_t topBeyond = 7;
  ASSERT_EQ(d.entities[topBeyond].Start(), (Point{11.95, 10}));
  test::SetPathRow(d, 0, {5, -2}, {5, 0}, {20, 0}, 100, 1);
  ClearWorkTable(d);
  EXPECT_EQ(GeneratePath(d, 0), -1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "警告");
  EXPECT_EQ(ui.messages[0].text, "钼丝补偿后离图素直线" + std::to_string(d.entities[topBeyond].label) +
                                      "只有0.000mm,小于补偿量0.100mm,请检查图形.");
  EXPECT_EQ(d.badElements, std::vector<int32_t>{topBeyond});
  EXPECT_TRUE(test::WorkList(d).empty()) << "nothing is written";
  EXPECT_EQ(d.pathCount, 1) << "the path stays defined";
}

// --- Randomised outlines ----------------------------------------------------------------------------

// A star-shaped polygon round the origin whose corners are kept sharp, cut off by a tiny chamfer or
// rounded by a tiny fillet; stored counter-clockwise. Returns the cut-in point (middle of the first side)
// and the point it heads to.
struct Drawn {
  Point cutIn, towards;
};

Drawn DrawStar(Document& doc, std::mt19937& random) {
  std::uniform_int_distribution<int> count(4, 11);
  const int n = count(random);
  std::uniform_real_distribution<double> radius(4, 20), jitter(-0.3, 0.3), unit(0, 1);
  std::vector<Point> corners;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * kPi * (k + 0.5 + jitter(random)) / n;
    const double r = radius(random);
    corners.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Each corner's trim: where the pieces next to it end and start.
  struct Trim {
    Point in, out;  // end of the incoming side, start of the outgoing side
    bool fillet = false;
    Point centre;
    double r = 0;
    bool ccw = true;
  };
  std::vector<Trim> trims(n);
  for (int k = 0; k < n; ++k) {
    const Point v = corners[k], before = corners[(k + n - 1) % n], after = corners[(k + 1) % n];
    const Point a = (1 / Distance(before, v)) * (v - before), b = (1 / Distance(v, after)) * (after - v);
    const double choice = unit(random);
    Trim& t = trims[k];
    t.in = t.out = v;
    if (choice < 0.35) {  // chamfer, legs 0.002 to 0.25
      const double leg = 0.002 + 0.248 * unit(random) * unit(random);
      t.in = v - leg * a, t.out = v + leg * b;
    } else if (choice < 0.75) {  // fillet, radius 0.011 to 0.4
      const double rho = 0.011 + 0.389 * unit(random) * unit(random);
      const double turn = std::acos(std::clamp(Dot(a, b), -1.0, 1.0));
      const double leg = rho * std::tan(turn / 2);
      if (leg > 0.5) continue;  // a spike stays sharp
      t.in = v - leg * a, t.out = v + leg * b;
      t.ccw = Cross(a, b) > 0;
      const Point normal = t.ccw ? Point{-a.y, a.x} : Point{a.y, -a.x};  // towards the fillet's centre
      t.fillet = true, t.centre = t.in + rho * normal, t.r = rho;
    }
  }
  for (int k = 0; k < n; ++k) {
    const Trim& t = trims[k];
    const Trim& next = trims[(k + 1) % n];
    if (t.fillet) {
      const int32_t slot = AddArc(doc, t.centre.x, t.centre.y, t.r, t.in.x, t.in.y, t.out.x, t.out.y);
      if (slot > 0) doc.entities[slot].kind = t.ccw ? EntityKind::ArcCcw : EntityKind::ArcCw;
    } else if (!(t.in == t.out)) {
      AddLine(doc, t.in.x, t.in.y, t.out.x, t.out.y);
    }
    AddLine(doc, t.out.x, t.out.y, next.in.x, next.in.y);
  }
  const Point from = trims[0].out, to = trims[1 % n].in;
  return {(from + to) * 0.5, to};
}

TEST_F(ClearanceTest, RandomOutlinesWithTinyCornersKeepTheirCompensationBothSides) {
  std::mt19937 random(20261213);
  std::uniform_real_distribution<double> offsetUm(5, 400);
  int generated = 0;
  for (int outline = 0; outline < 150; ++outline) {
    ClearDocument(d);
    const Drawn drawn = DrawStar(d, random);
    const double um = offsetUm(random);
    for (int32_t side : {0, 1}) {
      for (double scale : {1.0, 0.25}) {
        SCOPED_TRACE(testing::Message() << "outline " << outline << " side " << side << " offset " << um * scale);
        test::SetPathRow(d, 0, {0, 0}, drawn.cutIn, drawn.towards, um * scale, side);
        ClearWorkTable(d);
        ASSERT_EQ(GeneratePath(d, 0), 1) << (ui.messages.empty() ? "" : ui.messages.back().text);
        ExpectContinuous(test::WorkList(d), true);
        const Nearest n = NearestApproach(d);
        ASSERT_GT(n.distance, um * scale / 1000 - 0.001) << "element " << n.pathIndex << " near slot " << n.slot;
        ++generated;
      }
    }
  }
  EXPECT_EQ(generated, 600);
}

}  // namespace
}  // namespace zantor

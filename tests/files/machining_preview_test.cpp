// The machining preview: what the command and the repaints draw for die plans, without a plan, with
// clear corners and in mixed punch/die mode; that the drawing, its file name and the punch/die mode are
// as before on every way out; refusals; and the repaint's reuse of its last drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "files/machining_preview.h"
#include "cam/cam_test_support.h"
#include "files/drawing_file.h"
#include "files/file_commands.h"
#include "files/working_folders.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

constexpr double kSide = 10.0;

size_t Count(const PreviewElements& drawing, PreviewStroke stroke) {
  return static_cast<size_t>(std::count_if(drawing.begin(), drawing.end(),
                                           [stroke](const PreviewElement& e) { return e.stroke == stroke; }));
}

/// The pass elements grouped by pass: a pass starts again at element number 1.
std::vector<std::vector<ElementRecord>> Passes(const PreviewElements& drawing) {
  std::vector<std::vector<ElementRecord>> passes;
  for (const PreviewElement& e : drawing) {
    if (e.stroke != PreviewStroke::Pass) continue;
    // A Pass element numbered 1 starts a new pass. The empty check also opens one when the first
    // Pass element has another number.
    if (e.number == 1 || passes.empty()) passes.emplace_back();
    passes.back().push_back(e.element);
  }
  return passes;
}

struct Box {
  // Starts inverted, so the first point sets all four sides; an empty list leaves it inverted.
  double left = std::numeric_limits<double>::max(), bottom = left;
  double right = -left, top = -left;
};

/// The box around the end points of the elements (enough for passes made of lines).
Box BoxOf(const std::vector<ElementRecord>& elements) {
  Box b;
  for (const ElementRecord& e : elements)
    for (const Point p : {e.Start(), e.End()}) {
      b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    }
  return b;
}

class MachiningPreviewTest : public ::testing::Test, public test::DocFixture {
 protected:
  MachiningPreviewTest() {
    // Every test starts with the working folders made and a document path of part.dgr, which the
    // tests check is given back.
    PrepareWorkingFolders(dir);
    d.currentPath = (dir / "part.dgr").string();
  }

  /// The 10 x 10 square at `corner`, cut in at the middle of its lower side from a threading point
  /// inside, counter-clockwise, compensated to the left (inside).
  void ClosedSquarePath(Point corner) {
    test::StorePolyline(d, {corner, corner + Point{kSide, 0}, corner + Point{kSide, kSide}, corner + Point{0, kSide}},
                        true);
    // Uses d.pathCount as the row, so each call adds the next path: threading point at the
    // square's centre, cut in at (5, 0) of the square, 100 µm compensation.
    test::SetPathRow(d, d.pathCount, corner + Point{5, 5}, corner + Point{5, 0}, corner + Point{kSide, 0}, 100, 0);
  }
  void DiePlan(std::vector<int32_t> offsetsUm) {
    // Mode 2 is the die mode that the refusal message names. The offsets fill passOffsetUm from
    // index 0, one per pass, in micrometres.
    d.punchDieMode = 2;
    d.passCount = static_cast<int32_t>(offsetsUm.size());
    std::copy(offsetsUm.begin(), offsetsUm.end(), d.passOffsetUm.begin());
  }
  bool Preview() { return PreviewCommand(d, host, &drawing); }
  /// What the command drew and what the next repaint draws.
  std::vector<const PreviewElements*> CommandAndRepaint() { return {&drawing, &PreviewRepaint(d, cache)}; }
  fs::path Backup() const { return dir / "temp" / "bak.dgr"; }

  Document& d = *doc;
  bool previewOn = false;
  int32_t resets = 0;
  // The reset callback counts how often the running command is ended.
  PreviewHost host{previewOn, 0, [this] { ++resets; }};
  PreviewElements drawing;
  PreviewCache cache;
};

TEST_F(MachiningPreviewTest, ThreePassDiePlanDrawsThreeConcentricPassesAndLeavesTheDrawing) {
  ClosedSquarePath({0, 0});
  DiePlan({150, 120, 100});
  const std::string before = EncodeDrawing(d);
  const std::string path = d.currentPath;

  ASSERT_TRUE(Preview());
  EXPECT_TRUE(previewOn);
  EXPECT_EQ(resets, 1) << "the running command ends once the drawing is saved";
  // The command saves the drawing as temp/bak.dgr before previewing, and its bytes are the drawing
  // as it was.
  EXPECT_TRUE(test::ReadFileBytes(Backup()) == before);
  EXPECT_TRUE(ui.echoes.empty()) << "the program's own copy is not announced as the operator's save";
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Count(drawing, PreviewStroke::LeadIn), 1u);
  // With one path there is one lead-in and no jump between paths.
  EXPECT_EQ(Count(drawing, PreviewStroke::Jump), 0u);

  for (const PreviewElements* shown : CommandAndRepaint()) {
    const auto passes = Passes(*shown);
    ASSERT_EQ(passes.size(), 3u);
    for (size_t k = 0; k < passes.size(); ++k) {
      SCOPED_TRACE(k);
      // Pass k is the square inset by its offset: 150 µm gives a box from 0.15 to 9.85 on both
      // axes.
      const double inset = d.passOffsetUm[k] / 1000.0;
      const Box b = BoxOf(passes[k]);
      EXPECT_NEAR(b.left, inset, 1e-9);
      EXPECT_NEAR(b.bottom, inset, 1e-9);
      EXPECT_NEAR(b.right, kSide - inset, 1e-9);
      EXPECT_NEAR(b.top, kSide - inset, 1e-9);
    }
  }
  EXPECT_TRUE(EncodeDrawing(d) == before) << "neither the command nor the repaint changed the drawing";
  EXPECT_EQ(d.currentPath, path);
}

TEST_F(MachiningPreviewTest, PreviewingTwiceChangesNothingTheSecondTime) {
  ClosedSquarePath({0, 0});
  DiePlan({120, 100});
  ASSERT_TRUE(Preview());
  // Removing the backup lets the second run show whether it saved again.
  fs::remove(Backup());
  const std::string shown = EncodeDrawing(d);
  const HistoryRing history = d.history;
  const size_t echoes = ui.echoes.size(), messages = ui.messages.size();
  const int repaints = ui.repaints;

  // previewOn is still true, so the second command returns false and leaves files, history,
  // messages and repaints as they were.
  EXPECT_FALSE(Preview());
  EXPECT_TRUE(previewOn);
  EXPECT_FALSE(fs::exists(Backup())) << "not saved again";
  EXPECT_TRUE(EncodeDrawing(d) == shown);
  EXPECT_EQ(d.history.historyNewest, history.historyNewest);
  EXPECT_EQ(ui.echoes.size(), echoes);
  EXPECT_EQ(ui.messages.size(), messages);
  EXPECT_EQ(ui.repaints, repaints);
  EXPECT_EQ(resets, 1);
}

TEST_F(MachiningPreviewTest, ClearCornerSwitchAddsExcursionsToThePasses) {
  ClosedSquarePath({0, 0});
  DiePlan({120, 100});
  ASSERT_TRUE(Preview());
  const size_t plain = Count(drawing, PreviewStroke::Pass);
  EXPECT_EQ(d.clearCornerOn, 0);

  previewOn = false;  // the right click
  // With the switch set, the command turns clear corners on and the passes gain elements, and the
  // repaint draws as many.
  host.clearCornerSwitch = 1;
  ASSERT_TRUE(Preview());
  EXPECT_EQ(d.clearCornerOn, 1);
  EXPECT_GT(Count(drawing, PreviewStroke::Pass), plain);
  EXPECT_EQ(Count(PreviewRepaint(d, cache), PreviewStroke::Pass), Count(drawing, PreviewStroke::Pass));
}

TEST_F(MachiningPreviewTest, DiePlanWithCutBackPositionIsRefused) {
  ClosedSquarePath({0, 0});
  DiePlan({120, 100});
  // A die plan with a cut-back slot is refused before anything is saved or drawn.
  d.cutBackSlot = 1;
  d.cutBackX = 10, d.cutBackY = 0;
  const std::string before = EncodeDrawing(d);

  EXPECT_FALSE(Preview());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "提示");
  EXPECT_EQ(ui.messages[0].text, "您选择了凹模，但是又定义了反切位置.");
  EXPECT_FALSE(previewOn);
  EXPECT_TRUE(drawing.empty());
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_TRUE(EncodeDrawing(d) == before);
}

TEST_F(MachiningPreviewTest, WithoutPassPlanEveryPathDrawsItsCompensatedTrack) {
  ClosedSquarePath({0, 0});
  ClosedSquarePath({20, 0});
  // With no pass plan, each square gets one compensated track and a lead-in, and one jump joins
  // the two threading points, from (5, 5) to (25, 5).
  ASSERT_TRUE(Preview());
  for (const PreviewElements* shown : CommandAndRepaint()) {
    ASSERT_EQ(Count(*shown, PreviewStroke::LeadIn), 2u);
    ASSERT_EQ(Count(*shown, PreviewStroke::Jump), 1u);
    const auto jump = std::find_if(shown->begin(), shown->end(),
                                   [](const PreviewElement& e) { return e.stroke == PreviewStroke::Jump; });
    test::ExpectNear(jump->element.Start(), {5, 5});
    test::ExpectNear(jump->element.End(), {25, 5});
    // Each square's single pass runs 0.1 mm inside it, on the side its row chose.
    const auto tracks = Passes(*shown);
    ASSERT_EQ(tracks.size(), 2u);
    for (size_t p = 0; p < tracks.size(); ++p) {
      SCOPED_TRACE(p);
      // The squares start at x = 0 and x = 20, and a 100 µm compensation gives 0.1 mm insets.
      const double left = 20.0 * static_cast<double>(p);
      const Box b = BoxOf(tracks[p]);
      EXPECT_NEAR(b.left, left + 0.1, 1e-9);
      EXPECT_NEAR(b.bottom, 0.1, 1e-9);
      EXPECT_NEAR(b.right, left + kSide - 0.1, 1e-9);
      EXPECT_NEAR(b.top, kSide - 0.1, 1e-9);
    }
  }
}

TEST_F(MachiningPreviewTest, MixedPunchDieCutsTheLastPathAsPunchOnlyInTheCommandAndKeepsTheMode) {
  for (const double x : {0.0, 20.0, 40.0}) ClosedSquarePath({x, 0});
  DiePlan({120, 100});
  d.mixedPunchDie = 1;

  // As a punch the last path needs its tab, and none is defined: the generator's message tells that the
  // command cut it as a punch. A die plan of several paths is not saved, so nothing is loaded back.
  EXPECT_FALSE(Preview());
  EXPECT_TRUE(ui.SawMessage("反切位置不在加工路径上!"));
  EXPECT_FALSE(previewOn);
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_EQ(d.punchDieMode, 2);
  EXPECT_EQ(Passes(drawing).size(), 4u) << "the two paths before it";

  const size_t messages = ui.messages.size();
  const PreviewElements& repainted = PreviewRepaint(d, cache);
  EXPECT_EQ(ui.messages.size(), messages) << "the repaint cuts every path as a die";
  // The repaint draws three paths of two passes each.
  EXPECT_EQ(Passes(repainted).size(), 6u);
  EXPECT_EQ(d.punchDieMode, 2);
}

TEST_F(MachiningPreviewTest, OpenPathAmongSeveralGetsItsPassesOnEveryRepaint) {
  ClosedSquarePath({0, 0});
  test::StorePolyline(d, {{20, 0}, {30, 0}, {30, 10}}, false);
  // Row 1 is the open path, cut in at its start (20, 0) from (15, 0) with 100 µm compensation;
  // pathOpen marks it.
  test::SetPathRow(d, 1, {15, 0}, {20, 0}, {30, 0}, 100, 1);
  d.pathOpen[1] = 1;
  DiePlan({120, 100});
  ASSERT_TRUE(Preview());
  for (const PreviewElements* shown : CommandAndRepaint()) {
    const auto passes = Passes(*shown);
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_GE(BoxOf(passes[2]).left, 20.0) << "the open path's own passes, not the square's again";
    EXPECT_GE(BoxOf(passes[3]).left, 20.0);
    EXPECT_EQ(Count(*shown, PreviewStroke::LeadIn), 1u) << "an open path has no lead-in line";
  }
}

TEST_F(MachiningPreviewTest, SingleOpenPathDrawsItsContourOffsetByEveryPassOrByTheCompensationInUse) {
  test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}}, false);
  // The open L shape of slots 1 and 2 is contour 0, which pathContour ties to row 0.
  d.contours = {{ElementCode(d, 1), ElementCode(d, 2)}};
  // Row 0 uses 80 µm, while the compensation in use is 90 µm.
  test::SetPathRow(d, 0, {-5, 0}, {0, 0}, {10, 0}, 80, 1);
  d.pathOpen[0] = 1;
  d.pathContour[0] = 0;
  d.settings.currentOffsetUm = 90;
  const std::string before = EncodeDrawing(d);

  ASSERT_TRUE(Preview());
  EXPECT_TRUE(EncodeDrawing(d) == before) << "the path keeps its own compensation";
  // Without a pass plan the command offsets by the compensation in use; the repaint by the path's own.
  using Shown = std::pair<const PreviewElements*, double>;
  for (const auto& [shown, offset] : {Shown{&drawing, 0.09}, Shown{&PreviewRepaint(d, cache), 0.08}}) {
    SCOPED_TRACE(offset);
    const auto passes = Passes(*shown);
    ASSERT_EQ(passes.size(), 1u);
    // The offset lies to the right of travel: below the first side, so (0, -offset), and right of
    // the upward side, so (10 + offset, 10).
    test::ExpectNear(passes[0].front().Start(), {0, -offset});
    test::ExpectNear(passes[0].back().End(), {10 + offset, 10});
  }

  // previewOn is cleared first, so the command may run again with the plan.
  previewOn = false;
  DiePlan({120, 100});
  ASSERT_TRUE(Preview());
  for (const PreviewElements* shown : CommandAndRepaint()) {
    EXPECT_EQ(Count(*shown, PreviewStroke::LeadIn), 0u);
    const auto passes = Passes(*shown);
    ASSERT_EQ(passes.size(), 2u);
    for (size_t k = 0; k < passes.size(); ++k) {
      SCOPED_TRACE(k);
      const double offset = d.passOffsetUm[k] / 1000.0;  // to the right: below the first side
      test::ExpectNear(passes[k].front().Start(), {0, -offset});
      test::ExpectNear(passes[k].back().End(), {10 + offset, 10});
    }
  }
}

// Every way out of the command gives the operator's document path back, so that the next save goes to
// the operator's file and not to temp/bak.dgr.
struct ExitCase {
  const char* name;
  // arrange sets the document up for one way out, and message is the one the command must show.
  void (*arrange)(Document&, const fs::path& dir);
  const char* message;
};

const ExitCase kExits[] = {
    {"NoPathDefined", [](Document&, const fs::path&) {}, "请先定义加工路径！"},
    {"PathCannotBeGenerated",
     [](Document& d, const fs::path&) {
       test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
       // The threading point (60, 50) and cut-in (50, 50) lie off the square, so no path can be
       // generated.
       test::SetPathRow(d, 0, {60, 50}, {50, 50}, {10, 0}, 100, 0);
     },
     "入切点错误，请重新定义加工路径"},
    {"BackupCannotBeWritten",
     [](Document& d, const fs::path& dir) {
       test::StorePolyline(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
       test::SetPathRow(d, 0, {5, 5}, {5, 0}, {10, 0}, 100, 0);
       // Without the temp folder, bak.dgr cannot be written.
       fs::remove_all(dir / "temp");
     },
     "文件打开错误!"},
};

TEST_F(MachiningPreviewTest, EveryWayOutGivesTheDocumentPathBack) {
  for (const ExitCase& c : kExits) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh fixture, so no case sees another's document, folders or messages.
    test::DocFixture f;
    PrepareWorkingFolders(f.dir);
    Document& fd = *f.doc;
    const fs::path part = f.dir / "part.dgr";
    fd.currentPath = part.string();
    c.arrange(fd, f.dir);
    const std::string before = EncodeDrawing(fd);
    bool on = false;
    PreviewHost h{on, 0, {}};

    EXPECT_FALSE(PreviewCommand(fd, h));
    EXPECT_FALSE(on);
    EXPECT_TRUE(f.ui.SawMessage(c.message));
    EXPECT_EQ(fd.currentPath, part.string());
    EXPECT_TRUE(EncodeDrawing(fd) == before) << "the drawing is as it was (loaded back when generation failed)";
    // Saving after the command must write to part.dgr, with the same bytes as before.
    ASSERT_TRUE(SaveCommand(fd));
    EXPECT_TRUE(test::ReadFileBytes(part) == before);
  }
}

TEST_F(MachiningPreviewTest, RepaintReusesItsDrawingUntilWhatItReadsChanges) {
  ClosedSquarePath({0, 0});
  DiePlan({120, 100});
  const PreviewElements first = PreviewRepaint(d, cache);
  EXPECT_EQ(PreviewRepaint(d, cache).size(), first.size());
  // Two repaints without a change generate only once.
  EXPECT_EQ(cache.generations, 1);

  struct Change {
    const char* name;
    void (*apply)(Document&);
  };
  // Each change alters something the repaint reads. The entity move sets slot 2's end x and slot
  // 3's start x to 11 together, so the two still meet.
  const Change changes[] = {
      {"entity moved", [](Document& d) { d.entities[2].geom[kXe] = 11; d.entities[3].geom[kXs] = 11; }},
      {"pass offset", [](Document& d) { d.passOffsetUm[0] = 130; }},
      {"clear corners", [](Document& d) { d.clearCornerOn = 1; }},
      {"clear-corner depth", [](Document& d) { d.settings.clearCornerDepthUm = 200; }},
  };
  int32_t generations = cache.generations;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Copied, so the comparison is with the drawing from before the change.
    const PreviewElements previous = cache.elements;
    c.apply(d);
    const PreviewElements& now = PreviewRepaint(d, cache);
    // Each change must cost exactly one new generation and alter at least one element.
    EXPECT_EQ(cache.generations, ++generations);
    // Only the element geometry is compared, not strokes or numbers.
    EXPECT_FALSE(std::equal(now.begin(), now.end(), previous.begin(), previous.end(),
                            [](const PreviewElement& a, const PreviewElement& b) { return a.element == b.element; }));
  }
}

TEST_F(MachiningPreviewTest, FailingRepaintShowsItsMessageOnceAndKeepsThePaths) {
  ClosedSquarePath({0, 0});
  ClosedSquarePath({20, 0});
  DiePlan({120, 100});
  test::SetPathRow(d, 1, {60, 50}, {50, 50}, {20, 0}, 100, 0);  // a lead-in that meets nothing
  // Each of three repaints fails on the second path, yet the message appears only once in all.
  for (int repaint = 0; repaint < 3; ++repaint) {
    EXPECT_EQ(Passes(PreviewRepaint(d, cache)).size(), 2u) << "the first path is still drawn";
  }
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(d.pathCount, 2) << "the repaint generated on a copy";
}

}  // namespace
}  // namespace zantor

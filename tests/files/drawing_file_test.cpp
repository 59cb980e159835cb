// The drawing file: exact bytes of the writer, round trips, older and shortened versions, and files
// refused before the open drawing is touched.
#include "files/drawing_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "files/load_file.h"
#include "model/entity_table.h"
#include "model/path_table.h"
#include "files/undo_history.h"
#include "platform/text_codec.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// The first test checks that LayoutOf, with every count at zero, arrives at this same sum.
constexpr size_t kEmptyDrawingBytes = 167580;
// Slot int32, kind byte, seven geometry doubles, eight int32s and two doubles: 4 + 1 + 56 + 32 +
// 16 = 109.
constexpr size_t kRecordBytes = 109;

// Reads in host byte order at any offset; memcpy avoids the alignment that a cast would need. The
// offset plus the size must lie within the bytes.
template <class T>
T At(const std::string& bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <class T>
void PutAt(std::string& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the items of a version 8 file start, worked out from the counts of the document alone.
struct Layout {
  // Each field is the offset where an item begins, and end is the total length; the shortened
  // tests cut files at these offsets.
  size_t pathCount, marker, records, lineBlock, pointCount, pointLabels, contourCount, viewWindow,
      cutOffMode, passParams, dimCount, offsetSide, correspondence, spareB, pauseCount, pathOpenAll,
      offsetSideAll, end;
};

Layout LayoutOf(const Document& doc) {
  Layout at{};
  // Tag, 14 values and 4 more bytes come to 68; for an empty document the marker is at 72 and the
  // records at 76.
  at.pathCount = 8 + 14 * 4 + 4;
  // Each path takes 100 bytes, so the two paths of the small drawing put the marker at 272.
  at.marker = at.pathCount + 4 + doc.pathCount * (52 + 48);
  at.records = at.marker + 4;
  size_t records = 0;
  // Only occupied slots are written, so gaps take no space.
  for (int32_t slot = 1; slot <= 9787; ++slot) records += doc.entities[slot].Occupied();
  // The 4 bytes after the records hold the -1 that ends the list.
  at.lineBlock = at.records + records * kRecordBytes + 4;
  at.pointCount = at.lineBlock + 2 * 19602 * 4;
  at.pointLabels = at.pointCount + 4 + doc.pointCount * 16;
  at.contourCount = at.pointLabels + 500 * 4 + 2 * 4;
  size_t contours = 4;
  // Each contour adds 4 bytes plus 4 per code, so the small drawing's contours take 4 + 16 + 4 + 8
  // = 32 bytes.
  for (const auto& codes : doc.contours) contours += 4 + 4 * codes.size();
  at.viewWindow = at.contourCount + contours;
  at.cutOffMode = at.viewWindow + 32;
  at.passParams = at.cutOffMode + 4;
  at.dimCount = at.passParams + 140 * 4;
  at.offsetSide = at.dimCount + 4 + doc.dimCount * 92;
  at.correspondence = at.offsetSide + 4;
  at.spareB = at.correspondence + 60;
  at.pauseCount = at.spareB + 2 * 4 * doc.pathCount;
  at.pathOpenAll = at.pauseCount + 4 + 20 * doc.pausePointCount;
  at.offsetSideAll = at.pathOpenAll + 4000;
  at.end = at.offsetSideAll + 4000;
  return at;
}

// A drawing with something in every table the file carries.
void FillSmallDrawing(Document& doc) {
  // Fills slots 1 to 5, which is why loads of this drawing end with nextSlot 6.
  AddLine(doc, 0, 0, 10, 0);
  AddLine(doc, 10, 0, 10, 5, 13);  // flagB 1
  AddArc(doc, 5, 5, 5, 10, 5, 0, 5);
  // AddArc returns the slot, so the arc can be turned clockwise to check that the kind survives.
  doc.entities[AddArc(doc, 0, 0, 2, 2, 0, 0, 2)].kind = EntityKind::ArcCw;
  AddCircle(doc, 20, 20, 3);
  doc.entities[1].spare1 = 0.25;
  AddPoint(doc, 1, 2);
  AddPoint(doc, 3, 4);
  // The empty contour still costs its 4-byte length.
  doc.contours = {{1, 2, 10000}, {}, {10002}};
  doc.pathCount = 2;
  for (int p = 0; p < 2; ++p) {
    doc.pathOpen[p] = p;
    doc.pathOpenPickX[p] = 1.5 + p;
    doc.pathOpenPickY[p] = 2.5 + p;
    doc.pathDirX2[p] = doc.pathDirX[p] = 10;
    doc.pathDirY2[p] = doc.pathDirY[p] = 0;
    doc.pathContour[p] = p + 1;
    doc.pathOffsetUm[p] = 90 + p;
    doc.pathThreadX[p] = -3;
    doc.pathThreadY[p] = 2;
    doc.pathCutInX[p] = 0;
    doc.pathCutInY[p] = 0;
    // Path 1's spareB of 7 is found at spareB + 4.
    doc.pathSpareB[p] = 7 * p;
  }
  doc.pathOffsetSide[1] = 1;
  doc.passCount = 3;
  doc.passOffsetUm = {110, 100, 90, 0, 0, 0, 0, 0, 0, 0, 120};
  doc.passParams[0] = {12, 6, 3, 4, 1, 8, 8, 5, 10, 7, 1, 0, 1, 0};
  doc.punchDieMode = 2;
  doc.cutOffMode = 1;
  doc.currentOffsetSide = 1;
  doc.viewWindow = {-5, -6, 30, 40};
  AddDimension(doc, 2, {0, 10, 5, 0}, {0, 0, -3, 0}, "10.000");
  AddDimension(doc, 0, {1, 2, 0, 0}, {1, 2, 0, 0}, "a标注");
  doc.pausePointCount = 2;
  doc.pausePointX = {1.5f, 2.5f};
  doc.pausePointY = {-1.0f, 4.0f};
  doc.pausePointType = {0, 1};
  doc.pickedStartSlot = 2;
  doc.pickedStartX = 10;
  doc.upperStartSlot = 1;
  doc.lowerStartY = -2;
}

// Version 8 bytes turned into an older or shorter file.
std::string Retagged(std::string bytes, const char* tag, size_t length) {
  // Overwrites the 8-byte tag and cuts the bytes to length; the full length keeps everything.
  std::memcpy(bytes.data(), tag, 8);
  bytes.resize(length);
  return bytes;
}

class DrawingFileTest : public ::testing::Test, public test::DocFixture {
 protected:
  fs::path FileWith(const std::string& bytes, const char* name = "in.dgr") {
    test::WriteFileBytes(dir / name, bytes);
    return dir / name;
  }
  std::string SmallDrawingBytes() {
    auto source = NewDocument();
    FillSmallDrawing(*source);
    return EncodeDrawing(*source);
  }
};

TEST_F(DrawingFileTest, EmptyDrawingIsExactly167580BytesAsLaidOut) {
  const std::string bytes = EncodeDrawing(*doc);
  ASSERT_EQ(bytes.size(), kEmptyDrawingBytes);
  EXPECT_EQ(bytes.substr(0, 8), "VER 8.00");
  // Offsets 8 to 71 are zero; 72 holds 9801, and 76 holds the -1 of an empty record list.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(At<int32_t>(bytes, 8 + 4 * i), 0) << "value " << i;
  EXPECT_EQ(At<int32_t>(bytes, 72), 9801);
  EXPECT_EQ(At<int32_t>(bytes, 76), -1);
  const Layout at = LayoutOf(*doc);
  EXPECT_EQ(at.end, kEmptyDrawingBytes);
  EXPECT_EQ(At<int32_t>(bytes, at.lineBlock), 1);                  // line number 0 is taken
  EXPECT_EQ(At<int32_t>(bytes, at.lineBlock + 19602 * 4 + 9802 * 4), 1);  // and copied after the arcs
  EXPECT_EQ(At<double>(bytes, at.viewWindow), -20.0);
  EXPECT_EQ(At<double>(bytes, at.viewWindow + 24), 20.0);
  EXPECT_EQ(At<int32_t>(bytes, at.pauseCount), 0);
}

TEST_F(DrawingFileTest, OneLineAddsOneRecordOf109Bytes) {
  AddLine(*doc, 1, 2, 4, 6);
  const std::string bytes = EncodeDrawing(*doc);
  ASSERT_EQ(bytes.size(), kEmptyDrawingBytes + kRecordBytes);
  size_t at = 76;
  EXPECT_EQ(At<int32_t>(bytes, at), 1);
  EXPECT_EQ(At<uint8_t>(bytes, at + 4), 1);
  // The first three doubles satisfy 4x − 3y = −2 at (1,2) and at (4,6); the end points follow
  // them.
  const double geom[7] = {4, -3, 1 * 6 - 2 * 4, 1, 2, 4, 6};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(At<double>(bytes, at + 5 + 8 * k), geom[k]) << k;
  at += 5 + 56;
  const int32_t ints[] = {1, 1, 0, 0, 0, 0, 0, 0};  // label, origin, refs, flagA, flagB
  for (int k = 0; k < 8; ++k) EXPECT_EQ(At<int32_t>(bytes, at + 4 * k), ints[k]) << k;
  EXPECT_EQ(At<double>(bytes, at + 32), 0.0);
  EXPECT_EQ(At<double>(bytes, at + 40), 0.0);
  // This is the list's closing -1 at 76 + 109, not part of the record.
  EXPECT_EQ(At<int32_t>(bytes, at + 48), -1);
}

TEST_F(DrawingFileTest, EveryItemLandsWhereTheLayoutPutsIt) {
  FillSmallDrawing(*doc);
  const std::string bytes = EncodeDrawing(*doc);
  const Layout at = LayoutOf(*doc);
  ASSERT_EQ(bytes.size(), at.end);
  EXPECT_EQ(At<int32_t>(bytes, at.pathCount), 2);
  EXPECT_EQ(At<int32_t>(bytes, at.marker), 9801);
  // The block holds one int32 per slot, so slot 2 is 8 bytes in.
  EXPECT_EQ(At<int32_t>(bytes, at.lineBlock + 9802 * 4 + 2 * 4), 1);  // flagB of slot 2
  EXPECT_EQ(At<int32_t>(bytes, at.pointCount), 2);
  EXPECT_EQ(At<int32_t>(bytes, at.contourCount), 3);
  EXPECT_EQ(At<double>(bytes, at.viewWindow), -5.0);
  EXPECT_EQ(At<int32_t>(bytes, at.cutOffMode), 1);
  EXPECT_EQ(At<int32_t>(bytes, at.dimCount), 2);
  // The second dimension's text: GBK, NUL padded.
  const std::string text = bytes.substr(at.dimCount + 4 + 92 + 64, 20);
  EXPECT_EQ(text, *Utf8ToGbk("a标注") + std::string(20 - Utf8ToGbk("a标注")->size(), '\0'));
  EXPECT_EQ(At<int32_t>(bytes, at.correspondence), 2);
  EXPECT_EQ(At<int32_t>(bytes, at.spareB + 4), 7);
  // Pause rows carry the next row's coordinates; the last row carries zeros.
  const size_t pause = at.pauseCount + 4;
  // Row 0 holds 1.5 and 2.5 as x values and 4.0 at offset 12; row 1, at +20, has 0 at offset 4 and
  // type 1 at offset 16.
  EXPECT_EQ(At<float>(bytes, pause), 1.5f);
  EXPECT_EQ(At<float>(bytes, pause + 4), 2.5f);
  EXPECT_EQ(At<float>(bytes, pause + 12), 4.0f);
  EXPECT_EQ(At<float>(bytes, pause + 20 + 4), 0.0f);
  EXPECT_EQ(At<int32_t>(bytes, pause + 20 + 16), 1);
  EXPECT_EQ(At<int32_t>(bytes, at.pathOpenAll + 4), 1);
  EXPECT_EQ(At<int32_t>(bytes, at.offsetSideAll + 4), 1);
}

TEST_F(DrawingFileTest, LoadingAndSavingAgainGivesTheSameBytes) {
  const std::string saved = SmallDrawingBytes();
  // Re-encoding reproduces every byte, and the GBK text comes back as UTF-8.
  ASSERT_EQ(LoadFile(*doc, FileWith(saved)), LoadStatus::Loaded);
  EXPECT_EQ(EncodeDrawing(*doc), saved);
  EXPECT_EQ(doc->dimText[1], "a标注");
  EXPECT_EQ(doc->entities[4].kind, EntityKind::ArcCw);
  EXPECT_EQ(doc->entities[1].spare1, 0.25);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DrawingFileTest, RoundTripKeepsMeaninglessFlagsOfEmptySlots) {
  // Deleting a line of flagB 1 leaves the flag in its empty slot.
  auto source = NewDocument();
  AddLine(*source, 0, 0, 0, 1);
  AddLine(*source, 0, 0, 1, 0, 13);
  const int32_t second[] = {2};
  // Deletion empties slot 2 but leaves flagB at 1, and the round trip must keep it.
  DeleteEntities(*source, second);
  ASSERT_EQ(source->entities[2].flagB, 1);
  const std::string saved = EncodeDrawing(*source);
  ASSERT_EQ(LoadFile(*doc, FileWith(saved)), LoadStatus::Loaded);
  EXPECT_EQ(EncodeDrawing(*doc), saved);
}

TEST_F(DrawingFileTest, GapsComeBackCompacted) {
  auto source = NewDocument();
  AddLine(*source, 0, 0, 1, 0);
  AddLine(*source, 0, 0, 0, 1);
  AddLine(*source, 0, 0, 1, 1);
  source->entities[2].kind = EntityKind::Empty;  // a gap not yet compacted
  const std::string saved = EncodeDrawing(*source);
  ASSERT_EQ(LoadFile(*doc, FileWith(saved)), LoadStatus::Loaded);
  // Loading packs the records: the one from slot 3 lands in slot 2 with its label 3 kept.
  EXPECT_EQ(doc->nextSlot, 3);
  EXPECT_EQ(doc->entities[2].label, 3);
  CompactEntities(*source);
  EXPECT_EQ(EncodeDrawing(*doc), EncodeDrawing(*source));
}

TEST_F(DrawingFileTest, LoadFinishesWithPathSnapshotAndCrossPointsStale) {
  const fs::path file = FileWith(SmallDrawingBytes());
  // Set to false first, so the load can be seen to raise it.
  doc->crossPointsStale = false;
  ASSERT_EQ(LoadFile(*doc, file), LoadStatus::Loaded);
  EXPECT_EQ(doc->currentPath, file.string());
  EXPECT_TRUE(doc->refreshCrossPoints);
  EXPECT_TRUE(doc->crossPointsStale);
  EXPECT_EQ(doc->nextSlot, 6);
  EXPECT_EQ(doc->history.historyCurrent, 1);
  EXPECT_EQ(test::ReadFileBytes(SnapshotPath(*doc, 1)), EncodeDrawing(*doc));

  // A load with the open dialog showing leaves historyCurrent at 1.
  doc->openDialogShowing = true;  // previews write no snapshot
  ASSERT_EQ(LoadFile(*doc, file), LoadStatus::Loaded);
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

TEST_F(DrawingFileTest, Version4ReadsThroughTheOffsetSideAndKeepsPausePointsAndCorrespondence) {
  auto source = NewDocument();
  FillSmallDrawing(*source);
  const Layout at = LayoutOf(*source);
  doc->pausePointCount = 1;
  doc->pausePointX[0] = 9.0f;
  doc->upperStartSlot = 42;
  doc->pathOffsetSide[1] = 0;

  // A version 4 file cut at the correspondence; the fields above differ from the source, so kept
  // values can be told from read ones.
  ASSERT_EQ(LoadFile(*doc, FileWith(Retagged(EncodeDrawing(*source), "VER 4.00", at.correspondence))),
            LoadStatus::Loaded);
  EXPECT_EQ(doc->nextSlot, 6);
  EXPECT_EQ(doc->pathCount, 2);
  EXPECT_EQ(doc->pathThreadX[1], -3);
  EXPECT_EQ(doc->contours, source->contours);
  EXPECT_EQ(doc->pointCount, 2);
  EXPECT_EQ(doc->viewWindow, source->viewWindow);
  EXPECT_EQ(doc->cutOffMode, 1);
  EXPECT_EQ(doc->passParams, source->passParams);
  EXPECT_EQ(doc->dimCount, 2);
  EXPECT_EQ(doc->currentOffsetSide, 1);
  EXPECT_EQ(doc->pausePointCount, 1);
  EXPECT_EQ(doc->pausePointX[0], 9.0f);
  EXPECT_EQ(doc->upperStartSlot, 42);
  EXPECT_EQ(doc->pathOffsetSide[1], 0);
}

TEST_F(DrawingFileTest, Version4IgnoresWhatFollowsTheOffsetSide) {
  auto source = NewDocument();
  FillSmallDrawing(*source);
  // Under the version 4 tag, items after the offset side are skipped even in a full-length file,
  // leaving the fresh document's zeros.
  ASSERT_EQ(LoadFile(*doc, FileWith(Retagged(EncodeDrawing(*source), "VER 4.00", LayoutOf(*source).end))),
            LoadStatus::Loaded);
  EXPECT_EQ(doc->pausePointCount, 0);
  EXPECT_EQ(doc->upperStartSlot, 0);
}

struct ShortenedCase {
  const char* name;
  size_t Layout::*end;  // the file stops where this item would start
  bool viewWindowRead, dimsRead, correspondenceRead, pausesRead, offsetSidesRead;
};

TEST_F(DrawingFileTest, ShortenedFilesReadWhatTheyHoldAndKeepTheRest) {
  const ShortenedCase cases[] = {
      {"after the contours", &Layout::viewWindow, false, false, false, false, false},
      {"after the view window", &Layout::cutOffMode, true, false, false, false, false},
      {"after the dimensions", &Layout::offsetSide, true, true, false, false, false},
      {"after the offset side", &Layout::correspondence, true, true, false, false, false},
      {"after the correspondence", &Layout::spareB, true, true, true, false, false},
      {"after the pause points", &Layout::pathOpenAll, true, true, true, true, false},
      {"whole file", &Layout::end, true, true, true, true, true},
  };
  auto source = NewDocument();
  FillSmallDrawing(*source);
  const std::string full = EncodeDrawing(*source);
  const Layout at = LayoutOf(*source);
  for (const auto& c : cases) {
    auto target = NewDocument();
    target->ui = &ui;
    target->programDir = dir;
    // The target starts from values unlike the source's, so each item that is read shows as a
    // change.
    target->viewWindow = {1, 2, 3, 4};
    target->upperStartSlot = 42;
    target->pausePointCount = 5;
    target->pathOffsetSide[1] = 0;
    // A cut at an item boundary is accepted with no message, unlike the cuts inside an item in the
    // refused cases.
    ASSERT_EQ(LoadFile(*target, FileWith(Retagged(full, "VER 6.00", at.*c.end))), LoadStatus::Loaded) << c.name;
    EXPECT_EQ(target->viewWindow[0], c.viewWindowRead ? -5 : 1) << c.name;
    EXPECT_EQ(target->dimCount, c.dimsRead ? 2 : 0) << c.name;
    EXPECT_EQ(target->upperStartSlot, c.correspondenceRead ? 1 : 42) << c.name;
    EXPECT_EQ(target->pausePointCount, c.pausesRead ? 2 : 5) << c.name;
    EXPECT_EQ(target->pathOffsetSide[1], c.offsetSidesRead ? 1 : 0) << c.name;
    EXPECT_EQ(target->nextSlot, 6) << c.name;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DrawingFileTest, OldAndUnknownTagsBringUpAnEmptyDrawingSilently) {
  // Tags are compared exactly, so lower case, 8.01 and another prefix count as unknown.
  for (const char* tag : {"VER 1.00", "VER 2.00", "VER 3.00", "VER 9.00", "ver 8.00", "VER 8.01", "DGR 8.00"}) {
    auto target = NewDocument();
    target->ui = &ui;
    target->programDir = dir;
    AddLine(*target, 0, 0, 1, 1);
    target->pathCount = 3;
    std::string bytes = SmallDrawingBytes();
    std::memcpy(bytes.data(), tag, 8);
    ASSERT_EQ(LoadFile(*target, FileWith(bytes)), LoadStatus::Loaded) << tag;
    EXPECT_EQ(target->nextSlot, 1) << tag;
    EXPECT_FALSE(target->entities[1].Occupied()) << tag;
    EXPECT_EQ(target->pathCount, 3) << tag;  // nothing but the entity slots is reset
  }
  EXPECT_TRUE(ui.messages.empty());
}

struct RefusedCase {
  const char* name;
  std::function<std::string(std::string bytes, const Layout& at)> spoil;
  const char* message;
};

TEST_F(DrawingFileTest, BadFilesAreRefusedAndTheOpenDrawingStays) {
  const char* cutShort = "文件不完整,不能打开.";
  // The bounds are tested just past their limits. Dimension text must end with a NUL within its 20
  // bytes and be valid GBK. A cut inside any item gives the message for an incomplete file.
  const RefusedCase cases[] = {
      {"empty file", [](std::string, const Layout&) { return std::string(); }, cutShort},
      {"inside the tag", [](std::string b, const Layout&) { return b.substr(0, 5); }, cutShort},
      {"inside the pass header", [](std::string b, const Layout&) { return b.substr(0, 30); }, cutShort},
      {"inside an entity record", [](std::string b, const Layout& at) { return b.substr(0, at.records + 50); },
       cutShort},
      {"before the terminator", [](std::string b, const Layout& at) { return b.substr(0, at.lineBlock - 4); },
       cutShort},
      {"inside the label blocks", [](std::string b, const Layout& at) { return b.substr(0, at.pointCount - 1); },
       cutShort},
      {"inside a contour", [](std::string b, const Layout& at) { return b.substr(0, at.viewWindow - 2); },
       cutShort},
      {"inside the view window", [](std::string b, const Layout& at) { return b.substr(0, at.viewWindow + 12); },
       cutShort},
      {"inside the pause points", [](std::string b, const Layout& at) { return b.substr(0, at.pauseCount + 30); },
       cutShort},
      {"inside the last item", [](std::string b, const Layout& at) { return b.substr(0, at.end - 1); }, cutShort},
      {"slot 0",
       [](std::string b, const Layout& at) { return PutAt(b, at.records, int32_t{0}), b; },
       "文件中的图段位置超出范围(1-9800),不能打开."},
      {"slot 9801",
       [](std::string b, const Layout& at) { return PutAt(b, at.records, int32_t{9801}), b; },
       "文件中的图段位置超出范围(1-9800),不能打开."},
      {"negative slot",
       [](std::string b, const Layout& at) { return PutAt(b, at.records, int32_t{-2}), b; },
       "文件中的图段位置超出范围(1-9800),不能打开."},
      {"kind 4", [](std::string b, const Layout& at) { return PutAt(b, at.records + 4, uint8_t{4}), b; },
       "文件中有无效的图段类型,不能打开."},
      {"100 paths", [](std::string b, const Layout& at) { return PutAt(b, at.pathCount, int32_t{100}), b; },
       "文件中的加工路径数超出范围(0-99),不能打开."},
      {"-1 paths", [](std::string b, const Layout& at) { return PutAt(b, at.pathCount, int32_t{-1}), b; },
       "文件中的加工路径数超出范围(0-99),不能打开."},
      {"501 points", [](std::string b, const Layout& at) { return PutAt(b, at.pointCount, int32_t{501}), b; },
       "文件中的点数超出范围(0-500),不能打开."},
      {"1001 contours",
       [](std::string b, const Layout& at) { return PutAt(b, at.contourCount, int32_t{1001}), b; },
       "文件中的轮廓数超出范围(0-1000),不能打开."},
      {"contour of 9802 codes",
       [](std::string b, const Layout& at) { return PutAt(b, at.contourCount + 4, int32_t{9802}), b; },
       "文件中的轮廓图段数超出范围(0-9801),不能打开."},
      {"201 dimensions", [](std::string b, const Layout& at) { return PutAt(b, at.dimCount, int32_t{201}), b; },
       "文件中的标注数超出范围(0-200),不能打开."},
      {"100 pause points",
       [](std::string b, const Layout& at) { return PutAt(b, at.pauseCount, int32_t{100}), b; },
       "文件中的暂停点数超出范围(0-99),不能打开."},
      {"dimension text without terminator",
       [](std::string b, const Layout& at) { return b.replace(at.dimCount + 4 + 64, 20, 20, 'A'), b; },
       "文件中的标注文字无效,不能打开."},
      {"dimension text not GBK",
       [](std::string b, const Layout& at) { return PutAt(b, at.dimCount + 4 + 64, '\xFF'), b; },
       "文件中的标注文字无效,不能打开."},
  };
  auto source = NewDocument();
  FillSmallDrawing(*source);
  const std::string good = EncodeDrawing(*source);
  const Layout at = LayoutOf(*source);

  // Each refused load must leave this drawing's bytes, its path and history step 0 unchanged.
  AddLine(*doc, 0, 0, 3, 3);
  doc->currentPath = "open.dgr";
  const std::string before = EncodeDrawing(*doc);
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_EQ(LoadFile(*doc, FileWith(c.spoil(good, at))), LoadStatus::Refused) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].caption, "警告") << c.name;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
    EXPECT_EQ(EncodeDrawing(*doc), before) << c.name;
    EXPECT_EQ(doc->currentPath, "open.dgr") << c.name;
    EXPECT_EQ(doc->history.historyCurrent, 0) << c.name;
  }
}

TEST_F(DrawingFileTest, ContentSlotsAboveTheSavedRangeAreAccepted) {
  std::string bytes = EncodeDrawing(*doc);
  AddLine(*doc, 0, 0, 1, 1);
  // The record is renumbered to slot 9800; bytes, encoded before the line was added, has its
  // terminator at 76, so the insert puts the record first.
  std::string record = EncodeDrawing(*doc).substr(76, kRecordBytes);
  PutAt(record, 0, int32_t{9800});
  bytes.insert(76, record);
  auto target = NewDocument();
  // The check raises nothing, and storing places the line at slot 9800, above the slots that
  // LayoutOf counts.
  ASSERT_FALSE(CheckDrawingBytes(bytes));
  StoreDrawingBytes(*target, bytes);
  EXPECT_EQ(target->entities[9800].kind, EntityKind::Line);
}

struct FormatCase {
  const char* path;
  FileFormat format;
};

TEST(FileFormatTest, ChosenFromTheFileNameInOrderLetterCaseIgnored) {
  // .dgr wins over a later .dxf, and .3b wins over an earlier .dat, so formats are tried in a
  // fixed order; an extension in a folder name counts for nothing.
  const FormatCase cases[] = {
      {"a.dgr", FileFormat::Drawing},          {"A.DGR", FileFormat::Drawing},
      {"x.dgr.dxf", FileFormat::Drawing},      {"Part.Dxf", FileFormat::Dxf},
      {"job.3B", FileFormat::Program3B},       {"list.Dat", FileFormat::Listing},
      {"plot.PLT", FileFormat::Plotter},       {"v1.3b/part.dgr", FileFormat::Drawing},
      {"v1.3b/part.dxf", FileFormat::Dxf},     {"v1.3b/readme", FileFormat::Unknown},
      {"notes.txt", FileFormat::Unknown},      {"a.dat.3b", FileFormat::Program3B},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFormatOf(c.path), c.format) << c.path;
}

TEST_F(DrawingFileTest, DrawingNamedLikeAnotherFormatIsReadAsADrawing) {
  ASSERT_EQ(LoadFile(*doc, FileWith(SmallDrawingBytes(), "x.dgr.dxf")), LoadStatus::Loaded);
  EXPECT_EQ(doc->nextSlot, 6);
}

TEST_F(DrawingFileTest, FilesWithoutReaderOrUnreadableLeaveTheDrawing) {
  AddLine(*doc, 0, 0, 3, 3);
  const std::string before = EncodeDrawing(*doc);
  // A folder named like a drawing fails to open, just as a missing file does.
  fs::create_directory(dir / "folder.dgr");
  EXPECT_EQ(LoadFile(*doc, FileWith(SmallDrawingBytes(), "notes.txt")), LoadStatus::NoReader);
  EXPECT_EQ(LoadFile(*doc, dir / "missing.dgr"), LoadStatus::CannotOpen);
  EXPECT_EQ(LoadFile(*doc, dir / "folder.dgr"), LoadStatus::CannotOpen);
  // One message per failed load; the first names the unreadable format.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "不能读取这种格式的文件");
  EXPECT_EQ(ui.messages[1].caption, "提示");
  EXPECT_EQ(ui.messages[1].text, "打开文件失败");
  EXPECT_EQ(EncodeDrawing(*doc), before);
  EXPECT_TRUE(doc->currentPath.empty());
}

}  // namespace
}  // namespace zantor

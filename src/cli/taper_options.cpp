/*
 * Reads the taper and upper-contour options and applies them to a document whose paths are already
 * defined. AddTaperOptions fills a TaperOptions through checked readers and has CLI11 enforce
 * which options go together. ApplyTaperOptions then loads and matches a separately drawn upper
 * contour, or builds a taper contour of the given height, and writes the upper contour when
 * --upper-out is set. A failing step prints its reason and returns false, and the later steps do
 * not run.
 */
#include "cli/taper_options.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "cam/correspondence.h"
#include "cam/taper_contour.h"
#include "cam/upper_lower.h"
#include "cli/path_plan_options.h"
#include "cli/read_option.h"
#include "files/drawing_file.h"
#include "files/load_file.h"
#include "geometry/entity_measures.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor::cli {
namespace {

std::optional<int32_t> TypeOf(std::string_view word) {
  if (word == "normal") return static_cast<int32_t>(TaperType::Normal);
  if (word == "x") return static_cast<int32_t>(TaperType::AlongX);
  if (word == "y") return static_cast<int32_t>(TaperType::AlongY);
  return std::nullopt;
}

// "numbers[,type]": `count` numbers, the last an angle below 90 degrees, then an optional type word.
std::optional<std::pair<std::vector<double>, int32_t>> NumbersAndType(const std::string& text, size_t count) {
  // Only the piece after the last comma is tried as a type word. When it is not one, the whole
  // text is read as numbers with type Normal: "1.5,x" gives 1.5 along x, while "10,20,1.5" gives
  // three numbers.
  std::string_view numbers = text;
  int32_t type = static_cast<int32_t>(TaperType::Normal);
  const size_t comma = text.rfind(',');
  if (comma != std::string::npos) {
    if (const auto word = TypeOf(std::string_view(text).substr(comma + 1))) {
      type = *word;
      numbers = std::string_view(text).substr(0, comma);
    }
  }
  const auto n = Numbers(numbers);
  if (!n || n->size() != count || !TaperAngleAllowed(n->back())) return std::nullopt;
  return std::pair{*n, type};
}

std::optional<TaperAngle> WholeTaper(const std::string& text) {
  const auto read = NumbersAndType(text, 1);
  if (!read) return std::nullopt;
  return TaperAngle{read->first[0], read->second};
}

std::optional<SegmentTaperOption> SegmentTaper(const std::string& text) {
  const auto read = NumbersAndType(text, 3);
  if (!read) return std::nullopt;
  const std::vector<double>& n = read->first;
  return SegmentTaperOption{{n[0], n[1]}, {n[2], read->second}};
}

std::optional<double> Height(const std::string& text) {
  const auto n = Numbers(text);
  // The negated comparison also refuses a NaN height, not only zero and negative ones.
  if (!n || n->size() != 1 || !((*n)[0] > 0.0)) return std::nullopt;
  return (*n)[0];
}

std::optional<std::array<double, 4>> StartPoints(const std::string& text) {
  const auto n = Numbers(text);
  if (!n || n->size() != 4) return std::nullopt;
  return std::array<double, 4>{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

bool Fail(const std::string& text) {
  std::fprintf(stderr, "zantor-cli: %s\n", text.c_str());
  return false;
}

// The lowest slot of the table whose start point, or else whose end point, lies at p; 0 when none does.
int32_t ElementEndingAt(const std::vector<ElementRecord>& table, Point p) {
  // All start points are searched before any end point, so a start match at a high slot wins over
  // an end match at a low one. Empty slots are skipped and slot 0 is never looked at.
  for (bool starts : {true, false})
    for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
      const ElementRecord& e = table[slot];
      if (e.kind != EntityKind::Empty && Distance(starts ? e.Start() : e.End(), p) < kSamePointDistance) return slot;
    }
  return 0;
}

bool LoadUpper(Document& doc, const TaperOptions& o) {
  // The upper drawing is loaded into a document of its own with the active settings, program
  // folder and Ui, so a failed load leaves doc unchanged.
  auto upper = std::make_unique<Document>();
  upper->settings = doc.settings;
  upper->programDir = doc.programDir;
  upper->ui = doc.ui;
  if (LoadFile(*upper, o.upper) != LoadStatus::Loaded) return Fail("'" + o.upper + "' was not read");
  ClearUpperContour(doc);
  // Every slot is copied, empty ones included, so the upper table holds exactly the loaded
  // drawing.
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    doc.inactive[slot] = upper->entities[slot].Element();
    doc.inactiveLabel[slot] = upper->entities[slot].label;
  }
  // --upper needs --match, so match is set here. Each start slot is the element touching its start
  // point, or 0 when none does, before MatchCorrespondence pairs the two contours.
  const std::array<double, 4>& m = *o.match;
  doc.lowerStartX = m[0];
  doc.lowerStartY = m[1];
  doc.lowerStartSlot = ElementEndingAt(EntityElements(doc), {m[0], m[1]});
  doc.upperStartX = m[2];
  doc.upperStartY = m[3];
  doc.upperStartSlot = ElementEndingAt(doc.inactive, {m[2], m[3]});
  return MatchCorrespondence(doc);
}

bool DefineTaper(Document& doc, const TaperOptions& o) {
  if (o.taper) {
    doc.wholeTaperOn = 1;
    doc.wholeTaperDeg = o.taper->deg;
    doc.wholeTaperType = o.taper->type;
  } else {
    doc.wholeTaperOn = 0;
    doc.segmentTapers.clear();
    for (const SegmentTaperOption& t : o.segmentTapers) {
      // Each segment taper goes to the lowest slot holding its point, and doc.segmentTapers is
      // rebuilt from the options on every call.
      int32_t slot = 1;
      while (slot <= kMaxEntitySlot && !PointOnEntity(doc, t.at, slot)) ++slot;
      if (slot > kMaxEntitySlot)
        return Fail("no element at " + std::to_string(t.at.x) + "," + std::to_string(t.at.y) + " for --seg-taper");
      doc.segmentTapers.push_back({ElementCode(doc, slot), t.angle.deg, t.angle.type});
    }
  }
  // Both taper options need --height, so height is set here.
  return GenerateTaperContour(doc, *o.height);
}

bool WriteUpper(Document& doc, const std::string& path) {
  if (!HasInactiveContour(doc)) return Fail("there is no upper contour to write to '" + path + "'");
  // The copy has its contours swapped so that the upper one is the active drawing written, and doc
  // stays as it was.
  auto upper = std::make_unique<Document>(doc);
  SwapContours(*upper);
  upper->pathCount = 0;  // the paths were defined on the lower contour
  if (!WriteDrawing(*upper, path)) return Fail("'" + path + "' was not written");
  return true;
}

}  // namespace

void AddTaperOptions(CLI::App& command, TaperOptions& o) {
  CLI::Option* taper =
      AddReadOption<TaperAngle>(command, "--taper", "DEG[,normal|x|y]",
                                "one taper for the whole contour, in degrees (below 90), offset to the side "
                                "(normal) or moved along x or y",
                                WholeTaper, [&o](TaperAngle a) { o.taper = a; });
  CLI::Option* segment =
      AddReadOption<SegmentTaperOption>(command, "--seg-taper", "X,Y,DEG[,normal|x|y]",
                                        "a taper on the element at X,Y; repeatable", SegmentTaper,
                                        [&o](SegmentTaperOption t) { o.segmentTapers.push_back(t); })
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  CLI::Option* height = AddReadOption<double>(command, "--height", "MM", "the workpiece height of the taper",
                                              Height, [&o](double mm) { o.height = mm; });
  CLI::Option* upper = command.add_option("--upper", o.upper, "a drawing holding the upper contour")
                           ->type_name("UPPER.dgr");
  CLI::Option* match =
      AddReadOption<std::array<double, 4>>(command, "--match", "LX,LY,UX,UY",
                                           "the start points of the lower and the upper contour, matched from there",
                                           StartPoints, [&o](std::array<double, 4> m) { o.match = m; });
  command.add_option("--upper-out", o.upperOut, "writes the upper contour as a drawing")->type_name("FILE.dgr");
  // These rules make CLI11 report bad combinations as usage errors, which lets the apply step
  // dereference height and match without checking.
  taper->excludes(segment);
  taper->needs(height);
  segment->needs(height);
  upper->excludes(taper)->excludes(segment)->needs(match);
  match->needs(upper);
}

bool ApplyTaperOptions(Document& doc, const TaperOptions& o) {
  // --height alone gets past the parser, because only the tapers need it, so it is refused here.
  if (o.height && !o.taper && o.segmentTapers.empty()) return Fail("--height needs --taper or --seg-taper");
  // The upper contour is loaded before a taper is defined and written last, so --upper-out writes
  // the upper contour that the earlier steps built.
  if (!o.upper.empty() && !LoadUpper(doc, o)) return false;
  if ((o.taper || !o.segmentTapers.empty()) && !DefineTaper(doc, o)) return false;
  if (!o.upperOut.empty() && !WriteUpper(doc, o.upperOut)) return false;
  return true;
}

}  // namespace zantor::cli

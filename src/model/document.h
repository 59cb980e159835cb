// The one drawing: every table of the drawing model and the per-document state of the other subsystems.
// Allocated once on the heap and passed explicitly; a fresh Document is a cleared drawing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/capacities.h"
#include "model/end_point_index.h"
#include "model/entity.h"
#include "model/point.h"
#include "model/settings.h"
#include "platform/ui.h"

namespace zantor {

template <typename T>
using PathColumn = std::array<T, kPathRows>;

/// Snapshot ring position. A snapshot is a whole drawing file under temp/ named 1.dgr .. 49.dgr.
struct Document;

/// Writes the undo snapshot of an edit. The undo history installs it (NewDocument in files/); a document
/// without one (a scratch copy) keeps no history.
using SnapshotWriter = bool (*)(Document&);

struct HistoryRing {
  int32_t historyCurrent = 0;  // snapshot shown now; 0 = no history
  int32_t historyNewest = 0;   // snapshot written last
  int32_t undoDepth = 0;       // snapshots of the current history behind historyCurrent
  int32_t redoDepth = 0;       // snapshots of the current history ahead of historyCurrent
};

struct SegmentTaper {
  int32_t code = 0;  // element code
  double deg = 0.0;
  int32_t type = 0;  // TaperType
};

struct OneWayMark {
  int32_t slot = 0;
  Point start, end;
};

struct Document {
  Document() { lineLabelUsed[0] = 1; }  // lines are numbered from 1

  // --- Entity table -------------------------------------------------------------------------------
  std::array<EntityRecord, kEntitySlots> entities{};
  std::array<int32_t, kLabelNumbers> lineLabelUsed{};
  std::array<int32_t, kLabelNumbers> arcLabelUsed{};
  int32_t lineLabelCursor = 0;
  int32_t arcLabelCursor = 0;
  // Every label number below these is in use; label searches start here (not saved).
  int32_t lineLabelFloor = 0;
  int32_t arcLabelFloor = 0;
  int32_t nextSlot = 1;

  // Crossing points of the entities, kept for snapping and display.
  bool refreshCrossPoints = true;  // off while bulk operations run
  bool crossPointsStale = false;   // set by every store while refreshCrossPoints is on
  std::vector<Point> crossPoints;

  // Selections of the transform commands: entity slots in the order chosen, each at most once, and
  // rows of the point table (replaced by every window selection).
  std::vector<int32_t> selectionList;
  std::vector<int32_t> pointSelectionList;

  // --- Point table ---------------------------------------------------------------------------------
  std::array<Point, kPointRows> pointXY{};
  std::array<int32_t, kPointRows> pointLabel{};  // 0 = free row
  int32_t pointCount = 0;

  // --- Contour table: element codes of each contour in chain order ---------------------------------
  std::vector<std::vector<int32_t>> contours;  // at most kContourCapacity, each at most kContourElements

  // --- Path table ----------------------------------------------------------------------------------
  int32_t pathCount = 0;
  PathColumn<int32_t> pathOpen{};
  PathColumn<double> pathOpenPickX{}, pathOpenPickY{};
  PathColumn<double> pathDirX2{}, pathDirY2{};
  PathColumn<int32_t> pathContour{};
  PathColumn<double> pathOffsetUm{};
  PathColumn<int32_t> pathSpareA{};
  PathColumn<double> pathThreadX{}, pathThreadY{};
  PathColumn<double> pathCutInX{}, pathCutInY{};
  PathColumn<double> pathDirX{}, pathDirY{};
  PathColumn<int32_t> pathOffsetSide{};  // 0 left, 1 right
  PathColumn<int32_t> pathSpareB{}, pathSpareC{};

  // --- Multi-pass header and process parameters ----------------------------------------------------
  int32_t passCount = 0;
  int32_t passSpareA = 0;
  int32_t passSpareB = 0;
  std::array<int32_t, kPassRows> passOffsetUm{};  // passes 1..10 at 0..9, cut-off offset at kCutOffOffsetIndex
  int32_t cutOffMode = 0;                  // 0 once, 1 several passes
  int32_t punchDieMode = 0;                // 0 not chosen, 1 punch, 2 die
  int32_t mixedPunchDie = 0;               // 1: punches and dies in one plan, the last path cut as a punch
  int32_t currentOffsetSide = 0;
  std::array<std::array<int32_t, kPassParamColumns>, kPassCount> passParams{};
  std::array<int32_t, kPassCount> powerTubeMask{};  // bit i-1: power tube i on; not saved

  // Cut-back position of a punch tab.
  double cutBackX = 0.0, cutBackY = 0.0;
  int32_t cutBackSlot = 0;  // 0 = none
  int32_t cutBackWorkIndex = 0;
  int32_t cutBackFileIndex = 0;

  // Specially compensated segments (element code and offset in micrometres).
  std::vector<int32_t> specialCodes;
  std::vector<double> specialOffsetUm;

  // --- Upper / lower contour correspondence --------------------------------------------------------
  int32_t pickedStartSlot = 0;
  double pickedStartX = 0.0, pickedStartY = 0.0;
  int32_t upperStartSlot = 0;
  double upperStartX = 0.0, upperStartY = 0.0;
  int32_t lowerStartSlot = 0;
  double lowerStartX = 0.0, lowerStartY = 0.0;
  int32_t contourView = 0;  // 0 lower, 1 upper; not saved

  // --- The second contour of a taper or upper/lower job (none of it saved) --------------------------
  // The inactive table twins the entity table slot for slot: the contour not being edited (the upper
  // one while contourView is 0). Kind, geometry and label only.
  std::vector<ElementRecord> inactive = std::vector<ElementRecord>(kEntitySlots);
  std::vector<int32_t> inactiveLabel = std::vector<int32_t>(kEntitySlots);
  std::vector<std::vector<int32_t>> inactiveContours;  // element codes of the inactive contour
  // How the upper's elements pair with the lower's (UpperPairing) and the fingerprint of the lower,
  // path and taper it was made from; 0 = no upper.
  int32_t upperPairing = 0;
  uint64_t upperSourceKey = 0;
  // The second contour's compensated path of the last generation, index for index beside the work table
  // and beside each row of the pass table.
  std::vector<ElementRecord> inactiveWork = std::vector<ElementRecord>(kWorkElements);
  std::array<std::vector<ElementRecord>, kPassRows> inactivePasses;

  // Taper settings: one taper for the whole contour, or tapers on single elements (by element code).
  double workpieceHeight = 0.0;
  int32_t wholeTaperOn = 0;
  double wholeTaperDeg = 0.0;
  int32_t wholeTaperType = 0;  // TaperType: 0 normal, 1 along +x, 2 along +y
  std::vector<SegmentTaper> segmentTapers;
  // Elements marked one-way (单向): the slot and its end points when marked.
  std::vector<OneWayMark> oneWayMarks;

  // --- Pause points --------------------------------------------------------------------------------
  int32_t pausePointCount = 0;
  std::array<float, kPausePointRows> pausePointX{}, pausePointY{};
  std::array<int32_t, kPausePointRows> pausePointType{};

  // --- Dimensions ----------------------------------------------------------------------------------
  int32_t dimCount = 0;
  std::array<int32_t, kDimensionRows> dimKind{};
  std::array<std::array<double, 4>, kDimensionRows> dimX{}, dimY{};
  std::array<std::string, kDimensionRows> dimText{};  // UTF-8; fits 19 GBK bytes
  std::array<int32_t, kDimensionRows> dimEntity{};

  // --- View window and file state ------------------------------------------------------------------
  std::array<double, 4> viewWindow{-20.0, -20.0, 20.0, 20.0};  // xmin, ymin, xmax, ymax
  std::string currentPath;        // UTF-8 path of the open document; empty when untitled
  int32_t programImportShown = 0; // an imported 3B program is shown (stops kept as empty slots)
  bool openDialogShowing = false; // previews load files without writing snapshots
  bool generationInProgress = false;

  // --- Working tables of program generation (never saved) ------------------------------------------
  std::vector<ElementRecord> work = std::vector<ElementRecord>(kWorkElements);
  std::vector<ElementRecord> connections;  // connection elements of the path generated last
  int32_t pathEntryKind = 0;               // 1: the cut-in point joins two elements; 2: a free end
  bool arcTooSmallShown = false;           // "无法加工!" was shown; the preview resets it
  EndPointIndex endPointIndex;             // end points of the entity table during a generation run
  // Pass table of the last multi-pass generation: row k holds pass k's elements from index 1 in cutting
  // order (index 0 unused); row 10 only for the extra cut-off pass after ten passes.
  std::array<std::vector<ElementRecord>, kPassRows> passes;
  std::array<int32_t, kPassRows> passCutBackIndex{};  // a punch's tab starts at this element of each pass
  int32_t clearCornerOn = 0;                          // multi-pass generation adds clear-corner excursions

  // Settings of the last path array copy that the 3B writer reads for the jump between rows (not saved).
  int32_t copyCountX = 0;
  double rowDetour = 0.0;

  // Slots listed by the contour check, drawn highlighted until the next command.
  std::vector<int32_t> badElements;

  // --- Program-wide state carried with the document ------------------------------------------------
  SystemSettings settings;
  std::filesystem::path programDir;  // working folders temp/, work/, user/, best/ live here
  std::filesystem::path tempDir;     // undo snapshots and the hand-off backup; programDir/temp when empty
  HistoryRing history;
  SnapshotWriter snapshotWriter = nullptr;
  Ui* ui = &silentUi;

  static inline SilentUi silentUi;
};

}  // namespace zantor

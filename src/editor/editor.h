// The interactive editor of one document: the view, the command state, the typed input, snapping and
// grip state, the feedback that the paint routine draws and the property panel. Toolkit-free: it talks
// to the operator only through doc.ui.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controller/port_link.h"
#include "files/machining_preview.h"
#include "editor/command_session.h"
#include "editor/property_panel.h"
#include "editor/view_state.h"
#include "model/document.h"

namespace zantor {

/// What the paint routine draws for the running step; cleared by ResetCommand.
struct Feedback {
  bool rubberLineOn = false;
  Point rubberFrom, rubberTo;
  bool rubberBoxOn = false;  // the rectangle with the corners rubberFrom and rubberTo
  bool rubberCircleOn = false;
  Point rubberCentre;
  double rubberRadius = 0.0;
  int32_t rubberArcMode = 0;  // 0 none, 1 arc through three points, 2 arc about a centre
  // Mode 1: the three construction points. Mode 2: the centre, the first point, the current point.
  std::array<Point, 3> rubberArcPoints{};
  int32_t rubberArcSlot = 0;  // mode 2: the existing arc being stretched, drawn first; 0 none
  bool selectBoxOn = false;
  Point selectCorner1, selectCorner2;
  int32_t highlightOn = 0;  // 0 none, 1 highlighted, 2 a grip of it is held
  int32_t highlightSlot = 0;
  bool snapMarkOn = false;
  Point snapMark;

  // Path definition: the direction arrow from the cut-in point to its tip with the wire's first element, the contour picked, the two
  // elements offered for the direction and the faulty element that stopped the contour definition.
  bool arrowOn = false;
  Point arrowFrom, arrowTip;
  bool trackOn = false;  // the first element of the wire's compensated path, beside the arrow
  ElementRecord track;
  std::vector<int32_t> pickedContourSlots;
  std::vector<int32_t> offeredSlots;
  int32_t faultySlot = 0;  // 0 none
};

/// Solutions of a construction offered for choice: entity slots (0 for a failed insertion).
struct CandidateList {
  std::vector<int32_t> slots;  // kept by ResetCommand; emptied from the table by BeginCommand
  int32_t count = 0;           // the slots offered now; 0 after ResetCommand
  bool shown = false;          // slots were offered and have not been emptied yet
};

/// Pending grip edit of the highlighted entity.
enum GripStateValue : int32_t {
  kGripNone = 0,
  kGripCircleRadius = 1,
  kGripLineStart = 2,
  kGripLineEnd = 3,
  kGripArcStart = 4,
  kGripArcEnd = 5,
  kGripArcRadius = 6
};

struct GripState {
  int32_t gripState = kGripNone;
  Point gripFixed;  // the line end that stays
  Point gripCentre;
  double gripRadius = 0.0;
  Point gripStart, gripEnd;  // the arc's remembered end points
};

/// Kind of the point the last press snapped to.
enum SnapKindValue : int32_t {
  kSnapNumberedPoint = 0,
  kSnapMiddleOrCentre = 1,
  kSnapStart = 2,
  kSnapEnd = 3,
  kSnapQuadrant = 4,
  kSnapArcMiddle = 5,
  kSnapCrossPoint = 255
};

constexpr double kNoMark = -9999.0;

struct SnapState {
  int32_t snapOn = 1;
  int32_t snapKind = kSnapNumberedPoint;
  Point hoverMark{kNoMark, kNoMark};  // where the hover cross is shown; kNoMark when none
  bool hoverMarkDrawn = false;
};

struct CommandState {
  int32_t commandNumber = 0;  // 0 no command
  int32_t step = 0;           // step of the running command family: 0 not running
  std::shared_ptr<CommandSession> session;
  Point input;      // the current input point (inputX, inputY); a single value is input.x
  Point lastPoint;  // the base of relative input
  Point basePoint;  // base point of move, rotate, scale and mirror
  int32_t pickMode = 0;
  int32_t pickedSlot = -1;
  int32_t pickedPointRow = -1;  // row of the point table named by a typed P label
  int32_t deleteMode = 0;
  int32_t windowSelectMode = 0;  // 0 off, 1 armed, 2 first corner given
  Point windowSelectCorner;
  int32_t dragSelectArmed = 0;
  int32_t drawingReady = 0;  // mouse events are ignored until the first complete paint
  int32_t pathStep = 0;      // path definition: 0 idle, 1 threading point, 3 cut-in point, 4 direction
  bool previewOn = false;    // the machining preview is shown
  std::string inputBuffer;   // at most kInputBufferChars characters
};

constexpr size_t kInputBufferChars = 99;

struct Editor {
  explicit Editor(Document& document) : doc(document) {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Document& doc;
  ViewState view;
  Feedback feedback;
  CandidateList candidates;
  CommandState command;
  SnapState snap;
  GripState grip;
  PropertyPanel panel;
  ConstructionParameters construction;
  int32_t clearCornerSwitch = 0;  // the status bar's clear-corner switch
  PreviewCache previewCache;      // the machining preview's last drawing
  double filletRadius = 0.0;      // the last fillet radius typed, used when the answer is empty or tiny
  double workpieceHeight = 0.0;   // the height given to the cut-area query
  PortLink port;                  // the parallel port of the transfers
  // The program folder that key T hands the job to (its work/, the controller's working folder); empty:
  // doc.programDir. A script run keeps its undo history in a scratch programDir and hands off here.
  std::filesystem::path controllerDir;
};

}  // namespace zantor

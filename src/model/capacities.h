// Fixed capacities of the drawing tables and the reserved slots of the entity table.
#pragma once

#include <cstdint>

namespace zantor {

constexpr int32_t kEntitySlots = 9801;          // slots 0..9800; slot 0 never holds an entity
constexpr int32_t kMaxEntitySlot = 9785;        // highest slot for drawing content
constexpr int32_t kHighestSlot = 9800;          // no store ever writes above this slot
constexpr int32_t kScanTopSlot = 9786;          // compaction, insertion and next-slot scans stop here
constexpr int32_t kSelectionWorkSlot = 9786;    // selection window and tangent-circle scratch
constexpr int32_t kVerticalAxisSlot = 9787;
constexpr int32_t kHorizontalAxisSlot = 9788;
constexpr int32_t kPathWorkSlotFirst = 9792;    // 9792..9794: path definition and preview
constexpr int32_t kEditWorkSlotA = 9799;        // editing and generation scratch
constexpr int32_t kEditWorkSlotB = 9800;
constexpr int32_t kLabelNumbers = 9801;         // label series cells 0..9800
constexpr int32_t kHighestLabel = 9798;         // labels handed out are 0..9798

constexpr int32_t kPointRows = 500;
constexpr int32_t kPathRows = 1000;             // rows of every per-path array
constexpr int32_t kMaxPaths = 99;               // rows 0..98 can be defined
constexpr int32_t kContourCapacity = 1000;
constexpr int32_t kContourElements = 9801;
constexpr int32_t kPassCount = 10;
constexpr int32_t kPassParamColumns = 14;
constexpr int32_t kPausePointRows = 100;
constexpr int32_t kMaxPausePoints = 99;
constexpr int32_t kDimensionRows = 200;
constexpr int32_t kDimTextBytes = 20;           // GBK bytes including the terminator
constexpr int32_t kWorkElements = 9801;
constexpr int32_t kPassRows = 11;               // passes 0..9 and the extra cut-off pass
constexpr int32_t kCutOffOffsetIndex = 10;      // passOffsetUm: passes at 0..9, the cut-off offset here

// Element codes tell arcs from lines by this offset; reference codes use a smaller one.
constexpr int32_t kArcElementCodeOffset = 10000;
constexpr int32_t kArcReferenceCodeOffset = 1000;

}  // namespace zantor

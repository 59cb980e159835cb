// Store, copy, delete and compact operations of the entity table, and the point table.
// Stores return the slot written or -1; none of them allocates.
#pragma once

#include <cstdint>
#include <span>

#include "model/document.h"

namespace zantor {

/// Stores a line from (xs, ys) to (xe, ye) at nextSlot. refSlots are slot numbers (at most 4).
int32_t AddLine(Document& doc, double xs, double ys, double xe, double ye, int32_t origin = 1,
                std::span<const int32_t> refSlots = {});
/// Stores a counter-clockwise arc with origin 0.
int32_t AddArc(Document& doc, double cx, double cy, double r, double xs, double ys, double xe, double ye);
/// Stores a full circle starting and ending at its leftmost point.
int32_t AddCircle(Document& doc, double cx, double cy, double r, int32_t origin = 1,
                  std::span<const int32_t> refSlots = {});
/// The circle store of the tangent-circle constructions: any radius above 0.001.
int32_t AddCircleWithRefs(Document& doc, double cx, double cy, double r, int32_t origin,
                          std::span<const int32_t> refSlots);

/// Makes room at nextSlot by moving the content from there on up one slot; false when the table is full.
bool OpenSlot(Document& doc);
/// Copies every moving field (all but the spares) of source into destination.
void CopyEntity(Document& doc, int32_t destination, int32_t source);
/// Deletes the slots and the given point rows, then compacts.
void DeleteEntities(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows = {});
/// Frees the label of an occupied slot and empties it.
void EraseEntity(Document& doc, int32_t slot);
/// Drops zero-length lines and closes gaps, keeping the order of the entities.
void CompactEntities(Document& doc);
void RecomputeNextSlot(Document& doc);
/// Label searches start from 0 again; needed after the label series were written wholesale.
void ResetLabelFloors(Document& doc);
/// Gives every entity its slot number as label when two entities share an element code.
void RenumberLabels(Document& doc);

/// Label for lines, label + 10000 for arcs, -1 for an empty slot.
int32_t ElementCode(const Document& doc, int32_t slot);
/// Label for lines, label + 1000 for arcs.
int32_t ReferenceCode(const Document& doc, int32_t slot);

/// Row of the new point, or kPointRows when the table is full.
int32_t AddPoint(Document& doc, double x, double y);
/// 1, or -1 when the row is not in use.
int32_t DeletePoint(Document& doc, int32_t row);

/// Resets every table of the drawing to a new, empty drawing.
void ClearDocument(Document& doc);

}  // namespace zantor

// The property panel's model: six pages of (label, value) rows for the drawing, the highlighted line,
// circle or arc and the rectangle and polygon parameters, and what typing over a value changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/entity.h"

namespace zantor {

struct Editor;

enum PropertyPageNumber : int32_t {
  kPageDrawing = 1,
  kPageLine = 2,
  kPageCircle = 3,
  kPageArc = 4,
  kPageRectangle = 5,
  kPagePolygon = 6
};

struct PropertyRow {
  bool heading = false;  // a category row: a click folds or unfolds the rows up to the next heading
  bool readOnly = false;
  bool choice = false;   // the value is one of the '#'-separated options
  std::string label;
  std::string value;
  std::string options;  // choice rows only
};

/// Parameters of the rectangle and regular-polygon constructions, edited on pages 5 and 6.
struct ConstructionParameters {
  double rotationDeg = 0.0;  // shared by the rectangle and the polygon
  int32_t polygonMode = 0;   // 0 inscribed about the centre, 1 circumscribed, 2 on a base side
  int32_t polygonSides = 6;
};

/// What the values of the page shown were filled from; a refresh refills them when it differs.
struct PropertySource {
  int32_t page = 0;
  int32_t slot = 0;             // the entity of pages 2 to 4
  ElementRecord entity;
  std::array<double, 3> view{};  // scale and centre
  std::array<int32_t, 6> frame{};  // origin and client size
  std::array<int32_t, 4> switches{};
  std::array<int32_t, 3> drawing{};  // the undo history's position and the next free slot
  std::string documentPath;
  std::array<double, 2> construction{};
  std::array<int32_t, 2> polygon{};
  friend bool operator==(const PropertySource&, const PropertySource&) = default;
};

struct PropertyPanel {
  int32_t propertyPage = kPageDrawing;
  int32_t shownSlot = 0;          // the entity pages 2 to 4 show
  std::vector<PropertyRow> rows;  // the rows of the page shown
  PropertySource shownFrom;
};

/// Shows `page` (rebuilding the rows when another page was shown) and fills its values: the drawing
/// for page 1, the entity in `slot` for pages 2 to 4, the construction parameters for pages 5 and 6.
void ShowProperties(Editor& editor, int32_t page, int32_t slot = 0);
/// Refills page 1 when it is the page shown (after a change of the view).
void RefreshDrawingPage(Editor& editor);
/// Refills the page shown when the drawing, the view, the switches or the entity it shows changed
/// since it was filled (a fit, an open, an undo...); an entity page whose entity is gone, or is now of
/// another kind, gives way to page 1. Cheap when nothing changed: the view calls it on every paint.
void RefreshProperties(Editor& editor);
/// A typed value for a text row: changes the highlighted entity or the construction parameters.
void ApplyPropertyEdit(Editor& editor, int32_t row, std::string_view text);
/// A chosen option (0-based) of a choice row.
void ApplyPropertyChoice(Editor& editor, int32_t row, int32_t index);

}  // namespace zantor

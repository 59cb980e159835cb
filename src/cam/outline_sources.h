// Generation splits the element at the cut-in point and turns elements to the cutting direction. These
// helpers find, for an element of the generated outline, the element of the drawing before generation
// that it is a piece of, and where on it the piece lies.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cam/generate_path.h"
#include "model/document.h"

namespace zantor {

/// A piece of slot `slot` from fraction `from` to fraction `to` of its length in its stored direction;
/// `to` < `from` when the piece runs against it. A piece of a full circle has fractions in [0, 2).
struct PieceSource {
  int32_t slot = 0;
  double from = 0.0;
  double to = 1.0;
  bool Reversed() const { return to < from; }
};

/// The element of `before` that `piece` lies on (slot `hint` tried first), and where. None when no
/// element of `before` holds both its ends.
std::optional<PieceSource> SourceOf(const Document& before, const ElementRecord& piece, int32_t hint);

/// One element of the drawing in the order a path cuts it, and whether it runs against its stored
/// direction.
struct RunningElement {
  int32_t slot = 0;
  bool reversed = false;
};

/// Path p's outline as generation finds it, traced on a copy and mapped back to the slots of `doc`: each
/// element once, in cutting order from the one that holds the cut-in point. None after the message.
std::optional<std::vector<RunningElement>> RunningOrder(const Document& doc, int32_t p, bool& closed);

}  // namespace zantor

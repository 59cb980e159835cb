// Generation of a taper or upper/lower job: the lower contour's path as GeneratePath makes it and,
// element for element beside it, the upper contour's path for the controller program file.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// Generates path p like GeneratePath and, when an upper contour exists, its partner: the upper outline
/// cut at the places matching the lower's (it starts on the partner of the element holding the cut-in
/// point, or at the correspondence start point, and runs the same way), compensated like the lower one
/// pass by pass. doc.inactiveWork and doc.inactivePasses then hold the upper elements at the indexes of
/// their lower partners. Refused with a message, and the document as it was, when the upper no longer
/// belongs to the lower, path and taper it was made from, or when the two paths do not pair element for
/// element (the same count, empty where the other is empty, two arcs turning the same way; a line may
/// pair with an arc of a separately drawn upper). 1, or -1 after the message. Needs the lower contour in the entity table.
int32_t GenerateInactivePath(Document& doc, int32_t p);

/// The message of an upper contour made for another lower contour, path or taper.
extern const char kUpperContourStale[];
/// The message of two paths that do not pair element for element.
extern const char kUpperContourUnpaired[];

}  // namespace zantor

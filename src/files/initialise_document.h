// What every new drawing window does to the document before the first command: an empty drawing, the
// settings read from their files, an empty undo history and the working folders ready.
#pragma once

#include "model/document.h"

namespace zantor {

/// Resets the document to an untitled empty drawing, reads the settings, empties the undo history,
/// prepares the working folders (gongyi/ takes the shipped example library when it holds no library)
/// and deletes work/his.txt. An empty doc.programDir is resolved first.
void InitialiseDocument(Document& doc);

}  // namespace zantor

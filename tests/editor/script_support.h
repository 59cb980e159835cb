// A document driven by editor scripts in process: the scripted Ui prints into a string, and the tests
// read what was printed since the last script.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "editor/editor.h"
#include "editor/script_runner.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor::test {

struct ScriptFixture : DocFixture {
  ScriptFixture() { doc->ui = &scriptUi; }

  /// Runs the script; its printout is Printed(), its status returned.
  int Play(const std::string& script) {
    out.str("");
    std::istringstream in(script);
    std::ostringstream errors;
    const int status = RunScript(editor, scriptUi, in, errors);
    EXPECT_NE(status, kScriptBadLine) << errors.str();
    return status;
  }

  std::string Printed() const { return out.str(); }

  /// True when the last script printed this whole line.
  bool Saw(const std::string& line) const { return ("\n" + out.str()).find("\n" + line + "\n") != std::string::npos; }

  /// Occupied slots of the drawing.
  int32_t Entities() const {
    int32_t count = 0;
    for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) count += doc->entities[slot].Occupied() ? 1 : 0;
    return count;
  }

  std::ostringstream out;
  ScriptUi scriptUi{out};
  Editor editor{*doc};
};

/// Expects every line in the printout of the last script.
inline void ExpectPrinted(const ScriptFixture& f, std::initializer_list<const char*> lines) {
  for (const char* line : lines) EXPECT_TRUE(f.Saw(line)) << "missing: " << line << "\n" << f.Printed();
}

}  // namespace zantor::test

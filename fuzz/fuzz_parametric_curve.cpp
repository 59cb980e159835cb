// Fuzz target of the parametric-curve programme: the bytes are a programme file, parsed and run, then
// drawn by the command into a fresh document. A programme read must only refer to statements above
// each statement; a run must stay within the point buffer with finite points unless it reports the
// statement that was not finite; the drawing must stay within the tables.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/undo_history.h"
#include "fuzz_checks.h"
#include "fuzz_scratch.h"
#include "geometry/curve_fitting.h"
#include "geometry/parametric_curve.h"

namespace {

void CheckProgram(const zantor::ParametricProgram& program) {
  for (size_t k = 0; k < program.statements.size(); ++k)
    for (const zantor::Operand& o : program.statements[k].operands)
      if (o.kind == zantor::Operand::Kind::Statement && (o.statement < 0 || static_cast<size_t>(o.statement) >= k))
        std::abort();
}

void CheckRun(const zantor::ProgramRun& run) {
  if (run.points.size() > static_cast<size_t>(zantor::kPointBufferCapacity)) std::abort();
  if (run.error.fault != zantor::ProgramFault::None) return;
  for (const zantor::Point& p : run.points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const zantor::ParsedProgram parsed = zantor::ParseParametricProgram(bytes);
  if (parsed.program.has_value() == (parsed.error.fault != zantor::ProgramFault::None)) std::abort();
  if (!parsed.program) return 0;
  CheckProgram(*parsed.program);
  CheckRun(zantor::RunParametricProgram(*parsed.program));

  const zantor::fuzz::ScratchFolder folder;
  const auto file = folder.Put("curve.txt", bytes);
  const auto doc = zantor::NewDocument();
  doc->programDir = folder.path();
  zantor::DrawParametricCurve(*doc, file);
  zantor::fuzz::CheckEntityTable(*doc);
  return 0;
}

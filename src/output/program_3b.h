// A 3B program as it is written: its text, the next block number and the wire position as the
// controller's count will have it, in whole micrometres. Every block starts from that position, so
// whatever a block's count misses by is taken up by the next block and a closed path returns exactly.
#pragma once

#include <cstdint>
#include <string>

#include "model/entity.h"
#include "model/settings.h"
#include "output/block_3b.h"

namespace zantor {

class Program3B {
 public:
  /// A program whose wire stands at `origin`; end-point comments are relative to it.
  Program3B(MicroPoint origin, const SystemSettings& settings);

  /// Writes end-point comments after the blocks that follow, or stops writing them.
  void SetEndPointComments(bool on) { endPointComments_ = on; }

  /// A line block from the wire to `target` rounded to the micrometre; none when the wire is there.
  void LineTo(Point target);
  /// A line block that moves the wire by `move`; none for no move.
  void LineBy(MicroPoint move);
  /// The block of an element from where the wire stands: a line to its end, or an arc about its centre
  /// rounded to the micrometre, ending where the count comes nearest its end. When no count from the
  /// wire ends within 1 um of the arc's end, a step of a micrometre or so to a better start within 1 um
  /// of the arc's start comes first. An arc whose radius is outside the settings' arc radius range is
  /// written as the line to its end; an arc shorter than a count step writes nothing.
  void Element(const ElementRecord& element);
  /// A text line as it stands (stops, "times:" lines, copied lines).
  void TextLine(const std::string& line);
  /// The stop "D".
  void Stop() { TextLine("D"); }

  MicroPoint Wire() const { return wire_; }
  int32_t BlocksWritten() const { return nextNumber_ - 1; }
  const std::string& Text() const { return text_; }

 private:
  void WriteBlock(const Block3B& block, MicroPoint end);

  MicroPoint origin_;
  MicroPoint wire_;
  const SystemSettings& settings_;
  int32_t nextNumber_ = 1;
  bool endPointComments_ = false;
  std::string text_;
};

}  // namespace zantor

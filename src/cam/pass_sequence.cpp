// The steps of a multi-pass path, from the pass table and the plan.
#include "cam/pass_sequence.h"

namespace zantor {
namespace {

// Collects the steps in order. Each Run adds its own Connect to where it starts, so a caller only
// picks the range and direction.
class SequenceBuilder {
 public:
  explicit SequenceBuilder(const Document& doc) : doc_(doc) {}

  void Introduce(int32_t pass, bool withTimes) {
    PassStep step;
    step.kind = PassStep::Kind::Introduce;
    step.pass = pass;
    step.withTimes = withTimes;
    steps_.push_back(step);
  }
  void Connect(Point to) {
    PassStep step;
    step.kind = PassStep::Kind::Connect;
    step.to = to;
    steps_.push_back(step);
  }
  /// The connection to the run's first point, then the run (nothing for an empty range).
  void Run(int32_t pass, int32_t first, int32_t last, bool backward, bool cutOff = false) {
    if (first > last) return;
    // A backward run starts at the end of its last element, and a forward run at the start of its
    // first.
    const ElementRecord& from = doc_.passes[pass][backward ? last : first];
    Connect(backward ? from.End() : from.Start());
    PassStep step;
    step.kind = PassStep::Kind::Run;
    step.pass = pass;
    step.first = first;
    step.last = last;
    step.backward = backward;
    step.cutOff = cutOff;
    steps_.push_back(step);
  }
  std::vector<PassStep> Steps() && { return std::move(steps_); }

 private:
  const Document& doc_;
  std::vector<PassStep> steps_;
};

// An empty pass gives 0, so Run(k, 1, 0) adds nothing for it.
int32_t LastIndex(const Document& doc, int32_t pass) {
  return doc.passes[pass].empty() ? 0 : static_cast<int32_t>(doc.passes[pass].size()) - 1;
}

}  // namespace

std::vector<PassStep> PassSequence(const Document& doc) {
  SequenceBuilder sequence(doc);
  const int32_t n = doc.passCount;
  // A tab is kept only for a punch whose first pass has a nonzero cut-back index; in every other
  // case each pass runs to its last element.
  const bool tab = doc.punchDieMode == 1 && doc.passCutBackIndex[0] > 0;
  for (int32_t k = 0; k < n; ++k) {
    sequence.Introduce(k, true);
    // With a tab, pass k stops just before its own K; K = 20 runs elements 1 to 19.
    const int32_t end = tab ? doc.passCutBackIndex[k] - 1 : LastIndex(doc, k);
    sequence.Run(k, 1, end, k % 2 == 1);
  }
  if (!tab) return std::move(sequence).Steps();
  // With n = 3, a single cut-off runs pass 3 forward; a per-pass cut-off runs passes 0 and 2
  // forward and pass 1 backward, each introduced. With n = 2 and a per-pass cut-off, pass 0 runs
  // backward and pass 1 forward, with no introductions.
  const bool odd = n % 2 == 1;
  if (doc.cutOffMode == 0) {
    sequence.Introduce(0, false);
    // The extra cut-off pass is row n of the pass table, run from its own K to its last element.
    sequence.Run(n, doc.passCutBackIndex[n], LastIndex(doc, n), !odd, true);
  } else {
    for (int32_t k = 0; k < n; ++k) {
      if (odd) sequence.Introduce(k, false);
      sequence.Run(k, doc.passCutBackIndex[k], LastIndex(doc, k), odd ? k % 2 == 1 : k % 2 == 0, true);
    }
  }
  return std::move(sequence).Steps();
}

}  // namespace zantor

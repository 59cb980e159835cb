// How contour tracing, path definition and generation find the entities that end at a point, and the
// generation run that keeps one end-point index for every path of a program.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// Finds candidate slots by end point. Every caller applies its own exact test to the candidates in
/// ascending slot order, so any implementation that returns a superset gives the same answers.
class EndPointLookup {
 public:
  virtual ~EndPointLookup() = default;
  /// Clears `out` and fills it, ascending and each once, with every occupied slot from 1 to 9799 whose
  /// start or end point lies in the square of half-width h about p (a few more slots are allowed).
  virtual void SlotsNear(Point p, double h, std::vector<int32_t>& out) = 0;
  /// Tells the look-up that end points moved or entities were added or removed.
  virtual void EntitiesChanged() = 0;

  /// SlotsNear into a buffer of this look-up, valid until the next call of Near.
  const std::vector<int32_t>& Near(Point p, double h) {
    SlotsNear(p, h, near_);
    return near_;
  }

 private:
  std::vector<int32_t> near_;
};

/// True when a and b are closer than tolerance (Euclidean, compared squared).
inline bool Closer(Point a, Point b, double tolerance) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < tolerance * tolerance;
}

/// Look-ups through doc.endPointIndex: the index of the open generation run when it is current,
/// otherwise built once by this object (and again after EntitiesChanged).
class IndexLookup final : public EndPointLookup {
 public:
  explicit IndexLookup(Document& doc);
  void SlotsNear(Point p, double h, std::vector<int32_t>& out) override;
  void EntitiesChanged() override;

 private:
  Document& doc_;
  bool fresh_ = false;
};

/// Marks a generation run for its lifetime: sets doc.generationInProgress (no undo snapshots meanwhile)
/// and lets every GeneratePath inside it share one end-point index. Writers and the preview open one
/// around all paths; GeneratePath opens its own when none is open. Runs nest; the outermost one counts.
class GenerationRun {
 public:
  explicit GenerationRun(Document& doc);
  ~GenerationRun();
  GenerationRun(const GenerationRun&) = delete;
  GenerationRun& operator=(const GenerationRun&) = delete;

 private:
  Document& doc_;
  bool outermost_;
};

/// Call after changing end points or adding entities while a run may be open (the index goes stale).
inline void MarkEndPointsChanged(Document& doc) { doc.endPointIndex.current = false; }

}  // namespace zantor

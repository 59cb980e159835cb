// The wire's track of the path being defined, generated on a silent copy of the drawing.
#include "cam/wire_side.h"

#include <memory>
#include <vector>

#include "cam/generate_path.h"
#include "cam/work_table.h"
#include "geometry/entity_measures.h"

namespace zantor {
namespace {

constexpr double kLeastCompensationUm = 0.5;  // below this the wire runs on the outline

}  // namespace

WireTrack TrackOfPath(const Document& doc, int32_t row) {
  WireTrack track;
  if (row < 0 || row >= kMaxPaths) return track;
  auto copy = std::make_unique<Document>(doc);
  copy->ui = &Document::silentUi;
  // The path's own compensation, as one pass: the plan's passes and the punch tab come later.
  copy->punchDieMode = 0;
  copy->cutBackSlot = 0;
  ClearWorkTable(*copy);
  if (GeneratePath(*copy, row) != 1) return track;
  std::vector<ElementRecord> path;
  for (int32_t i = 1; i <= kWorkCapacity && copy->work[i].kind != EntityKind::Empty; ++i)
    path.push_back(copy->work[i]);
  if (path.empty()) return track;
  track.generated = true;
  track.first = path.front();
  const bool right = doc.pathOffsetSide[row] != 0;
  if (doc.pathOffsetUm[row] < kLeastCompensationUm) track.side = WireSide::OnOutline;
  else if (copy->pathEntryKind != 1) track.side = right ? WireSide::Right : WireSide::Left;
  // Right of a counter-clockwise outline is outside it.
  else track.side = (SignedArea(path) > 0) == right ? WireSide::Outside : WireSide::Inside;
  return track;
}

std::string WireSideText(WireSide side) {
  switch (side) {
    case WireSide::Outside: return "钼丝在轮廓外侧";
    case WireSide::Inside: return "钼丝在轮廓内侧";
    case WireSide::Left: return "钼丝在走丝方向左侧";
    case WireSide::Right: return "钼丝在走丝方向右侧";
    case WireSide::OnOutline: break;
  }
  return "无补偿,钼丝沿轮廓切割";
}

}  // namespace zantor

// The records of the controller program file work/main.nc, one text line each (CR LF): an element of
// the path (types 1 to 3), its partner on the upper contour (4 to 6), a pause (7) and a pass header (8).
// Every line holds eight fields; the reals of an element are right-aligned in 20 characters with 10
// decimals, in the C locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacities.h"
#include "model/entity.h"

namespace zantor {

constexpr int32_t kPauseRecord = 7;
constexpr int32_t kPassHeaderRecord = 8;
/// Added to an element's kind for the record of its partner on the upper contour.
constexpr int32_t kPartnerRecordOffset = 3;

/// "%d %20.10lf ... %20.10lf": the kind (plus typeOffset) and the seven reals of geom. The reals must be
/// finite.
std::string ElementRecordLine(const ElementRecord& e, int32_t typeOffset = 0);

/// "7 %d 0 0 0 0 0 0": a pause of the given type (0 the machine stops).
std::string PauseRecordLine(int32_t pauseType);

/// "8 %d %d %d %d %d %d 0": the header of pass n (from 1) with columns 0 to 4 of its process row (脉宽,
/// 脉间, 低压电流, 高压电流, 单双向).
std::string PassHeaderLine(int32_t n, const std::array<int32_t, kPassParamColumns>& row);

/// The element as a backward pass writes it: start and end exchanged, a counter-clockwise arc written
/// clockwise and back, a line's third value negated (its a and b as stored).
ElementRecord BackwardRecord(ElementRecord e);

}  // namespace zantor

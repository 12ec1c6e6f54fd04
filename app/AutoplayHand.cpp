/*
 * Caps a finger's move on both axes, then adds slip that the cap does not limit.
 */
#include "AutoplayHand.h"

#include <algorithm>

namespace app {

engine::Vec2 AutoplayHand::Move(engine::Vec2 move) {
  const float most = pace_.maxMovePerFrame;
  return engine::Vec2{std::clamp(move.x, -most, most), std::clamp(move.y, -most, most)} + Slip();
}

engine::Vec2 AutoplayHand::Slip() {
  if (!(pace_.tremorPixels > 0)) return {};
  std::uniform_real_distribution<float> slip(-pace_.tremorPixels, pace_.tremorPixels);
  // Drawn before y, so a seed repeats its slips.
  const float x = slip(slips_);
  return {x, slip(slips_)};
}

}  // namespace app

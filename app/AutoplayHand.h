#pragma once
// AutoplayHand: how the bot's finger moves on the glass. The bot's own hand
// is steady and quick; a person's (`--autoplay-hand person`) waits longer
// after each shot before aiming again, crosses the screen at half the speed
// and is never quite still: every move it makes is off by up to a pixel or
// two, and it goes on trembling while it holds above a head, so the drop
// onto the head sometimes starts beside it. Playing the campaign with a
// person's hand shows where a level asks more than a person can give (a
// walking soldier at range, a convoy too quick for a slower aim).
//
// The tremor comes from a generator of the hand's own, seeded from the run's
// seed, so that a run stays the same for a seed and the game's own random
// numbers are not drawn.

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "engine/math/Vec2.h"

namespace app {

class AutoplayHand {
 public:
  struct Pace {
    double settleSeconds;     // after a new touch, before the aim moves
    double afterShotSeconds;  // after a shot, once its bullet camera is done
    float maxMovePerFrame;    // pixels the finger crosses in a frame at most
    float tremorPixels;       // the largest slip added to a move, each axis
  };
  static constexpr Pace kSteady{0.6, 0.15, 24.0f, 0.0f};
  static constexpr Pace kPerson{0.8, 0.7, 12.0f, 1.5f};

  // "bot" or "person"; nothing for another name.
  static std::optional<Pace> Named(std::string_view name) {
    if (name == "bot") return kSteady;
    if (name == "person") return kPerson;
    return std::nullopt;
  }

  explicit AutoplayHand(Pace pace = kSteady, std::uint64_t seed = 1)
      : pace_(pace), slips_(static_cast<std::uint32_t>(seed * 2654435761u + 17u)) {}

  const Pace& GetPace() const { return pace_; }
  // `move` as this hand makes it: no faster than its pace, with its slip.
  engine::Vec2 Move(engine::Vec2 move);
  // A quick flick of `move` (no speed limit), with its slip.
  engine::Vec2 Flick(engine::Vec2 move) { return move + Slip(); }

 private:
  engine::Vec2 Slip();

  Pace pace_;
  std::mt19937 slips_;
};

}  // namespace app

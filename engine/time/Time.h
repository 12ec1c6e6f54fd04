#pragma once
// The frame's clocks, as game code reads them.
//
// Two clocks run side by side: real time (unscaled) and game time, which is
// real time multiplied by the time scale. The time scale is the product of
// two factors: the pause factor (0 while the game is paused by a popup or a
// full-screen advertisement, else 1) and the effect factor (slow motion).
// At time scale 0 game time stops and no physics step runs.
//
// Physics runs in fixed steps: each step covers BasePhysicsStep() seconds of
// real time, i.e. BasePhysicsStep() × time scale of game time, so slow motion
// keeps physics as smooth as at full speed. At most MaxPhysicsStepsPerFrame()
// steps run in one frame; a longer stall is dropped rather than caught up.
//
// Written only by the frame loop (World), except the factors and settings.

#include <cstdint>

#include "engine/time/Instant.h"

namespace engine {

class Time {
 public:
  // Game seconds of the current frame (of the current step while physics
  // runs).
  float DeltaTime() const { return inPhysicsStep_ ? PhysicsStep() : deltaTime_; }
  // Real seconds of the current frame.
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game seconds since the world started.
  double GameTime() const { return gameTime_; }
  // Real seconds since the world started.
  double RealTime() const { return realTime_; }
  // The same two, as instants to store.
  GameInstant GameNow() const { return GameInstant{gameTime_}; }
  RealInstant RealNow() const { return RealInstant{realTime_}; }
  // Frames completed so far (0 during the first frame).
  std::uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return pauseFactor_ * effectFactor_; }
  float PauseFactor() const { return pauseFactor_; }
  float EffectFactor() const { return effectFactor_; }
  // Negative values are taken as 0.
  void SetPauseFactor(float f) { pauseFactor_ = f > 0 ? f : 0; }
  void SetEffectFactor(float f) { effectFactor_ = f > 0 ? f : 0; }

  // Game seconds that one physics step covers now.
  float PhysicsStep() const { return basePhysicsStep_ * TimeScale(); }
  float BasePhysicsStep() const { return basePhysicsStep_; }
  void SetBasePhysicsStep(float seconds) { basePhysicsStep_ = seconds > 1e-4f ? seconds : 1e-4f; }
  int MaxPhysicsStepsPerFrame() const { return maxPhysicsSteps_; }
  void SetMaxPhysicsStepsPerFrame(int n) { maxPhysicsSteps_ = n > 0 ? n : 1; }
  bool InPhysicsStep() const { return inPhysicsStep_; }
  // Whether a frame is running (false between frames).
  bool InFrame() const { return inFrame_; }

  // The longest real frame time the game sees; a longer frame (a stall, a
  // debugger) counts as this much.
  float MaxFrameDelta() const { return maxFrameDelta_; }
  void SetMaxFrameDelta(float seconds) { maxFrameDelta_ = seconds; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 1; }

 private:
  friend class World;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  std::uint64_t frameCount_ = 0;
  float pauseFactor_ = 1;
  float effectFactor_ = 1;
  float basePhysicsStep_ = 0.02f;
  int maxPhysicsSteps_ = 8;
  float maxFrameDelta_ = 0.1f;
  int targetFrameRate_ = 120;
  double physicsAccumulator_ = 0;  // real seconds not yet stepped
  bool inPhysicsStep_ = false;
  bool inFrame_ = false;
};

}  // namespace engine

#pragma once
// How a force or torque handed to a rigid body is applied.

namespace engine {

enum class ForceMode {
  Force,           // newtons, applied over the next physics step (mass-dependent)
  Impulse,         // newton-seconds, applied at once (mass-dependent)
  Acceleration,    // metres per second², over the next step, whatever the mass
  VelocityChange,  // metres per second, at once, whatever the mass
};

}  // namespace engine

#pragma once
// ParticleEffect: a burst or stream of small sprites (muzzle flash, smoke,
// explosion, impact dust and blood, fire), simulated on the CPU so headless
// runs and tests see the same particles, lifetimes and counts as the
// renderer draws.
//
// The ParticleSimulation service advances every enabled effect once per
// frame, in the services' Update (after EachFrame and the routines), on game
// time (or real time with useUnscaledTime). Each step: particles age and
// those whose age has reached their lifetime are removed; the survivors
// move (gravity, drag, velocity) and fade and grow toward their end colour
// and size; then, while the effect emits, new particles are made (rate over
// time, and bursts at their times), which start aging in the next step.
//
// Playing: a playing effect emits for `duration` seconds after its start
// delay, then, unless looping, stops emitting; it stops playing once its
// last particle has died. Stop ends emission at once (and, asked to, removes
// every particle). Emit makes particles at once, playing or not. With
// playOnAwake an effect plays by itself when it starts (before its first
// frame), unless Play, Stop or Clear was called on it before then (an owner
// that stops its effect when created keeps it stopped).
//
// Randomness comes from the effect's own generator (seeded from
// settings.randomSeed, or from its object's creation order when that is 0),
// so effects never disturb the game's random sequence and runs repeat.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

template <typename T>
class RecordType;
template <typename T>
class ComponentType;
template <typename V>
struct FieldTraits;
struct ParticleEffectSettings;
// Read with an optional preset as its base (ParticleSettingsField.h).
template <>
struct FieldTraits<ParticleEffectSettings>;

// A value drawn uniformly from [min, max] for each particle.
struct ParticleRange {
  float min = 1.0f;
  float max = 1.0f;

  static void Describe(RecordType<ParticleRange>& type);
};

struct ParticleBurst {
  // Seconds into each cycle of `duration`.
  float time = 0.0f;
  int count = 10;

  static void Describe(RecordType<ParticleBurst>& type);
};

enum class EmitterShape {
  Cone,    // within `shapeAngle` degrees of the object's forward axis
  Sphere,  // in every direction
};

// What an effect looks like and how it behaves; presets in ParticlePresets.h.
struct ParticleEffectSettings {
  // Seconds of one emission cycle.
  float duration = 1.0f;
  bool looping = false;
  bool playOnAwake = true;
  // Seconds between Play and the first emission.
  float startDelay = 0.0f;

  ParticleRange startLifetime{1.0f, 1.0f};  // seconds
  ParticleRange startSpeed{1.0f, 1.0f};     // units per second
  ParticleRange startSize{0.1f, 0.1f};      // world units across
  Color startColor = Color::White();
  // Colour and size at the end of each particle's life (reached linearly).
  Color endColor = Color::White();
  float endSizeMultiplier = 1.0f;
  // Multiplies the world's gravity (9.81 down); negative values rise.
  float gravityModifier = 0.0f;
  // Fraction of speed lost per second.
  float drag = 0.0f;

  // Particles per second while emitting.
  float emissionRate = 10.0f;
  std::vector<ParticleBurst> bursts{};
  // Particles beyond this many are not made.
  int maxParticles = 1000;

  EmitterShape shape = EmitterShape::Cone;
  float shapeAngle = 25.0f;
  // Particles start within this distance of the emitter.
  float shapeRadius = 0.0f;

  // Particles keep their world placement when the emitter moves; off, they
  // move with it (positions are then in the object's local space).
  bool worldSpace = true;
  // Drawn added to what is behind (glowing flashes and fire).
  bool additive = false;
  // Heat in the thermal view (see Material.h), unless the renderer's own
  // heat is set.
  float heat = 0.25f;
  // 0: seeded from the object's creation order.
  std::uint64_t randomSeed = 0;

  // Content fields: every member above by its name but randomSeed (content
  // effects are seeded from their object's creation order). In a file the
  // settings may start from a preset: {"preset": "Smoke", "looping": true}
  // (ParticleSettingsField.h).
  static void Describe(RecordType<ParticleEffectSettings>& type);
};

struct Particle {
  // World space, or the effect's local space when settings.worldSpace is off.
  Vec3 position;
  Vec3 velocity;
  float age = 0.0f;       // seconds
  float lifetime = 1.0f;  // seconds
  float startSize = 0.1f;
  float size = 0.1f;
  Color color = Color::White();
};

class ParticleEffect : public Renderer {
 public:
  ParticleEffect() = default;
  explicit ParticleEffect(ParticleEffectSettings effectSettings)
      : settings(std::move(effectSettings)) {}

  ParticleEffectSettings settings;
  bool useUnscaledTime = false;

  // Content: "settings" (above, with an optional preset), "useUnscaledTime",
  // the renderer's fields; operations Play, Stop (true also clears), Clear,
  // Emit(count).
  static void Describe(ComponentType<ParticleEffect>& type);

  // Starts playing from the start of its cycle (and start delay); an effect
  // already playing goes on.
  void Play();
  // Stops emitting; the particles alive live on unless `clear`.
  void Stop(bool clear = false);
  // Removes every particle.
  void Clear();
  // Makes `count` particles now (up to maxParticles), whether playing or not.
  void Emit(int count);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const;
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds since Play, start delay included.
  float PlayTime() const { return playTime_; }
  Vec3 WorldPosition(const Particle& p) const;

  // One step of `seconds` (see above). The ParticleSimulation calls it.
  void Simulate(float seconds);

  float Heat() const override;
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void Spawn();
  void EmitOverTime(float seconds);
  Bounds ParticleBounds() const;

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool emitting_ = false;
  bool controlled_ = false;  // Play, Stop or Clear was called
  float playTime_ = 0.0f;
};

}  // namespace engine

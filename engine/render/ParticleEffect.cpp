/*
 * Simulates a particle effect: it spawns particles by rate and bursts, ages and moves them, and
 * reports the box around them. Enabling adds the effect to its world's ParticleSimulation and
 * disabling removes it. Play and Stop only set flags; Simulate does the work, and EmitOverTime
 * turns elapsed play time into Spawn calls. Particle positions are in world or local space
 * according to settings.worldSpace, and the spawning, gravity and bounds code must all agree on
 * that. Random draws come from random_, seeded in OnCreated, so a fixed seed repeats the same
 * sequence.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/ParticleSettingsField.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float Draw(Random& random, ParticleRange range) {
  return random.Range(range.min, range.max);
}

}  // namespace

// --- Content ----------------------------------------------------------------------

void ParticleRange::Describe(RecordType<ParticleRange>& type) {
  type.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleBurst::Describe(RecordType<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEffectSettings::Describe(RecordType<ParticleEffectSettings>& type) {
  using S = ParticleEffectSettings;
  type.Field("duration", &S::duration)
      .Field("looping", &S::looping)
      .Field("playOnAwake", &S::playOnAwake)
      .Field("startDelay", &S::startDelay)
      .Field("startLifetime", &S::startLifetime)
      .Field("startSpeed", &S::startSpeed)
      .Field("startSize", &S::startSize)
      .Field("startColor", &S::startColor)
      .Field("endColor", &S::endColor)
      .Field("endSizeMultiplier", &S::endSizeMultiplier)
      .Field("gravityModifier", &S::gravityModifier)
      .Field("drag", &S::drag)
      .Field("emissionRate", &S::emissionRate)
      .Field("bursts", &S::bursts)
      .Field("maxParticles", &S::maxParticles)
      .Field("shape", &S::shape)
      .Field("shapeAngle", &S::shapeAngle)
      .Field("shapeRadius", &S::shapeRadius)
      .Field("worldSpace", &S::worldSpace)
      .Field("additive", &S::additive)
      .Field("heat", &S::heat);
}

void ParticleEffect::Describe(ComponentType<ParticleEffect>& type) {
  type.Inherit<Renderer>();
  type.Field("settings", &ParticleEffect::settings)
      .Field("useUnscaledTime", &ParticleEffect::useUnscaledTime);
  type.Operation("Play", &ParticleEffect::Play)
      .Operation("Stop", &ParticleEffect::Stop)
      .Operation("Clear", &ParticleEffect::Clear)
      .Operation("Emit", &ParticleEffect::Emit);
}

// --- Lifecycle ------------------------------------------------------------------

void ParticleEffect::OnCreated() {
  // Distinct, repeatable sequences per effect without touching the game's
  // generator.
  random_.Seed(settings.randomSeed != 0 ? settings.randomSeed
                                        : 0x9E3779B97F4A7C15ull ^ Object().CreationOrder());
}

void ParticleEffect::OnEnabled() {
  // Paired with the Remove in OnDisabled, so a disabled effect does not stay registered.
  ParticleSimulation::In(GetWorld()).Add(*this);
}

void ParticleEffect::OnStarted() {
  // If code has already called Play, Stop or Clear, that choice stands and the automatic start is
  // skipped. Emit does not count as such a call.
  if (settings.playOnAwake && !controlled_) Play();
}

void ParticleEffect::OnDisabled() {
  ParticleSimulation::In(GetWorld()).Remove(*this);
}

// --- Control ----------------------------------------------------------------------

void ParticleEffect::Play() {
  controlled_ = true;
  // A one-shot effect counts as playing until its last particle dies, so calling Play before then
  // does not restart it.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  playTime_ = 0.0f;
}

void ParticleEffect::Stop(bool clear) {
  controlled_ = true;
  // Without clear, live particles keep moving and fade out, because Simulate moves them whether or
  // not the effect is playing.
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEffect::Clear() {
  controlled_ = true;
  particles_.clear();
}

void ParticleEffect::Emit(int count) {
  // Works without Play, and a count of zero or less spawns nothing.
  for (int i = 0; i < count; ++i) Spawn();
}

bool ParticleEffect::IsEmitting() const {
  return emitting_;
}

Vec3 ParticleEffect::WorldPosition(const Particle& p) const {
  return settings.worldSpace ? p.position : GetTransform().TransformPoint(p.position);
}

// --- Simulation -------------------------------------------------------------------

void ParticleEffect::Spawn() {
  // At the cap a new particle is dropped, not postponed. A negative cap is raised to 0 first,
  // since the cast would turn it into a huge number.
  if (particles_.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
  Particle p;
  // The order of the random draws from here on is part of the look: reordering them changes what a
  // given seed produces.
  p.lifetime = Draw(random_, settings.startLifetime);
  const float speed = Draw(random_, settings.startSpeed);
  p.startSize = p.size = std::max(0.0f, Draw(random_, settings.startSize));
  p.color = settings.startColor;

  Vec3 direction;
  if (settings.shape == EmitterShape::Cone) {
    // Uniform over the spherical cap around +z.
    const float cosMax = std::cos(Clamp(settings.shapeAngle, 0.0f, 180.0f) * kDeg2Rad);
    // Equal steps of cosine cover equal areas of a sphere, so drawing the cosine evenly avoids
    // crowding at the axis. At 60 degrees it runs from 1 down to 0.5.
    const float cosTheta = Lerp(1.0f, cosMax, random_.Value());
    // Rounding could push the difference just below zero, which would make the root NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.Value() * 2.0f * kPi;
    direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  } else {
    direction = random_.OnUnitSphere();
  }
  const Vec3 offset = random_.InsideUnitSphere() * std::max(0.0f, settings.shapeRadius);

  if (settings.worldSpace) {
    const Transform& t = GetTransform();
    // World-space particles take the object's position and rotation once, at birth, and do not
    // follow it afterwards. The object's scale is not applied.
    p.position = t.Position() + t.Rotation() * offset;
    p.velocity = t.Rotation() * direction * speed;
  } else {
    // Kept relative to the object, so these particles move with it; WorldPosition converts them
    // when asked.
    p.position = offset;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleEffect::EmitOverTime(float seconds) {
  const float before = playTime_;
  playTime_ += seconds;
  const float delay = std::max(0.0f, settings.startDelay);
  // Play time runs during the start delay too, but nothing is emitted until it is over.
  if (playTime_ <= delay) return;
  // The small floor keeps the divisions by duration below finite.
  const float duration = std::max(settings.duration, 1e-4f);

  // This step's window of emission time, [from, to).
  const double from = std::max(0.0f, before - delay);
  double to = playTime_ - delay;
  // A one-shot effect's window closes at its duration, even when a long step runs past it.
  if (!settings.looping) to = std::min(to, static_cast<double>(duration));

  if (to > from) {
    // The n-th particle of the rate is due at n / rate; counting the due
    // particles up to each end of the window adds up exactly over many steps.
    const double rate = std::max(0.0f, settings.emissionRate);
    // With rate 10 and a window from 0.25 to 0.35 s, floor(3.5) - floor(2.5) = 1 particle.
    // Rounding each step on its own would lose the fractions.
    Emit(static_cast<int>(std::floor(rate * to) - std::floor(rate * from)));

    const double lastCycle = settings.looping ? std::floor(to / duration) : 0.0;
    // One step may touch several cycles. With duration 2 and a window from 3.9 to 4.1, cycles 1
    // and 2 are visited, and a burst at time 0 of cycle 2 fires at 4.0.
    for (double cycle = settings.looping ? std::floor(from / duration) : 0.0; cycle <= lastCycle;
         cycle += 1.0) {
      for (const ParticleBurst& burst : settings.bursts) {
        const double at = cycle * duration + burst.time;
        // Including from but not to means a burst lying exactly on a step boundary fires in one
        // step only.
        if (at >= from && at < to) Emit(burst.count);
      }
    }
  }
  // Ends emission only; the effect stays playing while particles remain.
  if (!settings.looping && playTime_ - delay >= duration) emitting_ = false;
}

void ParticleEffect::Simulate(float seconds) {
  // A negative step counts as zero, so particles never grow younger.
  const float dt = seconds > 0.0f ? seconds : 0.0f;
  for (Particle& p : particles_) p.age += dt;
  // Expired particles go before the movement below, so the age fraction there stays under 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  Vec3 gravity{0.0f, -kGravity * settings.gravityModifier, 0.0f};
  // Gravity pulls down in the world; local particles need it turned into the object's frame, or a
  // tilted emitter would tilt their fall.
  if (!settings.worldSpace) gravity = Inverse(GetTransform().Rotation()) * gravity;
  // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. The floor at zero makes a large drag or a long
  // step stop a particle instead of reversing it.
  const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    // Worked from startSize, not the current size, so the factor does not compound. At a quarter
    // of its life with multiplier 3, a particle is 1.5 times its first size.
    p.size = p.startSize * Lerp(1.0f, settings.endSizeMultiplier, t);
    p.color = Lerp(settings.startColor, settings.endColor, t);
  }

  // Emission comes after movement, so new particles stay at their birth position, with age 0,
  // until the next step.
  if (emitting_) EmitOverTime(dt);
  // With no more to emit and none alive the effect is finished, and a later Play starts it from
  // time 0.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// --- Renderer ------------------------------------------------------------------------

float ParticleEffect::Heat() const {
  // A heat set on the renderer itself wins over the one in the settings.
  return heat ? Clamp01(*heat) : Clamp01(settings.heat);
}

Bounds ParticleEffect::ParticleBounds() const {
  // With no particles the box is a single point at the object, in whichever space the particles
  // use.
  if (particles_.empty()) return {settings.worldSpace ? GetTransform().Position() : Vec3{}, {}};
  Bounds b{particles_[0].position, {}};
  float largest = 0.0f;
  for (const Particle& p : particles_) {
    b.Encapsulate(p.position);
    largest = std::max(largest, p.size);
  }
  // Positions are particle centres, so the box grows by the largest current size to take in their
  // extent.
  b.Expand(largest);
  return b;
}

Bounds ParticleEffect::LocalBounds() const {
  const Bounds b = ParticleBounds();
  if (!settings.worldSpace) return b;
  const Transform& t = GetTransform();
  // Transforms every corner, since the object's rotation can make any of them the outermost in
  // local space.
  return BoxAroundCorners(b, [&t](Vec3 p) { return t.InverseTransformPoint(p); });
}

Bounds ParticleEffect::WorldBounds() const {
  // World-space particles are already in the right frame; local ones go through the base class.
  return settings.worldSpace ? ParticleBounds() : Renderer::WorldBounds();
}

}  // namespace engine

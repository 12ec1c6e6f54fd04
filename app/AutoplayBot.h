#pragma once
// AutoplayBot: plays the game the way a person does, through the input
// service only. Each frame it looks at what a player would see (the popups
// and their buttons on the canvas, the player at a cover, the soldiers
// through the main camera) and pushes touch events at screen points:
// - a popup or the level map is up: it taps the button that goes on without
//   an ad (continue, retry, close), found by the button object's name among
//   the canvas's visible elements, at the centre of its screen rectangle;
// - the player is at a cover with soldiers alive: it touches the screen away
//   from the interface, which opens the scope, and keeps the finger down;
// - the scope is open: it drags the finger so that the centre of the view
//   (the topmost camera's) comes down onto a soldier's head from above (the rifle fires while the
//   finger is down and the aim rests on a target, so the head is the first
//   thing the aim meets); after each shot it waits for the bullet camera and
//   the view to settle, then aims again.
// The drag's effect (view degrees per finger pixel) is not known in advance:
// the bot learns it from how the view answered its own drags, as a person
// gets the feel of a rifle. Every decision depends only on the world's state
// and its clocks, so the same seed and data give the same play.
//
// Owned by the Autoplay service, which calls Step at the start of every
// frame, before the input service applies its queue. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
class Input;
class World;
}  // namespace engine

namespace app {

class AutoplayBot {
 public:
  explicit AutoplayBot(engine::World& world);

  // Looks and pushes this frame's touches.
  void Step();

  // Lifts the finger if it is down (the run ends).
  void Release();

  // Taps on interface buttons so far, by the bot.
  std::int32_t ButtonTaps() const { return buttonTaps_; }

  // The rifle's clip and chambered round, as last seen (-1: no rifle).
  struct Rounds {
    std::int32_t clip = -1;
    std::int32_t chambered = -1;
  };

 private:
  enum class Aim {
    Idle,         // no finger down
    Opening,      // touched to open the scope; waiting for it
    Settling,     // the view is moving on its own (scope opening, kick, bullet camera)
    Calibrating,  // learning how far a drag turns the view
    Tracking,     // dragging the view onto a head
  };

  // --- What the bot sees -------------------------------------------------
  bool HandleScreens();  // true while a popup or the map is up
  engine::SceneObject* PickTarget(const engine::Camera& camera);
  // Where the soldier's head will be when a bullet fired now gets there
  // (HeadNow: where it is, the head zone's centre).
  engine::Vec3 HeadOf(const engine::SceneObject& soldier) const;
  engine::Vec3 HeadNow(const engine::SceneObject& soldier) const;
  bool CanSee(const engine::Camera& camera, const engine::SceneObject& soldier,
              engine::Vec3 head) const;
  bool ScopeOpen() const;
  bool AimOnTarget(const engine::Camera& camera) const;
  engine::Vec2 ScreenSize() const;
  // The camera whose picture is on top (the scope's while it is open, else
  // the main camera): what the player looks through.
  const engine::Camera* ViewCamera() const;

  // --- Touches ----------------------------------------------------------------
  void TouchDown(engine::Vec2 at);
  void MoveFinger(engine::Vec2 to);
  void LiftFinger();
  void Tap(engine::Vec2 at);

  // --- Aiming -------------------------------------------------------------
  void StepAim(const engine::Camera& camera);
  // How far above the head's middle the aim waits (degrees at `distance`).
  static float HoldDegrees(float distance);
  // Waiting above the head, level with it and the rifle ready: one quick
  // drag down, so that the first frame the aim meets the head is already
  // well inside it (the rifle fires at that first contact). `error` is the
  // aim's error against the waiting point. True when the drop started.
  bool TryDrop(const engine::Camera& camera, const engine::SceneObject& soldier,
               engine::Vec2 error);
  // The view angles (yaw, pitch in degrees) the bot wants: onto the
  // target's head, from above.
  engine::Vec2 Wanted(const engine::Camera& camera);
  // Touches down where the drag still to come has room.
  void StartDrag(const engine::Camera& camera);
  // Moves the finger by `pixels` and books the turn asked for.
  void Drag(engine::Vec2 pixels);

  engine::World& world_;
  engine::Input* input_ = nullptr;

  // The finger.
  bool fingerDown_ = false;
  engine::Vec2 finger_{};
  engine::Vec2 touchDownAt_{};
  // The finger stays above (+1) or below (-1) the dead box around where it
  // went down: inside it a drag does not turn the view.
  float fingerSide_ = 1.0f;
  bool tapUpPending_ = false;  // a tap's touch-up goes out next frame
  engine::Vec2 tapAt_{};
  double nextTapReal_ = 0;
  std::int32_t buttonTaps_ = 0;

  // Aiming state.
  Aim aim_ = Aim::Idle;
  double aimSinceReal_ = 0;
  bool afterShot_ = false;  // settling after a shot rather than a new touch
  engine::Ref<engine::SceneObject> target_;
  // The drag model: view yaw and pitch (degrees) per finger pixel, learnt
  // once (Calibrating).
  float yawPerPixel_ = 0.05f;
  float pitchPerPixel_ = 0.05f;
  bool calibrated_ = false;
  int calibrationFrame_ = 0;
  int calibrationTries_ = 0;
  engine::Vec2 calibrationStart_{};
  std::array<float, 4> calibrationTurn_{};
  // The turn given, the part of it the view shows, the view's own drift per
  // frame (degrees, yaw and pitch; see the source).
  engine::Vec2 given_{}, seen_{}, drift_{};
  // How far above the head the aim is held (degrees), lowered once level.
  float above_ = 0;
  // The part of `given_` meant to correct the aim, and how much of it shows.
  engine::Vec2 correctionGiven_{}, correctionSeen_{};
  float lastYaw_ = 0, lastPitch_ = 0;
  double dropSinceReal_ = -1;  // real time the last drop started
  Rounds lastRounds_{};
};

}  // namespace app

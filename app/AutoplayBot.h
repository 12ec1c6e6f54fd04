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
// The drag's effect (view degrees per finger pixel) is known, as a person
// knows the aim's setting: the drag axes' 0.1 per pixel times the aim
// controller's sensitivities and the player's aim settings. The view holds
// still under a still finger, so nothing is cancelled: each frame the bot
// drags by a share of the aim's remaining error. Every decision depends only
// on the world's state and its clocks, so the same seed and data give the
// same play.
//
// Owned by the Autoplay service, which calls Step at the start of every
// frame, before the input service applies its queue. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AutoplayHand.h"
#include "AutoplayLoot.h"
#include "AutoplayMounted.h"
#include "AutoplayShop.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/time/Instant.h"

namespace engine {
class Camera;
class Input;
class World;
namespace ui {
struct VisibleElement;
}
}  // namespace engine

namespace app {

class AutoplayAds;

class AutoplayBot {
 public:
  explicit AutoplayBot(engine::World& world);

  // Looks and pushes this frame's touches.
  void Step();

  // Lifts the finger if it is down (the run ends).
  void Release();

  // Taps on interface buttons so far, by the bot.
  std::int32_t ButtonTaps() const { return buttonTaps_; }
  // Hands the screens' ads to `ads` first (null: the bot takes no ads); with
  // ads the bot also takes the loot box's better item for one (AutoplayLoot.h).
  void WatchAds(AutoplayAds* ads) {
    ads_ = ads;
    if (ads != nullptr) loot_.EnableAds();
  }
  // Visits the shop between missions (AutoplayShop.h).
  void EnableShopping();
  // Moves the finger as `hand` does (the bot's own steady hand by default).
  void UseHand(const AutoplayHand& hand) { hand_ = hand; }

  // The rifle's clip and chambered round, as last seen (-1: no rifle).
  struct Rounds {
    std::int32_t clip = -1;
    std::int32_t chambered = -1;
  };

 private:
  // The aim's states; StepAim switches over them (once the scope is open
  // and a finger is down; before that, StepScopeClosed and StepFingerUp).
  enum class Aim {
    Idle,             // no finger down
    Opening,          // touched to open the scope; waiting for it
    Settling,         // the view is moving on its own (scope opening, kick, bullet camera)
    Tracking,         // dragging the view onto a head
    WaitingForSight,  // tracking a target behind cover: held above his head, no drop
  };
  // What the next settle waits out: a new touch (the scope's opening, the
  // drag's start) or a shot (its kick, once the bullet camera is done). A
  // shot's settle is owed until one has run, also when the finger is lifted
  // and the scope opened again before it.
  enum class Settle {
    AfterTouch,
    AfterShot,
  };

  // --- The frame -----------------------------------------------------------
  bool FinishTap();            // true when a tap's touch-up went out
  bool MissionInPlay() const;  // gun control and a soldier alive
  void StandDown();            // finger up, no target

  // --- What the bot sees -------------------------------------------------
  // Between and around missions: true while a popup or the map is up (it
  // taps the button ChooseButton picks, at a person's pace).
  bool HandleScreens();
  // Of the interactable buttons on screen, the one that goes on without an
  // ad (on the defeat popup: retry or close), or null.
  const engine::ui::VisibleElement* ChooseButton(
      const std::vector<engine::ui::VisibleElement>& buttons, bool defeat) const;
  // The soldier to aim at: the current target while he lives and is listed,
  // else the live soldier nearest to where the view points (seen ones first).
  engine::SceneObject* PickTarget(const engine::Camera& camera);
  // Where the soldier's head will be when a bullet fired now gets there
  // (HeadNow: where it is, the head zone's centre).
  engine::Vec3 HeadOf(const engine::SceneObject& soldier) const;
  engine::Vec3 HeadNow(const engine::SceneObject& soldier) const;
  bool CanSee(const engine::Camera& camera, const engine::SceneObject& soldier,
              engine::Vec3 head) const;
  bool BulletCameraShowing() const;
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
  void StepAim(engine::RealInstant now);
  // The scope closed: wait for it after a touch, else lift a finger left
  // down, else touch away from the interface to open it (to Opening).
  void StepScopeClosed(engine::RealInstant now);
  // The scope open, no finger: touch down for a new drag (to Settling),
  // unless the aim rests on a target (a touch would fire).
  void StepFingerUp(const engine::Camera& camera, engine::RealInstant now);
  // The view's share of earlier drags; a shot seen (to Settling).
  void WatchForShot(engine::RealInstant now);
  void StepOpening(engine::RealInstant now);   // the scope opened: to Settling
  void StepSettling(engine::RealInstant now);  // out of the dead box, then wait (to Tracking)
  // Drags by a share of the aim's error, drops onto the head, or lifts when
  // the drag runs out of room (to Idle).
  void StepTracking(const engine::Camera& camera, engine::RealInstant now);
  // What the aim is after: the view angles (yaw, pitch in degrees) onto the
  // target's head, from above, and whether it waits there for a hidden
  // target to be seen again.
  struct Goal {
    engine::Vec2 angles;
    bool waitForSight = false;
  };
  // How far above the head's middle the aim waits (degrees at `distance`).
  static float HoldDegrees(float distance);
  // Waiting above the head, level with it and the rifle ready: one quick
  // drag down, so that the first frame the aim meets the head is already
  // well inside it (the rifle fires at that first contact). `error` is the
  // aim's error against the waiting point. Never while the aim waits for a
  // hidden target (Aim::WaitingForSight). True when the drop started.
  bool TryDrop(const engine::Camera& camera, const engine::SceneObject& soldier,
               engine::Vec2 error);
  Goal Wanted(const engine::Camera& camera);
  // Touches down where the drag still to come has room.
  void StartDrag(const engine::Camera& camera);
  // Moves the finger by `pixels` (a turn of pixels × DegreesPerPixel()).
  void Drag(engine::Vec2 pixels);
  // View degrees (yaw, pitch) a finger pixel right and up turns.
  engine::Vec2 DegreesPerPixel() const;

  engine::World& world_;
  engine::Input* input_ = nullptr;
  AutoplayAds* ads_ = nullptr;
  std::unique_ptr<AutoplayShop> shop_;  // null without --autoplay-shop
  AutoplayLoot loot_;

  // The finger, and how it moves.
  AutoplayHand hand_;
  bool fingerDown_ = false;
  engine::Vec2 finger_{};
  engine::Vec2 touchDownAt_{};
  // The side the finger leaves the dead box around where it went down by,
  // above (+1) or below (-1): a touch turns the view once it has left it.
  float fingerSide_ = 1.0f;
  bool tapUpPending_ = false;  // a tap's touch-up goes out next frame
  engine::Vec2 tapAt_{};
  engine::RealInstant nextTapReal_{};
  std::int32_t buttonTaps_ = 0;

  // Aiming state.
  Aim aim_ = Aim::Idle;
  engine::RealInstant aimSinceReal_{};
  Settle nextSettle_ = Settle::AfterTouch;
  engine::Ref<engine::SceneObject> target_;
  // How far above the head the aim is held (degrees), lowered once level.
  float above_ = 0;
  // The turn the drags have asked for (degrees, yaw and pitch) and how much
  // of it the view shows so far.
  engine::Vec2 correctionGiven_{}, correctionSeen_{};
  engine::RealInstant dropSinceReal_{-1};  // the last drop's start
  // A target behind cover: the aim waits above his head (the rifle fires at
  // whatever target the aim ray meets, walls or not) until he is seen again,
  // or for kHiddenWait real seconds at most.
  engine::Ref<engine::SceneObject> hiddenTarget_;
  engine::RealInstant hiddenSinceReal_{};
  Rounds lastRounds_{};
  MountedGunner mounted_;  // works a mounted weapon a level hands the player
};

}  // namespace app

#pragma once
// The interface's engine service: it lays out every canvas, hit-tests and
// delivers pointer events (through its EventSystem), answers the input
// service's InterfaceQuery, tells headless tests what a screen shows, and
// hands the renderer a flat draw list. It owns the fonts and the pictures.
// Works the same with or without a window.
//
// Each frame (see World.h), in the service Update: layout, then the pointer
// events, then real-time animation (scrolling, page snaps); in the service
// EndFrame: layout again, so what was changed during the frame is in place
// for drawing and for queries between frames. Layout, VisibleElements and
// BuildDrawList may also be called at any time on the main thread.
//
// Pointer events come from the world's Input service when it has one: each
// frame the canvas reads the touches as per-frame code does (a touch that
// began is a PointerDown, one that moved a PointerMove, one that ended a
// PointerUp, by finger id) and makes itself the service's InterfaceQuery.
// Tests and the bot may also call PointerDown / PointerMove / PointerUp
// directly. The canvas never clears itself from the Input service: both live
// until the world goes, and the input service, ordered first, goes first.
//
// Layout pass: root canvases in sortOrder, each element top-down: its rect
// from its parent's (see UiRect), opacity groups, masks, the looks of
// selectables, then its layout drivers for its children. Hit-testing and
// drawing use the resulting order: parents before children, siblings in
// sibling order, canvas layers by sortOrder; a touch goes to the topmost
// element that takes touches, inside every mask above it.
//
// Created with the world (world.AddService(std::make_unique<CanvasSystem>(
// world, settings))); canvases register themselves with it when enabled, and
// those enabled before it was added are found when it is made.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/input/InterfaceQuery.h"
#include "engine/ui/CanvasSettings.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/VisibleElement.h"

namespace engine {
class Input;
class SceneObject;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class UiRect;

class CanvasSystem final : public WorldService, public InterfaceQuery {
 public:
  explicit CanvasSystem(World& world, CanvasSettings settings = {});
  ~CanvasSystem() override;
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  // The world's canvas system, adding one with default settings when it has
  // none. Not to be called from inside a service's frame call.
  static CanvasSystem& Of(World& world);

  // After the input service, before the renderer.
  int Order() const override { return 100; }
  void Update(World& world) override;
  void EndFrame(World& world) override;

  // --- Screen ------------------------------------------------------------
  void SetScreenSize(Vec2 pixels);
  Vec2 ScreenSize() const { return screen_; }

  // --- Pointer input (queued; delivered in Update) ------------------------
  void PointerDown(Vec2 screenPoint, int pointerId = 0) {
    events_.PointerDown(screenPoint, pointerId);
  }
  void PointerMove(Vec2 screenPoint, int pointerId = 0) {
    events_.PointerMove(screenPoint, pointerId);
  }
  void PointerUp(Vec2 screenPoint, int pointerId = 0) { events_.PointerUp(screenPoint, pointerId); }
  // A touch down and up at one point.
  void Tap(Vec2 screenPoint, int pointerId = 0);
  // Taps the centre of the element's visible part (whatever is on top there
  // gets the touch). False, and nothing queued, when it is not visible.
  bool TapElement(const UiRect& element, int pointerId = 0);
  EventSystem& Events() { return events_; }
  const EventSystem& Events() const { return events_; }

  // --- InterfaceQuery ----------------------------------------------------
  bool IsOverInterface(Vec2 screenPoint) const override;
  Handle SelectedElement() const override;
  void ClearSelection() override { events_.ClearSelection(); }

  // --- Layout and what it shows -------------------------------------------
  void Layout();
  // Counts layout passes (0 before the first).
  std::uint64_t LayoutPass() const { return pass_; }
  // The topmost element taking touches at the point (last layout), or nullptr.
  UiRect* HitTest(Vec2 screenPoint) const;
  // Every element that shows on screen, in draw order; only those on or
  // under `under` when given. Lays out first.
  std::vector<VisibleElement> VisibleElements(const SceneObject* under = nullptr);
  // The non-empty texts among them.
  std::vector<std::string> VisibleTexts(const SceneObject* under = nullptr);
  // The first visible element whose Text reads exactly `text`, or nullptr.
  UiRect* FindVisibleText(std::string_view text, const SceneObject* under = nullptr);
  // Lays out and lists the quads to draw this frame.
  const DrawList& BuildDrawList();

  FontLibrary& Fonts() { return fonts_; }
  PictureLibrary& Pictures() { return pictures_; }

  // --- Canvas registration (Canvas calls these) ---------------------------
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  // One laid-out element, in draw order after the pass.
  struct Node {
    Ref<UiRect> rect;
    Ref<Graphic> graphic;
    int group = 0;
    bool touchSurface = false;
    bool drawGraphic = true;
    bool hasDrivers = false;
  };
  // A layer: a root canvas, or a nested one that overrides sorting.
  struct Group {
    int sortOrder = 0;
    int sequence = 0;
  };
  // What an element inherits from above.
  struct Inherited {
    Rect clip;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
    float canvasScale = 1.0f;
    Canvas* root = nullptr;
    int group = 0;
  };

  int NewGroup(int sortOrder);
  void LayoutRoot(Canvas& canvas);
  void Visit(UiRect& rect, Inherited inherited);
  void PlaceChild(UiRect& child, const UiRect& parent) const;
  void Animate(float realSeconds);
  // Turns the Input service's touches into pointer events.
  void ReadTouches(World& world);

  World* world_;
  Input* input_ = nullptr;  // the world's, once found (services live as long as the world)
  Vec2 screen_;
  FontLibrary fonts_;
  PictureLibrary pictures_;
  EventSystem events_{*this};
  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  std::vector<Node> nodes_;
  std::vector<Group> groups_;
  DrawList drawList_;
  std::uint64_t pass_ = 0;
};

}  // namespace engine::ui

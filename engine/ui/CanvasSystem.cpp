/*
 * Builds the interface's state anew on each Layout pass: LayoutRoot places a root canvas, Visit
 * walks down from it, and PlaceChild sets each child's rect just before that child is visited. A
 * pass leaves its results in two places, the flat node list and fields of the UiRects. HitTest and
 * Animate read the last pass as it stands, while VisibleElements and BuildDrawList run a new one
 * first. The list is in draw order, so drawing goes through it forwards and hit-testing backwards.
 * Elements can die between passes, so nodes hold Refs that are checked before use.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultPictures.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

// Sections: set-up; the frame; pointer input and queries; the layout pass;
// what the screen shows.

namespace engine::ui {
namespace {

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.XMin(), b.XMin());
  const float y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::min(a.XMax(), b.XMax());
  const float y1 = std::min(a.YMax(), b.YMax());
  if (x1 <= x0 || y1 <= y0) return Rect{x0, y0, 0.0f, 0.0f};
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Negated comparisons, so that a NaN width or height counts as empty too.
bool IsEmpty(Rect r) {
  return !(r.width > 0.0f) || !(r.height > 0.0f);
}

float Finite(float v) {
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------

CanvasSystem::CanvasSystem(World& world, CanvasSettings settings)
    : world_(&world), screen_(settings.screenSize) {
  // Replaces the raw size from the initializer with the clamped one.
  SetScreenSize(settings.screenSize);
  if (!settings.fontFolder.empty()) fonts_.LoadFolder(settings.fontFolder);
  if (settings.defaultPictures) AddDefaultPictures(pictures_);
  for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) AddCanvas(*canvas);
  // Without an Input service at this point, ReadTouches looks again each frame.
  if (Input* input = world.GetService<Input>()) {
    input_ = input;
    input_->SetInterfaceQuery(this);
  }
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Of(World& world) {
  if (CanvasSystem* system = world.GetService<CanvasSystem>()) return *system;
  return world.AddService(std::make_unique<CanvasSystem>(world));
}

void CanvasSystem::SetScreenSize(Vec2 pixels) {
  // At least one pixel each way, since LayoutRoot derives the scale and the canvas size from it;
  // NaN and infinity become 0 and then 1.
  screen_ = {std::max(Finite(pixels.x), 1.0f), std::max(Finite(pixels.y), 1.0f)};
}

// A canvas already listed keeps its place, which decides the order among equal sortOrders.
void CanvasSystem::AddCanvas(Canvas& canvas) {
  for (const Ref<Canvas>& c : canvases_) {
    if (c.Get() == &canvas) return;
  }
  canvases_.emplace_back(&canvas);
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

// --- The frame ---------------------------------------------------------------

void CanvasSystem::Update(World& world) {
  // Layout comes first so that the events meet this frame's rects, and the touches are queued
  // before Process so that they are delivered in the same frame.
  Layout();
  ReadTouches(world);
  events_.Process(world.GetTime().RealTime());
  Animate(world.GetTime().UnscaledDeltaTime());
}

void CanvasSystem::ReadTouches(World& world) {
  if (input_ == nullptr) {
    input_ = world.GetService<Input>();
    if (input_ == nullptr) return;
    input_->SetInterfaceQuery(this);
  }
  for (int i = 0; i < input_->TouchCount(); ++i) {
    const Touch touch = input_->GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::Began:
        events_.PointerDown(touch.position, touch.fingerId);
        break;
      case TouchPhase::Moved:
        events_.PointerMove(touch.position, touch.fingerId);
        break;
      case TouchPhase::Ended:
        events_.PointerUp(touch.position, touch.fingerId);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
}

void CanvasSystem::EndFrame(World& world) {
  (void)world;
  Layout();
}

void CanvasSystem::Animate(float realSeconds) {
  // Gathered first: an animation's callbacks may lay out again.
  std::vector<Ref<UiRect>> animated;
  for (const Node& node : nodes_) {
    if (node.hasDrivers) animated.push_back(node.rect);
  }
  for (const Ref<UiRect>& rect : animated) {
    UiRect* r = rect.Get();
    if (r == nullptr) continue;
    // A copy, because a callback may add or remove components while the loop runs.
    const std::vector<UiRect::Part> parts = r->Parts();
    for (const UiRect::Part& part : parts) {
      if (part.driver == nullptr || !part.component->IsAlive()) continue;
      if (!part.component->IsActiveAndEnabled()) continue;
      part.driver->Animate(*r, realSeconds);
    }
  }
}

// --- Pointer input and queries -------------------------------------------------

void CanvasSystem::Tap(Vec2 p, int pointerId) {
  events_.PointerDown(p, pointerId);
  events_.PointerUp(p, pointerId);
}

bool CanvasSystem::TapElement(const UiRect& element, int pointerId) {
  if (!element.IsLaidOut()) return false;
  // Cut to the screen so that the tap lands on the part that shows: an element from x = -100 to
  // 100 is tapped at 50, not at 0.
  const Rect visible = Intersect(element.VisibleScreenRect(), Rect{0, 0, screen_.x, screen_.y});
  if (IsEmpty(visible)) return false;
  Tap(visible.Center(), pointerId);
  return true;
}

bool CanvasSystem::IsOverInterface(Vec2 p) const {
  return HitTest(p) != nullptr;
}

Handle CanvasSystem::SelectedElement() const {
  const Component* selected = events_.Selected();
  return selected != nullptr ? selected->GetHandle() : Handle{};
}

// Walks from the topmost node down. An element takes the touch through a handler that catches
// touches in its rect, or through an enabled graphic with takesTouches. One whose groups turn
// blocksTouches off lets the touch through to what lies beneath. Opacity plays no part: a fully
// transparent element can still take touches.
UiRect* CanvasSystem::HitTest(Vec2 p) const {
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    const Node& node = nodes_[i];
    UiRect* r = node.rect.Get();
    if (r == nullptr || !r->blocksTouches_ || !r->IsActiveAndEnabled()) continue;
    bool takes = node.touchSurface;
    if (!takes) {
      const Graphic* g = node.graphic.Get();
      takes = g != nullptr && g->takesTouches && g->IsActiveAndEnabled();
    }
    if (takes && r->screenRect_.Contains(p) && r->clip_.Contains(p)) return r;
  }
  return nullptr;
}

// --- The layout pass -----------------------------------------------------------

int CanvasSystem::NewGroup(int sortOrder) {
  groups_.push_back({sortOrder, static_cast<int>(groups_.size())});
  return static_cast<int>(groups_.size()) - 1;
}

void CanvasSystem::Layout() {
  // Visit stamps this number into the rects it reaches; the others keep an older one.
  ++pass_;
  nodes_.clear();
  groups_.clear();
  // Dead Refs go first, as the loop below dereferences without a check.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& c : canvases_) {
    if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c.Get());
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* root : roots) LayoutRoot(*root);
  // Layers by sort order, each keeping the hierarchy order within it (most
  // passes have them in order already).
  auto before = [this](const Node& a, const Node& b) {
    // Root A (order 0) with a nested layer N (order 5), then root B (order 1), make groups 0, 1
    // and 2, drawn as A, B, N. Siblings that follow N in A were listed after it but carry group 0,
    // so the sort moves them back below.
    const Group& ga = groups_[static_cast<std::size_t>(a.group)];
    const Group& gb = groups_[static_cast<std::size_t>(b.group)];
    if (ga.sortOrder != gb.sortOrder) return ga.sortOrder < gb.sortOrder;
    // On equal sortOrders the later group is on top, so a nested layer with its root's order still
    // covers the root's own elements, later siblings included.
    return ga.sequence < gb.sequence;
  };
  if (!std::is_sorted(nodes_.begin(), nodes_.end(), before)) {
    std::stable_sort(nodes_.begin(), nodes_.end(), before);
  }
}

void CanvasSystem::LayoutRoot(Canvas& canvas) {
  UiRect& r = canvas.Rect();
  if (!r.IsActiveAndEnabled()) return;
  const float scale = canvas.ScaleFactorFor(screen_);
  canvas.scaleFactor_ = scale;
  // In canvas units: a 3840x2160 screen with a 1920x1080 reference has scale 2 and size 1920x1080.
  const Vec2 size{screen_.x / scale, screen_.y / scale};
  r.size_ = size;
  // Local rects have the pivot at their origin. With worldOrigin_ at the pivot, the root's corner
  // falls on (0, 0). Apart from the pivot, the root's own placement values are not used.
  r.localRect_ = Rect{-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
  r.worldOrigin_ = {r.pivot.x * size.x, r.pivot.y * size.y};
  r.worldScale_ = {1.0f, 1.0f};
  Inherited top;
  top.clip = Rect{0.0f, 0.0f, screen_.x, screen_.y};
  top.canvasScale = scale;
  top.root = &canvas;
  top.group = NewGroup(canvas.sortOrder);
  Visit(r, top);
}

// Anchors are fractions of the parent's rect, and size is added to the span between them. In a
// parent 200 wide with a centred pivot, anchors 0 and 1 with size -20 give a span from -100 to 100
// and a width of 180; pivot 0.5 and position 0 put the pivot at 0.
void CanvasSystem::PlaceChild(UiRect& child, const UiRect& parent) const {
  const Rect p = parent.localRect_;
  const Vec2 aMin{p.x + child.anchorMin.x * p.width, p.y + child.anchorMin.y * p.height};
  const Vec2 aMax{p.x + child.anchorMax.x * p.width, p.y + child.anchorMax.y * p.height};
  const Vec2 span = aMax - aMin;
  const Vec2 size{std::max(Finite(span.x + child.size.x), 0.0f),
                  std::max(Finite(span.y + child.size.y), 0.0f)};
  const Vec2 pivotAt{aMin.x + span.x * child.pivot.x + child.position.x,
                     aMin.y + span.y * child.pivot.y + child.position.y};
  child.size_ = size;
  child.localRect_ = Rect{-child.pivot.x * size.x, -child.pivot.y * size.y, size.x, size.y};
  child.worldScale_ = {parent.worldScale_.x * Finite(child.scale.x),
                       parent.worldScale_.y * Finite(child.scale.y)};
  // The offset uses the parent's scale alone; the child's own scale acts around its pivot and so
  // doesn't move it.
  child.worldOrigin_ = {parent.worldOrigin_.x + Finite(pivotAt.x) * parent.worldScale_.x,
                        parent.worldOrigin_.y + Finite(pivotAt.y) * parent.worldScale_.y};
}

// Expects size_, localRect_, worldOrigin_ and worldScale_ to be set by the caller. `in` is a copy,
// so what this element changes reaches its descendants but not its siblings.
void CanvasSystem::Visit(UiRect& r, Inherited in) {
  SceneObject& object = r.Object();
  // Results that depend only on the rect.
  r.pass_ = pass_;
  r.system_ = this;
  r.rootCanvas_ = in.root;
  r.canvasScale_ = in.canvasScale;
  const Rect l = r.localRect_;
  const float x0 = r.worldOrigin_.x + l.XMin() * r.worldScale_.x;
  const float x1 = r.worldOrigin_.x + l.XMax() * r.worldScale_.x;
  const float y0 = r.worldOrigin_.y + l.YMin() * r.worldScale_.y;
  const float y1 = r.worldOrigin_.y + l.YMax() * r.worldScale_.y;
  // A negative scale swaps the edges: origin 100, local 0..50 and scale -1 give 100 and 50,
  // ordered here to 50..100.
  r.canvasRect_ =
      Rect::MinMaxRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  const float s = in.canvasScale;
  r.screenRect_ = Rect{r.canvasRect_.x * s, r.canvasRect_.y * s, r.canvasRect_.width * s,
                       r.canvasRect_.height * s};
  r.screenScale_ = {std::fabs(r.worldScale_.x) * s, std::fabs(r.worldScale_.y) * s};

  // What the components on the object make of it.
  Node node;
  node.rect = &r;
  const Mask* mask = nullptr;
  for (const UiRect::Part& part : r.Parts()) {
    if (!part.component->IsActiveAndEnabled()) continue;
    if (OpacityGroup* group = part.group) {
      // Starts afresh from this group's values; otherwise opacity multiplies, so 0.5 under 0.5
      // shows at 0.25.
      if (group->ignoreParentGroups) {
        in.alpha = group->alpha;
        in.interactable = group->interactable;
        in.blocksTouches = group->blocksTouches;
      } else {
        in.alpha *= group->alpha;
        in.interactable = in.interactable && group->interactable;
        in.blocksTouches = in.blocksTouches && group->blocksTouches;
      }
    }
    if (part.graphic != nullptr && !node.graphic) node.graphic = part.graphic;
    if (part.mask != nullptr) mask = part.mask;
    // The root is left out because LayoutRoot has already made its group. The new group is set
    // before node.group, so the nested canvas's own graphic joins its layer.
    if (Canvas* nested = part.canvas;
        nested != nullptr && nested != in.root && nested->overrideSorting) {
      in.group = NewGroup(nested->sortOrder);
    }
    if (part.handler != nullptr && part.handler->CatchesTouchesInRect()) node.touchSurface = true;
    if (part.driver != nullptr) node.hasDrivers = true;
  }
  node.group = in.group;
  // A mask that hides its graphic still clips, and the graphic can still take touches.
  node.drawGraphic = mask == nullptr || mask->showGraphic;
  r.alpha_ = Clamp01(in.alpha);
  r.interactable_ = in.interactable;
  r.blocksTouches_ = in.blocksTouches;
  // Stored before the element's own mask narrows the clip below, so a mask cuts its descendants
  // and not itself.
  r.clip_ = in.clip;
  // A loop of its own, since a group later in the list could still have changed the values just
  // stored.
  for (const UiRect::Part& part : r.Parts()) {
    if (part.selectable != nullptr && part.component->IsActiveAndEnabled())
      part.selectable->ApplyLook();
  }
  nodes_.push_back(node);

  if (mask != nullptr) in.clip = Intersect(in.clip, r.screenRect_);
  // Runs once this rect is known and before the children are placed, so what a driver sets on them
  // counts in this pass.
  for (const UiRect::Part& part : r.Parts()) {
    if (part.driver != nullptr && part.component->IsActiveAndEnabled()) part.driver->DriveLayout(r);
  }

  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.Child(i);
    if (child == nullptr || child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
    UiRect* cr = child->GetComponent<UiRect>();
    // Skipping a child skips its whole subtree: elements under an object without an enabled UiRect
    // are not laid out.
    if (cr == nullptr || !cr->Enabled()) continue;
    // Must come before PlaceChild, which reads the child's size.
    for (const UiRect::Part& part : cr->Parts()) {
      if (part.driver != nullptr && part.component->IsActiveAndEnabled()) part.driver->FitSelf(*cr);
    }
    PlaceChild(*cr, r);
    Visit(*cr, in);
  }
}

// --- What the screen shows -------------------------------------------------------

namespace {

// Climbs to the root canvas's object, or to the top of the scene when there is no root canvas,
// then joins the names from the top down.
std::string PathOf(const UiRect& rect) {
  std::vector<const SceneObject*> chain;
  const Canvas* root = rect.RootCanvas();
  for (const SceneObject* o = &rect.Object(); o != nullptr; o = o->Parent()) {
    chain.push_back(o);
    if (root != nullptr && o == &root->Object()) break;
  }
  std::string path;
  for (std::size_t i = chain.size(); i-- > 0;) {
    path += chain[i]->Name();
    if (i > 0) path += '/';
  }
  return path;
}

}  // namespace

std::vector<VisibleElement> CanvasSystem::VisibleElements(const SceneObject* under) {
  Layout();
  std::vector<VisibleElement> out;
  const Rect screen{0.0f, 0.0f, screen_.x, screen_.y};
  for (const Node& node : nodes_) {
    UiRect* r = node.rect.Get();
    if (r == nullptr) continue;
    if (under != nullptr && !r->Object().IsChildOf(*under)) continue;
    if (r->alpha_ <= 0.0f) continue;
    // Being covered doesn't count as hidden: an element behind an opaque one is still listed.
    const Rect visible = Intersect(r->VisibleScreenRect(), screen);
    if (IsEmpty(visible)) continue;
    VisibleElement e;
    e.rect = r;
    e.name = r->Object().Name();
    e.path = PathOf(*r);
    e.screenRect = visible;
    e.alpha = r->alpha_;
    if (const Text* text = r->GetComponent<Text>(); text != nullptr && text->Enabled()) {
      e.text = text->text;
    }
    if (const Image* image = r->GetComponent<Image>(); image != nullptr && image->Enabled()) {
      e.picture = image->DrawnPicture();
    }
    e.isButton = r->GetComponent<Button>() != nullptr;
    e.isSlider = r->GetComponent<Slider>() != nullptr;
    if (const Selectable* sel = r->GetComponent<Selectable>())
      e.interactable = sel->IsInteractable();
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<std::string> CanvasSystem::VisibleTexts(const SceneObject* under) {
  std::vector<std::string> texts;
  for (VisibleElement& e : VisibleElements(under)) {
    if (!e.text.empty()) texts.push_back(std::move(e.text));
  }
  return texts;
}

// The first match in draw order is the lowest one when several read the same.
UiRect* CanvasSystem::FindVisibleText(std::string_view text, const SceneObject* under) {
  for (const VisibleElement& e : VisibleElements(under)) {
    if (e.text == text) return e.rect.Get();
  }
  return nullptr;
}

// The returned list is a member and is refilled by the next call.
const DrawList& CanvasSystem::BuildDrawList() {
  Layout();
  drawList_.Clear();
  for (const Node& node : nodes_) {
    UiRect* r = node.rect.Get();
    Graphic* g = node.graphic.Get();
    if (r == nullptr || g == nullptr || !node.drawGraphic || !g->IsActiveAndEnabled()) continue;
    if (r->alpha_ <= 0.0f || IsEmpty(r->VisibleScreenRect())) continue;
    g->Draw(*r, drawList_, fonts_, pictures_);
  }
  return drawList_;
}

}  // namespace engine::ui

/*
 * Keeps lists of references to the registered animators and clip players and advances the live,
 * enabled ones each frame. Update walks a copy of each list, so a callback raised during the pass
 * can add or remove entries without disturbing the loop.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Adding a component twice must not advance it twice per frame, hence the search before the push.
template <typename T>
void AddUnique(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(&item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

// Drops the entry for `item` and any entries whose component is gone.
template <typename T>
void RemoveWithDead(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&item](const Ref<T>& r) { return r.Get() == nullptr || r.Get() == &item; });
}

}  // namespace

AnimationSystem& AnimationSystem::In(World& world) {
  if (auto* system = world.GetService<AnimationSystem>()) return *system;
  return world.AddService(std::make_unique<AnimationSystem>());
}

void AnimationSystem::Add(Animator& animator) {
  AddUnique(animators_, animator);
}
void AnimationSystem::Remove(Animator& animator) {
  RemoveWithDead(animators_, animator);
}
void AnimationSystem::Add(ClipPlayer& player) {
  AddUnique(clipPlayers_, player);
}
void AnimationSystem::Remove(ClipPlayer& player) {
  RemoveWithDead(clipPlayers_, player);
}

void AnimationSystem::Update(World& world) {
  const Time& time = world.GetTime();
  const float gameDelta = time.DeltaTime();
  const float realDelta = time.UnscaledDeltaTime();

  animatorPass_ = animators_;
  for (const Ref<Animator>& ref : animatorPass_) {
    Animator* a = ref.Get();
    // Tested at each one's turn, since an earlier animator's callback may have destroyed or
    // disabled this one.
    if (a == nullptr || !a->IsActiveAndEnabled()) continue;
    a->Advance(a->useUnscaledTime ? realDelta : gameDelta);
  }
  // Copied only after the animators have run, so a clip player added during their pass is already
  // advanced in this frame.
  clipPlayerPass_ = clipPlayers_;
  for (const Ref<ClipPlayer>& ref : clipPlayerPass_) {
    ClipPlayer* p = ref.Get();
    if (p == nullptr || !p->IsActiveAndEnabled()) continue;
    p->Advance(p->useUnscaledTime ? realDelta : gameDelta);
  }
}

}  // namespace engine

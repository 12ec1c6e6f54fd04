/*
 * Counts an integer toward a target with a tween and writes each step to a text through setText.
 * The two text constructors wrap their text in a pair of functions and delegate to the general
 * one. InitializeValue and UpdateValue both kill the running tween first, so at most one writes
 * value_.
 */
#include "ui/framework/NumberAnimator.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Text.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/TextView.h"

namespace Utilities {

NumberAnimator::NumberAnimator(engine::ui::Text* text, float duration, Formatter formatter)
    : NumberAnimator(
          text != nullptr ? text->GetWorld() : *engine::World::Current(),
          [ref = engine::Ref<engine::ui::Text>(text)] { return ref ? ref->text : std::string(); },
          [ref = engine::Ref<engine::ui::Text>(text)](const std::string& value) {
            if (ref) ref->text = value;
          },
          duration, std::move(formatter), text) {}

NumberAnimator::NumberAnimator(Views::TextView* text, float duration, Formatter formatter)
    : NumberAnimator(
          text != nullptr ? text->GetWorld() : *engine::World::Current(),
          [ref = engine::Ref<Views::TextView>(text)] { return ref ? ref->Value() : std::string(); },
          [ref = engine::Ref<Views::TextView>(text)](const std::string& value) {
            if (ref) ref->SetValue(value);
          },
          duration, std::move(formatter), text) {}

// value_ starts at 0 whatever the text shows, so an UpdateValue without an earlier InitializeValue
// counts up or down from 0.
NumberAnimator::NumberAnimator(engine::World& world, std::function<std::string()> getTextFn,
                               std::function<void(const std::string&)> setTextFn, float seconds,
                               Formatter formatter, const engine::EngineObject* owner)
    : duration(seconds),
      getText(std::move(getTextFn)),
      setText(std::move(setTextFn)),
      textFormatter(formatter ? std::move(formatter) : Formatter(&DefaultFormatter)),
      world_(&world),
      owner_(owner) {}

NumberAnimator::~NumberAnimator() {
  // The tween's functions capture this, so it must not outlive the animator.
  currentTweener.Kill();
}

std::string NumberAnimator::DefaultFormatter(std::int32_t value) {
  return DisplayFormat::Number(value);
}

void NumberAnimator::Show() {
  // setText may be an empty function, and calling one would throw; textFormatter gets the default
  // in the constructor when none is given.
  if (setText) setText(textFormatter(value_));
}

void NumberAnimator::InitializeValue(std::int32_t value) {
  currentTweener.Kill();
  value_ = value;
  Show();
}

void NumberAnimator::UpdateValue(std::int32_t value) {
  currentTweener.Kill();
  // The start is read from value_, so a count from 100 to 200 interrupted at 150 by
  // UpdateValue(50) runs from 150 down to 50, again over the full duration.
  currentTweener =
      engine::Tweens(*world_)
          .TweenInt([this] { return value_; }, [this](int v) { value_ = v; }, value, duration)
          .SetEase(engine::Ease::Linear)
          .UseRealTime()
          .OnUpdate([this] { Show(); });
  if (owner_ != nullptr) currentTweener.SetTarget(owner_);
}

}  // namespace Utilities

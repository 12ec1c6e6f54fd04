#pragma once
// Counts a number shown in a text up or down to a new value: the coin
// counter, the victory rewards, the loot-box percentage.
//
// InitializeValue shows a value at once; UpdateValue kills the running count
// (without completing it) and counts from the value shown to the new one over
// `duration` seconds of real time with a linear ease, writing the formatted
// value into the text at every step. The default formatter is "{0:n0}"
// (DisplayFormat::Number).
//
// The text is reached through getText / setText, made from a Text, a
// TextView or any pair of functions. The count belongs to the text's object
// (it ends quietly when that goes) and to the animator (it is killed when the
// animator goes). Not copyable or movable: the count refers to it. Main
// thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/TweenHandle.h"

namespace engine {
class EngineObject;
class World;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Views {
class TextView;
}  // namespace Views

namespace Utilities {

class NumberAnimator {
 public:
  using Formatter = std::function<std::string(std::int32_t)>;

  NumberAnimator(engine::ui::Text* text, float duration, Formatter formatter = {});
  NumberAnimator(Views::TextView* text, float duration, Formatter formatter = {});
  // `owner` is what the text belongs to (may be null).
  NumberAnimator(engine::World& world, std::function<std::string()> getText,
                 std::function<void(const std::string&)> setText, float duration,
                 Formatter formatter = {}, const engine::EngineObject* owner = nullptr);
  ~NumberAnimator();
  NumberAnimator(const NumberAnimator&) = delete;
  NumberAnimator& operator=(const NumberAnimator&) = delete;

  static std::string DefaultFormatter(std::int32_t value);

  void InitializeValue(std::int32_t value);
  void UpdateValue(std::int32_t value);

  std::int32_t Value() const { return value_; }
  bool IsCounting() const { return currentTweener.IsActive(); }

  float duration = 0.0f;
  std::function<std::string()> getText;
  std::function<void(const std::string&)> setText;
  Formatter textFormatter;
  engine::TweenHandle currentTweener;

 private:
  void Show();

  engine::World* world_ = nullptr;
  const engine::EngineObject* owner_ = nullptr;
  std::int32_t value_ = 0;
};

}  // namespace Utilities

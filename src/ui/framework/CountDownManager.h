#pragma once
// The time left until the next daily reward, shown every frame in
// `countDownText` as "HH:MM:SS": the stored last play date + 24 hours - now
// (local time), "00:00:00" once it has passed, when no date is stored, or
// when the stored date does not parse (logged once per stored text).
// Records itself as `instance` when created.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "persistence/DateTimeCode.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Managers {

class CountDownManager final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CountDownManager>& type);

  static inline engine::Ref<CountDownManager> instance;

  engine::Ref<engine::ui::Text> countDownText;
  // Seconds left, as last shown.
  double currTime = 0;

 protected:
  void OnCreated() override { instance = this; }
  void EachFrame() override;

 private:
  // The stored text last read, and what it parsed to.
  std::optional<std::string> lastText_;
  std::optional<Models::DateTimeCode> lastDate_;
};

}  // namespace Managers

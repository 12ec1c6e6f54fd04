#pragma once
// The start-up screen's loading picture: when created, shows one of
// slideImgs (picture names), chosen uniformly at random, on the Image of
// its object. A list of one picture draws no random number, so the game's
// generator starts the game scene where it would without the start-up.
// Nothing per frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Controls {

class SlideLoadingControl final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<SlideLoadingControl>& type);

  // Designer-set: at least one.
  std::vector<std::string> slideImgs;

  // The picture shown; empty before creation or with an empty list.
  const std::string& Shown() const { return shown_; }

 protected:
  void OnCreated() override;

 private:
  std::string shown_;
};

}  // namespace Controls

#pragma once
// Click: a selector of skies and markers. When created it takes the image
// of each of its first 10 children as `images`. SetSky(i) makes skies[i]
// the scene's sky; LightUp(i) and LightOff(i) show image i at full or half
// opacity (white). Indices outside 0–9, or past the lists, are ignored.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class Material;
namespace ui {
class Image;
}
}  // namespace engine

namespace Behaviours {

class Click : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Click>& type);

  static constexpr int kSlots = 10;

  std::vector<std::shared_ptr<engine::Material>> skies;
  std::vector<engine::Ref<engine::ui::Image>> images;

  void SetSky(int i);
  void LightUp(int i);
  void LightOff(int i);

 protected:
  void OnCreated() override;

 private:
  void SetImageAlpha(int i, float alpha);
};

}  // namespace Behaviours

#pragma once
// EnemyUIController: an enemy tally on the interface, a row of icons.
// SetTotalCount(n) hides every icon and shows the first n; TickEnemy() marks
// the next icon with the tick picture. Available to interface content;
// nothing in the game's flow calls them.
//
// Static `enemyUIControl` is the tally created last. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Image;
}
}  // namespace engine

namespace Controller {

class EnemyUIController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<EnemyUIController>& type);

  static inline engine::Ref<EnemyUIController> enemyUIControl{};

  std::string baseIcon, airIcon, tickIcon;                   // picture names
  std::vector<engine::Ref<engine::ui::Image>> enemysIcon;    // the icons' images, in order
  std::vector<engine::Ref<engine::ui::Image>> enemysSprite;  // the pictures ticked, same order
  std::int32_t k = 0;
  std::int32_t x = 0;  // the next icon to tick

  // A count above the number of icons is a content error: logged, and all
  // the icons shown.
  void SetTotalCount(std::int32_t count);
  // A tick past the last icon is logged and changes nothing.
  void TickEnemy();

 protected:
  void OnCreated() override;
};

}  // namespace Controller

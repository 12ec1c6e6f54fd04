#include "StorageNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app {

void ShowUnsavedProgressNotice(engine::World& world) {
  namespace ui = engine::ui;
  engine::SceneObject* root = world.CreateObject("UnsavedProgressNotice");
  // Above the game's screens and popups.
  root->AddComponent<ui::Canvas>()->sortOrder = 1000;
  root->AddComponent<ui::UiRect>()->Stretch();
  engine::SceneObject* line = world.CreateObject("Text", root);
  // Along the bottom edge, clear of the top bar and the popups' buttons.
  line->AddComponent<ui::UiRect>()->Place({0.5f, 0.0f}, {1600, 56}, {0, 12}, {0.5f, 0.0f});
  auto* text = line->AddComponent<ui::Text>();
  text->text = kUnsavedProgressText;
  text->font = "DejaVuSans-Bold";
  text->fontSize = 34;
  text->color = {1.0f, 0.82f, 0.25f, 1.0f};
  text->alignment = ui::Text::Align::MiddleCenter;
  text->shrinkToFit = true;
  world.MarkSurvivesSceneLoads(*root);
}

}  // namespace app

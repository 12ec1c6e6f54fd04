/*
 * Keeps an image's picture matched to a flag, with creation and SetState sharing one Apply step.
 */
#include "ui/framework/OnOffIndicator.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Views {

void OnOffIndicator::Describe(engine::ComponentType<OnOffIndicator>& type) {
  type.Field("state", &OnOffIndicator::state);
  type.Field("image", &OnOffIndicator::image);
  type.Field("notPassed", &OnOffIndicator::notPassed);
  type.Field("passed", &OnOffIndicator::passed);
  type.Operation("SetState", &OnOffIndicator::SetState);
}

void OnOffIndicator::OnCreated() {
  Apply();
}

void OnOffIndicator::SetState(bool value) {
  // Writing the field directly would leave the old picture up until the next Apply.
  state = value;
  Apply();
}

void OnOffIndicator::Apply() {
  // While no Image is found, each Apply searches again.
  if (!image) image = GetComponent<engine::ui::Image>();
  if (image) image->picture = state ? passed : notPassed;
}

}  // namespace Views

/*
 * Reads and writes a Text component found through Element().
 */
#include "ui/framework/TextView.h"

#include "engine/reflect/ComponentRegistry.h"

namespace Views {

void TextView::Describe(engine::ComponentType<TextView>& type) {
  type.Field("Prefix", &TextView::Prefix);
  type.Field("Postfix", &TextView::Postfix);
}

std::string TextView::Value() {
  engine::ui::Text* text = Element();
  return text != nullptr ? text->text : std::string();
}

void TextView::SetValue(std::string value) {
  // Writing Value() back repeats the affixes: with Prefix "x", "x5" becomes "xx5".
  if (engine::ui::Text* text = Element()) text->text = Prefix + value + Postfix;
}

}  // namespace Views

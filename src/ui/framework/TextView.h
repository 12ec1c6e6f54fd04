#pragma once
// A text element: reading gives the text as shown, writing shows Prefix +
// value + Postfix.

#include <string>

#include "engine/ui/Text.h"
#include "ui/framework/ElementView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Views {

class TextView final : public ElementView<engine::ui::Text, std::string> {
 public:
  static void Describe(engine::ComponentType<TextView>& type);

  std::string Prefix;
  std::string Postfix;

  std::string Value() override;
  void SetValue(std::string value) override;
};

}  // namespace Views

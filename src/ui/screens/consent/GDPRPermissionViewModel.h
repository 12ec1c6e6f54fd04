#pragma once
// The consent popup of the start-up screens, opened by the analytics step
// when the consent rules apply and no answer is stored. The agree button
// stores consent (AdZetHelpers::SetAdConsent(true)), the close button
// refusal (false); either closes the popup with its close action, which lets
// the start-up go on.

#include "engine/core/Callback.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/consent/GDPRPermissionView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Models {

// The consent popup's model: the action that runs once it has closed.
struct GDPRPermissionModel {
  engine::Callback<> CloseAction;
};

}  // namespace Models

namespace ViewModels {

class GDPRPermissionViewModel final
    : public Veldmark::Core::ViewModel<Views::GDPRPermissionView, Models::GDPRPermissionModel> {
 public:
  static void Describe(engine::ComponentType<GDPRPermissionViewModel>& type);

  void Bind() override;
  void Unbind() override {}
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

 private:
  void Answer(bool agreed);
};

}  // namespace ViewModels

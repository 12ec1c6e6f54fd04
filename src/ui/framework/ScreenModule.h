#pragma once
// The screens of one scene: the designer-set list of view models and, once
// InitializeModule has run, a map from each view model's concrete type to
// it. The shared body of UIModule (the game scene) and SplashUIModule (the
// start-up scene).
//
// InitializeModule: for each entry of viewModels, in list order, registers
// it under its concrete type and calls its Initialize() (every screen starts
// hidden). An empty entry or a second view model of a type already
// registered is a configuration error: logged, and the entry is skipped.
//
// Screens are found by their type (Get<T>), by their type's name (Find:
// "VictoryViewModel"), or by the type of their model (GetModel<TModel>): the
// last lets callers reach a screen's model without knowing its view model's
// type. Main thread only.

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "ui/framework/ViewModel.h"

namespace Veldmark::Core {

template <typename TSelf>
class ScreenModule : public SingletonBehaviour<TSelf> {
 public:
  // Designer-set.
  std::vector<engine::Ref<ViewModel<>>> viewModels;

  void InitializeModule();
  bool IsInitialized() const { return initialized_; }

  // The registered view model of type T, or null.
  template <typename T>
  T* Get() const {
    auto it = vmDictionary.find(std::type_index(typeid(T)));
    return it == vmDictionary.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  // The registered view model whose type is named `typeName`, or null.
  ViewModel<>* Find(std::string_view typeName) const;
  // Whether a screen of that type name is registered.
  bool Has(std::string_view typeName) const { return Find(typeName) != nullptr; }
  // The model of the first registered view model (in list order) whose
  // model is a TModel, or null.
  template <typename TModel>
  TModel* GetModel() const {
    for (const auto& entry : order_) {
      if (auto* holder = dynamic_cast<ViewModel<TModel>*>(entry.Get())) return &holder->Model();
    }
    return nullptr;
  }
  // The registered view model whose model is a TModel, or null.
  template <typename TModel>
  ViewModel<TModel>* GetByModel() const {
    for (const auto& entry : order_) {
      if (auto* holder = dynamic_cast<ViewModel<TModel>*>(entry.Get())) return holder;
    }
    return nullptr;
  }

  std::unordered_map<std::type_index, engine::Ref<ViewModel<>>> vmDictionary;

 private:
  std::vector<engine::Ref<ViewModel<>>> order_;  // registered, in list order
  bool initialized_ = false;
};

}  // namespace Veldmark::Core

#include "core/EngineExtensions.h"
#include "engine/core/TypeName.h"

namespace Veldmark::Core {

template <typename TSelf>
void ScreenModule<TSelf>::InitializeModule() {
  vmDictionary.clear();
  order_.clear();
  initialized_ = true;
  for (std::size_t i = 0; i < viewModels.size(); ++i) {
    ViewModel<>* viewModel = viewModels[i].Get();
    if (viewModel == nullptr) {
      Extensions::EngineExtensions::LogError(
          *this, "view model " + std::to_string(i) + " of the list is missing");
      continue;
    }
    std::type_index type(typeid(*viewModel));
    if (vmDictionary.contains(type)) {
      Extensions::EngineExtensions::LogError(
          *this, "a second " + std::string(engine::TypeNameOf(typeid(*viewModel))) +
                     " is listed; only the first is used");
      continue;
    }
    vmDictionary.emplace(type, viewModel);
    order_.emplace_back(viewModel);
    viewModel->Initialize();
  }
}

template <typename TSelf>
ViewModel<>* ScreenModule<TSelf>::Find(std::string_view typeName) const {
  for (const auto& entry : order_) {
    if (ViewModel<>* vm = entry.Get(); vm != nullptr && vm->TypeName() == typeName) return vm;
  }
  return nullptr;
}

}  // namespace Veldmark::Core

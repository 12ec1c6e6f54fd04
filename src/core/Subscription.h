#pragma once
// Scoped subscriptions: a handle that owns one registration in a callback
// list (or a Subject) and removes it when the handle is reset, reassigned or
// destroyed. A view model keeps the handles of everything it subscribes to
// while bound and drops them when it unbinds, so a closed screen never
// receives a callback.
//
// Two guarantees beyond plain removal:
// - Once Reset, the callback is never called again, not even by a
//   notification already in progress (callback lists call the snapshot taken
//   when the notification began; the handle's own switch stops it there).
// - A handle may outlive its source: it only removes the registration while
//   the source still lives (a Subject's life token, a scene object's handle,
//   or a list that lives as long as the program).
//
// Move-only. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"

namespace Veldmark::Core {

class Subscription {
 public:
  Subscription() = default;
  // `unsubscribe` removes the registration; it runs only while `source`
  // still lives (an empty `source` counts as alive for ever). `enabled` is
  // the switch the registered callback checks before it calls through.
  Subscription(std::weak_ptr<const void> source, bool sourceAlwaysAlive,
               std::shared_ptr<bool> enabled, std::function<void()> unsubscribe)
      : source_(std::move(source)),
        sourceAlwaysAlive_(sourceAlwaysAlive),
        enabled_(std::move(enabled)),
        unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      source_ = std::move(other.source_);
      sourceAlwaysAlive_ = other.sourceAlwaysAlive_;
      enabled_ = std::move(other.enabled_);
      unsubscribe_ = std::move(other.unsubscribe_);
      other.unsubscribe_ = nullptr;
      other.enabled_.reset();
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Whether the registration is still held.
  bool Connected() const { return enabled_ != nullptr && *enabled_; }

  // Stops the callback at once and removes its registration if the source
  // is still there. Harmless when already reset.
  void Reset() {
    if (enabled_) *enabled_ = false;
    enabled_.reset();
    if (unsubscribe_ && (sourceAlwaysAlive_ || !source_.expired())) unsubscribe_();
    unsubscribe_ = nullptr;
  }

  // --- Makers -------------------------------------------------------------
  // `callback` added to `list`, a list that outlives every handle made on it
  // (a class-wide list).
  template <typename... Args>
  [[nodiscard]] static Subscription To(engine::CallbackList<Args...>& list,
                                       engine::Callback<Args...> callback) {
    return Make(list, std::move(callback), {}, true, nullptr);
  }
  // `callback` added to `list`, a member of `owner` (a component or scene
  // object, a button's click list): removed only while the owner lives.
  template <typename... Args>
  [[nodiscard]] static Subscription To(const engine::EngineObject& owner,
                                       engine::CallbackList<Args...>& list,
                                       engine::Callback<Args...> callback) {
    // The owner check inside the removal stands for the source's life.
    return Make(list, std::move(callback), {}, true, &owner);
  }

  // Used by Subject::Connect and the makers above.
  template <typename... Args>
  static engine::Callback<Args...> Guard(std::shared_ptr<bool> enabled,
                                         engine::Callback<Args...> callback) {
    return engine::Callback<Args...>(
        [enabled = std::move(enabled), callback = std::move(callback)](Args... args) {
          if (*enabled) callback.Invoke(args...);
        });
  }

 private:
  template <typename... Args>
  static Subscription Make(engine::CallbackList<Args...>& list, engine::Callback<Args...> callback,
                           std::weak_ptr<const void> source, bool alwaysAlive,
                           const engine::EngineObject* owner) {
    if (!callback) return {};
    auto enabled = std::make_shared<bool>(true);
    engine::Callback<Args...> guarded = Guard(enabled, std::move(callback));
    list.Add(guarded);
    const bool hasOwner = owner != nullptr;
    const engine::Handle ownerHandle = hasOwner ? owner->GetHandle() : engine::Handle{};
    auto* listPtr = &list;
    return Subscription(std::move(source), alwaysAlive, std::move(enabled),
                        [listPtr, guarded, ownerHandle, hasOwner] {
                          // A member list of a destroyed owner is gone with it.
                          if (hasOwner && engine::ObjectTable::Find(ownerHandle) == nullptr) return;
                          listPtr->Remove(guarded);
                        });
  }

  std::weak_ptr<const void> source_;
  bool sourceAlwaysAlive_ = false;
  std::shared_ptr<bool> enabled_;
  std::function<void()> unsubscribe_;
};

// A bag of subscriptions dropped together (a view model's, from Bind to
// Unbind).
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  SubscriptionSet(const SubscriptionSet&) = delete;
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;
  ~SubscriptionSet() { Clear(); }

  void Add(Subscription subscription) {
    if (subscription.Connected()) items_.push_back(std::move(subscription));
  }
  SubscriptionSet& operator+=(Subscription subscription) {
    Add(std::move(subscription));
    return *this;
  }
  // Resets every subscription, newest first.
  void Clear() {
    std::vector<Subscription> items = std::move(items_);
    items_.clear();
    for (auto it = items.rbegin(); it != items.rend(); ++it) it->Reset();
  }
  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace Veldmark::Core

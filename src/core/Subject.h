#pragma once
// An observable value: models hold them, view models subscribe to them.
//
// Subscribe calls the callback at once with (true, value) and registers it;
// writing a value unequal to the current one stores it first and then calls
// every registered callback with (false, value) in registration order;
// writing an equal value does nothing. A notification calls exactly the
// callbacks registered when it began: one added during it is not called by
// it, one removed during it still is (unless its receiver was destroyed,
// which skips it). Connect subscribes through a scoped handle (see
// Subscription.h) that removes the registration when dropped and stops the
// callback at once, also within a notification in progress. Main thread
// only.

#include <memory>
#include <utility>

#include "core/Subscription.h"
#include "engine/core/Callback.h"

namespace Veldmark::Core {

template <typename T>
class Subject {
 public:
  // (init, value): init is true only for the call made at subscription.
  using SubscriptionCallback = engine::Callback<bool, const T&>;

  Subject() = default;
  // No notification is sent for the initial value.
  explicit Subject(T initial) : value_(std::move(initial)) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }

  void SetValue(T value) {
    if (value_ == value) return;
    value_ = std::move(value);
    // Notify with a copy: a callback that writes again must not change the
    // value the others are told about.
    const T notified = value_;
    callbacks_.Invoke(false, notified);
  }
  Subject& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }

  // Empty callbacks are ignored. Subscribing the same callback twice
  // registers it twice.
  void Subscribe(SubscriptionCallback callback) {
    if (!callback) return;
    callback.Invoke(true, value_);
    callbacks_.Add(std::move(callback));
  }
  // `method` of `receiver`, identified by both for Unsubscribe.
  template <typename R, typename M>
  void Subscribe(R* receiver, M method) {
    Subscribe(SubscriptionCallback::Bind(receiver, method));
  }

  // Removes one registration equal to `callback` (the most recent one).
  void Unsubscribe(const SubscriptionCallback& callback) { callbacks_.Remove(callback); }
  template <typename R, typename M>
  void Unsubscribe(R* receiver, M method) {
    Unsubscribe(SubscriptionCallback::Bind(receiver, method));
  }

  // Subscribes like Subscribe and returns the handle that owns the
  // registration. The handle may outlive the subject.
  [[nodiscard]] Subscription Connect(SubscriptionCallback callback) {
    if (!callback) return {};
    auto enabled = std::make_shared<bool>(true);
    SubscriptionCallback guarded = Subscription::Guard(enabled, std::move(callback));
    Subscribe(guarded);
    return Subscription(life_, false, std::move(enabled),
                        [this, guarded] { callbacks_.Remove(guarded); });
  }
  template <typename R, typename M>
  [[nodiscard]] Subscription Connect(R* receiver, M method) {
    return Connect(SubscriptionCallback::Bind(receiver, method));
  }

  std::size_t SubscriberCount() const { return callbacks_.Count(); }

 private:
  // Expires with the subject, so handles know not to touch it afterwards.
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
  T value_{};
  engine::CallbackList<bool, const T&> callbacks_;
};

}  // namespace Veldmark::Core

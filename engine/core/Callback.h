#pragma once
// Callbacks and ordered callback lists (the game's events).
//
// A Callback is an operation on a receiver, or a free callable. Its identity
// (for removal) is the receiver plus the operation: binding the same member
// function of the same receiver twice gives equal callbacks. A callback whose
// receiver is a scene object or component (anything with a Ref) reads as
// dead once that receiver is destroyed, and a list never calls a dead one,
// also within a notification already in progress. Other receivers must
// remove their callbacks before they go.
//
// A CallbackList calls its callbacks in the order they were added. Adding and
// removing replace the whole list, so a notification in progress calls
// exactly the callbacks registered when it began (minus dead ones).

#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

template <typename... Args>
class Callback {
 public:
  Callback() = default;

  // A free callable. Copies of it are equal to each other and to nothing else.
  template <typename F>
    requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Callback>)
  Callback(F&& fn) : fn_(std::forward<F>(fn)), id_(NextId()) {}

  // `method` of `receiver`.
  template <typename R, typename M>
    requires std::is_member_function_pointer_v<M>
  static Callback Bind(R* receiver, M method) {
    Callback c;
    c.fn_ = [receiver, method](Args... args) { (receiver->*method)(args...); };
    c.receiver_ = receiver;
    c.SetWeak(receiver);
    c.opType_ = &typeid(M);
    static_assert(sizeof(M) <= sizeof(c.opBytes_), "member pointer too large");
    std::memcpy(c.opBytes_.data(), &method, sizeof(M));
    return c;
  }

  // A callable whose life is tied to `owner`: dead once the owner is
  // destroyed. Identity: the owner plus this binding.
  template <typename F>
  static Callback Owned(EngineObject* owner, F&& fn) {
    Callback c(std::forward<F>(fn));
    c.receiver_ = owner;
    c.SetWeak(owner);
    return c;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // False once a receiver with a Ref has been destroyed.
  bool IsAlive() const {
    if (!fn_) return false;
    return !weak_ || ObjectTable::Find(handle_) != nullptr;
  }
  // Calls the callback if it is alive; returns whether it ran.
  bool Invoke(Args... args) const {
    if (!IsAlive()) return false;
    fn_(args...);
    return true;
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.id_ != 0 || b.id_ != 0) return a.id_ == b.id_ && a.receiver_ == b.receiver_;
    return a.receiver_ == b.receiver_ && a.opType_ != nullptr && b.opType_ != nullptr &&
           *a.opType_ == *b.opType_ && a.opBytes_ == b.opBytes_;
  }

 private:
  static std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
  }
  template <typename R>
  void SetWeak(R* receiver) {
    if constexpr (std::is_base_of_v<EngineObject, R>) {
      if (receiver != nullptr) {
        weak_ = true;
        handle_ = receiver->GetHandle();
      }
    }
  }

  std::function<void(Args...)> fn_;
  const void* receiver_ = nullptr;
  const std::type_info* opType_ = nullptr;
  std::array<unsigned char, 16> opBytes_{};
  std::uint64_t id_ = 0;
  bool weak_ = false;
  Handle handle_{};
};

template <typename... Args>
class CallbackList {
 public:
  using CallbackType = Callback<Args...>;

  // Empty callbacks are ignored. The same callback added twice is called twice.
  void Add(CallbackType callback) {
    if (!callback) return;
    auto next = std::make_shared<std::vector<CallbackType>>(*list_);
    next->push_back(std::move(callback));
    list_ = std::move(next);
  }
  // Removes one registration equal to `callback`, the most recently added.
  void Remove(const CallbackType& callback) {
    for (std::size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == callback) {
        auto next = std::make_shared<std::vector<CallbackType>>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = std::move(next);
        return;
      }
    }
  }
  void Clear() { list_ = std::make_shared<std::vector<CallbackType>>(); }
  // Registrations, dead ones included.
  std::size_t Count() const { return list_->size(); }
  bool Empty() const { return list_->empty(); }

  // Calls every callback registered when the call began, in order, skipping
  // those whose receiver is destroyed by then.
  void Invoke(Args... args) const {
    std::shared_ptr<const std::vector<CallbackType>> snapshot = list_;
    for (const CallbackType& c : *snapshot) c.Invoke(args...);
  }

 private:
  std::shared_ptr<const std::vector<CallbackType>> list_ =
      std::make_shared<std::vector<CallbackType>>();
};

}  // namespace engine

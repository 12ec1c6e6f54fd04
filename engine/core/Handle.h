#pragma once
// Handles: how everything outside an object's owner refers to it.
//
// Every scene object and component is entered in one process-wide object
// table when it is made and taken out the moment it is destroyed. A Ref<T>
// holds the table slot and its generation; when the object is destroyed the
// slot's generation moves on, so every Ref to it reads as empty from then on
// ("a destroyed object counts as empty"). Raw pointers obtained from a Ref are
// for the span of one call: never keep one across a frame or a `co_await`.
//
// The table is process-wide rather than per world so that a Ref that outlives
// its world (a test fixture torn down, a scene reloaded) still reads as empty
// instead of landing in a slot of some newer world. Main thread only.

#include <cstdint>
#include <type_traits>

namespace engine {

class EngineObject;

struct Handle {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  friend bool operator==(Handle, Handle) = default;
};

class ObjectTable {
 public:
  static Handle Add(EngineObject* object);
  // Frees the slot; every Handle to it reads as empty from now on.
  static void Remove(Handle handle);
  static EngineObject* Find(Handle handle);
  // Number of live entries (for leak checks in tests).
  static std::size_t LiveCount();
};

// Base of everything that can be referred to by a Ref: scene objects and
// components. Not copyable: an object's identity is its handle.
class EngineObject {
 public:
  EngineObject() = default;
  virtual ~EngineObject();
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  Handle GetHandle() const { return handle_; }
  // False from the moment the object is destroyed.
  bool IsAlive() const { return handle_.index != 0; }

 protected:
  void Register() { handle_ = ObjectTable::Add(this); }
  void Unregister() {
    ObjectTable::Remove(handle_);
    handle_ = {};
  }

 private:
  Handle handle_{};
};

// An observing reference to a scene object or component that reads as empty
// once it is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object != nullptr ? object->GetHandle() : Handle{}) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (handle_.index == 0) return nullptr;
    return static_cast<T*>(ObjectTable::Find(handle_));
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  Handle GetHandle() const { return handle_; }
  void Reset() { handle_ = {}; }

  // Two refs are equal when they name the same object (or are both empty
  // because they never named one). A ref to a destroyed object equals nullptr.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  Handle handle_{};
};

// A Ref<T> to `ref`'s object when it is a T, else empty.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine

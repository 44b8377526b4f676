#pragma once
// Weak references to scene objects and components.
//
// Everything that lives in a scene derives from Lifetime and owns a slot in one table. A Ref
// remembers the slot and its generation, so it reads as null once its target is gone, however
// long it was kept. Using a null Ref throws DeadReference; the scene catches it at the handler,
// logs the object's path and carries on.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown when game code uses a reference whose target no longer exists.
class DeadReference : public std::runtime_error {
 public:
  explicit DeadReference(const char* what) : std::runtime_error(what) {}
};

/// A slot in the lifetime table: alive while the generation matches.
struct LifeHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot

  bool Alive() const;
  bool operator==(const LifeHandle&) const = default;
};

class Lifetime {
 public:
  Lifetime();
  // A copy is a new life: clones never share a slot with their source.
  Lifetime(const Lifetime&);
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime();

  LifeHandle Handle() const { return handle_; }
  /// True between construction and destruction; also false once destruction was requested.
  bool IsAlive() const { return handle_.Alive() && !dying_; }

 protected:
  void MarkDying() { dying_ = true; }

 private:
  friend class Scene;
  LifeHandle handle_;
  bool dying_ = false;
};

/// The life of the current scene, which ends when it is destroyed; null when there is no scene.
const Lifetime* CurrentSceneLife();

/// A weak reference to T, which is a Lifetime or an interface implemented by one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {
    if (U* p = other.Get()) Reset(p);
  }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    handle_ = {};
    if (!target) return;
    if constexpr (std::is_base_of_v<Lifetime, T>) {
      handle_ = static_cast<const Lifetime*>(target)->Handle();
    } else {
      const auto* life = dynamic_cast<const Lifetime*>(target);
      if (life)
        handle_ = life->Handle();
      else
        ptr_ = nullptr;
    }
  }

  /// The target, or nullptr once it is gone.
  T* Get() const { return handle_.Alive() ? ptr_ : nullptr; }
  /// The target; throws DeadReference when it is gone.
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  LifeHandle Handle() const { return handle_; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw DeadReference("use of a reference whose target is gone");
    return p;
  }

  T* ptr_ = nullptr;
  LifeHandle handle_;
};

}  // namespace engine

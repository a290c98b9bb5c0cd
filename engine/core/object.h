// Base of everything that lives in a scene. Carries a name and a lifetime token
// that weak references check, so a callback arriving after its owner is gone
// can tell and do nothing.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  explicit Object(std::string name = {}) : name_(std::move(name)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // True once destruction was requested (it completes at the end of the frame).
  bool isDestroyed() const { return destroyRequested_; }
  std::weak_ptr<const void> lifetime() const { return life_; }

 protected:
  void markDestroyRequested() { destroyRequested_ = true; }

 private:
  std::string name_;
  bool destroyRequested_ = false;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// A reference that reads as null once its object is destroyed or destruction was requested.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : ptr_(object), life_(object ? object->lifetime() : std::weak_ptr<const void>{}) {}
  T* get() const { return (ptr_ && !life_.expired() && !ptr_->isDestroyed()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

namespace hb {

class Object;

namespace detail {
// Outlives its object while any handle refers to it, so a handle can tell the object is gone.
struct Lifeline {
    Object* target;
};
} // namespace detail

// Base of everything a handle can refer to: scene objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed (destroyImmediate, or at the end of the frame of a destroy).
    bool alive() const { return lifeline_->target != nullptr; }
    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

protected:
    // Handles read empty from here on.
    void cutLifeline() { lifeline_->target = nullptr; }

private:
    std::shared_ptr<detail::Lifeline> lifeline_;
};

// A weak reference to an object or component: empty once the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target != nullptr && target->alive()) {
            life_ = target->lifeline();
            ptr_ = target;
        }
    }
    Handle(T& target)
        : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const { return life_ && life_->target != nullptr ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::Lifeline> life_;
    T* ptr_ = nullptr;
};

} // namespace hb

#pragma once

#include <memory>

namespace crumb {

/// A weak reference to a node or object that someone else owns. Nodes are removed only at the end of a
/// frame, so a pointer taken from a Ref stays good for the rest of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : p_(p) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : p_(other.lock()) {}

    T* get() const { return p_.lock().get(); }
    std::shared_ptr<T> lock() const { return p_.lock(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !p_.expired(); }
    void reset() { p_.reset(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<T> p_;
};

} // namespace crumb

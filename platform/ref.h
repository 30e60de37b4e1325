// Weak handles: every reference a field or list holds reads as none once its
// object (or component) is gone.
#pragma once

#include <memory>

namespace mm {

// The base of everything a handle can point at: objects and components.
class Node : public std::enable_shared_from_this<Node> {
public:
    virtual ~Node() = default;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(std::weak_ptr<Node> target) : target_(std::move(target)) {}
    Node* node() const { return target_.lock().get(); }
    void reset(Node* node) { target_ = node ? node->weak_from_this() : std::weak_ptr<Node>{}; }
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.node() == b.node(); }

protected:
    std::weak_ptr<Node> target_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) { reset(other.get()); }

    // The target, or null once it is gone.
    T* get() const { return static_cast<T*>(node()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace mm

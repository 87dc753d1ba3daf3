// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>

namespace Runtime {

// The window and its controls are counted objects: whoever takes a reference gives it back.
// The run time holds one reference of its own for their whole life.
class Counted {
public:
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;

    int referenceCount() const { return references_; }
    void addReference() { ++references_; }
    void release() { --references_; }

protected:
    Counted() = default;
    ~Counted() = default;

private:
    int references_ = 1;
};

// A counted reference held for the life of a local: released on the normal path and when a
// run-time error leaves the handler alike. An empty reference releases nothing.
template <typename T>
class Ref {
public:
    Ref() = default;
    [[nodiscard]] explicit Ref(T &object) : object_(&object) { object_->addReference(); }
    Ref(Ref &&other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref &operator=(Ref &&other) noexcept
    {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ~Ref() { reset(); }

    void reset()
    {
        if (object_)
            std::exchange(object_, nullptr)->release();
    }
    T *operator->() const { return object_; }
    T &operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T *object_ = nullptr;
};

} // namespace Runtime

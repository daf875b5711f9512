#pragma once
// Intrusive reference counting. Objects made by create() start with one reference that is handed to
// the autorelease pool; the pool drops it at the end of the frame. Whoever keeps an object past the
// current call retains it.
#include <cstddef>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

// The pool of objects whose release is deferred to the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Ref* object);
    // Releases everything added so far; objects added while draining wait for the next drain.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// new T + init(args) + autorelease; null when init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Retains while in scope; for keeping an object alive across a callback that may remove it.
template <class T>
class RefGuard {
public:
    explicit RefGuard(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    ~RefGuard() {
        if (object_) object_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;
    T* get() const { return object_; }

private:
    T* object_;
};

}  // namespace eng

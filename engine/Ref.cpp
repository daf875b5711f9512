/*
 * Counts references in place and defers releases through one shared pool, whose drain drops one
 * reference per entry.
 */
#include "engine/Ref.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // A release below may add objects; swapping keeps the vector being looped over unchanged.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
}

}  // namespace eng

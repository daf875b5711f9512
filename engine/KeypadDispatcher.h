#pragma once
// Hands the back and menu keys to every registered handler, oldest registration first. Layers
// register while they are on stage with the keypad enabled, so only the layers of the running
// scene hear keys. Handlers added during a dispatch wait for the next key; removed ones are
// skipped.
#include <memory>
#include <vector>

#include "engine/KeypadDelegate.h"

namespace eng {

class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;

    // --- input
    void dispatchBack();
    void dispatchMenu();

    // While off (during a scene transition), keys are dropped.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    void reset();

private:
    KeypadDispatcher() = default;
    struct Handler;
    void dispatch(bool back);
    std::vector<std::shared_ptr<Handler>> handlers_;
    bool dispatchEvents_ = true;
};

}  // namespace eng

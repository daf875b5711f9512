#pragma once
// The modal message box of the friend panel and the mail box: a dimmed window with a text field
// for a private message to one player, a close button and a send button. It takes every touch
// (priority -129, swallowing) and hands it to its two buttons; the field sits just in front of it
// (priority -130), so a tap on the field starts typing and a tap elsewhere ends it. The buttons
// call their handlers on the owner's target; the send button's tag is the recipient's id.
#include <cstdint>
#include <string>

#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "toolkit/ModalMenuLayer.h"

class CCMyEditBox;
namespace eng {
class EditBoxDelegate;
class Node;
}  // namespace eng

class OnlineMessageBox : public ModalMenuLayer<eng::LayerColor> {
public:
    static constexpr int TOUCH_PRIO_MODAL = -129;
    static constexpr int TOUCH_PRIO_FIELD = -130;
    static constexpr int kMaxCharacters = 128;

    struct Handlers {
        eng::Ref* target = nullptr;
        eng::MenuHandler close = nullptr;
        eng::MenuHandler send = nullptr;
        eng::EditBoxDelegate* delegate = nullptr;  // of the field; cleared when the box goes
        int sendLabel = 0;                         // the send button's label picture
    };

    // Adds the box over host: the dimmed backdrop under catcherTag and the box under boxTag, both
    // at z. The box replaces one already open. Null when it cannot be built.
    static OnlineMessageBox* open(eng::Node* host, int32_t recipient, const Handlers& handlers, int boxTag,
                                  int catcherTag, int z);
    // Takes the box and its backdrop off host (nothing when there are none).
    static void close(eng::Node* host, int boxTag, int catcherTag);

    static OnlineMessageBox* create(int32_t recipient, const Handlers& handlers);
    [[nodiscard]] virtual bool init(int32_t recipient, const Handlers& handlers);
    ~OnlineMessageBox() override;

    int32_t getRecipient() const { return recipient; }
    // The field's text as typed (at most kMaxCharacters characters).
    std::string getText() const;
    CCMyEditBox* getField() const { return field; }
    eng::MenuItem* getCloseButton() const { return closeButton; }
    eng::MenuItem* getSendButton() const { return sendButton; }

protected:
    OnlineMessageBox() : ModalMenuLayer(TOUCH_PRIO_MODAL) {}
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::LayerColor::init;

private:
    int32_t recipient = 0;
    CCMyEditBox* field = nullptr;          // child
    eng::MenuItem* closeButton = nullptr;  // in menu
    eng::MenuItem* sendButton = nullptr;   // in menu
};

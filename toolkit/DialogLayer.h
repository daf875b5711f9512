#pragma once
// The modal yes/no question: a dimmed window with a panel that shows a text (with a price for the
// price kinds) or a picture, a cancel button on the left and a confirm button on the right.
//
// It takes every touch first among the game's layers (priority -129, swallowing) and hands the
// touches to its own two-button menu (ModalMenuLayer), so nothing below reacts while it is up.
// Cancel closes it (the leave-the-game kind then starts a fresh main menu); confirm calls the
// caller's handler on the caller's target with the pressed item as sender, and leaves closing to
// the handler (callers add it with tag 6 and remove that child).
//
// One touch is followed at a time: other fingers are claimed and ignored, and a cancelled touch
// or the dialog leaving the stage releases the held button without firing it.
//
// Every question reads in one type, the panels' font and size in the regular weight, centred (a
// price stands beside its text); the questions shown as pictures are drawn in that type.
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "toolkit/ModalMenuLayer.h"

enum DialogKindType : int {
    DLG_PRICE_GOLD = 0,
    DLG_NO_GOLD = 1,
    DLG_PRICE_DIAMOND = 2,
    DLG_NO_DIAMOND = 3,
    DLG_EXIT_GAME = 4,
    DLG_QUIT_RUN = 5,
    DLG_DELETE_FRIEND = 6,
    DLG_UPGRADE_GOLD = 7,
    DLG_UPGRADE_DIAMOND = 8,
    DLG_EXCHANGE = 9,
};

class CDrawNumber;
namespace eng {
class Scale9Sprite;
}

class DialogLayer : public ModalMenuLayer<eng::LayerColor> {
public:
    static constexpr int TOUCH_PRIO_MODAL = -129;
    static constexpr int Z_DIALOG = 10;
    static constexpr int TAG_DIALOG = 6;
    static constexpr int kKindCount = 10;
    static constexpr uint8_t kDimOpacity = 125;

    // Null for a kind outside DialogKindType.
    static DialogLayer* create(eng::Ref* target, eng::MenuHandler handler, int kind, int value);
    [[nodiscard]] virtual bool init(eng::Ref* target, eng::MenuHandler handler, int kind, int value);
    ~DialogLayer() override;

    void cancelMenuItemCallback(eng::Ref* sender);
    // Plays the confirm sound and closes the dialog (no button uses it).
    void okMenuItemCallback(eng::Ref* sender);

    // Stands the question's panel and both buttons on a board of their own, behind them: for a
    // dialog opened over other buttons or texts, which would otherwise show between its buttons.
    // Once per dialog; the board is null when its picture is missing.
    void addBoard();
    eng::Scale9Sprite* getBoard() const { return board; }

    int getKind() const { return kind; }

protected:
    DialogLayer() : ModalMenuLayer(TOUCH_PRIO_MODAL) {}
    using eng::LayerColor::init;
    void initDialog(eng::Ref* target, eng::MenuHandler handler, int kind, int value);

    int kind = 0;
    eng::Size winSize;
    eng::Scale9Sprite* board = nullptr;  // child, behind the panel, once added

private:
    void addContent(int value);
    // The price's digits with the currency icon before them at iconX (0 without an icon).
    CDrawNumber* makePrice(int value, float& iconX);
};

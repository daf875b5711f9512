/*
 * Puts the price dialog on the page under a fixed tag and removes it by that tag, so no pointer to
 * it is kept.
 */
#include "roles/RolePriceDialog.h"

#include "engine/Node.h"
#include "toolkit/DialogLayer.h"

namespace RolePriceDialog {

void open(eng::Node* page, eng::Ref* target, eng::MenuHandler handler, int kind, int value) {
    if (!page) return;
    DialogLayer* dialog = DialogLayer::create(target, handler, kind, value);
    if (!dialog) return;
    dialog->addBoard();
    page->addChild(dialog, kZ, kTag);
}

void close(eng::Node* page) {
    if (page) page->removeChildByTag(kTag);
}

}  // namespace RolePriceDialog

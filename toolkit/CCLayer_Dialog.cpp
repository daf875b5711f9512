/*
 * Builds the two faces of the message box and runs its life from opening to the closing touch. The
 * static openers refuse while shown_ is set, build a layer with init or initToolInfo, and pass it
 * to show, which puts it in the running scene and records it. A touch then clears shown_, hides
 * the layer and reports its code; the end of that touch removes the node. So shown_ means open to
 * the player, which ends earlier than being in the scene.
 */
#include "toolkit/CCLayer_Dialog.h"

#include <algorithm>
#include <string>

#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/DialogMsgType.h"
#include "toolkit/PanelParts.h"
#include "toolkit/SaveFailureBox.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr eng::Size kMessagePanelSize(390, 98);

constexpr eng::Size kInfoPanelSize(385, 225);
constexpr unsigned kRowText = 1036;
constexpr unsigned kTopLevelText = 1037;
constexpr unsigned kCloseText = 1073;
constexpr eng::Color3B kCloseColour(204, 0, 0);

}  // namespace

// Also takes the null of a failed creation. The scene's child list is what keeps the layer alive;
// shown_ only points to it.
bool CCLayer_Dialog::show(CCLayer_Dialog* layer) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!layer || !scene) return false;
    scene->addChild(layer, kZOrder);
    shown_ = layer;
    return true;
}

bool CCLayer_Dialog::ShowDialog(uint16_t code) {
    // Checked before building, so that no layer is made just to be refused.
    if (shown_ || !eng::Director::shared().getRunningScene()) return false;
    return show(eng::makeAutoreleased<CCLayer_Dialog>(code));
}

bool CCLayer_Dialog::ShowToolInfoDialog(int item) {
    if (shown_ || !eng::Director::shared().getRunningScene()) return false;
    if (item < 0 || item >= kItemCount) return false;
    // Made by hand because this face is set up by initToolInfo instead of init. Until autorelease
    // the layer belongs to this function, which is why a failure deletes it.
    CCLayer_Dialog* layer = new CCLayer_Dialog();
    if (!layer->initToolInfo(item)) {
        delete layer;
        return false;
    }
    layer->autorelease();
    return show(layer);
}

bool CCLayer_Dialog::HideWait() {
    if (!shown_) return false;
    CCLayer_Dialog* layer = shown_;
    // Cleared before the removal, which may destroy the layer and which runs its exit callback:
    // code called from there already finds no box open.
    shown_ = nullptr;
    layer->removeFromParentAndCleanup(true);
    return true;
}

bool CCLayer_Dialog::init(uint16_t code_) {
    if (!CCMyLayer::init(kPriority)) return false;
    if (eng::LayerColor* dim = PanelParts::veil()) addChild(dim);
    code = code_;
    const eng::Vec2 centre(winSize.width / 2, winSize.height / 2);
    if (eng::Scale9Sprite* panel = PanelParts::frame(kMessagePanelSize)) {
        panel->setPosition(centre);
        addChild(panel);
    }
    // A code without a text gives 0 here; the box still opens, with an empty string.
    const unsigned textId = DialogMsgText(code_);
    const std::string text = textId ? PanelParts::text(textId) : std::string();
    if (eng::Label* label = PanelParts::fittedLabel(text, PanelParts::innerSize(kMessagePanelSize), UiStyle::kInk)) {
        label->setPosition(centre);
        addChild(label);
    }
    setTouchEnabled(true);
    return true;
}

bool CCLayer_Dialog::initToolInfo(int item) {
    if (!CCMyLayer::init(kPriority)) return false;
    if (item < 0 || item >= kItemCount) return false;
    // Item 3 gets code 30, for example. Closing the info box reports this number to the same two
    // receivers as a message code.
    code = static_cast<uint16_t>(10 * item);
    eng::Scale9Sprite* panel = PanelParts::frame(kInfoPanelSize, IMG_PANEL_INFO);
    // Without the panel there is nothing to hang the contents on, but the layer still takes
    // touches, so a touch can close it.
    if (!panel) {
        setTouchEnabled(true);
        return true;
    }
    panel->setPosition(eng::Vec2(winSize.width / 2, winSize.height / 2));
    addChild(panel, 0);
    const float W = kInfoPanelSize.width, H = kInfoPanelSize.height;
    // The saved level is forced into range because it indexes kBuffSeconds below.
    const int level = std::clamp<int>(CCTotalManager::shared()->appSave.itemLevel[item], 0, kMaxItemLevel);

    // The item number is an offset from the first picture, so the image ids must follow each other
    // in item order. The same holds for the second picture below.
    if (eng::Sprite* picture = PanelParts::picture(IMG_NAME_DOUBLEGOLD + item)) {
        picture->setPosition(eng::Vec2(W / 2 - picture->getContentSize().width / 2 + 10, H / 2 + 70));
        panel->addChild(picture);
    }
    if (eng::Sprite* lv = PanelParts::picture(IMG_LABEL_LEVEL)) {
        lv->setPosition(eng::Vec2(W / 2 + 35, H / 2 + 70));
        panel->addChild(lv);
    }
    if (CDrawNumber* number =
            CDrawNumber::create(std::to_string(level), IMG_DIGITS_PRICE, 10, '0', CDrawNumber::ALIGN_LEFT)) {
        number->setPosition(eng::Vec2(W / 2 + 50, H / 2 + 70));
        panel->addChild(number);
    }
    if (eng::Sprite* name = PanelParts::picture(IMG_DOES_DOUBLEGOLD + item)) {
        name->setPosition(eng::Vec2(W / 2, H / 2 + 30));
        panel->addChild(name);
    }

    // The second row describes the next level, so it is left out at the top level; this also keeps
    // level + i from passing kMaxItemLevel as an index.
    const int rows = level < kMaxItemLevel ? 2 : 1;
    for (int i = 0; i < rows; ++i) {
        eng::Label* row = PanelParts::label(PanelParts::text(kRowText), UiStyle::kInk);
        if (!row) continue;
        row->setPosition(eng::Vec2(W / 2, H / 2 - 5 - 25 * i));
        panel->addChild(row);
        const eng::Size rowSize = row->getContentSize();
        // The level and its seconds: at level 2 the rows hold 2 and 9, then 3 and 12.
        const int values[2] = {level + i, kBuffSeconds[level + i]};
        for (int j = 0; j < 2; ++j) {
            if (eng::Label* value = PanelParts::label(std::to_string(values[j]), UiStyle::kInk)) {
                // The values stand either side of the row's text, in the row's own coordinates:
                // for a 200 wide row at x = -10 and x = 210.
                value->setPosition(eng::Vec2((rowSize.width + 20) * j - 10, rowSize.height / 2));
                row->addChild(value);
            }
        }
    }
    // Takes the place of the missing second row, whose height would be the same: -5 - 25 = -30.
    if (level >= kMaxItemLevel) {
        if (eng::Label* top = PanelParts::label(PanelParts::text(kTopLevelText), UiStyle::kInk)) {
            top->setPosition(eng::Vec2(W / 2, H / 2 - 30));
            panel->addChild(top);
        }
    }
    if (eng::Label* close = PanelParts::label(PanelParts::text(kCloseText), UiStyle::kInk)) {
        close->setColor(kCloseColour);
        close->setPosition(eng::Vec2(W / 2, H / 2 - 65));
        panel->addChild(close);
    }
    setTouchEnabled(true);
    return true;
}

CCLayer_Dialog::~CCLayer_Dialog() {
    // A closed box can stay in the scene while a newer one is already open, so only the layer
    // still recorded may clear the pointer.
    if (shown_ == this) shown_ = nullptr;
}

bool CCLayer_Dialog::touchBegan(eng::Touch*) {
    // A further touch during closing is swallowed too, without reporting the close twice.
    if (closing_) return true;
    // The box goes at once, but stays registered until the closing touch ends, so that this
    // touch is swallowed and never reaches the screen below.
    closing_ = true;
    // Done before the receivers below are told, so that this box no longer blocks one they might
    // open.
    if (shown_ == this) shown_ = nullptr;
    setVisible(false);
    CCTotalManager::shared()->userData.messageBoxClosed(code);
    SaveFailureBox::messageClosed(code);
    return true;
}

void CCLayer_Dialog::touchEnded(eng::Touch*) { finishClosing(); }

void CCLayer_Dialog::touchCancelled(eng::Touch*) { finishClosing(); }

void CCLayer_Dialog::finishClosing() {
    if (!closing_) return;
    // The parent's reference may be the last one; the guard keeps the layer alive until this
    // function returns.
    eng::RefGuard<CCLayer_Dialog> keep(this);
    removeFromParentAndCleanup(true);
}

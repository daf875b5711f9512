/*
 * Builds the rows and the pause button once in init, then changes the display through small calls
 * made during the run. Each changing part is found again by a handle kept here: a number by its
 * tag together with the record in shownNumbers_, the pause menu by its tag, a buff's icon by its
 * pointer in buffIcons. The nodes belong to the node tree, so a removal has to drop the matching
 * handle too. Pictures that cannot be made are left out and the rest is still built.
 */
#include "run/RunHud.h"

#include "core/logic/ImageIds.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CDrawNumber.h"
#include "toolkit/PanelParts.h"

namespace {
constexpr int kHudZ = 15;
// How far below the top edge the score, distance and gold rows stand.
constexpr float kRowDrop[3] = {27, 63, 99};
constexpr float kIconBlinkTime = 5.0f;
constexpr unsigned kIconBlinks = 10;

struct IconPicture {
    int image;
    float scale;
};
// By BuffType: double gold, gourd, Buddha light, cloud, shield.
constexpr IconPicture kIconPictures[kTimedBuffs] = {{IMG_ITEM_DOUBLE_GOLD, 0.7f},
                                                    {IMG_ITEM_GOURD, 0.7f},
                                                    {IMG_ITEM_HALO, 0.7f},
                                                    {IMG_ITEM_CLOUD, 0.5f},
                                                    {IMG_ITEM_SHIELD, 0.7f}};

eng::Size winSize() { return eng::Director::shared().getWinSize(); }
}  // namespace

using PanelParts::picture;

RunHud* RunHud::create(int32_t score, int32_t distance, int32_t gold, eng::Ref* target, eng::MenuHandler onPause) {
    return eng::makeAutoreleased<RunHud>(score, distance, gold, target, onPause);
}

bool RunHud::init(int32_t score, int32_t distance, int32_t gold, eng::Ref* target, eng::MenuHandler onPause) {
    if (!eng::Node::init()) return false;
    buildRows(score, distance, gold);
    buildPauseButton(target, onPause);
    return true;
}

void RunHud::setNumber(int tag, int32_t value) {
    // The tag minus 200 indexes both kRowDrop and shownNumbers_, so a tag outside 200..202 must
    // stop here. Tag 201, for instance, gives index 1 and a height 63 below the top edge.
    if (tag < TAG_HUD_SCORE || tag > TAG_HUD_GOLD) return;
    // A number still showing its value is kept; it only moves behind the children added since,
    // where a rebuilt one would be drawn.
    ShownNumber& shown = shownNumbers_[size_t(tag - TAG_HUD_SCORE)];
    const eng::Vec2 at(winSize().width - 100, winSize().height - kRowDrop[tag - TAG_HUD_SCORE]);
    eng::Node* old = getChildByTag(tag);
    if (old && old == shown.node && shown.value == value && shown.at == at) {
        reorderChild(old, kHudZ);
        return;
    }
    // The record is cleared before the old node goes, so it never keeps the address of a removed
    // number. If the new number cannot be created, the record stays null and the next call builds
    // again, even for the same value.
    shown.node = nullptr;
    if (old) removeChild(old, true);
    CDrawNumber* n =
        CDrawNumber::create(PanelParts::number(value), IMG_DIGITS_COUNT, 10, '0', CDrawNumber::ALIGN_CENTER);
    if (!n) return;
    n->setPosition(at);
    addChild(n, kHudZ, tag);
    shown = {n, value, at};
}

void RunHud::buildRows(int32_t score, int32_t distance, int32_t gold) {
    const eng::Size w = winSize();
    struct Piece {
        int id;
        float x;
    };
    struct Row {
        float y;
        Piece pieces[3];
        int tag;
        int value;
    };
    const Row rows[3] = {
        {w.height - kRowDrop[0],
         {{5126, w.width - 246}, {5127, w.width - 241}, {5121, w.width - 168}},
         TAG_HUD_SCORE,
         score},
        {w.height - kRowDrop[1], {{5126, w.width - 246}, {5122, w.width - 47}, {0, 0}}, TAG_HUD_DISTANCE, distance},
        {w.height - kRowDrop[2],
         {{5126, w.width - 246}, {IMG_COIN, w.width - 188}, {IMG_HUD_TIMES, w.width - 168}},
         TAG_HUD_GOLD,
         gold},
    };
    for (const Row& row : rows) {
        for (const Piece& p : row.pieces) {
            // An id of 0 fills up a row that has fewer than three pictures.
            if (!p.id) continue;
            eng::Sprite* s = picture(p.id);
            if (!s) continue;
            // With the anchor at the middle of the left edge, x is where the picture begins and
            // row.y is the centre line of its row.
            s->setAnchorPoint(eng::Vec2(0, 0.5f));
            s->setPosition(p.x, row.y);
            addChild(s, kHudZ);
        }
        // Added after the row's pictures at the same depth, so the number is drawn over them.
        setNumber(row.tag, row.value);
    }
}

void RunHud::buildPauseButton(eng::Ref* target, eng::MenuHandler onPause) {
    eng::MenuItemSprite* item = ButtonFactory::labelButton(5124, 5123, target, onPause);
    if (!item) return;
    item->setPosition(55, winSize().height - 48);
    eng::Menu* menu = eng::Menu::create(item);
    if (!menu) return;
    // With the menu at the origin, the item's own position (55 from the left, 48 below the top) is
    // its place on the HUD.
    menu->setPosition(0, 0);
    addChild(menu, kHudZ, TAG_PAUSE_MENU);
}

void RunHud::disablePauseButton() {
    // The cast gives null when no pause menu was built, and then nothing is done.
    if (eng::Menu* menu = dynamic_cast<eng::Menu*>(getChildByTag(TAG_PAUSE_MENU))) menu->setEnabled(false);
}

void RunHud::buffIconAdd(int buff, int slot) {
    if (buff < 0 || buff >= kTimedBuffs) return;
    const eng::Size w = winSize();
    eng::Sprite* frame = picture(IMG_BUFF_FRAME);
    if (!frame) return;
    frame->setAnchorPoint(eng::Vec2(0, 0.5f));
    // Slots stand 60 apart, cut to whole points. On a screen 800 wide, slot 0 begins at 250 and
    // slot 2 at 370.
    frame->setPosition(float(int((w.width - 300) * 0.5f + 60.0f * float(slot))), float(int(w.height - 48)));
    addChild(frame, kHudZ);
    const IconPicture& pic = kIconPictures[size_t(buff)];
    if (eng::Sprite* p = picture(pic.image)) {
        const eng::Size fs = frame->getContentSize();
        const eng::Size ps = p->getContentSize();
        p->setAnchorPoint(eng::Vec2(0, 0));
        p->setScale(pic.scale);
        // Centres the scaled picture by its lower left corner. A picture 80 wide at scale 0.5 in a
        // frame 60 wide gets x = (60 - 40) / 2 = 10.
        float x = float(int((fs.width - ps.width * pic.scale) * 0.5f));
        float y = float(int((fs.height - ps.height * pic.scale) * 0.5f));
        if (buff == BUFF_DOUBLE_GOLD) {
            x -= 0.5f;
            y += 2.0f;
        }
        p->setPosition(x, y);
        frame->addChild(p, kHudZ);
    }
    // Only the frame is remembered. The picture is its child, so removing the frame takes both
    // away.
    buffIcons[size_t(buff)] = frame;
}

void RunHud::buffIconRemove(int buff) {
    if (buff < 0 || buff >= kTimedBuffs) return;
    // A reference into the array, so that the reset below clears the stored pointer itself. A buff
    // without an icon is accepted, which lets removeBuffIcons run over all of them.
    eng::Sprite*& icon = buffIcons[size_t(buff)];
    if (icon) icon->removeFromParentAndCleanup(true);
    icon = nullptr;
}

void RunHud::buffIconBlink(int buff) {
    if (buff < 0 || buff >= kTimedBuffs) return;
    if (eng::Sprite* icon = buffIcons[size_t(buff)]) icon->runAction(eng::Blink::create(kIconBlinkTime, kIconBlinks));
}

void RunHud::removeBuffIcons() {
    for (int b = 0; b < kTimedBuffs; ++b) buffIconRemove(b);
}

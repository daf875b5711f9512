/*
 * Shows a page of text lines in a scroll view and prepares it in two stages. init lays out the
 * fixed parts and measures the text, because the scroll view needs the total height for its
 * content size and starting offset; the labels that are shown are made later, on the first
 * myUpdate. myUpdate counts frames, removes the running figure and turns touch on at kReadyFrame,
 * and sets the arrows from the scroll offset on each call. The tutorial switch writes straight to
 * the save record.
 */
#include "menus/GameState_DialogBox.h"

#include "core/CCImageManager.h"
#include "core/CCResManager.h"
#include "core/CCSoundManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/ImageIds.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "menus/logic/TextPageLines.h"
#include "toolkit/ButtonFactory.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"
#include "toolkit/EffectSound.h"
#include "toolkit/PanelParts.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/UiStyle.h"

namespace {

constexpr int kRunnerSkeleton = 216;
constexpr int kArrowSkeleton = 215;
constexpr int kTitlePlate = IMG_TITLE_PLATE;
constexpr int kBackFace = IMG_ROUND_FACE;
constexpr int kBackLabel = IMG_LABEL_BACK;

constexpr int kFigureZ = 100;
constexpr float kViewBottom = 60;
constexpr float kPageShiftX = 20;  // the page sits 20 points right of the centre
constexpr float kTitleFromTop = 65;
constexpr float kLeftColumnX = 78;
constexpr float kCaptionY = 274;
constexpr float kToggleY = 204;
constexpr float kBackY = 74;
constexpr float kArrowGap = 45;  // from the text view's right edge to the arrows' middle, clear of the text
constexpr float kUpArrowY = 250;
constexpr float kDownArrowY = 70;
constexpr float kArrowScale = 0.4f;

// Used for measuring and for showing, so both passes get the same height for a line. The height of
// 0 leaves the label free to grow downwards as its text wraps at wrapWidth.
eng::Label* makeLine(const TextPageLine& line) {
    const std::string text = PanelParts::text(line.textId);
    return eng::Label::create(text, UiStyle::kFont, UiStyle::kFontSize, eng::Size(line.wrapWidth, 0),
                              line.centred ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT);
}

// One state of the tutorial switch: the frame with its picture on it, as normal and selected image.
eng::MenuItemSprite* toggleState(int pictureId) {
    // Two separate frames are needed because a node can have only one parent, and the menu item
    // takes one image for each of its two looks.
    eng::Sprite* images[2] = {PanelParts::picture(IMG_TOGGLE_FRAME), PanelParts::picture(IMG_TOGGLE_FRAME)};
    for (eng::Sprite* frame : images) {
        // Without a frame there is no state, and addTutorialSwitch then leaves the switch out; a
        // missing picture only leaves the frame bare.
        if (!frame) return nullptr;
        if (eng::Sprite* picture = PanelParts::picture(pictureId)) {
            const eng::Size f = frame->getContentSize();
            picture->setPosition(f.width / 2 + 1, f.height / 2 - 3);
            frame->addChild(picture);
        }
    }
    return eng::MenuItemSprite::create(images[0], images[1]);
}

CCSpineNode* loopingFigure(int skeleton, const char* animation) {
    CCSpineNode* figure = CCSpineNode::create(skeleton);
    if (figure) figure->runAction(eng::RepeatForever::create(CCRunSpine::create(animation)));
    return figure;
}

}  // namespace

GameState_DialogBox* GameState_DialogBox::create(GameStateType state, int firstTextId, int count) {
    return eng::makeAutoreleased<GameState_DialogBox>(state, firstTextId, count);
}

GameState_DialogBox::~GameState_DialogBox() {
    // The scroll view holds this page as its delegate, so the link is cut before the page goes.
    if (scrollView) scrollView->setDelegate(nullptr);
}

bool GameState_DialogBox::init(GameStateType pageState, int firstId, int count) {
    if (!eng::Layer::init()) return false;
    state = pageState;
    firstTextId = firstId;
    lineCount = count;
    winSize = eng::Director::shared().getWinSize();
    const float w = winSize.width, h = winSize.height;

    if (eng::Sprite* background = PanelParts::picture(IMG_MENU_BACKGROUND)) {
        background->setPosition(w / 2, h / 2);
        addChild(background, 0);
    }
    loadingSpine = loopingFigure(kRunnerSkeleton, "run");
    if (loadingSpine) {
        loadingSpine->setPosition(w / 2 + 20, h / 2 - 20);
        addChild(loadingSpine, kFigureZ);
    }
    addTitle();
    if (state == GS_HELP) addTutorialSwitch();

    container = eng::Layer::create();
    // Has to come before the scroll view is set up, since contentHeight feeds both its content
    // size and its first offset.
    measureLines();
    scrollView = eng::ScrollView::create(eng::Size(kViewWidth, kViewHeight), container);
    if (!scrollView) return true;  // a page without its text still leads back
    scrollView->setContentSize(eng::Size(kViewWidth, static_cast<float>(contentHeight)));
    scrollView->setPosition(w / 2 - kViewWidth / 2 + kPageShiftX, kViewBottom);
    // Offset 0 would show the end of the text, as y grows upwards. With a contentHeight of 900 the
    // offset is 300 - 900 = -600, which puts the first line at the top of the view.
    scrollView->setContentOffset(eng::Vec2(0, kViewHeight - static_cast<float>(contentHeight)), false);
    scrollView->setDirection(eng::ScrollViewDirection::VERTICAL);
    scrollView->setDelegate(this);
    // Dragging stays off until myUpdate reaches kReadyFrame.
    scrollView->setTouchEnabled(false);
    addChild(scrollView, 1);

    setTouchEnabled(false);
    addBackButton();
    // Needs the scroll view in its final place, because the arrows are positioned from it.
    addArrows();
    schedule(eng::updateSelector(&GameState_DialogBox::myUpdate));
    setKeypadEnabled(true);
    return true;
}

void GameState_DialogBox::addTitle() {
    eng::Sprite* plate = PanelParts::picture(kTitlePlate);
    if (!plate) return;
    plate->setPosition(winSize.width / 2 + kPageShiftX, winSize.height - kTitleFromTop);
    if (eng::Sprite* title = PanelParts::picture(state == GS_HELP ? IMG_TITLE_HELP : IMG_TITLE_ABOUT)) {
        const eng::Size f = plate->getContentSize();
        title->setPosition(f.width / 2, f.height / 2);
        plate->addChild(title);
    }
    addChild(plate, 0);
}

void GameState_DialogBox::addTutorialSwitch() {
    if (eng::Sprite* caption = PanelParts::picture(IMG_CAPTION_TUTORIAL)) {
        caption->setPosition(kLeftColumnX, kCaptionY);
        addChild(caption, 0);
    }
    eng::MenuItemSprite* on = toggleState(IMG_TOGGLE_ON);
    eng::MenuItemSprite* off = toggleState(IMG_TOGGLE_OFF);
    if (!on || !off) return;
    tutorialToggle =
        eng::MenuItemToggle::create(this, eng::menuHandler(&GameState_DialogBox::jiaochengCallback), on, off);
    if (!tutorialToggle) return;
    // The index follows the order in which the states were handed to create: 0 is on, 1 is off.
    tutorialToggle->setSelectedIndex(CCTotalManager::shared()->appSave.tutorialPending ? 0 : 1);
    tutorialToggle->setPosition(kLeftColumnX, kToggleY);
    if (eng::Menu* menu = eng::Menu::create(tutorialToggle)) {
        menu->setPosition(0, 0);
        addChild(menu, 0);
    }
}

void GameState_DialogBox::addBackButton() {
    eng::MenuItemSprite* back =
        ButtonFactory::labelButton(kBackFace, kBackLabel, this, eng::menuHandler(&GameState_DialogBox::backCallback));
    if (!back) return;
    back->setPosition(kLeftColumnX, kBackY);
    if (eng::Menu* menu = eng::Menu::create(back)) {
        menu->setPosition(0, 0);
        addChild(menu, 0);
    }
}

void GameState_DialogBox::addArrows() {
    // In a window 800 wide the view starts at 400 - 263 + 20 = 157, so the arrows stand at 157 +
    // 526 + 45 = 728.
    const float x = scrollView->getPositionX() + kViewWidth + kArrowGap;
    const float bottom = scrollView->getPositionY();
    upArrow = loopingFigure(kArrowSkeleton, "attack");
    if (upArrow) {
        upArrow->setScale(kArrowScale);
        upArrow->setPosition(x, bottom + kUpArrowY);
        // Both arrows use the same skeleton, turned a quarter one way here and the other way for
        // the down arrow.
        upArrow->setRotation(-90);
        // The page opens at its top, where nothing lies above; updateArrows takes over from the
        // first frame.
        upArrow->setVisible(false);
        addChild(upArrow, 0);
    }
    downArrow = loopingFigure(kArrowSkeleton, "attack");
    if (downArrow) {
        downArrow->setScale(kArrowScale);
        downArrow->setPosition(x, bottom + kDownArrowY);
        downArrow->setRotation(90);
        addChild(downArrow, 0);
    }
}

void GameState_DialogBox::measureLines() {
    int height = 0;
    for (const TextPageLine& line : TextPageLines::lines(state, firstTextId, lineCount)) {
        // These labels serve only to be measured and are never added to a parent; createLines
        // makes its own. A line whose label cannot be made takes no height here and is skipped
        // there too.
        if (eng::Label* label = makeLine(line))
            height = TextPageLines::addBand(height, label->getContentSize().height, line.bandFactor);
    }
    contentHeight = height;
}

void GameState_DialogBox::createLines() {
    if (!container) return;
    // Starts at the top edge of the content and works down, one band for each line.
    float y = static_cast<float>(contentHeight);
    for (const TextPageLine& line : TextPageLines::lines(state, firstTextId, lineCount)) {
        eng::Label* label = makeLine(line);
        if (!label) continue;
        label->setColor(eng::Color3B(line.colour.r, line.colour.g, line.colour.b));
        label->setTag(line.index);
        if (line.iconId) {
            if (eng::Sprite* icon = PanelParts::picture(line.iconId)) {
                // The icon is a child of the label, so its position is relative to the text and it
                // scrolls along with it.
                icon->setAnchorPoint(eng::Vec2(0.5f, 0));
                icon->setPosition(TextPageLines::kIconOffsetX, line.iconY);
                label->addChild(icon);
            }
        }
        // The band is taken off before placing, and the label sits on the band's lower edge, so
        // extra space ends up above the text. A label 20 high with factor 1.5 moves y from 300 to
        // 270 and covers 270 to 290, leaving 10 free above it.
        y -= label->getContentSize().height * line.bandFactor;
        label->setAnchorPoint(eng::Vec2(0, 0));
        label->setPosition(line.x, y);
        container->addChild(label);
    }
}

void GameState_DialogBox::updateArrows() {
    if (!scrollView) return;
    const float y0 = scrollView->getContentOffset().y;
    // The offset runs from kViewHeight - contentHeight at the top of the text to 0 at its end.
    // With a contentHeight of 900, -600 shows only the down arrow, -200 both and 0 only the up
    // arrow. A text of 200 rests at 100 and shows neither.
    if (upArrow) upArrow->setVisible(y0 > kViewHeight - static_cast<float>(contentHeight));
    if (downArrow) downArrow->setVisible(y0 < 0);
}

void GameState_DialogBox::myUpdate(float) {
    // Counted before the tests, so the first call is frame 1.
    ++frameCount;
    if (frameCount == 1) createLines();
    // Tested for equality so that this step happens once, although the count goes on rising.
    if (frameCount == kReadyFrame) {
        if (loadingSpine) {
            loadingSpine->removeFromParentAndCleanup(true);
            // Removal can free the figure, so the pointer must not be kept.
            loadingSpine = nullptr;
        }
        if (scrollView) scrollView->setTouchEnabled(true);
        setTouchEnabled(true);
    }
    updateArrows();
}

void GameState_DialogBox::jiaochengCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    CCTotalManager* total = CCTotalManager::shared();
    // The toggle item changes its own picture when tapped. The flag is flipped here to match,
    // which works because addTutorialSwitch set the starting index from the same flag.
    total->appSave.tutorialPending = total->appSave.tutorialPending ? 0 : 1;
    (void)total->SaveDataData(SAVE_PROFILE);
}

void GameState_DialogBox::backCallback(eng::Ref*) {
    playEffect(SND_CLICK);
    ScreenRegistry::replaceWith(GS_MAIN_MENU, kBackFade);
}

// The sender is ignored by backCallback, so passing the page itself is enough.
void GameState_DialogBox::keyBackClicked() { backCallback(this); }

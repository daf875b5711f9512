/*
 * Lets at most one box edit at a time, held in the static editing_, to which the event loop's text
 * and keys are passed. Changes to text, font or editing state end in refreshLabels, which lays the
 * children out again because the label's width decides where the text and the caret stand.
 * Backgrounds follow the enabled and pressed flags separately, through refreshBackground. Each
 * delegate call is made under a RefGuard, since the callback may drop the last other reference to
 * the box.
 */
#include "engine/EditBox.h"

#include <SDL.h>

#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

constexpr const char* kDefaultFont = "sans";
constexpr float kDefaultFontSize = 20;
constexpr float kCaretWidth = 2;
// The time between two flips of the caret: half a second shown, half a second hidden.
constexpr float kBlinkSeconds = 0.5f;

void startKeyboard() {
    // Without SDL video the call is skipped, so editing can be driven with no window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void stopKeyboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// One line of text: control characters are dropped.
std::string printable(const std::string& text) {
    // Testing single bytes cannot split a character: the bytes of a multi-byte UTF-8 character are
    // all 0x80 or above. The cast matters where char is signed, as those bytes would then be
    // negative and be dropped.
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

// The boundaries include the end of the text, hence the minus one: a one-byte character followed
// by a two-byte one gives 0, 1, 3, so 2 characters.
size_t characterCount(const std::string& text) { return utf8Boundaries(text).size() - 1; }

// A hidden ancestor hides the box too, so the whole parent chain is checked.
bool shownOnStage(const Node* node) {
    if (!node->isRunning()) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

EditBox* EditBox::editing_ = nullptr;

EditBox* EditBox::create(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
    auto* box = new EditBox();
    // The box is not in the autorelease pool yet, so on failure it has to be deleted here.
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        delete box;
        return nullptr;
    }
    box->setBackgroundSpriteForState(pressedBackground, State::HIGHLIGHTED);
    box->setBackgroundSpriteForState(disabledBackground, State::DISABLED);
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(Size size, Scale9Sprite* normalBackground) {
    if (!Layer::init()) return false;
    // Without this the centre anchor set next would not count when the box is placed.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    fontName_ = placeholderFontName_ = kDefaultFont;
    fontSize_ = placeholderFontSize_ = kDefaultFontSize;
    textLabel_ = Label::create("", fontName_, fontSize_);
    if (textLabel_) addChild(textLabel_, 1);
    placeholderLabel_ = Label::create("", placeholderFontName_, placeholderFontSize_);
    if (placeholderLabel_) addChild(placeholderLabel_, 1);
    setBackgroundSpriteForState(normalBackground, State::NORMAL);
    setContentSize(size);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    refreshLabels();
    return true;
}

EditBox::~EditBox() {
    // Input must not be passed to a box that is gone. The delegate is not told.
    if (editing_ == this) {
        editing_ = nullptr;
        stopKeyboard();
    }
    for (Scale9Sprite*& background : backgrounds_)
        if (background) background->release();
}

// --- look

void EditBox::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    Scale9Sprite*& slot = backgrounds_[static_cast<int>(state)];
    if (sprite == slot) return;
    // Retained before it is taken from a former parent below, which may hold the only other
    // reference. This reference belongs to the slot and is given back when the sprite is replaced
    // or the box destroyed.
    if (sprite) sprite->retain();
    if (slot) {
        slot->removeFromParentAndCleanup(true);
        slot->release();
    }
    slot = sprite;
    if (sprite) {
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        addChild(sprite, -1);
    }
    layoutChildren();
    refreshBackground();
}

void EditBox::setContentSize(Size size) {
    Layer::setContentSize(size);
    layoutChildren();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        pressed_ = false;
        // Unlike leaving the stage, disabling the box reports the end of the edit to the delegate.
        stopEditing(true);
    }
    refreshBackground();
}

void EditBox::setTextPadding(float points) {
    textPadding_ = points > 0 ? points : 0;
    layoutChildren();
}

void EditBox::layoutChildren() {
    const Size size = Node::getContentSize();
    for (Scale9Sprite* background : backgrounds_) {
        if (!background) continue;
        background->setPreferredSize(size);
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    if (placeholderLabel_) {
        placeholderLabel_->setAnchorPoint(Vec2(0, 0.5f));
        placeholderLabel_->setPosition(Vec2(textPadding_, size.height / 2));
    }
    if (textLabel_) {
        textLabel_->setAnchorPoint(Vec2(0, 0.5f));
        // While editing, a text wider than the box shows its end, where the caret is.
        float x = textPadding_;
        // The caret needs room after the text. For a box 200 wide with padding 6, room is 200 - 12
        // - 2 = 186; a text 250 wide moves to x = 6 - 64 = -58 and ends at 192, so the caret ends
        // at 194, just at the right padding.
        const float room = size.width - 2 * textPadding_ - kCaretWidth;
        const float width = textLabel_->getContentSize().width;
        if (isEditing() && width > room) x -= width - room;
        textLabel_->setPosition(Vec2(x, size.height / 2));
    }
}

void EditBox::refreshBackground() {
    int shown = static_cast<int>(State::NORMAL);
    // Disabled wins over pressed, and a state without a sprite falls through to the normal one.
    if (!enabled_ && backgrounds_[static_cast<int>(State::DISABLED)]) shown = static_cast<int>(State::DISABLED);
    else if (enabled_ && pressed_ && backgrounds_[static_cast<int>(State::HIGHLIGHTED)])
        shown = static_cast<int>(State::HIGHLIGHTED);
    for (int i = 0; i < 3; ++i)
        if (backgrounds_[i]) backgrounds_[i]->setVisible(i == shown);
}

void EditBox::refreshLabels() {
    if (textLabel_) {
        textLabel_->setString(text_);
        textLabel_->setColor(fontColor_);
        textLabel_->setVisible(!text_.empty());
    }
    if (placeholderLabel_) {
        placeholderLabel_->setString(placeholder_);
        placeholderLabel_->setColor(placeholderColor_);
        // Also hidden during editing, even with no text, so that it does not stand under the
        // caret.
        placeholderLabel_->setVisible(text_.empty() && !isEditing());
    }
    layoutChildren();
}

// --- text

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabels();
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
    // A label that could not be created earlier gets another try with the new font. The
    // placeholder keeps its own font.
    if (textLabel_) {
        textLabel_->setFontName(name);
        textLabel_->setFontSize(size);
    } else if ((textLabel_ = Label::create(text_, name, size))) {
        addChild(textLabel_, 1);
    }
    refreshLabels();
}

void EditBox::setFontColor(Color3B color) {
    fontColor_ = color;
    refreshLabels();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
    placeholderColor_ = color;
    refreshLabels();
}

// --- editing

void EditBox::beginEditing() {
    if (!enabled_ || isEditing()) return;
    RefGuard<EditBox> keep(this);
    // Must come before startKeyboard(), because the other box stops the keyboard as it ends. Its
    // delegate also hears of the end before this one hears of the beginning.
    if (editing_) editing_->stopEditing(true);
    editing_ = this;
    caretShown_ = true;
    schedule(updateSelector(&EditBox::blink), kBlinkSeconds);
    startKeyboard();
    refreshLabels();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() { stopEditing(true); }

void EditBox::stopEditing(bool notify) {
    if (!isEditing()) return;
    // Cleared before refreshLabels(), which then sees the box as not editing: the placeholder may
    // return and a long text goes back to its start.
    editing_ = nullptr;
    caretShown_ = false;
    unschedule(updateSelector(&EditBox::blink));
    stopKeyboard();
    refreshLabels();
    RefGuard<EditBox> keep(this);
    // Comes last, when the state is settled, so the delegate may start another edit from here.
    if (notify && delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const std::string& utf8) {
    if (!isEditing()) return;
    const std::string clean = printable(sanitizeUtf8(utf8));
    const std::vector<size_t> starts = utf8Boundaries(clean);
    size_t count = characterCount(text_);
    size_t taken = 0;  // bytes of clean that fit
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        // With a limit of 5 and 3 characters present, typing 3 more takes 2 of them. If setText()
        // has already gone past the limit, nothing is added, but the text is not cut.
        if (maxLength_ > 0 && count >= static_cast<size_t>(maxLength_)) break;
        taken = starts[i + 1];
        ++count;
    }
    if (taken == 0) return;
    text_.append(clean, 0, taken);
    refreshLabels();
    RefGuard<EditBox> keep(this);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) return;
    const std::vector<size_t> starts = utf8Boundaries(text_);
    // The second-last boundary is where the last character starts, so all its bytes go at once.
    // The check for empty text ensures there are two boundaries.
    text_.erase(starts[starts.size() - 2]);
    refreshLabels();
    RefGuard<EditBox> keep(this);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
    if (!isEditing()) return;
    // Held across both callbacks, as the first may already release the box.
    RefGuard<EditBox> keep(this);
    stopEditing(true);
    if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::handleTextInput(const char* utf8) {
    if (!editing_ || !utf8) return false;
    editing_->insertText(utf8);
    return true;
}

bool EditBox::handleKey(EditBoxKey key) {
    if (!editing_) return false;
    switch (key) {
        case EditBoxKey::RETURN: editing_->pressReturn(); break;
        case EditBoxKey::BACKSPACE: editing_->deleteBackward(); break;
        case EditBoxKey::ESCAPE: editing_->endEditing(); break;
    }
    // The key counts as taken even when it changed nothing, such as backspace on an empty text.
    return true;
}

void EditBox::blink(float) { caretShown_ = !caretShown_; }

// --- touches

bool EditBox::containsWorldPoint(Vec2 world) const {
    const Size size = Node::getContentSize();
    // Compared in the box's own space, so the box's position and its parents' transforms are
    // accounted for.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(world));
}

bool EditBox::touchBegan(Touch* touch) {
    const bool inside = containsWorldPoint(touch->getLocation());
    if (!inside) {
        // A tap elsewhere puts the keyboard away; the touch goes on to whoever is under it.
        if (isEditing()) stopEditing(true);
        return false;
    }
    // Refusing here also keeps a disabled or hidden box from swallowing the touch.
    if (!enabled_ || !shownOnStage(this)) return false;
    pressed_ = true;
    refreshBackground();
    return true;
}

void EditBox::touchMoved(Touch* touch) {
    // Sliding off the box drops the highlight and sliding back restores it; only the place of
    // release decides about editing.
    pressed_ = containsWorldPoint(touch->getLocation());
    refreshBackground();
}

void EditBox::touchEnded(Touch* touch) {
    const bool inside = containsWorldPoint(touch->getLocation());
    pressed_ = false;
    refreshBackground();
    // beginEditing() checks the enabled flag again, as the box may have been disabled during the
    // touch, and does nothing if it is already editing.
    if (inside) beginEditing();
}

void EditBox::touchCancelled(Touch*) {
    pressed_ = false;
    refreshBackground();
}

void EditBox::onExit() {
    // Leaving the stage (a scene change, a panel closing) is not the player ending the edit.
    stopEditing(false);
    // A touch may be cut off by the exit; the box must not come back highlighted.
    pressed_ = false;
    refreshBackground();
    Layer::onExit();
}

// --- drawing

void EditBox::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Size size = Node::getContentSize();
    const Affine world = parentToWorld * nodeToParentTransform();
    // Cuts off what layoutChildren() moves past the left edge and a long text's overflow on the
    // right. Each push needs the pop below, so the visibility check returns before it.
    renderer.pushClip(applyToRect(world, Rect(0, 0, size.width, size.height)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}

void EditBox::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!isEditing() || !caretShown_) return;
    const Size size = Node::getContentSize();
    float x = textPadding_;
    // The label is anchored at its left edge, so its position plus its width is the end of the
    // text.
    if (textLabel_ && !text_.empty()) x = textLabel_->getPositionX() + textLabel_->getContentSize().width;
    // The caret is as tall as the font size and centred: size 20 in a box 40 high spans 10 to 30.
    const float half = fontSize_ * 0.5f;
    const float y0 = size.height / 2 - half, y1 = size.height / 2 + half;
    const Color4B color(fontColor_.r, fontColor_.g, fontColor_.b, getOpacity());
    const Vertex corners[4] = {
        {nodeToWorld.apply(Vec2(x, y0)), Vec2(0, 1), color},
        {nodeToWorld.apply(Vec2(x + kCaretWidth, y0)), Vec2(1, 1), color},
        {nodeToWorld.apply(Vec2(x + kCaretWidth, y1)), Vec2(1, 0), color},
        {nodeToWorld.apply(Vec2(x, y1)), Vec2(0, 0), color},
    };
    renderer.drawQuad(nullptr, corners);
}

}  // namespace eng

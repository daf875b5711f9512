#pragma once
// A one-line text field on a nine-slice background.
//
// A tap on the box starts editing: the box takes the keyboard (SDL text input) until the return
// key, a tap outside it, another box starting to edit, or endEditing(). Typed text is valid UTF-8
// and is cut to the maximum length in characters (code points, not bytes). The placeholder shows
// while the text is empty. Leaving the stage while editing stops the editing without telling the
// delegate.
//
// Placed by its centre (anchor (0.5, 0.5)); its content size is the box. Touches: a targeted,
// swallowing handler at its own priority (setTouchPriority; default kDefaultTouchPriority),
// registered through the virtual registerWithTouchDispatcher().
//
// The window's event loop hands typed text to handleTextInput() and the editing keys to
// handleKey(); tests drive the same path through beginEditing(), insertText(), deleteBackward(),
// pressReturn() and endEditing().
#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/Layer.h"

namespace eng {

class Label;
class Scale9Sprite;

enum class EditBoxReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };
enum class EditBoxKey { RETURN, BACKSPACE, ESCAPE };

class EditBox : public Layer {
public:
    enum class State { NORMAL, HIGHLIGHTED, DISABLED };
    static constexpr int kDefaultTouchPriority = -128;

    // The backgrounds are nine-slice sprites sized to the box (retained as children); null ones
    // leave that state without a picture of its own (the normal one is shown).
    static EditBox* create(Size size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    [[nodiscard]] virtual bool initWithSizeAndBackgroundSprite(Size size, Scale9Sprite* normalBackground);
    ~EditBox() override;

    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    void setContentSize(Size size) override;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // --- text
    // Set as given (not cut to the maximum length, not reported as a change).
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name) { setFont(name, fontSize_); }
    void setFontSize(float size) { setFont(fontName_, size); }
    void setFontColor(Color3B color);
    void setPlaceholderFontColor(Color3B color);
    // What the text keeps clear of the box's left and right edges (6 unless set; a negative value
    // counts as 0), so that it starts clear of a background's border.
    void setTextPadding(float points);
    float getTextPadding() const { return textPadding_; }
    // In characters; 0 or less means no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }
    void setReturnType(EditBoxReturnType type) { returnType_ = type; }
    // Not retained; clear it before the delegate goes away.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    // --- editing
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_ == this; }
    // As if typed: appended up to the maximum length.
    void insertText(const std::string& utf8);
    void deleteBackward();
    // The return key: ends editing, then tells the delegate.
    void pressReturn();

    // --- the keyboard, from the window's event loop; true when a box took the input
    static bool handleTextInput(const char* utf8);
    static bool handleKey(EditBoxKey key);
    // The box being edited, or null.
    static EditBox* editingBox() { return editing_; }

    // --- touches
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

    // The labels drawn now (for checks); either may be null when its font is missing.
    Label* getTextLabel() const { return textLabel_; }
    Label* getPlaceholderLabel() const { return placeholderLabel_; }

protected:
    EditBox() = default;

private:
    bool containsWorldPoint(Vec2 world) const;
    void stopEditing(bool notify);
    void refreshLabels();
    void refreshBackground();
    void layoutChildren();
    void blink(float dt);

    static EditBox* editing_;  // not retained; cleared when that box stops editing or goes

    Scale9Sprite* backgrounds_[3] = {nullptr, nullptr, nullptr};  // retained
    Label* textLabel_ = nullptr;                                  // our child
    Label* placeholderLabel_ = nullptr;                           // our child
    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 20;
    std::string placeholderFontName_;
    float placeholderFontSize_ = 20;
    Color3B fontColor_ = Color3B::white();
    Color3B placeholderColor_ = Color3B(170, 170, 170);
    float textPadding_ = 6;
    int maxLength_ = 0;
    EditBoxReturnType returnType_ = EditBoxReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool enabled_ = true;
    bool pressed_ = false;
    bool caretShown_ = false;
};

}  // namespace eng

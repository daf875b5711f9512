#pragma once
// A line or block of text drawn with a TrueType font. Without dimensions the content size is the
// measured text; with a width the text wraps at words (long words at characters) and is aligned
// inside that width; with a height too the text is aligned inside the box and cut to it, while a
// height of 0 grows with the text. The text is drawn white and tinted by the node's colour.
#include <string>

#include "engine/Sprite.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Sprite {
public:
    // font: a font file of the assets, or a family name matched to an installed font.
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    static Label* create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                         TextHAlignment hAlignment, TextVAlignment vAlignment = TextVAlignment::TOP);
    [[nodiscard]] bool initWithString(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                                      TextHAlignment hAlignment, TextVAlignment vAlignment);

    // Text may hold any bytes: it ends at a NUL, and malformed UTF-8 shows as a replacement mark.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    void setFontSize(float size);
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    // The lines as laid out by the last update (for layout checks).
    int getLineCount() const { return lineCount_; }

protected:
    Label() = default;

private:
    void updateTexture();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    int lineCount_ = 0;
};

}  // namespace eng

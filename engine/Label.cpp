/*
 * Draws text into a white picture whose alpha holds the glyph shapes, and shows that picture as
 * the sprite's frame. Every change to text, font, size or dimensions ends in updateTexture, which
 * cleans the text, breaks it into lines, measures them, stamps each rendered line into the picture
 * and uploads it. The same Metrics serve breaking and sizing, so the wrap and the content size
 * agree. Without a font or anything to draw, the frame is cleared but the content size is still
 * set, so layouts keep working.
 */
#include "engine/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FontCache.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

// Text metrics; when no font could be opened, rough figures keep layouts usable.
struct Metrics {
    TTF_Font* font = nullptr;
    float size = 12;

    int width(const std::string& line) const {
        if (line.empty()) return 0;
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) return w;
        // The boundaries include both ends, so one less than their number is the character count.
        // Three characters at size 20 give 3 * 20 * 0.6 = 36.
        return static_cast<int>(std::lround((utf8Boundaries(line).size() - 1) * size * 0.6f));
    }
    int lineSkip() const {
        return font ? std::max(1, TTF_FontLineSkip(font)) : std::max(1, static_cast<int>(std::lround(size * 1.25f)));
    }
};

// Splits a word that is wider than the line into pieces that fit (at least one character each).
void splitLongWord(const std::string& word, const Metrics& m, float maxWidth, std::vector<std::string>& lines,
                   std::string& current) {
    const std::vector<size_t> cuts = utf8Boundaries(word);
    size_t start = 0;
    for (size_t k = 1; k < cuts.size(); ++k) {
        const std::string piece = word.substr(start, cuts[k] - start);
        // Once a piece gets too wide, it is cut before its last character. The second test lets a
        // single character stand even if it is wider than the line, so no empty piece is produced.
        // With characters 10 wide and a limit of 30, "abcdefg" gives the lines "abc" and "def".
        if (m.width(piece) > maxWidth && cuts[k - 1] > start) {
            lines.push_back(word.substr(start, cuts[k - 1] - start));
            start = cuts[k - 1];
        }
    }
    // The remainder, "g" in that example, is not yet a line: the caller may still add the next
    // words to it.
    current = word.substr(start);
}

std::vector<std::string> layoutLines(const std::string& text, const Metrics& m, float maxWidth) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('\n', begin);
        const std::string paragraph = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // Without a width there is no wrapping, and the paragraph keeps its spaces exactly. The
        // wrapping branch drops leading and trailing spaces and joins words with one.
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string current;
            bool any = false;
            size_t p = 0;
            // The test is <= so that an empty paragraph still gets one pass. After the last word p
            // is at least one past the end, which stops the loop.
            while (p <= paragraph.size()) {
                size_t q = paragraph.find(' ', p);
                if (q == std::string::npos) q = paragraph.size();
                const std::string word = paragraph.substr(p, q - p);
                p = q + 1;
                if (word.empty()) continue;
                any = true;
                const std::string candidate = current.empty() ? word : current + " " + word;
                if (m.width(candidate) <= maxWidth) {
                    current = candidate;
                    continue;
                }
                if (!current.empty()) lines.push_back(current);
                current.clear();
                if (m.width(word) <= maxWidth) {
                    current = word;
                } else {
                    splitLongWord(word, m, maxWidth, lines, current);
                }
            }
            // A paragraph without words still takes up a line, so blank lines in the text keep
            // their height.
            if (!current.empty() || !any) lines.push_back(current);
        }
        if (end == std::string::npos) break;
        // A newline at the very end leads to one more, empty paragraph: "a\n" gives two lines.
        begin = end + 1;
    }
    return lines;
}

// Puts a rendered line's coverage into the white picture.
void stamp(Image& image, SDL_Surface* line, int x0, int y0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= image.height()) continue;
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= image.width()) continue;
            const uint8_t a = row[x * 4 + 3];
            // Only higher coverage is written, so where neighbouring lines overlap, the
            // transparent margin of one does not erase the glyphs of the other.
            if (a > image.pixel(tx, ty).a) image.setPixel(tx, ty, Color4B(255, 255, 255, a));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    return create(text, font, fontSize, Size(), TextHAlignment::CENTER, TextVAlignment::TOP);
}

Label* Label::create(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = new Label();
    if (!label->initWithString(text, font, fontSize, dimensions, hAlignment, vAlignment)) {
        // Plain delete is used because autorelease has not been called yet at this point.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    text_ = text;
    font_ = font;
    fontSize_ = fontSize > 0 ? fontSize : 12;
    // Negative dimensions become 0, which updateTexture takes as not set: no wrapping for the
    // width, and the text's own height for the height.
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateTexture();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void Label::setFontName(const std::string& font) {
    if (font == font_) return;
    font_ = font;
    updateTexture();
}

void Label::setFontSize(float size) {
    // Sizes of zero or less are ignored and the old size stays, unlike in initWithString, which
    // falls back to 12.
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    updateTexture();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    updateTexture();
}

void Label::updateTexture() {
    const std::string text = sanitizeUtf8(text_);
    Metrics m;
    m.size = fontSize_;
    // The font is opened at a whole size, so 12.4 is drawn at 12. The unrounded size serves only
    // the rough figures used without a font.
    m.font = FontCache::shared().font(font_, static_cast<int>(std::lround(fontSize_)));
    const std::vector<std::string> lines =
        text.empty() ? std::vector<std::string>() : layoutLines(text, m, dimensions_.width);
    lineCount_ = static_cast<int>(lines.size());
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(m.width(line));
        widest = std::max(widest, widths.back());
    }
    const int skip = m.lineSkip();
    const int textHeight = skip * lineCount_;
    const float width = dimensions_.width > 0 ? dimensions_.width : static_cast<float>(widest);
    const float height = dimensions_.height > 0 ? dimensions_.height : static_cast<float>(textHeight);
    // The picture needs whole pixels, so a width of 100.2 gets 101 columns while the content size
    // stays 100.2.
    const int pixelsW = static_cast<int>(std::ceil(width));
    const int pixelsH = static_cast<int>(std::ceil(height));
    if (lines.empty() || pixelsW <= 0 || pixelsH <= 0 || !m.font) {
        clearDisplayFrame();
        setContentSize(Size(width, height));
        return;
    }
    Image image(pixelsW, pixelsH);
    // A new Image is transparent black. Making it transparent white keeps texture filtering from
    // mixing dark colour into the glyph edges.
    for (int y = 0; y < pixelsH; ++y)
        for (int x = 0; x < pixelsW; ++x) image.setPixel(x, y, Color4B(255, 255, 255, 0));
    // Text taller than the box gives a negative start: 130 in a box of 100 starts at -15 when
    // centred and at -30 at the bottom. stamp skips the rows outside, which cuts the text to the
    // box.
    int top = 0;
    if (vAlignment_ == TextVAlignment::CENTER) top = (pixelsH - textHeight) / 2;
    if (vAlignment_ == TextVAlignment::BOTTOM) top = pixelsH - textHeight;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line needs no drawing but still counts in i, so the lines after it keep their
        // distance.
        if (lines[i].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(m.font, lines[i].c_str(), white);
        if (!rendered) continue;
        int left = 0;
        if (hAlignment_ == TextHAlignment::CENTER) left = (pixelsW - rendered->w) / 2;
        if (hAlignment_ == TextHAlignment::RIGHT) left = pixelsW - rendered->w;
        stamp(image, rendered, left, top + static_cast<int>(i) * skip);
        SDL_FreeSurface(rendered);
    }
    Texture* texture = Texture::createWithPixels(image.data(), pixelsW, pixelsH);
    if (!texture) {
        clearDisplayFrame();
        setContentSize(Size(width, height));
        return;
    }
    texture->setAntiAliasTexParameters();
    setDisplayFrame(SpriteFrame::createWithTexture(texture));
    // The unrounded size is set after the frame so that it, and not the picture's whole-pixel
    // size, is what remains.
    setContentSize(Size(width, height));
}

}  // namespace eng

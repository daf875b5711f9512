/*
 * Turns the XML text of a sprite-sheet property list into plain frame records.
 * parseSheetDescription finds the frames and metadata dictionaries, settles which key layout
 * applies and passes each frame's dictionary to readFrame, which brings the layouts to one common
 * form and checks the numbers. The small helpers underneath accept null elements, so lookups can
 * be nested without a test at each step. A bad frame costs only itself, while a missing frames
 * dictionary or an unknown format fails the whole parse.
 */
#include "engine/SheetDescription.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

using tinyxml2::XMLElement;

bool isKey(const XMLElement* e) { return e && std::strcmp(e->Name(), "key") == 0; }

// The value element that follows <key>name</key> in a <dict>, or null.
const XMLElement* dictValue(const XMLElement* dict, const char* name) {
    if (!dict) return nullptr;
    for (const XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!isKey(e)) continue;
        const char* text = e->GetText();
        if (text && std::strcmp(text, name) == 0) {
            const XMLElement* value = e->NextSiblingElement();
            // A key followed directly by another key has no value, so the second key is not passed
            // off as one.
            return isKey(value) ? nullptr : value;
        }
    }
    return nullptr;
}

// The order of names is the order of preference: the first one that has a value wins.
const XMLElement* dictValueAny(const XMLElement* dict, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const XMLElement* v = dictValue(dict, name)) return v;
    }
    return nullptr;
}

std::string textOf(const XMLElement* e) {
    if (!e || !e->GetText()) return std::string();
    return e->GetText();
}

// A property list writes a boolean as an element named true or false, so the name is the value. An
// integer other than 0 also counts as true.
bool boolOf(const XMLElement* e) {
    if (!e) return false;
    if (std::strcmp(e->Name(), "true") == 0) return true;
    if (std::strcmp(e->Name(), "integer") == 0) return std::atoi(textOf(e).c_str()) != 0;
    return false;
}

// Leaves value untouched on failure, so a caller can set a default first and ignore the result.
bool numberOf(const XMLElement* e, float& value) {
    if (!e) return false;
    if (std::strcmp(e->Name(), "integer") != 0 && std::strcmp(e->Name(), "real") != 0) return false;
    const std::string text = textOf(e);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it finds no number; it also accepts "inf" and "nan",
    // which the second test turns away.
    if (end == text.c_str() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool numbersOf(const XMLElement* e, float* values, int count) {
    if (!e || std::strcmp(e->Name(), "string") != 0) return false;
    return parsePlistNumbers(textOf(e), values, count);
}

// Accepts magnitudes below one million, of either sign.
bool sane(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e6f; }

// Each branch fills the same rect, offset and source from its own keys, so the checks and the
// derived rectangle below are shared. The rectangle is required; a missing offset stays at zero
// and a missing source size falls back to the rectangle's size.
bool readFrame(const XMLElement* dict, int format, FrameDescription& frame) {
    float rect[4], offset[2] = {0, 0}, source[2], color[4];
    if (format == 0) {
        float x, y, w, h, ow, oh;
        if (!numberOf(dictValue(dict, "x"), x) || !numberOf(dictValue(dict, "y"), y) ||
            !numberOf(dictValue(dict, "width"), w) || !numberOf(dictValue(dict, "height"), h))
            return false;
        numberOf(dictValue(dict, "offsetX"), offset[0]);
        numberOf(dictValue(dict, "offsetY"), offset[1]);
        if (!numberOf(dictValue(dict, "originalWidth"), ow)) ow = w;
        if (!numberOf(dictValue(dict, "originalHeight"), oh)) oh = h;
        rect[0] = x, rect[1] = y, rect[2] = w, rect[3] = h;
        // The sign of an original size is dropped here, so a negative one still passes the test
        // for negative sizes below.
        source[0] = std::fabs(ow), source[1] = std::fabs(oh);
        frame.rotated = false;
    } else if (format == 3) {
        if (!numbersOf(dictValue(dict, "textureRect"), rect, 4)) return false;
        numbersOf(dictValue(dict, "spriteOffset"), offset, 2);
        if (!numbersOf(dictValue(dict, "spriteSourceSize"), source, 2)) source[0] = rect[2], source[1] = rect[3];
        frame.rotated = boolOf(dictValue(dict, "textureRotated"));
    } else {
        if (!numbersOf(dictValue(dict, "frame"), rect, 4)) return false;
        numbersOf(dictValue(dict, "offset"), offset, 2);
        if (!numbersOf(dictValue(dict, "sourceSize"), source, 2)) source[0] = rect[2], source[1] = rect[3];
        // Format 1 shares these keys with format 2, but its frames are always taken as unrotated.
        frame.rotated = format == 2 && boolOf(dictValue(dict, "rotated"));
    }
    for (float v : rect)
        if (!sane(v)) return false;
    for (float v : offset)
        if (!sane(v)) return false;
    for (float v : source)
        if (!sane(v)) return false;
    // The offset is left out on purpose: it may point either way from the centre.
    if (rect[0] < 0 || rect[1] < 0 || rect[2] < 0 || rect[3] < 0 || source[0] < 0 || source[1] < 0) return false;
    frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    frame.offset = Vec2(offset[0], offset[1]);
    frame.sourceSize = Size(source[0], source[1]);
    // An explicit rectangle wins over the computed one. Computed example: source 100 x 80, part 60
    // x 40 and offset (5, 10) give x = 50 + 5 - 30 = 25 and y = 40 - 10 - 20 = 10.
    if (numbersOf(dictValueAny(dict, {"sourceColorRect", "textureColorRect"}), color, 4)) {
        frame.sourceColorRect = Rect(color[0], color[1], color[2], color[3]);
    } else {
        // where the trimmed part sits, from the offset (y up) and the sizes
        frame.sourceColorRect =
            Rect(source[0] / 2 + offset[0] - rect[2] / 2, source[1] / 2 - offset[1] - rect[3] / 2, rect[2], rect[3]);
    }
    return true;
}

}  // namespace

// Braces, commas and blanks are only skipped, not matched, so "{{1,2},{3,4}}" and "1 2 3 4" read
// alike. Numbers are stored as they are found, so values may be partly written when the result is
// false.
bool parsePlistNumbers(const std::string& text, float* values, int count) {
    const char* p = text.c_str();
    int found = 0;
    // Reading ends at count numbers; text after the last one is not looked at.
    while (*p && found < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // A sign or a point with no digits, such as "-", is not a number.
            if (end == p) return false;
            values[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

bool parseSheetDescription(const std::string& xml, SheetDescription& out, std::string* error) {
    // Emptied first, so nothing from an earlier parse survives a failure.
    out = SheetDescription();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        if (error) *error = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
        return false;
    }
    const XMLElement* root = doc.FirstChildElement("plist");
    const XMLElement* top = root ? root->FirstChildElement("dict") : nullptr;
    const XMLElement* frames = dictValue(top, "frames");
    if (!frames || std::strcmp(frames->Name(), "dict") != 0) {
        if (error) *error = "no frames dictionary";
        return false;
    }
    const XMLElement* metadata = dictValue(top, "metadata");
    int format = 0;
    float formatValue = 0;
    if (numberOf(dictValue(metadata, "format"), formatValue)) format = static_cast<int>(formatValue);
    if (format < 0 || format > 3) {
        if (error) *error = "unknown sheet format";
        return false;
    }
    out.textureFileName = textOf(dictValueAny(metadata, {"textureFileName", "realTextureFileName"}));
    for (const XMLElement* e = frames->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // Stepping over every element and acting only on keys keeps the walk in step when a key
        // lacks its value.
        if (!isKey(e)) continue;
        const XMLElement* value = e->NextSiblingElement();
        if (!value || std::strcmp(value->Name(), "dict") != 0) continue;
        FrameDescription frame;
        frame.name = textOf(e);
        if (frame.name.empty()) continue;
        // a dictionary without a metadata format: guess by its keys
        int frameFormat = format;
        if (!metadata || !dictValue(metadata, "format")) {
            // textureRect is tried before frame; a dictionary with neither stays at format 0 and
            // is read through x, y, width and height.
            if (dictValue(value, "textureRect")) frameFormat = 3;
            else if (dictValue(value, "frame"))
                frameFormat = 2;
        }
        if (readFrame(value, frameFormat, frame)) out.frames.push_back(frame);
    }
    return true;
}

}  // namespace eng

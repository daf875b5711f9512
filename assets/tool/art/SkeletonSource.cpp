/*
 * Turns the text sources of skeletons into SkeletonDef values. For each source file the Parser
 * first flattens the includes into one list of lines, then feeds the lines one by one to handle,
 * which fills the current skeleton and appends it to the result at its end line. Names are
 * resolved to indices at once against what has been read so far, so a bone must stand before the
 * slots, child bones and timelines that name it, and a slot before its timelines. The first error
 * is logged where it is found and stops the whole run.
 */
#include "assets/tool/art/SkeletonSource.h"

#include <dirent.h>

#include <algorithm>
#include <set>

#include "assets/tool/art/ArtText.h"

namespace art {

namespace {

// Control points of the one curve that eased keys use: slow at both ends, symmetric about the
// middle.
const CurveDef EASE_IN_OUT{0.42, 0.0, 0.58, 1.0};

// Returns bare file names. A directory that cannot be opened gives an empty list, which run treats
// as no skeletons and not as an error.
std::vector<std::string> listSources(const std::string& dir, const std::string& prefix)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // Asks for at least one character between prefix and extension: "skeleton_a.txt" (14
            // characters) passes, "skeleton_.txt" (13) does not.
            if (n.size() > prefix.size() + 4 && n.compare(0, prefix.size(), prefix) == 0 &&
                n.compare(n.size() - 4, 4, ".txt") == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    // readdir promises no order; sorting makes the result the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Holds the state of one run: the skeleton being filled and whether it is still open. Lines such
// as att or rot carry no owner, they belong to the last slot or animation of that skeleton, so the
// order of lines matters.
class Parser {
public:
    Parser(const std::string& dir, const std::map<std::string, int>& images) : dir_(dir), images_(images) {}

    bool run(std::vector<SkeletonDef>& out)
    {
        for (const std::string& name : listSources(dir_, "skeleton_")) {
            std::vector<SourceLine> lines;
            if (!load(name, lines, 0)) return false;
            for (const SourceLine& line : lines)
                if (!handle(line, out)) return false;
            // A skeleton may not run on into the next file. open_ was false when this file began,
            // so if it is set now the file had at least one line and lines.back() is valid.
            if (open_) {
                logAt(lines.back(), "skeleton without end");
                return false;
            }
        }
        return true;
    }

private:
    // Appends the lines of a file to the list, putting those of an included file exactly where its
    // include stands. A shared file should not itself match skeleton_*.txt, or run would also read
    // it alone, where its anim lines stand outside a skeleton and fail.
    bool load(const std::string& name, std::vector<SourceLine>& lines, int depth)
    {
        std::vector<SourceLine> raw;
        // The top file has depth 0, so a chain may be five files long; the limit also ends a file
        // that includes itself.
        if (depth > 4 || !readSourceLines(dir_ + "/" + name, raw)) return false;
        for (SourceLine& line : raw) {
            if (line.words[0] == "include") {
                if (line.words.size() != 2) {
                    logAt(line, "include takes one file");
                    return false;
                }
                if (!load(line.words[1], lines, depth + 1)) return false;
            } else {
                lines.push_back(std::move(line));
            }
        }
        return true;
    }

    // Reads an optional word: a missing one gives the fallback, but one that is present must
    // parse.
    bool number(const SourceLine& line, size_t i, double& v, double fallback)
    {
        if (i >= line.words.size()) {
            v = fallback;
            return true;
        }
        if (parseFloat(line.words[i], v)) return true;
        logAt(line, "not a number: " + line.words[i]);
        return false;
    }

    // Gives the index that the definitions store in place of a name, or -1. Also serves to detect
    // duplicates.
    int findBone(const std::string& name) const
    {
        for (size_t i = 0; i < cur_.bones.size(); ++i)
            if (cur_.bones[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int findSlot(const std::string& name) const
    {
        for (size_t i = 0; i < cur_.slots.size(); ++i)
            if (cur_.slots[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // An @name must be in the image table, while a plain number is taken as the id without looking
    // it up.
    bool image(const SourceLine& line, const std::string& word, int& id)
    {
        if (!word.empty() && word[0] == '@') {
            auto it = images_.find(word.substr(1));
            if (it == images_.end()) {
                logAt(line, "no image named " + word.substr(1));
                return false;
            }
            id = it->second;
            return true;
        }
        if (parseInt(word, id)) return true;
        logAt(line, "not an image: " + word);
        return false;
    }

    // Splits "T:V1[,V2...][e]" into its time, values and curve flag.
    bool key(const SourceLine& line, const std::string& word, double& t, std::vector<double>& values, bool& eased)
    {
        std::string w = word;
        // The flag has to come off before the numbers are parsed: "0.5:10,20e" gives time 0.5,
        // values 10 and 20, and eased true.
        eased = !w.empty() && w.back() == 'e';
        if (eased) w.pop_back();
        size_t colon = w.find(':');
        if (colon == std::string::npos || !parseFloat(w.substr(0, colon), t)) {
            logAt(line, "bad key: " + word);
            return false;
        }
        values.clear();
        std::string rest = w.substr(colon + 1);
        size_t start = 0;
        // The <= lets an empty part through to parseFloat, so nothing after the colon or after a
        // last comma is judged there instead of being dropped silently.
        while (start <= rest.size()) {
            size_t comma = rest.find(',', start);
            std::string part = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            double v = 0;
            if (!parseFloat(part, v)) {
                logAt(line, "bad key: " + word);
                return false;
            }
            values.push_back(v);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return true;
    }

    // Curves are stored per animation. The first eased key adds the curve and later ones share it,
    // so the index is always 0.
    int easeCurve(AnimationDef& a)
    {
        if (a.curves.empty()) a.curves.push_back(EASE_IN_OUT);
        return 0;
    }

    // Resolves a timeline's target; -2 = optional and absent (skip the line), -1 = error.
    int target(const SourceLine& line, bool slot)
    {
        std::string name = line.words[1];
        bool optional = !name.empty() && name[0] == '?';
        if (optional) name = name.substr(1);
        int i = slot ? findSlot(name) : findBone(name);
        if (i >= 0) return i;
        if (optional) return -2;
        logAt(line, std::string("no ") + (slot ? "slot " : "bone ") + name);
        return -1;
    }

    // Reads one line of keys for one target and converts them from the source's form to the
    // model's: times from the start become durations, and offsets from the rest pose become
    // absolute values.
    bool timeline(const SourceLine& line)
    {
        const std::string& kind = line.words[0];
        if (line.words.size() < 3) {
            logAt(line, kind + " needs a target and keys");
            return false;
        }
        const bool onSlot = kind == "show" || kind == "color";
        const int index = target(line, onSlot);
        // An absent optional target skips the line before its keys are looked at, so shared
        // animations can name bones that only some skeletons have.
        if (index == -2) return true;
        if (index < 0) return false;
        AnimationDef& a = cur_.animations.back();
        // Values per key: one for rot and show, four for color, two for move and scale.
        const size_t need = kind == "rot" || kind == "show" ? 1 : kind == "color" ? 4 : 2;
        double last = 0;
        // A negative prev means no key has been read yet, so the first duration counts from zero.
        double prev = -1;
        for (size_t i = 2; i < line.words.size(); ++i) {
            double t = 0;
            std::vector<double> v;
            bool eased = false;
            if (!key(line, line.words[i], t, v, eased)) return false;
            // Equal times are allowed and give a duration of 0, which makes a jump; going back in
            // time is refused.
            if (v.size() != need || t < prev || t < 0) {
                logAt(line, "bad key: " + line.words[i]);
                return false;
            }
            // Keys at 0.2, 0.5 and 1.25 give durations 0.2, 0.3 and 0.75.
            const double duration = t - (prev < 0 ? 0 : last);
            prev = last = t;
            if (onSlot) {
                SlotTimelineDef& st = slotTimeline(a, index);
                if (kind == "show") {
                    // The index is not checked against the slot's attachments here;
                    // writeSkeletonFile does that.
                    st.displayKeys.push_back({duration, static_cast<int>(v[0])});
                } else {
                    // Limits before the cast, as a double outside the range of a byte has no
                    // defined conversion: 300 becomes 255, -5 becomes 0, and 127.9 loses its
                    // fraction.
                    auto clamp = [](double x) { return static_cast<std::uint8_t>(std::max(0.0, std::min(255.0, x))); };
                    st.colorKeys.push_back({duration, clamp(v[0]), clamp(v[1]), clamp(v[2]), clamp(v[3])});
                }
                continue;
            }
            const BoneDef& rest = cur_.bones[index];
            BoneTimelineDef& bt = boneTimeline(a, index);
            const int curve = eased ? easeCurve(a) : -1;
            // Rotation and position are added to the rest pose: a bone resting at 30 degrees with
            // a key of 10 stores 40. Scale is stored as written and replaces the rest scale.
            if (kind == "rot") bt.rotateKeys.push_back({duration, rest.rotation + v[0], 0, curve});
            else if (kind == "move")
                bt.moveKeys.push_back({duration, rest.x + v[0], rest.y + v[1], curve});
            else
                bt.scaleKeys.push_back({duration, v[0], v[1], curve});
        }
        return true;
    }

    // Finds or creates, so rot, move and scale lines for one bone share an entry. The reference
    // holds only until the next entry is added, which is why timeline asks again for each key.
    BoneTimelineDef& boneTimeline(AnimationDef& a, int bone)
    {
        for (BoneTimelineDef& t : a.boneTimelines)
            if (t.bone == bone) return t;
        a.boneTimelines.push_back({});
        a.boneTimelines.back().bone = bone;
        return a.boneTimelines.back();
    }

    SlotTimelineDef& slotTimeline(AnimationDef& a, int slot)
    {
        for (SlotTimelineDef& t : a.slotTimelines)
            if (t.slot == slot) return t;
        a.slotTimelines.push_back({});
        a.slotTimelines.back().slot = slot;
        return a.slotTimelines.back();
    }

    // Dispatches on the first word. A skeleton line is valid only while none is open, and every
    // other kind only while one is.
    bool handle(const SourceLine& line, std::vector<SkeletonDef>& out)
    {
        const std::string& k = line.words[0];
        if (k == "skeleton") {
            int id = 0;
            if (open_ || line.words.size() < 2 || !parseInt(line.words[1], id) || id < 0) {
                logAt(line, "bad skeleton line");
                return false;
            }
            // Starts from a fresh value so that no bones, slots or animations of the previous
            // skeleton remain.
            cur_ = SkeletonDef{};
            cur_.id = static_cast<std::uint32_t>(id);
            cur_.label = line.words.size() > 2 ? line.words[2] : "";
            open_ = true;
            return true;
        }
        if (!open_) {
            logAt(line, "outside a skeleton: " + k);
            return false;
        }
        if (k == "end") {
            out.push_back(cur_);
            open_ = false;
            return true;
        }
        if (k == "bone") {
            if (line.words.size() < 5) {
                logAt(line, "bone NAME PARENT X Y [ROT [SX SY]]");
                return false;
            }
            BoneDef b;
            b.name = line.words[1];
            if (findBone(b.name) >= 0) {
                logAt(line, "duplicate bone " + b.name);
                return false;
            }
            if (line.words[2] == "-") {
                // A root is its own parent; the bone is not yet in the list, so the current size
                // is the index it will get.
                b.parent = static_cast<int>(cur_.bones.size());
            } else {
                // Only bones already read can be found, so a parent's index is always lower than
                // its child's.
                b.parent = findBone(line.words[2]);
                if (b.parent < 0) {
                    logAt(line, "no bone " + line.words[2]);
                    return false;
                }
            }
            // The calls run from left to right, so scaleX is set before it serves as the fallback
            // for scaleY: a single factor of 2 scales both axes by 2.
            if (!number(line, 3, b.x, 0) || !number(line, 4, b.y, 0) || !number(line, 5, b.rotation, 0) ||
                !number(line, 6, b.scaleX, 1) || !number(line, 7, b.scaleY, b.scaleX))
                return false;
            cur_.bones.push_back(b);
            return true;
        }
        if (k == "slot") {
            if (line.words.size() < 3) {
                logAt(line, "slot NAME BONE [DEFAULT]");
                return false;
            }
            SlotDef s;
            s.name = line.words[1];
            s.bone = findBone(line.words[2]);
            if (s.bone < 0) {
                logAt(line, "no bone " + line.words[2]);
                return false;
            }
            // The range cannot be tested yet, because the attachments follow on later lines.
            if (line.words.size() > 3 && !parseInt(line.words[3], s.defaultDisplay)) {
                logAt(line, "bad default display");
                return false;
            }
            cur_.slots.push_back(s);
            return true;
        }
        if (k == "att") {
            if (cur_.slots.empty() || line.words.size() < 2) {
                logAt(line, "att needs a slot before it and an image");
                return false;
            }
            AttachmentDef a;
            if (!image(line, line.words[1], a.imageId)) return false;
            if (!number(line, 2, a.x, 0) || !number(line, 3, a.y, 0) || !number(line, 4, a.rotation, 0) ||
                !number(line, 5, a.scaleX, 1) || !number(line, 6, a.scaleY, a.scaleX))
                return false;
            cur_.slots.back().attachments.push_back(a);
            return true;
        }
        if (k == "anim") {
            AnimationDef a;
            if (line.words.size() != 3 || !parseFloat(line.words[2], a.duration) || a.duration < 0) {
                logAt(line, "anim NAME DURATION");
                return false;
            }
            a.name = line.words[1];
            for (const AnimationDef& other : cur_.animations)
                if (other.name == a.name) {
                    logAt(line, "duplicate animation " + a.name);
                    return false;
                }
            cur_.animations.push_back(a);
            return true;
        }
        if (k == "rot" || k == "move" || k == "scale" || k == "show" || k == "color") {
            if (cur_.animations.empty()) {
                logAt(line, k + " outside an animation");
                return false;
            }
            return timeline(line);
        }
        logAt(line, "unknown line: " + k);
        return false;
    }

    std::string dir_;
    // Held by reference, so the caller's map must outlive the parser.
    const std::map<std::string, int>& images_;
    SkeletonDef cur_;
    bool open_ = false;
};

}  // namespace

bool readSkeletonSources(const std::string& dir, const std::map<std::string, int>& imageIdsByFrame,
                         std::vector<SkeletonDef>& skeletons)
{
    // Old content is dropped first. After a failure the list still holds the skeletons that were
    // completed before the error.
    skeletons.clear();
    Parser p(dir, imageIdsByFrame);
    return p.run(skeletons);
}

}  // namespace art

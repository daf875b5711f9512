#pragma once
// What an edit box tells its owner about an edit.
#include <string>

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    // The text changed by typing or deleting (not by setText).
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The return key was pressed (after editing has ended).
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

}  // namespace eng

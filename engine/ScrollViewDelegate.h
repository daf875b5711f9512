#pragma once
// What a scroll view tells its owner: the content moved (set, dragged, gliding) or was zoomed.
namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
};

}  // namespace eng

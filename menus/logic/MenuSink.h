#pragma once
// Where the rules of the menu screens report the points at which the profile is to be saved. The
// rules change the save record themselves; the sink only writes it. Every hook defaults to nothing.
class MenuSink {
public:
    virtual ~MenuSink() = default;
    // The save record is to be written now.
    virtual void saveProfile() {}
};

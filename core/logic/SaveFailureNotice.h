#pragma once
// The player is told once per launch that progress cannot be kept: the first failed write of a
// profile file is remembered with its reason until the player has seen the notice and closed it;
// every later failure of the same launch is only logged by the writer.
#include <cstdint>

enum class SaveFailure : uint8_t {
    DiskFull,  // no space left, or the file would pass a size limit
    ReadOnly,  // the disk or the folder may not be written
    NotAFile,  // a folder, or something else that is not a file, is in the file's place
    Other,     // any other error of the disk
};

class SaveFailureNotice {
public:
    // The reason a failed write with this errno value is told by.
    static SaveFailure reasonOf(int error);

    // A write failed with error; true when it is the first of this launch.
    bool record(int error);
    // The first failure is waiting for the player to be told.
    bool pending() const { return failed_ && !told_; }
    bool failed() const { return failed_; }
    SaveFailure reason() const { return reason_; }
    // The player closed the notice; it is never pending again.
    void markTold() { told_ = failed_; }

private:
    bool failed_ = false;
    bool told_ = false;
    SaveFailure reason_ = SaveFailure::Other;
};

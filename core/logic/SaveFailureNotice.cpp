/*
 * Sorts an errno value into a failure reason and remembers the first failure recorded.
 */
#include "core/logic/SaveFailureNotice.h"

#include <cerrno>

SaveFailure SaveFailureNotice::reasonOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFailure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveFailure::ReadOnly;
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST: return SaveFailure::NotAFile;
        default: return SaveFailure::Other;
    }
}

bool SaveFailureNotice::record(int error) {
    // Later errors keep the first reason and return false, so only the first one is reported as
    // new while failed_ stays set.
    if (failed_) return false;
    failed_ = true;
    reason_ = reasonOf(error);
    return true;
}

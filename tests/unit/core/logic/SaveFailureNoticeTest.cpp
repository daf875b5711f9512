// The notice that progress cannot be saved: the reason told for each kind of failed write, and
// only the first failure of a launch waiting for the player.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/logic/SaveFailureNotice.h"

namespace {

TEST(SaveFailureNotice, EachErrorIsToldByItsReason) {
    const struct {
        int error;
        SaveFailure reason;
    } cases[] = {
        {ENOSPC, SaveFailure::DiskFull}, {EDQUOT, SaveFailure::DiskFull},  {EFBIG, SaveFailure::DiskFull},
        {EROFS, SaveFailure::ReadOnly},  {EACCES, SaveFailure::ReadOnly},  {EPERM, SaveFailure::ReadOnly},
        {EISDIR, SaveFailure::NotAFile}, {ENOTDIR, SaveFailure::NotAFile}, {ENOTEMPTY, SaveFailure::NotAFile},
        {EEXIST, SaveFailure::NotAFile}, {EIO, SaveFailure::Other},        {0, SaveFailure::Other},
        {-1, SaveFailure::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveFailureNotice::reasonOf(c.error), c.reason) << c.error;
}

TEST(SaveFailureNotice, OnlyTheFirstFailureWaitsAndOnlyUntilThePlayerIsTold) {
    SaveFailureNotice notice;
    EXPECT_FALSE(notice.pending());
    notice.markTold();  // nothing failed: telling changes nothing
    EXPECT_FALSE(notice.failed());

    EXPECT_TRUE(notice.record(ENOSPC));
    EXPECT_TRUE(notice.pending());
    EXPECT_FALSE(notice.record(EISDIR)) << "a later failure is not a new notice";
    EXPECT_EQ(notice.reason(), SaveFailure::DiskFull) << "the first failure's reason is told";

    notice.markTold();
    EXPECT_FALSE(notice.pending());
    EXPECT_FALSE(notice.record(EROFS));
    EXPECT_FALSE(notice.pending()) << "never again in this launch";
    EXPECT_TRUE(notice.failed());
}

}  // namespace

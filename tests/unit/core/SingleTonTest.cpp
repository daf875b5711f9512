// Managers are created on first use and dropped in place.
#include <gtest/gtest.h>

#include "core/SingleTon.h"

namespace {

// Counts constructions and destructions across all instances, so the test can see when the object
// is really made and dropped.
struct Counted {
    static inline int made = 0;
    static inline int gone = 0;
    Counted() { ++made; }
    ~Counted() { ++gone; }
};

TEST(SingleTonTest, CreatedOnFirstUseAndOnceOnly) {
    EXPECT_FALSE(SingleTon<Counted>::exists());
    Counted* a = SingleTon<Counted>::instance();
    Counted* b = SingleTon<Counted>::instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Counted::made, 1);
    SingleTon<Counted>::destroy();
    EXPECT_EQ(Counted::gone, 1);
    EXPECT_EQ(SingleTon<Counted>::_instance, nullptr);
    // Destroying again with no instance does nothing, so gone stays at 1. The next instance call
    // builds a new object, which brings made to 2.
    SingleTon<Counted>::destroy();
    EXPECT_EQ(Counted::gone, 1);
    SingleTon<Counted>::instance();
    EXPECT_EQ(Counted::made, 2);
    SingleTon<Counted>::destroy();
}

}  // namespace

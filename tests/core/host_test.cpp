#include <gtest/gtest.h>

#include "host/arith.h"
#include "host/variant.h"

namespace {
using namespace quorvel::host;
TEST(Arith, Placeholder) { EXPECT_EQ(add16(1, 2).value(), 3); }
} // namespace

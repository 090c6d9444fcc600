// Numbers as the vector writers write them: no exponent (PDF and PostScript readers refuse
// one in a length), no negative zero, and the geometry's exact figures kept exactly.
#include <gtest/gtest.h>

#include "output/VectorText.h"

namespace barwick {
namespace {

TEST(VectorTextTest, DecimalsAreFixedPointAndExact) {
    const std::pair<double, const char*> cases[] = {
        {7.5, "7.5"},
        {0, "0"},
        {-0.0, "0"},
        {-1e-9, "0"},
        {12, "12"},
        {56 * 24 / 1000.0, "1.344"},  // a module of letter D at 24 points
        {0.1 + 0.2, "0.3"},           // binary noise below the sixth decimal
        {0.9375, "0.9375"},           // the letter A top gap
        {1e-4, "0.0001"},
        {14400.0625, "14400.0625"},
        {2147483647.5, "2147483647.5"},
        {-3.25, "-3.25"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Decimal(value), text) << value;
}

}  // namespace
}  // namespace barwick

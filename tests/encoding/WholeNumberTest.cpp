/*
 * Tests which texts StrToInt turns into an int and which it refuses by throwing Error with the
 * text quoted. It accepts decimal with an optional sign and leading zeros, and hexadecimal after
 * "$" or "0x"/"0X", across the whole 32-bit signed range.
 */
#include <gtest/gtest.h>

#include "encoding/Error.h"
#include "encoding/WholeNumber.h"

namespace barwick {
namespace {

TEST(StrToIntTest, AcceptedForms) {
    // As an example, "$1A" is read as hexadecimal: 1 × 16 + 10 = 26.
    const std::pair<const char*, int> cases[] = {{"22", 22},
                                                 {"+7", 7},
                                                 {"-5", -5},
                                                 {"0", 0},
                                                 {"007", 7},
                                                 {"$1A", 26},
                                                 {"0x20", 32},
                                                 {"0X1f", 31},
                                                 {"2147483647", 2147483647},
                                                 {"-2147483648", -2147483647 - 1},
                                                 {"$7FFFFFFF", 2147483647}};
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToIntTest, RefusedFormsNameTheText) {
    // Refused are surrounding spaces, trailing units, lone signs or prefixes, exponents, values
    // one past either end of the range, signed hexadecimal and full-width digits.
    for (const char* text : {"", " 22", "22 ", "22pt", "abc", "+", "-", "$", "0x", "1e3",
                             "2147483648", "-2147483649", "$80000000", "-$10", "0x-1", "１２"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& e) {
            // The text appears between two pairs of single quotes in the message.
            EXPECT_EQ(e.message(), QString("''%1'' is not a valid integer value").arg(text));
        }
    }
}

}  // namespace
}  // namespace barwick

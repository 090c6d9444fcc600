/*
 * Tests the mapping between bar code font family names and their pair of font type and size
 * letter, in both directions. It also tests the one-letter forms in which these two choices are
 * stored and read back. Casting the integers 0 to 5 to SizeLetter relies on the enum running A to
 * F in that order.
 */
#include <gtest/gtest.h>

#include "encoding/FontFamily.h"

namespace barwick {
namespace {

TEST(BarCodeFontNameTest, TwelveFamilies) {
    const char* const standard[] = {"Tarnwick a", "Tarnwick b", "Tarnwick c",
                                    "Tarnwick d", "Tarnwick e", "Tarnwick f"};
    for (int i = 0; i < 6; ++i) {
        const auto letter = static_cast<SizeLetter>(i);
        EXPECT_EQ(BarCodeFontName(FontType::Standard, letter), standard[i]);
        // A human-readable family is the standard name with " HR" appended, so "Tarnwick d"
        // becomes "Tarnwick d HR".
        EXPECT_EQ(BarCodeFontName(FontType::HumanReadable, letter), QString(standard[i]) + " HR");
    }
}

TEST(BarCodeFontNameTest, EachFamilyNamesItsTypeAndLetterBack) {
    for (const FontType type : {FontType::Standard, FontType::HumanReadable}) {
        for (int i = 0; i < 6; ++i) {
            const auto font = FontOfFamily(BarCodeFontName(type, SizeLetter(i)));
            ASSERT_TRUE(font) << i;
            EXPECT_EQ(font->type, type);
            EXPECT_EQ(font->letter, SizeLetter(i));
        }
    }
    // The lookup is exact and case sensitive: a wrong letter, case or suffix, or a bare or empty
    // name, finds no font.
    for (const char* other : {"Tarnwick g", "tarnwick d", "Tarnwick d hr", "Tarnwick", ""})
        EXPECT_FALSE(FontOfFamily(other)) << other;
}

TEST(StoredChoiceTest, FontTypeReadsExactlyH) {
    EXPECT_EQ(ReadFontType("H"), FontType::HumanReadable);
    // Only the exact text "H" reads as HumanReadable, and every other text falls back to Standard.
    for (const char* other : {"h", "S", "", " H", "HR"})
        EXPECT_EQ(ReadFontType(other), FontType::Standard) << other;
    EXPECT_EQ(StoredFontType(FontType::HumanReadable), "H");
    EXPECT_EQ(StoredFontType(FontType::Standard), "S");
}

TEST(StoredChoiceTest, SizeLetterReadsAToEElseF) {
    const std::pair<const char*, SizeLetter> cases[] = {
        {"A", SizeLetter::A}, {"B", SizeLetter::B}, {"C", SizeLetter::C}, {"D", SizeLetter::D},
        {"E", SizeLetter::E}, {"F", SizeLetter::F}, {"G", SizeLetter::F}, {"", SizeLetter::F},
        {"a", SizeLetter::F}, {"AB", SizeLetter::F}};
    // Only the uppercase letters A to F map to their own letter, and anything else, including
    // lowercase, empty or longer text, reads as F.
    for (const auto& [stored, letter] : cases) EXPECT_EQ(ReadSizeLetter(stored), letter) << stored;
    for (int i = 0; i < 6; ++i) {
        const auto letter = static_cast<SizeLetter>(i);
        // Each stored letter must read back as the letter that produced it.
        EXPECT_EQ(ReadSizeLetter(StoredSizeLetter(letter)), letter);
    }
}

}  // namespace
}  // namespace barwick

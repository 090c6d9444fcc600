/*
 * Parameterised checks of OpenerUrl. A web address comes back unchanged whatever folder is given.
 * A bare name resolves against the given folder, or against the current one when that is empty. An
 * absolute path is kept, and a folder with blanks and non-ASCII letters appears unescaped in
 * toString().
 */
#include <gtest/gtest.h>

#include <QDir>

#include "shell/Opener.h"

namespace barwick {
namespace {

struct OpenerCase {
    const char* name;
    QString target;
    QString workingDirectory;
    QString expected;  // "<cwd>" stands for the current directory
};

class OpenerUrlTest : public testing::TestWithParam<OpenerCase> {};

TEST_P(OpenerUrlTest, ResolvesTarget) {
    const OpenerCase& c = GetParam();
    QString expected = c.expected;
    // The current folder is known only at run time, so it is filled in here.
    expected.replace("<cwd>", QDir::currentPath());
    EXPECT_EQ(OpenerUrl(c.target, c.workingDirectory).toString().toStdString(),
              expected.toStdString());
}

// Each instance is named after its case's name, so each name must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Targets, OpenerUrlTest,
    testing::Values(
        OpenerCase{"WebAddressAsItStands", "https://barwick.example/", "",
                   "https://barwick.example/"},
        OpenerCase{"WebAddressIgnoresFolder", "http://barwick.example/file/update.php?v=x-6.0",
                   "/tmp", "http://barwick.example/file/update.php?v=x-6.0"},
        OpenerCase{"BareNameInCurrentDirectory", "barwick.chm", "", "file://<cwd>/barwick.chm"},
        OpenerCase{"BareNameInGivenFolder", "lb161.rtf", "/home/u/Documents/Barwick",
                   "file:///home/u/Documents/Barwick/lb161.rtf"},
        OpenerCase{"AbsolutePathKept", "/opt/manual.pdf", "/tmp", "file:///opt/manual.pdf"},
        OpenerCase{"SpacesAndNonAsciiInFolder", "custom.rtf",
                   QString::fromUtf8("/tmp/Mes d\xc3\xa9"),
                   QString::fromUtf8("file:///tmp/Mes d\xc3\xa9/custom.rtf")}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace barwick

/*
 * Table-driven checks of mergeOcrText: each case gives a description, recognised text and the
 * expected result, and the single parameterised test compares them. The cases show the text
 * trimmed and put on a line of its own, trailing blank lines of the description dropped first, a
 * blank description replaced, and blank text leaving the description untouched.
 */
#include "features/attachments/ocr_text_merge.h"

#include <gtest/gtest.h>

using namespace quorin;

namespace {

struct MergeCase
{
    const char* name;
    QString existing;
    QString ocr;
    QString merged;
};

class MergeOcrText : public ::testing::TestWithParam<MergeCase>
{
};

TEST_P(MergeOcrText, AddsTheTrimmedTextOnALineOfItsOwn)
{
    EXPECT_EQ(mergeOcrText(GetParam().existing, GetParam().ocr), GetParam().merged);
}

// The last argument names each instance after its case's name, so a failure points straight at the
// case that broke.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeOcrText,
    ::testing::Values(
        MergeCase{"OneLineAndPaddedText", "Contract", "  Total 42\n", "Contract\nTotal 42"},
        MergeCase{"BlankDescription", " \n\t", "\n Scanned \n", "Scanned"},
        MergeCase{"EmptyDescription", "", "Scanned", "Scanned"},
        MergeCase{"BlankTextKeepsTheDescriptionAsItIs", "Keep  \n\n", " \n\t ", "Keep  \n\n"},
        MergeCase{"TrailingBlankLinesGoFirst", "Line one\nLine two\n\n  \n", "Added", "Line one\nLine two\nAdded"},
        MergeCase{"LeadingBlanksOfTheDescriptionStay", "  indented", "x", "  indented\nx"},
        MergeCase{"InnerLinesOfTheTextStay", "A", "first\n\nsecond", "A\nfirst\n\nsecond"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

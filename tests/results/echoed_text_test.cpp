/*
 * Checks how echoedText() makes arbitrary text fit for one line of a message: control characters
 * become visible escapes, and long text is cut and closed with an ellipsis. Each case pairs an
 * input with the exact text expected.
 */
#include "results/echoed_text.h"

#include <gtest/gtest.h>

namespace results {
namespace {

struct EchoCase
{
    const char *name;
    QString text;
    QString shown;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const EchoCase &c, std::ostream *out)
{
    *out << c.name;
}

class EchoedTextTest : public ::testing::TestWithParam<EchoCase>
{
};

TEST_P(EchoedTextTest, ShowsTheTextOnOneLineOfBoundedLength)
{
    EXPECT_EQ(echoedText(GetParam().text), GetParam().shown);
}

const QString k80 = QString(80, u'x');

// The limit of 80 counts the input, not the escapes: 81 newlines give 80 two-character escapes and
// the ellipsis. In the pair case a cut at 80 would fall inside the surrogate pair, so only 79
// units stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, EchoedTextTest,
    ::testing::Values(
        EchoCase{"plain", QStringLiteral("20 dents, é"), QStringLiteral("20 dents, é")},
        EchoCase{"newline_and_tab", QStringLiteral("1\n2\t3\r"), QStringLiteral("1\\n2\\t3\\r")},
        EchoCase{"escape_sequence", QStringLiteral("\x1b[2J"), QStringLiteral("\\x1b[2J")},
        EchoCase{"delete_and_c1", QString::fromUtf16(u"a\u007fb\u009b"),
                 QStringLiteral("a\\x7fb\\x9b")},
        EchoCase{"exactly_80", k80, k80},
        EchoCase{"81_cut", k80 + QStringLiteral("y"), k80 + QStringLiteral("…")},
        // A character beyond the 16-bit range is never cut in half.
        EchoCase{"cut_before_a_pair", QString(79, u'x') + QString::fromUtf16(u"\U0001F600z"),
                 QString(79, u'x') + QStringLiteral("…")},
        EchoCase{"escape_counted_before_cut", QString(81, u'\n'),
                 QStringLiteral("\\n").repeated(80) + QStringLiteral("…")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace results

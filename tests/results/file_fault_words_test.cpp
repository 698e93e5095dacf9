/*
 * Checks the words shown for a faulty gear set file. One test walks the fault kinds and wants a
 * distinct, non-empty wording for each; the other joins a clause and a fault's detail into one
 * reason.
 */
#include "results/file_fault_words.h"

#include <gtest/gtest.h>

#include <QSet>

namespace results {
namespace {

using Kind = storage::DatabaseFault::Kind;

// Every kind, so that a kind added without words fails here.
constexpr Kind kLastKind = Kind::SaveFailed;

// Their French is the catalogue's business, which the caption test holds to every caption.
TEST(FileFaultWordsTest, EachFaultHasWordsOfItsOwn)
{
    QSet<QString> words;
    // Walking by number relies on the kinds being numbered from 0 without gaps and on kLastKind
    // being the last of them.
    for (int k = 0; k <= int(kLastKind); ++k) {
        const QString source = QString::fromUtf8(fileFaultWording(Kind(k)).source);
        EXPECT_FALSE(source.isEmpty()) << "kind " << k;
        words << source;
    }
    // Two kinds with the same wording would collapse into one entry and leave the set too small.
    EXPECT_EQ(words.size(), int(kLastKind) + 1);
}

struct ReasonCase
{
    const char *name;
    // May hold %1, the place where the detail goes.
    QString clause;
    QString detail;
    QString reason;
};

void PrintTo(const ReasonCase &c, std::ostream *out)
{
    *out << c.name;
}

class FileFaultReasonTest : public ::testing::TestWithParam<ReasonCase>
{
};

TEST_P(FileFaultReasonTest, PutsTheDetailInItsPlaceOnOneLine)
{
    // Only the detail varies; neither the kind nor the path appears in the expected reasons.
    const storage::DatabaseFault fault{Kind::Unreadable, QStringLiteral("/x"), GetParam().detail};
    EXPECT_EQ(fileFaultReason(GetParam().clause, fault), GetParam().reason);
}

// Without %1 the detail follows in brackets, and an empty detail adds no brackets at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFaultReasonTest,
    ::testing::Values(ReasonCase{"in_the_clause", "it lacks %1", "A1, A2", "it lacks A1, A2"},
                      ReasonCase{"after_the_clause", "it cannot be read", "disk I/O error",
                                 "it cannot be read (disk I/O error)"},
                      ReasonCase{"without_detail", "it is read-only", "", "it is read-only"},
                      ReasonCase{"newline_escaped", "it cannot be read", "bad\nfile",
                                 "it cannot be read (bad\\nfile)"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace results

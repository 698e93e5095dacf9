/*
 * Builds a table line of a train by padding its texts to fixed widths, headings and values through
 * the same function.
 */
#include "cli/train_columns.h"

#include <array>
#include <utility>

namespace cli {

namespace {

using results::TrainColumn;

constexpr std::array<std::pair<TrainColumn, int>, 5> kAligned{{{TrainColumn::A, 5},
                                                               {TrainColumn::B, 5},
                                                               {TrainColumn::C, 5},
                                                               {TrainColumn::D, 5},
                                                               {TrainColumn::Deviation, 11}}};

} // namespace

QString trainColumns(const results::TrainTexts &texts)
{
    QString line;
    // rightJustified() pads but does not cut: blanks and widths make 4 x 6 + 12 = 36 characters,
    // more where a value is wider.
    for (const auto &[column, width] : kAligned)
        line += QLatin1Char(' ') + results::textOf(texts, column).rightJustified(width);
    return line;
}

QString trainColumnHeadings()
{
    // The last text is blank because no aligned column asks for it.
    return trainColumns({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D"), QStringLiteral("+/- %"), QString()});
}

} // namespace cli

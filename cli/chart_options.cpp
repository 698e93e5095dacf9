/*
 * Declares the options of the chart and suggest modes and reads them into a Request.
 * addChartOptions has to run before the parser processes the arguments, readMode after. readMode
 * first refuses options that do not go together, then sets the mode, and last reads the values of
 * --together and --teeth through their own readers. Each reader returns the first fault it meets,
 * or nothing when all is well.
 */
#include "cli/chart_options.h"

#include <QRegularExpression>

namespace cli {

namespace {

using chart::kMostTeeth;

// Gets only texts that already have the form FROM-TO, so they hold no % sign that a chained arg
// could take for a place.
ArgumentError toothRangeError(chart::ToothRangeFault fault, const QString &text)
{
    switch (fault) {
    case chart::ToothRangeFault::PastMost:
        return {QStringLiteral("--teeth: %1 goes past %2; TO must be %2 at most")
                    .arg(quoted(text))
                    .arg(kMostTeeth)};
    case chart::ToothRangeFault::NoTeeth:
        return {QStringLiteral("--teeth: %1 starts at 0; a gear has 1 tooth or more")
                    .arg(quoted(text))};
    case chart::ToothRangeFault::Backwards:
        return {QStringLiteral("--teeth: %1 runs backwards; FROM must not exceed TO")
                    .arg(quoted(text))};
    }
    // Reached only by a value outside the enumeration, as every named fault returns above.
    return {};
}

std::optional<ArgumentError> readToothRange(const QString &text, chart::ToothRange &range)
{
    // Spaces are allowed around the numbers and the dash: "20 - 127" gives 20 and 127. A lone "20"
    // or a signed "-5-20" does not match.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*-\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return ArgumentError{
            QStringLiteral("--teeth: %1 is not a range FROM-TO of whole tooth counts, as 20-127")
                .arg(quoted(text))};
    bool fromFits = false;
    bool toFits = false;
    const qlonglong from = match.captured(1).toLongLong(&fromFits);
    const qlonglong to = match.captured(2).toLongLong(&toFits);
    // The form is right but a number has too many digits for a qlonglong, so it is reported as
    // past the most teeth.
    if (!fromFits || !toFits)
        return toothRangeError(chart::ToothRangeFault::PastMost, text);
    if (const auto fault = chart::toothRangeFault(from, to))
        return toothRangeError(*fault, text);
    // Written only after every check, so a refused text leaves the range as it was.
    range = {static_cast<int>(from), static_cast<int>(to)};
    return std::nullopt;
}

std::optional<ArgumentError> readTogether(const QString &text, Request &request)
{
    bool isNumber = false;
    // A text such as "two" or "2.5" fails to convert, while "0" converts and is stopped by the
    // lower bound.
    const uint count = text.toUInt(&isNumber);
    if (!isNumber || count < 1 || count > chart::kMostTogether)
        return ArgumentError{QStringLiteral("--together: %1 is not a number of gears from 1 to %2")
                                 .arg(quoted(text))
                                 .arg(chart::kMostTogether)};
    request.together = count;
    return std::nullopt;
}

} // namespace

void addChartOptions(QCommandLineParser &parser)
{
    // Options with a value name, here FROM-TO and N, expect a value after them; --chart and
    // --suggest are plain switches.
    parser.addOptions({
        {QStringLiteral("chart"),
         QStringLiteral("Prints the best train for every standard thread (metric, inch, module "
                        "and DP worms) instead of the trains of one pitch.")},
        {QStringLiteral("suggest"),
         QStringLiteral("Prints which gear to add (or to put in place of one, on a full list) for "
                        "the most exact threads of the chart, best first: the box of the list it "
                        "takes, counting from 1, and the gear it replaces. \"exact\" counts the "
                        "threads whose best train is exact; \"close\" those whose best train is "
                        "exact or within 0.01 % of the pitch; each with its gain over the list as "
                        "it stands.")},
        {QStringLiteral("teeth"),
         QStringLiteral("With --suggest: the tooth counts to try, %1 at most. Default: 20-127.")
             .arg(kMostTeeth),
         QStringLiteral("FROM-TO")},
        {QStringLiteral("together"),
         QStringLiteral("With --suggest: the number of gears bought together, 1 to %1; from 2 on, "
                        "the best %2 combinations.")
             .arg(chart::kMostTogether)
             .arg(chart::kCombinationsShown),
         QStringLiteral("N")},
    });
}

std::optional<ArgumentError> readMode(const QCommandLineParser &parser, Request &request)
{
    const bool chart = parser.isSet(QStringLiteral("chart"));
    const bool suggest = parser.isSet(QStringLiteral("suggest"));
    if (chart && suggest)
        return ArgumentError{QStringLiteral("--chart and --suggest cannot be given together")};
    // These belong to the trains of one pitch. The message names the mode in use: --suggest with
    // --pitch is refused as "--suggest covers the standard threads and takes no --pitch".
    for (const QString &pitchOption : {QStringLiteral("pitch"), QStringLiteral("starts")})
        if ((chart || suggest) && parser.isSet(pitchOption))
            return ArgumentError{
                QStringLiteral("--%1 covers the standard threads and takes no --%2")
                    .arg(chart ? QStringLiteral("chart") : QStringLiteral("suggest"), pitchOption)};
    // This also refuses both options beside --chart, since --suggest is then not set.
    for (const QString &suggestOption : {QStringLiteral("teeth"), QStringLiteral("together")})
        if (!suggest && parser.isSet(suggestOption))
            return ArgumentError{
                QStringLiteral("--%1 goes with --suggest only").arg(suggestOption)};
    // At most one of the two is set by now; with neither, the trains of one pitch are printed.
    request.mode = chart ? Mode::Chart : suggest ? Mode::Suggest : Mode::Trains;
    // Read before --teeth, so if both values are wrong, only this one is reported.
    if (parser.isSet(QStringLiteral("together")))
        if (auto error = readTogether(optionValue(parser, QStringLiteral("together")), request))
            return error;
    // Without the option, request.teeth keeps the range it came with.
    if (parser.isSet(QStringLiteral("teeth")))
        return readToothRange(optionValue(parser, QStringLiteral("teeth")), request.teeth);
    return std::nullopt;
}

} // namespace cli

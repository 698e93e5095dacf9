#include "cli/lathe_options.h"

#include "cli/gearcalc_options.h"
#include "results/lathe_input.h"
#include "results/number_format.h"
#include "results/number_input.h"

#include <array>

namespace cli {

namespace {

using calculation::Lathe_value;
using storage::LatheField;

struct LatheOption
{
    const char *name;
    LatheField field;
    const char *description;
    const char *valueName;
};

constexpr std::array<LatheOption, 5> kValueOptions{{
    {"module", LatheField::Module, "The module of the gears, in mm. Default: 1.", "M"},
    {"distance", LatheField::Distance,
     "The distance from the spindle's gear shaft to the lead screw, in mm: the trains shown "
     "are then those that mount on the lathe.",
     "H"},
    {"spindle-clearance", LatheField::SpindleClearance,
     "Room the spindle's gear shaft needs around its centre, in mm. Default: 8.", "C"},
    {"lead-screw-clearance", LatheField::LeadScrewClearance,
     "Room the lead screw needs around its centre, in mm. Default: 8.", "C"},
    {"largest", LatheField::Largest, "The largest gear the cover takes, in teeth.", "N"},
}};

QString boundsText(Lathe_value which)
{
    const calculation::Value_bounds bounds = calculation::Bounds_of(which);
    return QStringLiteral("%1 %2 to %3")
        .arg(bounds.leastAllowed ? QStringLiteral("from") : QStringLiteral("above"),
             results::formatShortest(bounds.least), results::formatShortest(bounds.most));
}

std::optional<ArgumentError> valueError(const QString &where, const QString &text,
                                        Lathe_value which, results::LatheTextError error)
{
    if (error == results::LatheTextError::NotANumber)
        return ArgumentError{QStringLiteral("%1: %2 is not a number").arg(where, quoted(text))};
    if (error == results::LatheTextError::NotWholeTeeth)
        return ArgumentError{
            QStringLiteral("%1: %2 is not a whole number of teeth").arg(where, quoted(text))};
    return ArgumentError{QStringLiteral("%1: %2 lies outside the bounds, %3")
                             .arg(where, quoted(text), boundsText(which))};
}

// The lead screw's words, for --lead-screw and for the one a gear set stores alike.
std::optional<ArgumentError> leadScrewError(const QString &where, const QString &text,
                                            const results::LeadScrewReading &reading)
{
    switch (*reading.error) {
    case results::LatheTextError::NoLeadScrewUnit:
        return ArgumentError{
            QStringLiteral("%1: %2 has no unit; give Nmm or Ntpi, such as 1.5mm or 16tpi")
                .arg(where, quoted(text))};
    case results::LatheTextError::NotANumber:
        return ArgumentError{
            QStringLiteral("%1: %2: %3 %4")
                .arg(where, quoted(text),
                     quoted(text.chopped(text.endsWith(QLatin1String("mm")) ? 2 : 3)),
                     describe(*reading.numberError))};
    default:
        return ArgumentError{QStringLiteral("%1: %2 is not a lead screw (N must be above 0)")
                                 .arg(where, quoted(text))};
    }
}

// The stored texts, each option's in place of its field's.
QStringList latheTexts(const QCommandLineParser &parser, const QStringList &stored)
{
    QStringList texts =
        stored.size() == storage::kLatheFieldCount ? stored : storage::unknownLathe();
    for (const LatheOption &option : kValueOptions) {
        const QString name = QLatin1String(option.name);
        if (parser.isSet(name))
            texts[int(option.field)] = optionValue(parser, name);
    }
    return texts;
}

// The parts of a slot's value, split at a dash that follows a number, or that starts the value
// where FROM is left open; an exponent's sign stays with its number.
QStringList slotParts(const QString &value)
{
    QStringList parts{QString()};
    for (const QChar c : value) {
        const bool opensFrom = parts.size() == 1 && parts.last().trimmed().isEmpty();
        if (c == u'-' && (opensFrom || results::textToNumber(parts.last()).error !=
                                           results::NumberError::NotANumber))
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// FROM-TO, either end left open.
std::optional<ArgumentError> readSlot(const QCommandLineParser &parser, QStringList &texts)
{
    if (!parser.isSet(QStringLiteral("slot")))
        return std::nullopt;
    const QString value = optionValue(parser, QStringLiteral("slot"));
    const QStringList ends = slotParts(value);
    if (ends.size() != 2 || (ends[0].trimmed().isEmpty() && ends[1].trimmed().isEmpty()))
        return ArgumentError{QStringLiteral("--slot: %1 is not FROM-TO, such as 40-80, 40- or -80")
                                 .arg(quoted(value))};
    texts[int(LatheField::SlotMin)] = ends[0].trimmed();
    texts[int(LatheField::SlotMax)] = ends[1].trimmed();
    return std::nullopt;
}

// Where a wrong value came from: its option, or the gear set's lathe.
QString whereFrom(const QCommandLineParser &parser, LatheField field)
{
    if (field == LatheField::SlotMin || field == LatheField::SlotMax)
        return parser.isSet(QStringLiteral("slot")) ? QStringLiteral("--slot")
                                                    : QStringLiteral("the gear set's lathe, slot");
    if (field == LatheField::LeadScrew)
        return QStringLiteral("the gear set's lathe, lead screw");
    for (const LatheOption &option : kValueOptions) {
        if (option.field == field)
            return parser.isSet(QLatin1String(option.name))
                       ? QStringLiteral("--") + QLatin1String(option.name)
                       : QStringLiteral("the gear set's lathe, %1").arg(QLatin1String(option.name));
    }
    return QStringLiteral("the gear set's lathe, length");
}

std::optional<ArgumentError> readLeadScrewOption(const QCommandLineParser &parser,
                                                 const results::LatheReading &stored,
                                                 Request &request)
{
    const bool given = parser.isSet(QStringLiteral("lead-screw"));
    if (!given && stored.leadScrew) {
        request.inputs.leadScrewIn = stored.leadScrew->inches;
        request.exactLeadScrew = stored.leadScrew->exact;
        return std::nullopt;
    }
    const QString text = optionValue(parser, QStringLiteral("lead-screw"));
    const results::LeadScrewReading reading = results::readLeadScrew(text);
    if (reading.error)
        return leadScrewError(QStringLiteral("--lead-screw"), text, reading);
    request.inputs.leadScrewIn = reading.inches;
    request.exactLeadScrew = reading.exact;
    return std::nullopt;
}

} // namespace

void addLatheOptions(QCommandLineParser &parser)
{
    for (const LatheOption &option : kValueOptions)
        parser.addOption({QLatin1String(option.name), QString::fromUtf8(option.description),
                          QLatin1String(option.valueName)});
    parser.addOption({QStringLiteral("slot"),
                      QStringLiteral("The stud's distances from the lead screw that the slot "
                                     "allows, in mm: 40-80, or 40- or -80 with one end open."),
                      QStringLiteral("FROM-TO")});
}

std::optional<ArgumentError> readLathe(const QCommandLineParser &parser,
                                       const QStringList &storedLathe, Request &request)
{
    QStringList texts = latheTexts(parser, storedLathe);
    if (auto error = readSlot(parser, texts))
        return error;
    // The stored lead screw counts only where --lead-screw does not replace it.
    if (parser.isSet(QStringLiteral("lead-screw")))
        texts[int(LatheField::LeadScrew)].clear();
    const results::LatheReading reading = results::readLathe(texts);
    if (reading.error) {
        const LatheField field = *reading.faultyField;
        const QString where = whereFrom(parser, field);
        const QString text = texts.at(int(field));
        if (*reading.error == results::LatheTextError::SlotReversed)
            return ArgumentError{QStringLiteral("%1: the start, %2, lies beyond the end, %3")
                                     .arg(where, results::formatShortest(*reading.lathe.slotMin),
                                          results::formatShortest(*reading.lathe.slotMax))};
        if (field == LatheField::LeadScrew)
            return leadScrewError(where, text, *reading.leadScrew);
        return valueError(where, text, *results::latheValueOf(field), *reading.error);
    }
    request.inputs.lathe = reading.lathe;
    request.latheName = reading.name;
    return readLeadScrewOption(parser, reading, request);
}

} // namespace cli

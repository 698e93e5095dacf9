/*
 * Reads the lathe from two sources, the texts a gear set stores and the options on the command
 * line, and puts it into the request. readLathe merges them into one list of texts, with the
 * options going over the stored ones, has results::readLathe check them together, and then settles
 * the lead screw. Since an error may come from either source, whereFrom works out which one to
 * name. The field descriptions drive the reading, the help and the messages, and a field's enum
 * value is its index in the texts.
 */
#include "cli/lathe_options.h"

#include "cli/gearcalc_options.h"
#include "cli/thread_options.h"
#include "results/lathe_input.h"
#include "results/number_format.h"
#include "results/number_input.h"
#include "storage/gears_table.h"

namespace cli {

namespace {

using calculation::Lathe_field;
using calculation::Lathe_field_description;
using calculation::Lathe_field_kind;

QString optionName(const Lathe_field_description &field)
{
    return QLatin1String(field.option);
}

// The options that give one value each: the numbers', but for the slot's two ends.
bool isValueOption(const Lathe_field_description &field)
{
    return field.option && field.kind == Lathe_field_kind::Number &&
           field.field != Lathe_field::SlotMin;
}

// With 0 to 100 as bounds this says "from 0 to 100" where 0 itself is allowed, and "above 0 to
// 100" where it is not.
QString boundsText(Lathe_field which)
{
    const calculation::Value_bounds bounds = calculation::Describe(which).bounds;
    return QStringLiteral("%1 %2 to %3")
        .arg(bounds.leastAllowed ? QStringLiteral("from") : QStringLiteral("above"),
             results::formatShortest(bounds.least), results::formatShortest(bounds.most));
}

// Whatever is not one of the three tested errors is reported as out of bounds. The errors about
// two values at once, a reversed slot and too many dial marks, must be handled before, as
// readLathe does.
std::optional<ArgumentError> valueError(const QString &where, const QString &text,
                                        Lathe_field which, results::LatheTextError error)
{
    if (error == results::LatheTextError::NotANumber) {
        const QString unit = QString::fromLatin1(calculation::Describe(which).unit);
        return ArgumentError{QStringLiteral("%1: %2 is not a number%3")
                                 .arg(where, quoted(text),
                                      unit.isEmpty() ? QString() : QStringLiteral(" of ") + unit)};
    }
    if (error == results::LatheTextError::NotWholeTeeth)
        return ArgumentError{
            QStringLiteral("%1: %2 is not a whole number of teeth").arg(where, quoted(text))};
    if (error == results::LatheTextError::OtherUnit)
        return ArgumentError{
            QStringLiteral("%1: %2 is in another unit than %3")
                .arg(where, quoted(text), QLatin1String(calculation::Describe(which).unit))};
    return ArgumentError{QStringLiteral("%1: %2 lies outside the bounds, %3")
                             .arg(where, quoted(text), boundsText(which))};
}

// The lead screw's words, for --lead-screw and for the one a gear set stores alike.
std::optional<ArgumentError> leadScrewError(const QString &where, const QString &text,
                                            const results::LeadScrewReading &reading)
{
    // The reading must hold an error, and for NotANumber a numberError too, as both are
    // dereferenced without a test.
    switch (*reading.error) {
    case results::LatheTextError::NoLeadScrewUnit:
        return ArgumentError{
            QStringLiteral("%1: %2 has no unit; give Nmm or Ntpi, such as 1.5mm or 16tpi")
                .arg(where, quoted(text))};
    case results::LatheTextError::NotANumber:
        return ArgumentError{QStringLiteral("%1: %2: %3 %4")
                                 .arg(where, quoted(text), quoted(results::leadScrewNumber(text)),
                                      describe(*reading.numberError))};
    default:
        return ArgumentError{QStringLiteral("%1: %2 is not a lead screw (N must be above 0)")
                                 .arg(where, quoted(text))};
    }
}

// The stored texts, each option's in place of its field's.
QStringList latheTexts(const QCommandLineParser &parser, const QStringList &stored)
{
    // A stored list of another length, such as an empty one, is replaced by blank texts, so that
    // every field's index is valid below.
    QStringList texts =
        stored.size() == calculation::kLatheFieldCount ? stored : storage::blankLathe();
    for (const Lathe_field_description &field : calculation::Lathe_fields()) {
        // An option that is given replaces the stored text even when its own value is blank.
        if (isValueOption(field) && parser.isSet(optionName(field)))
            texts[int(field.field)] = optionValue(parser, optionName(field));
    }
    return texts;
}

// The parts of a slot's value, split at a dash that follows a number, with or without its
// unit, or that starts the value where FROM is left open; an exponent's sign stays with its
// number.
QStringList slotParts(const QString &value)
{
    // There is one part from the start, so last() is valid from the first character on. "40-80"
    // gives 40 and 80, and "-80" gives an empty part and 80.
    QStringList parts{QString()};
    for (const QChar c : value) {
        const bool opensFrom = parts.size() == 1 && parts.last().trimmed().isEmpty();
        const QString number = results::withoutUnit(parts.last(), Lathe_field::SlotMin);
        // In "1e-3-5" the text before the first dash, 1e, is no number yet, so that dash is kept;
        // before the second stands 1e-3, so it splits there. A number refused for another reason
        // still ends at a dash.
        if (c == u'-' &&
            (opensFrom || results::textToNumber(number).error != results::NumberError::NotANumber))
            parts << QString();
        else
            parts.last() += c;
    }
    return parts;
}

// FROM-TO, either end left open.
std::optional<ArgumentError> readSlot(const QCommandLineParser &parser, QStringList &texts)
{
    // Without --slot both ends stay as the gear set stored them.
    if (!parser.isSet(QStringLiteral("slot")))
        return std::nullopt;
    const QString value = optionValue(parser, QStringLiteral("slot"));
    const QStringList ends = slotParts(value);
    // "40" gives one part, "40-50-60" three, and "-" two blank ones; all are refused.
    if (ends.size() != 2 || (ends[0].trimmed().isEmpty() && ends[1].trimmed().isEmpty()))
        return ArgumentError{QStringLiteral("--slot: %1 is not FROM-TO, such as 40-80, 40- or -80")
                                 .arg(quoted(value))};
    // Both ends are written, so an open end also clears the stored one: "40-" leaves no upper end
    // from the gear set.
    texts[int(Lathe_field::SlotMin)] = ends[0].trimmed();
    texts[int(Lathe_field::SlotMax)] = ends[1].trimmed();
    return std::nullopt;
}

// Where a wrong value came from: its option, or the gear set's lathe.
QString whereFrom(const QCommandLineParser &parser, Lathe_field field)
{
    // Both ends of the slot come from one option, which the description of SlotMin carries.
    const bool isSlot = field == Lathe_field::SlotMin || field == Lathe_field::SlotMax;
    const Lathe_field_description &option =
        calculation::Describe(isSlot ? Lathe_field::SlotMin : field);
    // readLathe clears the stored text when --lead-screw is given, so a faulty lead screw found
    // there is the gear set's.
    if (field == Lathe_field::LeadScrew)
        return QStringLiteral("the gear set's lathe, lead screw");
    // latheTexts and readSlot put an option's value over the stored one, so if the option was
    // given, the faulty text is its own.
    if (option.option && parser.isSet(optionName(option)))
        return QStringLiteral("--") + optionName(option);
    // The column's name after "Lathe_" where the field has no option.
    const QString name =
        option.option ? optionName(option) : QString::fromLatin1(option.column).mid(6);
    return QStringLiteral("the gear set's lathe, %1").arg(name);
}

// --lead-screw, or else another that the set's lathe gives, or else the set's choice.
std::optional<ArgumentError> readLeadScrewOption(const QCommandLineParser &parser,
                                                 const results::LatheReading &stored,
                                                 const QString &storedChoice, Request &request)
{
    const QString option = optionName(calculation::Describe(Lathe_field::LeadScrew));
    results::LeadScrewReading chosen;
    if (parser.isSet(option)) {
        const QString text = optionValue(parser, option);
        chosen = results::readLeadScrew(text);
        if (chosen.error)
            return leadScrewError(QStringLiteral("--") + option, text, chosen);
    } else if (stored.leadScrew) {
        // Already checked by results::readLathe, whose errors end the caller before it gets here.
        chosen = *stored.leadScrew;
    } else if (const results::NumberConversion choice = results::textToNumber(storedChoice);
               choice.ok() && choice.value == 2) {
        // The stored choice 2 means the inch lead screw. With another choice, or text that is no
        // number, chosen keeps the values it was created with.
        chosen.inches = calculation::kInchLeadScrewIn;
        chosen.exact = calculation::kInchLeadScrew;
    }
    // Both forms come from one reading and must stay a pair, since readPitch sets the exact one
    // beside the exact pitch.
    request.inputs.leadScrewIn = chosen.inches;
    request.exactLeadScrew = chosen.exact;
    return std::nullopt;
}

} // namespace

void addLatheOptions(QCommandLineParser &parser)
{
    for (const Lathe_field_description &field : calculation::Lathe_fields()) {
        // The lead screw's option is left out because addOptions adds it through leadScrewOption,
        // and a parser refuses a name it already has. Fields without an option have nothing to
        // add.
        if (!field.option || field.kind == Lathe_field_kind::LeadScrew)
            continue;
        QString help = QString::fromUtf8(field.optionHelp);
        // The default shown is the one a newly made Lathe has, so help and calculation cannot
        // drift apart. A field without a value there gets no such sentence.
        const std::optional<double> byDefault = field.value(calculation::Lathe{});
        if (byDefault)
            help += QStringLiteral(" Default: %1.").arg(results::formatShortest(*byDefault));
        parser.addOption({optionName(field), help, QLatin1String(field.optionValue)});
    }
}

// Its default depends on the gear set, so the sentence is written out here and not taken from a
// Lathe.
QCommandLineOption leadScrewOption()
{
    const Lathe_field_description &field = calculation::Describe(Lathe_field::LeadScrew);
    return {
        optionName(field),
        QString::fromUtf8(field.optionHelp) +
            QStringLiteral(" Default: another one that the gear set's lathe gives, else the set's "
                           "stored choice; 1.5mm with --gears."),
        QLatin1String(field.optionValue)};
}

std::optional<ArgumentError> readLathe(const QCommandLineParser &parser,
                                       const StoredLathe &storedLathe, Request &request)
{
    // The slot's option is left to readSlot, which must run after this because it writes its two
    // ends into the list made here.
    QStringList texts = latheTexts(parser, storedLathe.texts);
    if (auto error = readSlot(parser, texts))
        return error;
    // The stored lead screw counts only where --lead-screw does not replace it.
    const QString leadScrewOption = optionName(calculation::Describe(Lathe_field::LeadScrew));
    if (parser.isSet(leadScrewOption))
        texts[int(Lathe_field::LeadScrew)].clear();
    // With a dial given as an option, the stored teeth and marks are blanked, so a faulty stored
    // dial cannot stop a command that replaces it.
    if (dialGiven(parser)) {
        texts[int(Lathe_field::DialTeeth)].clear();
        texts[int(Lathe_field::DialMarks)].clear();
    }
    // Stored and given texts are checked as one lathe, so limits between two fields also hold when
    // one came from an option and the other from the gear set.
    const results::LatheReading reading = results::readLathe(texts);
    if (reading.error) {
        const Lathe_field field = *reading.faultyField;
        const QString where = whereFrom(parser, field);
        const QString text = texts.at(int(field)).trimmed();
        // The message needs both ends, so it takes them as numbers from the reading, which must
        // have them set when it reports this error.
        if (*reading.error == results::LatheTextError::SlotReversed)
            return ArgumentError{QStringLiteral("%1: the start, %2, lies beyond the end, %3")
                                     .arg(where, results::formatShortest(*reading.lathe.slotMin),
                                          results::formatShortest(*reading.lathe.slotMax))};
        if (*reading.error == results::LatheTextError::DialMarksPastTeeth)
            return ArgumentError{QStringLiteral("%1: the dial has more marks, %2, than teeth, %3")
                                     .arg(where, results::formatShortest(reading.lathe.dial->marks),
                                          results::formatShortest(reading.lathe.dial->teeth))};
        // Read once more on its own, because leadScrewError needs the details of a
        // LeadScrewReading.
        if (field == Lathe_field::LeadScrew)
            return leadScrewError(where, text, results::readLeadScrew(text));
        return valueError(where, text, field, *reading.error);
    }
    // Reached only without an error, so a faulty lathe does not get into the request.
    request.inputs.lathe = reading.lathe;
    request.latheName = reading.name;
    return readLeadScrewOption(parser, reading, storedLathe.leadScrewChoice, request);
}

} // namespace cli

/*
 * Builds the title and text shown when input is refused. A fault in a box goes through
 * namedBoxMessage, which names the box and quotes its text; a fault already put in words goes
 * through notStartedMessage. Both end with the same second line, saying that no calculation was
 * started.
 */
#include "main_window/input_errors.h"

#include "results/echoed_text.h"
#include "results/pitch_names.h"
#include "results/wording.h"

namespace main_window {

namespace {

using results::Wording;

// The limit is written out inside a translatable text, so a changed constant must stop the build
// until that text, and its translations, are changed with it.
static_assert(results::kMostStarts == 99, "the refusal of a number of starts words the limit");

// %1 names the box, %2 is its text.
Wording reason(results::NumberError error)
{
    using results::NumberError;
    // There is no default label, so that a compiler warning about unhandled enumerators can point
    // out a new error without a text.
    switch (error) {
    case NumberError::NotANumber:
        return {QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\", which is not a number.")};
    case NumberError::NotFinite:
        return {QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\", which is not a finite number.")};
    case NumberError::OutOfRange:
        return {QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\", a number out of range.")};
    case NumberError::NegativeToothCount:
        return {
            QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": a tooth count cannot be negative.")};
    case NumberError::ZeroPitch:
        return {QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": a pitch of 0 cuts no thread.")};
    case NumberError::NegativePitch:
        return {QT_TRANSLATE_NOOP("gearcalc", "%1 holds \"%2\": a pitch cannot be negative.")};
    case NumberError::NotANumberOfStarts:
        return {QT_TRANSLATE_NOOP(
            "gearcalc", "%1 holds \"%2\": a number of starts is a whole number from 1 to 99.")};
    }
    // Reached only by a value that is none of the enumerators above.
    return {};
}

constexpr Wording kGearBox{QT_TRANSLATE_NOOP("gearcalc", "Gear box %1")};
constexpr Wording kPitchBox{QT_TRANSLATE_NOOP("gearcalc", "The pitch to calculate")};
constexpr Wording kStartsBox{QT_TRANSLATE_NOOP("gearcalc", "The number of starts")};
constexpr Wording kNotStarted{QT_TRANSLATE_NOOP("gearcalc", "The calculation was not started.")};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Input error")};

InputErrorMessage namedBoxMessage(const QString &box, const QString &boxText,
                                  results::NumberError error)
{
    // Both places are filled in one call, so a "%1" typed into the box is shown as typed and not
    // replaced.
    return {shown(kTitle), shown(reason(error)).arg(box, results::echoedText(boxText)) +
                               QLatin1Char('\n') + shown(kNotStarted)};
}

InputErrorMessage notStartedMessage(const QString &why)
{
    return {shown(kTitle), why + QLatin1Char('\n') + shown(kNotStarted)};
}

} // namespace

InputErrorMessage inputErrorMessage(std::optional<int> gearPosition, const QString &boxText,
                                    results::NumberError error)
{
    // No position means the pitch box. The optional is tested and not its number, so position 0
    // would still name a gear box; position 3 gives "Gear box 3".
    const QString box = gearPosition ? shown(kGearBox).arg(*gearPosition) : shown(kPitchBox);
    return namedBoxMessage(box, boxText, error);
}

InputErrorMessage startsErrorMessage(const QString &boxText, results::NumberError error)
{
    return namedBoxMessage(shown(kStartsBox), boxText, error);
}

InputErrorMessage unknownThreadMessage(const QString &pitchText)
{
    // The text is read again here for its near names, so the caller passes only what was typed.
    return notStartedMessage(
        results::unknownThreadText(pitchText, results::readPitchText(pitchText).name.nearNames));
}

InputErrorMessage latheErrorMessage(const QString &fault)
{
    // The fault goes in as it stands, so it must already be a full sentence in the caption
    // language.
    return notStartedMessage(fault);
}

} // namespace main_window

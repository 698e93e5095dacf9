/*
 * Words the refusal of a box's text as a titled message in the chosen language. The caller passes
 * the kind of error; reason maps it to a pair of sentences, and namedBoxMessage fills in the box's
 * name and its text and adds that the calculation did not start. The two public functions differ
 * only in how they name the box.
 */
#include "window/input_errors.h"

#include "results/echoed_text.h"

namespace window {

namespace {

// The sentence for NotANumberOfStarts spells out 99, so a changed limit stops the build until the
// words are changed too.
static_assert(results::kMostStarts == 99, "the refusal of a number of starts words the limit");

// %1 names the box, %2 is its text.
Wording reason(results::NumberError error)
{
    using results::NumberError;
    // There is no default label, so a compiler can warn about a new NumberError without a
    // sentence. The empty pair at the end serves only a value outside the cases.
    switch (error) {
    case NumberError::NotANumber:
        return {"%1 contient « %2 », qui n'est pas un nombre.",
                "%1 holds \"%2\", which is not a number."};
    case NumberError::NotFinite:
        return {"%1 contient « %2 », qui n'est pas un nombre fini.",
                "%1 holds \"%2\", which is not a finite number."};
    case NumberError::OutOfRange:
        return {"%1 contient « %2 », un nombre hors des limites.",
                "%1 holds \"%2\", a number out of range."};
    case NumberError::NegativeToothCount:
        return {"%1 contient « %2 » : un nombre de dents ne peut pas être négatif.",
                "%1 holds \"%2\": a tooth count cannot be negative."};
    case NumberError::ZeroPitch:
        return {"%1 contient « %2 » : un pas de 0 ne donne aucun filet.",
                "%1 holds \"%2\": a pitch of 0 cuts no thread."};
    case NumberError::NegativePitch:
        return {"%1 contient « %2 » : un pas ne peut pas être négatif.",
                "%1 holds \"%2\": a pitch cannot be negative."};
    case NumberError::NotANumberOfStarts:
        return {"%1 contient « %2 » : un nombre de filets est un nombre entier de 1 à 99.",
                "%1 holds \"%2\": a number of starts is a whole number from 1 to 99."};
    }
    return {"", ""};
}

constexpr Wording kGearBox{"La case d'engrenage %1", "Gear box %1"};
constexpr Wording kPitchBox{"Le pas à calculer", "The pitch to calculate"};
constexpr Wording kStartsBox{"Le nombre de filets", "The number of starts"};
constexpr Wording kNotStarted{"Le calcul n'a pas été lancé.", "The calculation was not started."};
constexpr Wording kTitle{"Erreur de saisie", "Input error"};

// The box's name must already be in the same language, as it goes into the sentence unchanged.
// Name and text are filled in by one call, so a typed %1 stays as typed.
InputErrorMessage namedBoxMessage(Language language, const QString &box, const QString &boxText,
                                  results::NumberError error)
{
    return {pick(kTitle, language),
            pick(reason(error), language).arg(box, results::echoedText(boxText)) +
                QLatin1Char('\n') + pick(kNotStarted, language)};
}

} // namespace

InputErrorMessage inputErrorMessage(Language language, std::optional<int> gearPosition,
                                    const QString &boxText, results::NumberError error)
{
    // No position means the pitch box; position 3 gives "Gear box 3".
    const QString box =
        gearPosition ? pick(kGearBox, language).arg(*gearPosition) : pick(kPitchBox, language);
    return namedBoxMessage(language, box, boxText, error);
}

InputErrorMessage startsErrorMessage(Language language, const QString &boxText,
                                     results::NumberError error)
{
    return namedBoxMessage(language, pick(kStartsBox, language), boxText, error);
}

} // namespace window

#include "window/input_errors.h"

#include "window/wording.h"

#include <array>

namespace window {

namespace {

// %1 names the box, %2 is its text.
constexpr std::array<Wording, 4> kReasons = {{
    {"%1 contient « %2 », qui n'est pas un nombre.", "%1 holds \"%2\", which is not a number."},
    {"%1 contient « %2 », qui n'est pas un nombre fini.",
     "%1 holds \"%2\", which is not a finite number."},
    {"%1 contient « %2 » : un nombre de dents ne peut pas être négatif.",
     "%1 holds \"%2\": a tooth count cannot be negative."},
    {"%1 contient « %2 » : un pas métrique de 0 ne donne aucun filet.",
     "%1 holds \"%2\": a metric pitch of 0 cuts no thread."},
}};

constexpr Wording kGearBox{"La case d'engrenage %1", "Gear box %1"};
constexpr Wording kPitchBox{"Le pas à calculer", "The pitch to calculate"};
constexpr Wording kNotStarted{"Le calcul n'a pas été lancé.", "The calculation was not started."};
constexpr Wording kTitle{"Erreur de saisie", "Input error"};

} // namespace

InputErrorMessage inputErrorMessage(Language language, std::optional<int> gearPosition,
                                    const QString &boxText, results::NumberError error)
{
    const QString box =
        gearPosition ? pick(kGearBox, language).arg(*gearPosition) : pick(kPitchBox, language);
    const QString reason = pick(kReasons[static_cast<std::size_t>(error)], language);
    return {pick(kTitle, language),
            reason.arg(box, boxText) + QLatin1Char('\n') + pick(kNotStarted, language)};
}

} // namespace window

/*
 * Writes and reads the same five texts in two places, the preferences file and the lathe of a
 * gear-set file, with text i belonging to kValues[i] on both sides. Each function works through an
 * object of its own that ends with the call, so the readers start from the file and not from what
 * a writer still held. A gear-set file that cannot be opened or saved ends the program through
 * qFatal.
 */
#include "tests/settings/card_values.h"

#include "tests/settings/bound_controls.h"

namespace cardvalues {

void writeKept(const QString &preferencesPath, const QStringList &texts)
{
    settings::Preferences preferences(preferencesPath);
    if (preferences.notKeptReason())
        qFatal("cannot keep %s", qPrintable(preferencesPath));
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        // value() gives an empty text past the end of a short list, so a missing text is skipped
        // like an empty one.
        if (!texts.value(int(i)).isEmpty())
            preferences.setText(kValues[i].first, texts.value(int(i)));
    }
}

QStringList kept(const QString &preferencesPath)
{
    const settings::Preferences preferences(preferencesPath);
    QStringList texts;
    for (const auto &value : kValues)
        texts << preferences.text(value.first);
    return texts;
}

void writeStored(const QString &filePath, const QStringList &texts)
{
    BoundControls controls;
    if (controls.startUp(filePath))
        qFatal("cannot open %s", qPrintable(filePath));
    for (std::size_t i = 0; i < kValues.size(); ++i)
        controls.model.setLatheText(kValues[i].second, texts.value(int(i)));
    if (!controls.binding.savesChanges())
        qFatal("cannot write %s", qPrintable(filePath));
}

QStringList stored(const QString &filePath)
{
    BoundControls controls;
    if (controls.startUp(filePath))
        qFatal("cannot read %s", qPrintable(filePath));
    QStringList texts;
    for (const auto &value : kValues)
        texts << controls.model.latheText(value.second);
    return texts;
}

} // namespace cardvalues

/*
 * Makes a text fit for an error line: echoedText cuts it first, then has escapedText replace its
 * control characters one code point at a time.
 */
#include "results/echoed_text.h"

#include <QList>

namespace results {

namespace {

QString escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        // Control characters end at U+009F, so two hex digits suffice: a bell, 7, becomes \x07.
        return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

QString echoedText(const QString &text)
{
    // The limit counts units before escaping, so 80 ESC characters still print as 320.
    const bool cut = text.size() > kEchoedLength;
    QString shown = text.left(kEchoedLength);
    // Never keep half of a character that takes two UTF-16 units.
    if (cut && shown.back().isHighSurrogate())
        shown.chop(1);
    const QString line = escapedText(shown);
    return cut ? line + QStringLiteral("…") : line;
}

QString escapedText(const QString &text)
{
    QString line;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control)
            line += escaped(c);
        else
            line += QString::fromUcs4(&c, 1);
    }
    return line;
}

} // namespace results

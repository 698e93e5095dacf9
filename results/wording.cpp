/*
 * Looks fixed wordings up in the installed translators, singly or as a list in the same order.
 */
#include "results/wording.h"

#include <QCoreApplication>

namespace results {

QString shown(const Wording &wording)
{
    if (!wording.source)
        return {};
    // An empty comment is passed as none at all; a null one must not occur, since its first
    // character is read.
    return QCoreApplication::translate(kCaptionContext, wording.source,
                                       *wording.comment ? wording.comment : nullptr);
}

QStringList shown(std::span<const Wording> wordings)
{
    QStringList texts;
    for (const Wording &wording : wordings)
        texts << shown(wording);
    return texts;
}

} // namespace results

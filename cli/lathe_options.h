// gearcalc's options of the lathe, over the lathe of the gear set it reads.
#pragma once

#include "cli/gearcalc_errors.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace cli {

struct Request;

// What a gear set of the file gives the lathe: its lathe's texts, in the order of
// calculation::Lathe_field (none where no set was read), and its choice LST.
struct StoredLathe
{
    QStringList texts;
    QString leadScrewChoice;
};

void addLatheOptions(QCommandLineParser &parser);
// --lead-screw, which the other options' list places.
QCommandLineOption leadScrewOption();

// The lathe and lead screw of the request: the stored lathe's texts, each option given over
// them; --lead-screw over another lead screw the lathe gives, and that over the set's choice.
// Sets the exact lead screw that the pitch then needs.
std::optional<ArgumentError> readLathe(const QCommandLineParser &parser,
                                       const StoredLathe &storedLathe, Request &request);

} // namespace cli

// gearcalc's options of the lathe, over the lathe of the gear set it reads.
#pragma once

#include "cli/gearcalc_errors.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace cli {

struct Request;

void addLatheOptions(QCommandLineParser &parser);

// The lathe and lead screw of the request: the stored lathe's texts, each option given over
// them, --lead-screw over the stored lead screw. Sets the exact lead screw that the pitch
// then needs.
std::optional<ArgumentError> readLathe(const QCommandLineParser &parser,
                                       const QStringList &storedLathe, Request &request);

} // namespace cli

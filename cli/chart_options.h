// gearcalc's chart and gear-to-buy modes: their options and how they combine with the others.
#pragma once

#include "cli/gearcalc_errors.h"
#include "cli/gearcalc_options.h"

#include <QCommandLineParser>

#include <optional>

namespace cli {

void addChartOptions(QCommandLineParser &parser);

// Sets request.mode and, for --suggest, the tooth counts to try.
std::optional<ArgumentError> readMode(const QCommandLineParser &parser, Request &request);

} // namespace cli

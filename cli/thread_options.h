// gearcalc's options of threads by name: a named pitch, the catalogue, a thread named from a
// measurement, the threading dial and the finest feeds.
#pragma once

#include "cli/gearcalc_errors.h"
#include "cli/gearcalc_options.h"

#include <QCommandLineParser>

#include <optional>

namespace cli {

void addThreadOptions(QCommandLineParser &parser);

// Sets request.mode for --threads, --identify and --feeds, and what they read.
std::optional<ArgumentError> readThreadMode(const QCommandLineParser &parser, Request &request);

// --dial TEETH/MARKS, onto the request's lathe.
std::optional<ArgumentError> readDial(const QCommandLineParser &parser, Request &request);
// Whether --dial is given, so that the set's own dial does not count.
bool dialGiven(const QCommandLineParser &parser);

// A --pitch that is no number, read as a thread's name: the pitch, its unit and its exact
// decimal are the thread's.
std::optional<ArgumentError> readPitchName(const QString &text, Request &request);

} // namespace cli

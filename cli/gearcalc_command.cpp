/*
 * Runs one gearcalc command, from its arguments to its exit status. run parses the options,
 * answers help and version, has readRequest fill a Request and passes that to the printer of its
 * mode. Results go to out and errors to err. runGearcalc wraps run to catch refused memory and
 * checks the output stream last, so a run that succeeded can still end with status 1.
 */
#include "cli/gearcalc_command.h"

#include "calculation/result_table.h"
#include "cli/chart_output.h"
#include "cli/gearcalc_options.h"
#include "cli/thread_output.h"
#include "cli/train_output.h"

#include <QCommandLineParser>
#include <QIODevice>

#include <new>

namespace cli {

namespace {

// The calculation runs once for all formats. Only the table adds the reading of the named threads
// before the trains and the unmounted trains after them.
void printTrains(const Request &request, QTextStream &out)
{
    const calculation::Calculation_state state = calculation::Run_calculation(request.inputs);
    switch (request.format) {
    case Format::Table:
        printThreadReading(request.namedThreads, out);
        printTable(state.results, request.inputs, out);
        printUnmounted(state.unmountedTrains, request.latheName, out);
        return;
    case Format::Csv:
        printCsv(state.results, request.inputs, out);
        return;
    case Format::Json:
        printJson(state.results, request.inputs, out);
        return;
    }
}

// Qt's words, but with the user's unknown options echoed as every other text of theirs is.
QString parseError(const QCommandLineParser &parser)
{
    // The list is empty when parsing failed for another reason, such as an option without its
    // value; then Qt's own text is used.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    QStringList shown;
    for (const QString &name : unknown)
        shown << quoted(name);
    return (unknown.size() == 1 ? QStringLiteral("Unknown option %1.")
                                : QStringLiteral("Unknown options: %1."))
        .arg(shown.join(QStringLiteral(", ")));
}

int run(const QStringList &arguments, const QString &gearSetPath, QTextStream &out,
        QTextStream &err)
{
    // The first argument is the program's name, so a size of 1 means that the user gave none.
    if (arguments.size() <= 1) {
        err << shortUsage();
        return 2;
    }
    QCommandLineParser parser;
    addOptions(parser, gearSetPath);
    if (!parser.parse(arguments)) {
        err << "gearcalc: " << parseError(parser) << '\n';
        return 2;
    }
    // Help and version are answered before readRequest, so they work even when another option has
    // a wrong value or the gear-set file cannot be read.
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText() << helpEpilogue(gearSetPath);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << "gearcalc " << GEARCALC_VERSION << '\n';
        return 0;
    }
    Request request;
    // On an error the request may be half filled, so nothing may be printed from it.
    if (const std::optional<ArgumentError> error = readRequest(parser, gearSetPath, request)) {
        err << "gearcalc: " << error->message << '\n';
        return error->status;
    }
    switch (request.mode) {
    case Mode::Chart:
        printChart(request, out);
        break;
    case Mode::Suggest:
        printSuggestions(request, out);
        break;
    case Mode::Threads:
        printThreads(request, out);
        break;
    case Mode::Identify:
        printIdentified(request, out);
        break;
    case Mode::Feeds:
        printFeeds(request, out);
        break;
    case Mode::Trains:
        printTrains(request, out);
        break;
    }
    return 0;
}

} // namespace

int runGearcalc(const QStringList &arguments, const QString &gearSetPath, QTextStream &out,
                QTextStream &err)
{
    int status = 0;
    try {
        status = run(arguments, gearSetPath, out, err);
    } catch (const std::bad_alloc &) {
        err << "gearcalc: out of memory\n";
        return 1;
    }
    // QTextStream buffers what it is given, so a full disk or a closed pipe may show only after
    // this flush. The status has to be read after it.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    // A stream that writes into a QString has no device to ask for a reason.
    const QString reason = out.device() ? out.device()->errorString() : QString();
    err << "gearcalc: cannot write the output"
        << (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason) << '\n';
    return 1;
}

} // namespace cli

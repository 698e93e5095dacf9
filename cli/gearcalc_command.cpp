#include "cli/gearcalc_command.h"

#include "calculation/result_table.h"
#include "cli/gearcalc_options.h"
#include "cli/train_output.h"

#include <QCommandLineParser>

namespace cli {

int runGearcalc(const QStringList &arguments, const QString &gearSetPath, QTextStream &out,
                QTextStream &err)
{
    QCommandLineParser parser;
    addOptions(parser, gearSetPath);
    if (!parser.parse(arguments)) {
        err << "gearcalc: " << parser.errorText() << '\n';
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << "gearcalc " << GEARCALC_VERSION << '\n';
        return 0;
    }
    Request request;
    if (const std::optional<ArgumentError> error = readRequest(parser, gearSetPath, request)) {
        err << "gearcalc: " << error->message << '\n';
        return error->status;
    }
    const calculation::Calculation_state state = calculation::Run_calculation(request.inputs);
    if (request.format == Format::Csv)
        printCsv(state.results, out);
    else
        printTable(state.results, request.inputs.pitchIsMetric, out);
    return 0;
}

} // namespace cli

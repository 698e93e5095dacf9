// Writes the icon theme's files at build time, so that they come from the window's own drawing.
#include "window_shared/gears_icon.h"

#include <QDir>
#include <QCoreApplication>
#include <QSvgGenerator>
#include <QTextStream>

namespace {

bool writeSvg(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(QStringLiteral("Gearcalc"));
    svg.setSize(QSize(window_shared::kGearsIconDesignSize, window_shared::kGearsIconDesignSize));
    svg.setViewBox(
        QRect(0, 0, window_shared::kGearsIconDesignSize, window_shared::kGearsIconDesignSize));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    window_shared::paintGearsIcon(painter);
    return painter.end();
}

// The file of one size in the theme; its folder is made on the way.
QString themeFile(const QString &root, const QString &size, const QString &name,
                  const QString &extension)
{
    const QString folder = QStringLiteral("%1/%2/apps").arg(root, size);
    QDir().mkpath(folder);
    return QStringLiteral("%1/%2.%3").arg(folder, name, extension);
}

} // namespace

// Arguments: the theme's root folder and the icon's name.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: gears_icon_files THEME_FOLDER ICON_NAME\n";
        return 2;
    }
    const QString &root = arguments[1];
    const QString &name = arguments[2];
    const QString svgPath =
        themeFile(root, QStringLiteral("scalable"), name, QStringLiteral("svg"));
    if (!writeSvg(svgPath)) {
        err << "gears_icon_files: cannot write " << svgPath << '\n';
        return 1;
    }
    for (int size : window_shared::kGearsIconSizes) {
        const QString path =
            themeFile(root, QStringLiteral("%1x%1").arg(size), name, QStringLiteral("png"));
        if (!window_shared::gearsIconImage(size).save(path)) {
            err << "gears_icon_files: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}

// zardavi-painter: paints the game's nine pictures into a directory, and the
// desktop icon in its sizes into icons/ below it.
//
//   zardavi-painter [--preview FILE] [OUTPUT_DIR]
//
// OUTPUT_DIR defaults to the source tree's assets/. Every run writes the same
// bytes, so the committed pictures can be checked against a fresh run.

#include "Background.h"
#include "JpegFile.h"
#include "Pictures.h"
#include "Preview.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>

namespace {

bool save(QImage image, const QDir& dir, const QString& name)
{
    // QImage takes its resolution from the screen when an application object
    // exists (the preview makes one); fix it so the bytes never depend on that.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "zardavi-painter: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: zardavi-painter [--preview FILE] [OUTPUT_DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QString outDir = QStringLiteral(ZARDAVI_ASSETS_DIR);
    QString previewPath;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--preview") && i + 1 < argc)
            previewPath = QString::fromLocal8Bit(argv[++i]);
        else if (arg.startsWith(QLatin1Char('-')))
            return usage();
        else
            outDir = arg;
    }

    // Only the preview draws text, and text needs the application object;
    // the offscreen platform keeps that working without a display.
    std::unique_ptr<QGuiApplication> app;
    if (!previewPath.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    QDir dir(outDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zardavi-painter: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    painter::PictureSet set;
    set.background = painter::paintBackground();
    set.player = painter::paintPlayer();
    set.enemy = painter::paintEnemy();
    set.projectile = painter::paintProjectile();
    for (int i = 0; i < 5; ++i)
        set.blasts[static_cast<size_t>(i)] = painter::paintBlast(i + 1);

    QString error;
    if (!painter::writeJpeg(set.background, dir.filePath(QStringLiteral("background.jpg")), 90, &error)) {
        std::fprintf(stderr, "zardavi-painter: background.jpg: %s\n", qPrintable(error));
        return 1;
    }
    bool ok = save(set.player, dir, QStringLiteral("player.png"))
        && save(set.enemy, dir, QStringLiteral("enemy.png"))
        && save(set.projectile, dir, QStringLiteral("projectile.png"));
    for (int i = 0; ok && i < 5; ++i)
        ok = save(set.blasts[static_cast<size_t>(i)], dir, QStringLiteral("blast%1.png").arg(i + 1));
    if (!ok)
        return 1;

    QDir icons(dir.filePath(QStringLiteral("icons")));
    if (!icons.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zardavi-painter: cannot create %s\n", qPrintable(icons.path()));
        return 1;
    }
    for (const int size : painter::kIconSizes)
        if (!save(painter::paintIcon(size), icons, QStringLiteral("zardavi-%1.png").arg(size)))
            return 1;

    if (!previewPath.isEmpty() && !painter::paintPreview(set).save(previewPath)) {
        std::fprintf(stderr, "zardavi-painter: cannot write %s\n", qPrintable(previewPath));
        return 1;
    }
    return 0;
}

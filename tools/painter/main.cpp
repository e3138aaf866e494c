// zardavi-painter: paints the game's nine pictures into a directory, each
// twice: at its own size and, for screens of twice the density, at double
// size in a file named with "@2x" (background@2x.jpg, player@2x.png...); and
// the desktop icon in its sizes into icons/ below it.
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
#include <utility>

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

struct Scale {
    int factor;
    const char* suffix;
    int jpegQuality;
};

// At twice the density a JPEG's blocks are half as large on the screen, so
// a lower quality looks the same and keeps the file from growing fourfold.
constexpr Scale kScales[] = {{1, "", 90}, {2, "@2x", 80}};

painter::PictureSet paintSet(int scale)
{
    painter::PictureSet set;
    set.background = painter::paintBackground(scale);
    set.player = painter::paintPlayer(scale);
    set.enemy = painter::paintEnemy(scale);
    set.projectile = painter::paintProjectile(scale);
    for (int i = 0; i < 5; ++i)
        set.blasts[static_cast<size_t>(i)] = painter::paintBlast(i + 1, scale);
    return set;
}

bool saveSet(const painter::PictureSet& set, const QDir& dir, const Scale& scale)
{
    const QString suffix = QString::fromLatin1(scale.suffix);
    const QString background = QStringLiteral("background%1.jpg").arg(suffix);
    QString error;
    if (!painter::writeJpeg(set.background, dir.filePath(background), scale.jpegQuality, &error)) {
        std::fprintf(stderr, "zardavi-painter: %s: %s\n", qPrintable(background), qPrintable(error));
        return false;
    }
    bool ok = save(set.player, dir, QStringLiteral("player%1.png").arg(suffix))
        && save(set.enemy, dir, QStringLiteral("enemy%1.png").arg(suffix))
        && save(set.projectile, dir, QStringLiteral("projectile%1.png").arg(suffix));
    for (int i = 0; ok && i < 5; ++i)
        ok = save(set.blasts[static_cast<size_t>(i)], dir, QStringLiteral("blast%1%2.png").arg(i + 1).arg(suffix));
    return ok;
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

    // The preview shows the pictures at their own size.
    painter::PictureSet set;
    for (const Scale& scale : kScales) {
        painter::PictureSet painted = paintSet(scale.factor);
        if (!saveSet(painted, dir, scale))
            return 1;
        if (scale.factor == 1)
            set = std::move(painted);
    }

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

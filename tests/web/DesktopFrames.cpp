// The desktop's side of the page's tests: the scene as the game window's
// view draws it, on Qt's offscreen platform with the embedded fonts, for a
// game played on the replay bed (tests/web/frames_test.mjs), and a game
// recorded on the desktop's code, for the page to watch (page_test.mjs).
//
//   zardavi-desktop-frames OUT-PREFIX < script
//
// plays a script of the replay tool's commands (start, advance, type, key;
// see tests/bed/zardavi_replay.cpp) and at its end writes OUT-PREFIX@1.png
// and OUT-PREFIX@2.png (the view at device pixel ratios 1 and 2, the pause
// over it when paused) and OUT-PREFIX.scene, the components as the page
// reads them (web/SceneLines.h) and whether the game is paused.
//
//   zardavi-desktop-frames --replay OUT.zardavi-replay < script
//
// plays the script as above and writes the last game it recorded (one the
// script ended, by q say) as the desktop keeps a replay.
//
//   zardavi-desktop-frames --compare DESKTOP.png PAGE.png LIMIT
//
// prints the share of pixels whose colour differs by more than a text's
// anti-aliasing may (any channel by more than 64 of 255), and fails when
// it is above LIMIT (a share) or the sizes differ.
#include "screen/Fonts.h"
#include "screen/PauseOverlay.h"
#include "screen/PictureSet.h"
#include "screen/SceneView.h"
#include "shell/CommandLine.h"
#include "shell/KeptFile.h"
#include "shell/KeptGames.h"
#include "shell/ReplayFile.h"
#include "tests/bed/ReplayBed.h"
#include "web/SceneLines.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

int compare(const char* desktopFile, const char* pageFile, double limit)
{
    const QImage desktop = QImage(desktopFile).convertToFormat(QImage::Format_RGB32);
    const QImage page = QImage(pageFile).convertToFormat(QImage::Format_RGB32);
    if (desktop.isNull() || page.isNull() || desktop.size() != page.size()) {
        std::printf("the frames cannot be compared: %dx%d and %dx%d\n", desktop.width(), desktop.height(),
                    page.width(), page.height());
        return 1;
    }
    long differing = 0;
    for (int y = 0; y < desktop.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(desktop.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < desktop.width(); ++x) {
            const int most = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                       std::abs(qBlue(a[x]) - qBlue(b[x]))});
            differing += most > 64;
        }
    }
    const double share = double(differing) / (double(desktop.width()) * desktop.height());
    std::printf("%.5f of the pixels differ (at most %.5f)\n", share, limit);
    return share <= limit ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--compare")
        return compare(argv[2], argv[3], std::atof(argv[4]));
    const bool replay = argc == 3 && std::string(argv[1]) == "--replay";
    if (argc != 2 && !replay) {
        std::cerr << "usage: zardavi-desktop-frames OUT-PREFIX < script\n"
                     "       zardavi-desktop-frames --replay OUT.zardavi-replay < script\n"
                     "       zardavi-desktop-frames --compare DESKTOP.png PAGE.png LIMIT\n";
        return 2;
    }
    zardavi::loadEmbeddedFonts();
    std::unique_ptr<zardavi::ReplayBed> bed;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (command == "start" && !bed)
            bed = std::make_unique<zardavi::ReplayBed>(std::stoull(argument));
        if (!bed)
            bed = std::make_unique<zardavi::ReplayBed>();
        if (command == "advance")
            bed->advance(std::stoi(argument));
        else if (command == "type")
            bed->type(argument);
        else if (command == "key")
            bed->pressKey(argument);
    }
    if (!bed)
        bed = std::make_unique<zardavi::ReplayBed>();
    if (replay) {
        if (bed->records().empty())
            return 1;
        const zardavi::Replay kept{{zardavi::gameVersion(), zardavi::KeptGames::utcNow()}, bed->records().back().record};
        return zardavi::keepFile(argv[2], zardavi::writeReplay(kept)) ? 1 : 0;
    }

    zardavi::PictureSet pictures;
    zardavi::SceneView view(bed->game(), pictures);
    zardavi::PauseOverlay pause(view);
    pause.setVisible(bed->paused());
    for (const int ratio : {1, 2}) {
        QImage image(1024 * ratio, 768 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        view.render(&image);
        if (!image.save(QString::fromStdString(std::string(argv[1]) + "@" + std::to_string(ratio) + ".png")))
            return 1;
    }
    std::ofstream scene(std::string(argv[1]) + ".scene");
    scene << zardavi::sceneLines(bed->game()) << "paused " << int{bed->paused()} << '\n';
    return scene ? 0 : 1;
}

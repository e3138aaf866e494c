/*
 * Reads and writes the mute setting as one word in a small file. Loading falls back to sound on
 * whenever the word is not clearly "muted", and both directions report trouble through complain
 * rather than by throwing.
 */
#include "sound/MuteSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace zardavi {
namespace {

constexpr char kMuted[] = "muted";
constexpr char kOn[] = "on";

void complain(const QString& path, const char* hungarian, const QString& english)
{
    std::fprintf(stderr, "zardavi: %s: %s (%s)\n", qUtf8Printable(path), hungarian, qUtf8Printable(english));
}

} // namespace

QString muteSettingPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zardavi/sound");
}

bool loadMuted(const QString& path)
{
    QFile file(path);
    // A missing file is no fault, so it goes without a message.
    if (!file.exists())
        return false;
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString why = file.isOpen() || QFileInfo(path).isDir() ? QStringLiteral("a folder") : file.errorString();
        complain(path, "nem olvasható, a hang szól", QStringLiteral("unreadable, sound on: ") + why);
        return false;
    }
    // A few bytes at most: anything longer is not ours.
    const QByteArray word = file.read(64).trimmed();
    // The newline that saveMuted writes was trimmed off above, so the bare words compare equal.
    if (word == kMuted)
        return true;
    if (word != kOn)
        complain(path, "érthetetlen beállítás, a hang szól", QStringLiteral("malformed, sound on"));
    return false;
}

bool saveMuted(const QString& path, bool muted)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray word = QByteArray(muted ? kMuted : kOn) + '\n';
    // The order matters: commit puts the new file in place, and is reached only after the whole
    // word was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(word) != word.size() || !file.commit()) {
        complain(path, "nem menthető", QStringLiteral("not saved: ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace zardavi

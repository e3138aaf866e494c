#include "sound/MuteSetting.h"

#include "text/Translatable.h"
#include "text/Translation.h"

#include "files/KeptFile.h"

#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <string>

namespace zardavi {
namespace {

constexpr char kMuted[] = "muted";
constexpr char kOn[] = "on";
// Far more than either word with any white space an editor may add; a file
// longer than this is not ours.
constexpr std::size_t kMaxBytes = 64;

// `what` is one of the game's texts, said in the player's language; `why`
// is the system's.
void complain(const QString& path, const char* what, const std::string& why)
{
    std::fprintf(stderr, "zardavi: %s: %s (%s)\n", qUtf8Printable(path), translated("MuteSetting", what).c_str(),
                 why.c_str());
}

} // namespace

QString muteSettingPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zardavi/sound");
}

bool loadMuted(const QString& path)
{
    const KeptContents kept = readKeptFile(QFile::encodeName(path).toStdString(), kMaxBytes);
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return false;
    case KeptContents::Found::Unreadable:
        complain(path, ZARDAVI_TEXT("MuteSetting", "nem olvasható, a hang szól"), "unreadable, sound on: " + kept.problem);
        return false;
    case KeptContents::Found::TooLong:
        complain(path, ZARDAVI_TEXT("MuteSetting", "érthetetlen beállítás, a hang szól"),
                 "malformed, sound on: " + kept.problem);
        return false;
    case KeptContents::Found::Contents:
        break;
    }
    const QByteArray word = QByteArray::fromStdString(kept.bytes).trimmed();
    if (word == kMuted)
        return true;
    if (word != kOn)
        complain(path, ZARDAVI_TEXT("MuteSetting", "érthetetlen beállítás, a hang szól"), "malformed, sound on");
    return false;
}

bool saveMuted(const QString& path, bool muted)
{
    const std::string word = std::string(muted ? kMuted : kOn) + '\n';
    if (const auto problem = keepFile(QFile::encodeName(path).toStdString(), word)) {
        complain(path, ZARDAVI_TEXT("MuteSetting", "nem menthető"), "not saved: " + *problem);
        return false;
    }
    return true;
}

} // namespace zardavi

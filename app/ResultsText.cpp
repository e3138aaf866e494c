#include "app/ResultsText.h"

namespace zardavi {

QString playTime(Micros time)
{
    const long tenths = static_cast<long>(time / 100'000);
    return QStringLiteral("%1:%2,%3").arg(tenths / 600).arg(tenths / 10 % 60, 2, 10, QLatin1Char('0')).arg(tenths % 10);
}

QString endLineFor(const GameRecord& record, std::optional<std::size_t> place)
{
    const QString again = QString::fromUtf8("Új játék: F2");
    switch (record.outcome) {
    case GameOutcome::Victory: {
        QString line = QString::fromUtf8("Idő: %1").arg(playTime(record.duration));
        if (place == std::size_t{0})
            line += QString::fromUtf8(" – új rekord!");
        else if (place)
            line += QString::fromUtf8(" – %1. legjobb").arg(*place + 1);
        return line + QString::fromUtf8("  ·  ") + again;
    }
    case GameOutcome::ShotDown:
    case GameOutcome::CityTaken:
        return again;
    case GameOutcome::Quit:
    case GameOutcome::Abandoned:
        break;
    }
    return {};
}

QStringList resultsLines(const Results& results)
{
    QStringList lines;
    int place = 0;
    for (const Victory& v : results.fastest)
        lines << QString::fromUtf8("%1. %2 · %3 élet · %4 kilövés · %5")
                     .arg(++place)
                     .arg(playTime(v.time))
                     .arg(v.livesLeft)
                     .arg(v.launches)
                     .arg(QString::fromStdString(v.date.substr(0, 10)));
    if (results.fastest.empty())
        lines << QString::fromUtf8("Még nincs győzelem.");
    lines << QString::fromUtf8("Játék: %1 · győzelem: %2").arg(results.games).arg(results.victories)
          << QString::fromUtf8("Lelőtték: %1 · a város elesett: %2").arg(results.shotDown).arg(results.cityTaken)
          << QString::fromUtf8("Félbehagyva: %1").arg(results.unfinished);
    return lines;
}

} // namespace zardavi

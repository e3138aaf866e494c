/*
 * Turns times and stored results into translated display text: both end-line overloads and the
 * results list format their times through playTime, and nothing here keeps any state.
 */
#include "app/ResultsText.h"

#include <QCoreApplication>

namespace zardavi {

QString playTime(Micros time)
{
    // Cuts to whole tenths and never rounds up. For example 62,350,000 µs gives 623 tenths: 623 /
    // 600 is 1 minute, 62 % 60 is 2 seconds padded to 02, and 623 % 10 is 3, so "1:02,3". Minutes
    // do not roll over into hours: a full hour reads "60:00,0".
    const long tenths = static_cast<long>(time / 100'000);
    return QStringLiteral("%1:%2,%3").arg(tenths / 600).arg(tenths / 10 % 60, 2, 10, QLatin1Char('0')).arg(tenths % 10);
}

QString endLineFor(const GameRecord& record, std::optional<std::size_t> place)
{
    return endLineFor(record.outcome, record.duration, place);
}

QString endLineFor(GameOutcome outcome, Micros duration, std::optional<std::size_t> place)
{
    const QString again = QCoreApplication::translate("Results", "Új játék: F2");
    switch (outcome) {
    case GameOutcome::Victory: {
        QString line = QCoreApplication::translate("Results", "Idő: %1").arg(playTime(duration));
        // The place counts from 0, so 0 is the record and 1 reads as "2. legjobb". Without a place
        // the line holds just the time and the hint.
        if (place == std::size_t{0})
            line += QCoreApplication::translate("Results", " – új rekord!");
        else if (place)
            //: The victory's place among the five fastest.
            line += QCoreApplication::translate("Results", " – %1. legjobb").arg(*place + 1);
        return line + QStringLiteral("  ·  ") + again;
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
    // Follows the order in which the results hold the victories, numbering from 1. Of the date the
    // first ten characters are kept; a shorter one stays whole.
    for (const Victory& v : results.fastest)
        //: Place, time, lives left, launches, the day (YYYY-MM-DD).
        lines << QCoreApplication::translate("Results", "%1. %2 · %3 élet · %4 kilövés · %5")
                     .arg(++place)
                     .arg(playTime(v.time))
                     .arg(v.livesLeft)
                     .arg(v.launches)
                     .arg(QString::fromStdString(v.date.substr(0, 10)));
    if (results.fastest.empty())
        lines << QCoreApplication::translate("Results", "Még nincs győzelem.");
    lines << QCoreApplication::translate("Results", "Játék: %1 · győzelem: %2").arg(results.games).arg(results.victories)
          << QCoreApplication::translate("Results", "Lelőtték: %1 · a város elesett: %2")
                 .arg(results.shotDown)
                 .arg(results.cityTaken)
          << QCoreApplication::translate("Results", "Félbehagyva: %1").arg(results.unfinished);
    return lines;
}

} // namespace zardavi

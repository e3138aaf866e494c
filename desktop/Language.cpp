#include "desktop/Language.h"

#include "settings/Languages.h"
#include "text/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <utility>
#include <mutex>

namespace zardavi {

namespace {

// The sound thread and the pad write their lines from threads of their own.
std::mutex chosenMutex;
std::unique_ptr<QTranslator> chosenTranslator;
QString chosenCode = QString::fromLatin1(kOwnLanguage.data(), kOwnLanguage.size());
// Whether chosenTranslator is among the application's.
bool installedInApplication = false;

std::string translateForPlainLayers(const char* context, const char* source)
{
    const std::lock_guard lock(chosenMutex);
    if (!chosenTranslator)
        return {};
    return chosenTranslator->translate(context, source).toStdString();
}

} // namespace

bool chooseLanguage(std::string_view code)
{
    // Chosen again, as saving the settings does: nothing to write anew.
    if (chosenLanguage() == QLatin1String(code.data(), static_cast<qsizetype>(code.size())))
        return true;
    std::unique_ptr<QTranslator> translator;
    if (code != kOwnLanguage && isGameLanguage(code)) {
        translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/zardavi_%1.qm").arg(QString::fromLatin1(code.data(), code.size()));
        if (!translator->load(file))
            return false;
    } else if (code != kOwnLanguage) {
        return false;
    }
    static const bool plainLayersAsk = [] {
        setTranslator(translateForPlainLayers);
        return true;
    }();
    (void)plainLayersAsk;

    std::unique_ptr<QTranslator> previous;
    {
        const std::lock_guard lock(chosenMutex);
        previous = std::exchange(chosenTranslator, std::move(translator));
        chosenCode = QString::fromLatin1(code.data(), code.size());
    }
    // Qt sends every widget its LanguageChange on each of these.
    if (previous && installedInApplication)
        QCoreApplication::removeTranslator(previous.get());
    installedInApplication = false;
    languageForApplication();
    return true;
}

void languageForApplication()
{
    if (installedInApplication || !chosenTranslator || !QCoreApplication::instance())
        return;
    installedInApplication = QCoreApplication::installTranslator(chosenTranslator.get());
}

QString chosenLanguage()
{
    const std::lock_guard lock(chosenMutex);
    return chosenCode;
}

} // namespace zardavi

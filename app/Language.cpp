/*
 * Keeps the one translator that Qt's widgets and the plain layers share. chooseLanguage() loads a
 * new one, then swaps it in under the mutex that translateForPlainLayers() and chosenLanguage()
 * also take. A choice made before the application exists waits until languageForApplication()
 * installs it; later choices are installed at once.
 */
#include "app/Language.h"

#include "shell/Languages.h"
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
bool installedInApplication = false;

std::string translateForPlainLayers(const char* context, const char* source)
{
    const std::lock_guard lock(chosenMutex);
    // kOwnLanguage has no translator, so the answer is then empty.
    if (!chosenTranslator)
        return {};
    return chosenTranslator->translate(context, source).toStdString();
}

} // namespace

bool chooseLanguage(std::string_view code)
{
    std::unique_ptr<QTranslator> translator;
    if (code != kOwnLanguage && isGameLanguage(code)) {
        translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/zardavi_%1.qm").arg(QString::fromLatin1(code.data(), code.size()));
        // Returning before the swap leaves the language in force untouched.
        if (!translator->load(file))
            return false;
    } else if (code != kOwnLanguage) {
        return false;
    }
    // A static's initialiser runs once, so later choices do not set the hook again.
    static const bool plainLayersAsk = [] {
        setTranslator(translateForPlainLayers);
        return true;
    }();
    (void)plainLayersAsk;

    // Outlives the locked block, so Qt can drop the old translator before it is destroyed. Qt is
    // told after the lock is released: a LanguageChange handler that asks for chosenLanguage()
    // would otherwise wait on a mutex its own thread holds.
    std::unique_ptr<QTranslator> previous;
    {
        const std::lock_guard lock(chosenMutex);
        previous = std::exchange(chosenTranslator, std::move(translator));
        chosenCode = QString::fromLatin1(code.data(), code.size());
    }
    // Qt sends every widget its LanguageChange on each of these.
    if (installedInApplication && QCoreApplication::instance()) {
        if (previous)
            QCoreApplication::removeTranslator(previous.get());
        if (chosenTranslator)
            QCoreApplication::installTranslator(chosenTranslator.get());
    }
    return true;
}

void languageForApplication()
{
    if (installedInApplication || !QCoreApplication::instance())
        return;
    installedInApplication = true;
    if (chosenTranslator)
        QCoreApplication::installTranslator(chosenTranslator.get());
}

QString chosenLanguage()
{
    const std::lock_guard lock(chosenMutex);
    return chosenCode;
}

} // namespace zardavi

// A language's translations as the tree has them (i18n/zardavi_<code>.ts),
// for the tests that look at what the program shows.
#pragma once

#include "settings/Languages.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

// The codes of the languages the game offers, Hungarian among them or not:
// what a test runs once for each.
inline std::vector<std::string_view> languageCodes(bool withOwn)
{
    std::vector<std::string_view> codes;
    for (const GameLanguage& language : kLanguages) {
        if (withOwn || language.code != kOwnLanguage)
            codes.push_back(language.code);
    }
    return codes;
}

class Translations {
public:
    static const Translations& of(const std::string& code)
    {
        static std::map<std::string, Translations> read;
        auto found = read.find(code);
        if (found == read.end())
            found = read.emplace(code, Translations(ZARDAVI_SOURCE_DIR "/i18n/zardavi_" + code + ".ts")).first;
        return found->second;
    }

    // A source text (Hungarian) that the language writes otherwise, shown as
    // it is: a text the program forgot to look up.
    bool isUntranslatedSource(const QString& text) const
    {
        const auto found = translationOf_.constFind(text);
        return found != translationOf_.constEnd() && *found != text;
    }

    // Whether the text may read the same in both languages: it has no word
    // a language writes (a number, a key like "F2" or "Esc", a name), or it
    // is a source text the language writes the same.
    bool needsNoTranslation(const QString& text) const
    {
        if (translationOf_.value(text) == text && translationOf_.contains(text))
            return true;
        static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
        static const QStringList kNames = {"Zardavi", "MORVIK", "magyar", "English", "Start", "Back", "Info"};
        for (auto it = word.globalMatch(text); it.hasNext();) {
            if (!kNames.contains(it.next().captured()))
                return false;
        }
        return true;
    }

private:
    explicit Translations(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path);
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation" || xml.name() == u"numerusform") {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!text.isEmpty())
                    translationOf_.insert(source, text);
            }
        }
    }

    QHash<QString, QString> translationOf_;
};

} // namespace zardavi

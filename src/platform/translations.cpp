#include "platform/translations.h"

#include "core/translation.h"
#include "platform/translationcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <map>
#include <memory>

namespace korvala {

namespace {

// The languages the build translates the program into, in the order of its list.
QStringList translatedLanguages() {
    return QStringLiteral(KORVALA_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString programTranslationFile(const QString& folder, const QString& language) {
    return folder + QStringLiteral("/pckorvala_") + language + QStringLiteral(".qm");
}

// Each language names itself in its own translation of the word "Polski".
QString ownName(const QTranslator& translator) {
    return translator.translate("Language", "Polski");
}

// A translator that Qt reads from bytes read whole and checked first; it keeps them.
class CheckedTranslator : public QTranslator {
public:
    bool loadChecked(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        bytes_ = file.read(static_cast<qint64>(kMaxTranslationSize) + 1);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes_.constData());
        return wellFormedTranslation({data, static_cast<std::size_t>(bytes_.size())}) &&
               load(data, static_cast<int>(bytes_.size()), QFileInfo(path).absolutePath());
    }

private:
    QByteArray bytes_;
};

std::unique_ptr<QTranslator> loadProgramTranslation(const QString& folder, const QString& language) {
    auto translator = std::make_unique<CheckedTranslator>();
    if (!translator->loadChecked(programTranslationFile(folder, language)) || ownName(*translator).isEmpty())
        return nullptr;
    return translator;
}

// The name of the language itself, in its own words, as the program's texts call it.
const char* const kPolishName = QT_TRANSLATE_NOOP("Language", "Polski");

} // namespace

QString translationsFolder() {
    const QString programs = QCoreApplication::applicationDirPath();
    const QString beside = programs + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(programs + QStringLiteral("/../share/pckorvala/translations"));
}

QStringList programLanguages() {
    return QStringList{kPolish} + translatedLanguages();
}

QList<Language> availableLanguages(const QString& folder) {
    QList<Language> languages{{kPolish, QString::fromUtf8(kPolishName)}};
    for (const QString& code : translatedLanguages())
        if (const auto translator = loadProgramTranslation(folder, code))
            languages.append({code, ownName(*translator)});
    return languages;
}

QString chooseLanguage(const QString& wanted, const QStringList& systemLanguages) {
    const QStringList spoken = programLanguages();
    if (spoken.contains(wanted)) return wanted;
    for (const QString& system : systemLanguages) {
        const QString code = system.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (spoken.contains(code)) return code;
    }
    return kPolish;
}

LanguageSetup installLanguage(QCoreApplication& app, const QString& wanted, const QString& folder) {
    // Qt's own texts of a language installed before give way to this one's.
    static QPointer<QTranslator> qtTexts;
    delete qtTexts;
    LanguageSetup setup{chooseLanguage(wanted, QLocale::system().uiLanguages()), QString()};
    // Every translation, loaded once: the one spoken, and all of them for reading back what
    // the program wrote in any language. The core's translator owns them; a later language
    // replaces it, and each leaves the application as it goes.
    auto loaded = std::make_shared<std::map<QString, std::unique_ptr<QTranslator>>>();
    for (const QString& code : translatedLanguages())
        if (auto translator = loadProgramTranslation(folder, code)) (*loaded)[code] = std::move(translator);
    QTranslator* spoken = nullptr;
    if (setup.language != kPolish) {
        if (const auto found = loaded->find(setup.language); found != loaded->end()) {
            spoken = found->second.get();
        } else {
            setup.unreadable = QDir::toNativeSeparators(programTranslationFile(folder, setup.language));
            setup.language = kPolish;
        }
    }
    const QLocale locale(setup.language);
    QLocale::setDefault(locale);
    // English is Qt's own language; a file of Qt's that is missing or damaged leaves its
    // texts in English.
    auto* qt = new CheckedTranslator;
    qt->setParent(&app);
    qtTexts = qt;
    if (setup.language != QLatin1String("en") &&
        qt->loadChecked(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                        setup.language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(qtTexts);
    Translator core;
    core.others = [loaded](const char* context, const char* source) {
        std::vector<std::string> texts;
        for (const auto& [code, translator] : *loaded)
            if (const QString text = translator->translate(context, source); !text.isEmpty())
                texts.push_back(text.toStdString());
        return texts;
    };
    if (spoken) {
        QCoreApplication::installTranslator(spoken);
        core.current = [loaded, spoken](const char* context, const char* source, const char* comment,
                                        int n) -> std::optional<std::string> {
            const QString text = spoken->translate(context, source, comment, n);
            if (text.isEmpty()) return std::nullopt;
            return text.toStdString();
        };
    }
    installTranslator(std::move(core));
    return setup;
}

} // namespace korvala

#include "app/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// <program folder>/../share/locale/<language>/LC_MESSAGES/quillon.qm, for the most specific of
// locale's languages that has one (de_AT, then de).
bool loadQuillon(QTranslator& translator, const QLocale& locale)
{
    const QString locales = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/locale/");
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            if (translator.load(locales + language + QStringLiteral("/LC_MESSAGES/quillon.qm")))
                return true;
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            language.truncate(cut);
        }
    }
    return false;
}

// One translator per catalogue, kept as a child of the application (a core one while the command
// line is read, the window's after) and found again by name, so
// that a second call replaces the first's rather than stacking up. The one installed, or nullptr.
const QTranslator* install(const QLocale& locale, const QString& catalogue, const QString& folder)
{
    const QString name = QStringLiteral("translation-") + catalogue;
    delete QCoreApplication::instance()->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    const bool loaded = folder.isEmpty() ? loadQuillon(*translator, locale)
                                         : translator->load(locale, catalogue, QStringLiteral("_"), folder);
    if (loaded) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

void installTextTranslations(const QLocale& locale)
{
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(locale, QStringLiteral("quillon"), {});
}

void installTranslations(const QLocale& locale)
{
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QTranslator* quillon = install(locale, QStringLiteral("quillon"), {});
    // Qt's catalogue of a right-to-left language would mirror the layout (as -reverse asks), while
    // the texts stay Quillon's English and the sliders' end labels stay where the layout puts
    // them. The window is mirrored only when Quillon itself speaks the language and its catalogue
    // says, as Qt's do, that it is written right to left.
    const bool rightToLeft =
        //: "RTL" for a language written right to left, "LTR" for one written left to right
        quillon && quillon->translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

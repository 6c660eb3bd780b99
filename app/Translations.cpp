#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString quillonTranslations()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillon/translations");
}

// One translator per catalogue, kept as a child of the application and found again by name, so
// that a second call replaces the first's rather than stacking up.
void install(const QLocale& locale, const QString& catalogue, const QString& folder)
{
    const QString name = QStringLiteral("translation-") + catalogue;
    delete qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(name);
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(const QLocale& locale)
{
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(locale, QStringLiteral("quillon"), quillonTranslations());
}

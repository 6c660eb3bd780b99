/*
 * Lists the paths where settings files may lie, and judges a path from its file information
 * without opening it.
 */
#include "app/SettingsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SettingsFiles {

QStringList candidates()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QStringList files;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // With both names Quillon, ~/.config yields ~/.config/Quillon/Quillon.conf, then
        // ~/.config/Quillon.conf.
        files << QDir(folder).filePath(organisation + QLatin1Char('/') + application
                                       + QStringLiteral(".conf"));
        files << QDir(folder).filePath(organisation + QStringLiteral(".conf"));
    }
    return files;
}

QString unfit(const QString& path)
{
    const QFileInfo file(path); // a link is judged by what it links to
    // exists() is false for a dangling link, which therefore goes on and is refused below.
    if (!file.exists() && !file.isSymLink())
        return {};
    const QString shown = QDir::toNativeSeparators(path);
    // Comes before the size test, which /dev/zero would pass with its 0 bytes.
    if (!file.isFile())
        return QStringLiteral("the settings file %1 is not a regular file").arg(shown);
    // Exactly 1048576 bytes still passes.
    if (file.size() > maxBytes)
        return QStringLiteral("the settings file %1 is larger than %2 MB").arg(shown).arg(maxBytes >> 20);
    return {};
}

} // namespace SettingsFiles

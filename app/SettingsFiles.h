#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The settings files that QSettings reads for the application (its own file and its
// organisation's, in the user's folder and in the system's), which must be files that a reading
// ends on: a FIFO in their place would keep the window from ever appearing, a link to /dev/zero
// would never end, and no settings of Quillon's come near a megabyte.
namespace SettingsFiles {

constexpr qint64 maxBytes = 1 << 20;

// Where QSettings looks, in the order it reads; call once the application has its names.
QStringList candidates();

// Why the file at path cannot be read as settings ("... is not a regular file"); empty when it
// can, or when there is no file.
QString unfit(const QString& path);

} // namespace SettingsFiles

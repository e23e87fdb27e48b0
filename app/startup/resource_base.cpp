/*
 * Joins file names to the executable's folder, which Qt knows once QCoreApplication exists.
 */
#include "resource_base.h"

#include <QCoreApplication>
#include <QDir>

namespace ok {

QString resource_base() { return QCoreApplication::applicationDirPath(); }

QString icon_path(const QString& file_name) { return QDir(resource_base()).filePath(file_name); }

}  // namespace ok

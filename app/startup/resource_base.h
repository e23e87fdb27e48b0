#pragma once

#include <QString>

namespace ok {

// The folder that holds the data files shipped with the program: the
// folder of the running executable (the build lays them beside it too).
QString resource_base();

// The resource base joined with `file_name`.
QString icon_path(const QString& file_name);

}  // namespace ok

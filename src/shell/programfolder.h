#pragma once

#include <QCoreApplication>
#include <QString>

// The folder of the program file, ending with '/': the music and the help file lie there.
inline QString ProgramFolder() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

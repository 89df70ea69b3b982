#pragma once

#include <QString>

// What the drawing-file commands tell the user when a file fails them.
namespace filemessages {

inline const QString badName = QStringLiteral("Error: bad file name.");
inline const QString noFile = QStringLiteral("Error: can't find file.");
inline const QString noBitmap = QStringLiteral("Error: can't find bitmap.");
inline const QString damaged = QStringLiteral("Error: bad drawing file.");
inline const QString notSaved = QStringLiteral("Error: can't save drawing.");
inline const QString notLoaded = QStringLiteral("Error: can't load drawing.");

} // namespace filemessages

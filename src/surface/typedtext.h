#pragma once

#include <QString>

// What the program's prompts make of the text typed into them.

// The leading decimal number of a typed text, blanks skipped; 0 when it has none.
double leadingNumber(const QString& text);

// A file name typed into a file prompt: leading blanks dropped and cut before its first "."; the
// caller adds its own extension. abc, " abc", abc.pat and abc.xyz all give abc.
QString typedName(const QString& text);

// A typed file name names a file of the working folder, never a path.
bool folderName(const QString& name);

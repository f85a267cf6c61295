#pragma once

#include <QString>
#include <QStringList>

// Pictures of animals lie in the folder "bilder" of the program directory, up to six per
// animal in the slots a to f. Users after the first put their position in the user list
// and a hyphen in front, so their pictures never meet the first user's of the same id.
constexpr int kPictureSlots = 6;

// "123b.jpg" for the first user (nUser 0), "1-123b.jpg" for the user at position 1;
// slot 0 to 5 is the letter a to f. Always ".jpg", whatever the picture's format.
QString PictureFileName(int nUser, qint64 id, int slot);

// The picture folder of a program directory (progDir ends with "/"), without a trailing
// "/"; a folder spelt "Bilder" by an older installation counts as well.
QString PictureFolder(const QString& progDir);

// The stored picture files of an animal as full paths by slot, empty where the slot has
// none. Names are matched without regard to case; the exact spelling wins.
QStringList FindPictureFiles(const QString& progDir, int nUser, qint64 id);

#pragma once

#include <QString>
#include <QVector>

// One user of the installation, as the user list shows them.
struct CUserEntry
{
    int nNumber = 0;      // 1 is the main user
    QString path;
    QString name;         // the breeder name stored in the file
    QString error;        // why the file could not be read; empty when it could

    // The breeder name, "Benutzer n" without one, and a mark for a file that cannot be read.
    QString Text() const;
};

// The user databases of a program directory: "daten/tovik.mdb" for the main user and
// "daten/tovik2.mdb" to "daten/tovik4.mdb"; a user exists when their file exists.
class CUserFiles
{
public:
    static constexpr int kMaxUsers = 4;

    CUserFiles(const QString& progDir, const QString& connect);

    QString GetUserPath(int nNumber) const;
    QString TemplatePath() const;
    // The user whose file path is, 0 for none.
    int NumberOf(const QString& path) const;

    // The breeder name in the file's settings; read-only. Throws CDbError.
    QString GetUserName(const QString& path) const;
    // Every existing user in the order of their numbers; a file that cannot be read is
    // listed all the same, with the reason.
    QVector<CUserEntry> Entries() const;
    int Count() const;
    // The lowest number without a file, 0 when all users exist.
    int FreeNumber() const;

    // A new user with the lowest free number, from the template or from another user
    // database (checked first). Returns the number. Throws CDbError; nothing is created then.
    int CreateFromTemplate();
    int TakeOver(const QString& source);
    // Deletes a user's file; the main user is never deleted. Throws CDbError.
    void Remove(int nNumber);

private:
    int CreateFrom(const QString& source);

    QString m_strProgDir;
    QString m_strConnect;
};

#pragma once

#include <QString>

class CDatabase;

// The settings row of a user's database (id 1): club mark, breeder, breed, Angora.
struct CSettingsRecord
{
    QString rechts;          // the club's right-ear mark
    QString züchter;
    QString rasse;
    bool bAngora = false;
    int nAngoraFarbe = 0;    // 0 white, 1 coloured wool
    QString hbnr;
    QString landesv;
    QString notiz;
};

class CSettingsStore
{
public:
    explicit CSettingsStore(CDatabase& db);

    // The stored settings; a database without the row gives empty settings.
    CSettingsRecord Get() const;
    // Whether the Angora points follow the white-wool table; without a settings row the
    // coloured table counts.
    bool IsWhiteWool() const;
    // Writes every field but notiz.
    void Save(const CSettingsRecord& settings);
    // Creates the settings row when it is missing.
    void SaveNotes(const QString& notiz);

private:
    CDatabase& m_db;
};

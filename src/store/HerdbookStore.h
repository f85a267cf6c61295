#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class CDatabase;

// A buck's herd-book selection: one row per buck, every value a text as typed.
struct CHerdbookRecord
{
    QString datum;                  // day of the selection
    QString vfr;                    // a) ancestry, sire's and dam's side
    QString vfh;
    QString lp1;                    // performance points of the sections a) to d)
    QString lp2;
    QString lp3;
    QString lp4;
    QString lpges;                  // their sum
    QString re1;                    // ears of the two does
    QString li1;
    QString re2;
    QString li2;
    QString prbew;                  // d) the judge's points of the buck
    std::array<QString, 8> b1;      // points of the young animals of doe 1
    std::array<QString, 8> b2;      // and of doe 2
    QString anz1;                   // young animals with points
    QString anz2;
    QString durch1;                 // their average points
    QString durch2;

    // The 33 columns after id, in table order, and the record's texts in that order.
    static QStringList Columns();
    QStringList Texts() const;
    static CHerdbookRecord FromTexts(const QStringList& texts);
};

// The table Herdbuch. Every call binds its values and throws CDbError on failure.
class CHerdbookStore
{
public:
    explicit CHerdbookStore(CDatabase& db);

    std::optional<CHerdbookRecord> Get(qint64 id) const;
    // Writes the buck's row, created by the first save.
    void Save(qint64 id, const CHerdbookRecord& record);

private:
    CDatabase& m_db;
};

#pragma once

#include "store/BreederStore.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class CDatabase;

// One animal of an export file. Ids are the file's own (0 to n-1), parents -1 when not in the file.
struct CExportAnimal
{
    qint64 id = -1;
    QString status;      // "E" chosen animal, "A" ancestor
    bool bHaesin = false;
    QString rechts;
    QString links;
    QString rasse;
    QString farbe;
    QString züchter;     // empty when none
    QString geburt;      // "%d.%m.%Y", empty when unknown
    QString wurf;
    QString kurzbemerk;
    qint64 vaterid = -1;
    qint64 mutterid = -1;
};

// The five tables of an export file: animals, Angora records, evaluations, addresses and
// breeds. Angora and evaluation rows have the main tables' columns in their order.
class CExportFileStore
{
public:
    explicit CExportFileStore(CDatabase& db);

    void InsertAnimal(const CExportAnimal& animal);
    void InsertAngora(const QVariantList& row);
    void InsertEvaluation(const QVariantList& row);
    void InsertBreeder(const CBreederRecord& breeder); // the notes stay at home
    void InsertBreed(const QString& rasse, const QString& kurz);

    // The animals by id, rows of one id in the order they were written.
    QVector<CExportAnimal> Animals() const;
    // Right ear, two blanks, left ear of every animal, by right ear, then left ear.
    QStringList AnimalTexts() const;
    // Whole rows; an animal id that is no number reads as -1, a date as a date or null.
    QVector<QVariantList> AngoraRows() const;
    // By animal, then by number.
    QVector<QVariantList> Evaluations() const;
    QVector<CBreederRecord> Breeders() const;
    QVector<QPair<QString, QString>> Breeds() const;

private:
    CDatabase& m_db;
};

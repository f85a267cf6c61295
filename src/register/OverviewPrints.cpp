/*
 * Builds the prints that are started from the overview. Each list print reads the overview's
 * controls and opens a CPrintJob for its .lst project. It defines every variable and field once
 * with fixed texts so StartPrint can run. Only after StartPrint succeeds does it set the real
 * variables, read any extra data with one store query keyed by animal id, and let PrintRows fill
 * the fields row by row from the overview's rows. Rows with id -1 are not animals, and they get an
 * empty tattoo and empty details. The breeder list reads the whole address book instead, and the
 * pedigree certificate opens a dialog for the focused row.
 */
#include "register/OverviewPrints.h"
#include "kit/FailedRead.h"
#include "register/AbstNachweis.h"
#include "controls/Messages.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "register/VidovuzevUebersicht.h"
#include "db/DbError.h"
#include "store/AnimalStore.h"
#include "store/BreederStore.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QString kSampleTattoo = QStringLiteral("K12  3.5");

// The ids of the overview's animal rows, so a whole print needs one query.
QVector<qint64> AnimalIds(const CVidovuzevUebersicht& overview)
{
    // Space is reserved for every row, although rows with id -1 are skipped.
    QVector<qint64> ids;
    ids.reserve(overview.Rows().size());
    for (const UEBERSICHTZEILE& row : overview.Rows()) {
        if (row.id != -1)
            ids << row.id;
    }
    return ids;
}

// A failed read prints the overview's own columns only.
QHash<qint64, CAnimalPrintDetails> LoadAnimalDetails(CVidovuzevDoc& doc, const CVidovuzevUebersicht& overview)
{
    QHash<qint64, CAnimalPrintDetails> details;
    // Ids missing from the hash, including every id after a failed read, give a default
    // CAnimalPrintDetails through value(), so their fields print empty.
    TryRead(nullptr, [&] { details = CAnimalStore(doc.m_db).PrintDetails(AnimalIds(overview)); });
    return details;
}

} // namespace

COverviewPrints::COverviewPrints(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview)
    : m_pDoc(pDoc)
    , m_pOverview(pOverview)
{
}

QString COverviewPrints::ModeText(const QString& strParents, const QString& strYoung,
                                  const QString& strAncestors) const
{
    // Jungtiere appends the year: "Jungtiere " and "2002" give "Jungtiere 2002". Ahnen gives the
    // ancestors' text, and Elterntiere falls through to the parents' text.
    switch (m_pOverview->ListMode()) {
    case EListMode::Jungtiere:
        return strYoung + m_pOverview->Year();
    case EListMode::Ahnen:
        return strAncestors;
    case EListMode::Elterntiere:
        break;
    }
    return strParents;
}

void COverviewPrints::PrintAnimalList()
{
    // Called before any of the overview's values (breed, mode, counts, rows) are read.
    m_pOverview->ReadControls();
    CPrintJob job(*m_pDoc, QStringLiteral("vidovuzevliste.lst"));
    job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineVariable(QStringLiteral("modestr"), QStringLiteral("Jungtiere 2002"));
    job.DefineVariable(QStringLiteral("anzram"), QStringLiteral("10"));
    job.DefineVariable(QStringLiteral("anzhas"), QStringLiteral("8"));
    job.DefineField(QStringLiteral("gesch"), QStringLiteral("1,0"));
    job.DefineField(QStringLiteral("kennzeichen"), kSampleTattoo);
    job.DefineField(QStringLiteral("vater"), kSampleTattoo);
    job.DefineField(QStringLiteral("mutter"), kSampleTattoo);
    job.DefineField(QStringLiteral("farbe"), QStringLiteral("mittel"));
    job.DefineField(QStringLiteral("bemerkung"), QStringLiteral("gutes Tier"));
    job.DefineField(QStringLiteral("geburt"), QStringLiteral("01.01.2006"));
    // A print that does not start returns before any store query is made.
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;

    // The real variables replace the fixed texts defined above.
    job.DefineVariable(QStringLiteral("rasse"), m_pOverview->Breed());
    job.DefineVariable(QStringLiteral("modestr"),
                       ModeText(QStringLiteral("Elterntiere"), QStringLiteral("Jungtiere "), QStringLiteral("Ahnenliste")));
    job.DefineVariable(QStringLiteral("anzram"), QString::number(m_pOverview->BuckCount()));
    job.DefineVariable(QStringLiteral("anzhas"), QString::number(m_pOverview->DoeCount()));
    // The details are read only after StartPrint succeeded, with one query for all the animal
    // rows.
    const QHash<qint64, CAnimalPrintDetails> details = LoadAnimalDetails(*m_pDoc, *m_pOverview);
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    const bool bPrinted = job.PrintRows(int(rows.size()), [&](int i) {
        const UEBERSICHTZEILE& row = rows[i];
        const bool bAnimal = row.id != -1;
        // A non-animal row gets default details, so its parent and birth fields stay empty.
        const CAnimalPrintDetails d = bAnimal ? details.value(row.id) : CAnimalPrintDetails();
        // Sex, colour and remark come from the overview's columns for every row, including
        // non-animal rows.
        job.DefineField(QStringLiteral("gesch"), row.cols[0]);
        job.DefineField(QStringLiteral("kennzeichen"),
                        bAnimal ? row.cols[1] + QStringLiteral("  ") + row.cols[2] : QString());
        job.DefineField(QStringLiteral("vater"), d.vater);
        job.DefineField(QStringLiteral("mutter"), d.mutter);
        job.DefineField(QStringLiteral("farbe"), row.cols[3]);
        job.DefineField(QStringLiteral("bemerkung"), row.cols[4]);
        job.DefineField(QStringLiteral("geburt"), d.geburt);
    });
    if (bPrinted)
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintNotesList()
{
    m_pOverview->ReadControls();
    CPrintJob job(*m_pDoc, QStringLiteral("notizenliste.lst"));
    job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineVariable(QStringLiteral("modestr"), QStringLiteral("Notizenliste Elterntiere"));
    job.DefineVariable(QStringLiteral("mitgruppierung"), QStringLiteral("1"));
    job.DefineField(QStringLiteral("gesch"), QStringLiteral("1,0"));
    job.DefineField(QStringLiteral("kennzeichen"), kSampleTattoo);
    job.DefineField(QStringLiteral("vater"), kSampleTattoo);
    job.DefineField(QStringLiteral("mutter"), kSampleTattoo);
    job.DefineField(QStringLiteral("geburt"), QStringLiteral("01.01.2006"));
    job.DefineField(QStringLiteral("notiz"), QStringLiteral("alles ok"));
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;

    job.DefineVariable(QStringLiteral("rasse"), m_pOverview->Breed());
    job.DefineVariable(QStringLiteral("modestr"),
                       ModeText(QStringLiteral("Notizenliste Elterntiere"), QStringLiteral("Notizenliste Jungtiere "),
                                QStringLiteral("Notizenliste Ahnentiere")));
    // Young animals come in litter blocks.
    job.DefineVariable(QStringLiteral("mitgruppierung"),
                       m_pOverview->ListMode() == EListMode::Jungtiere ? QStringLiteral("1") : QStringLiteral("0"));
    const QHash<qint64, CAnimalPrintDetails> details = LoadAnimalDetails(*m_pDoc, *m_pOverview);
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    const bool bPrinted = job.PrintRows(int(rows.size()), [&](int i) {
        const UEBERSICHTZEILE& row = rows[i];
        const bool bAnimal = row.id != -1;
        const CAnimalPrintDetails d = bAnimal ? details.value(row.id) : CAnimalPrintDetails();
        QString kennzeichen;
        if (bAnimal) {
            kennzeichen = row.cols[1] + QStringLiteral("  ");
            // A left ear still "unbek." is left out, so "K12" with "unbek." prints as "K12  ".
            if (row.cols[2] != QLatin1String("unbek."))
                kennzeichen += row.cols[2];
        }
        job.DefineField(QStringLiteral("gesch"), row.cols[0]);
        job.DefineField(QStringLiteral("kennzeichen"), kennzeichen);
        job.DefineField(QStringLiteral("vater"), d.vater);
        job.DefineField(QStringLiteral("mutter"), d.mutter);
        job.DefineField(QStringLiteral("geburt"), d.geburt);
        job.DefineField(QStringLiteral("notiz"), d.notiz);
    });
    if (bPrinted)
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintSalesList()
{
    m_pOverview->ReadControls();
    CPrintJob job(*m_pDoc, QStringLiteral("tierverkaufliste.lst"));
    job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineVariable(QStringLiteral("jahrgang"), QStringLiteral("2002"));
    job.DefineField(QStringLiteral("gesch"), QStringLiteral("1,0"));
    job.DefineField(QStringLiteral("kennzeichen"), kSampleTattoo);
    job.DefineField(QStringLiteral("zuchtername"), QStringLiteral("Hans Muster"));
    job.DefineField(QStringLiteral("zuchter"), QStringLiteral("Hans Muster, Musterweg 1, 12345 Musterstadt"));
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;

    job.DefineVariable(QStringLiteral("rasse"), m_pOverview->Breed());
    job.DefineVariable(QStringLiteral("jahrgang"), m_pOverview->Year());
    // Buyer and address per animal. A buyer missing from the address book
    // leaves the address part empty.
    QHash<qint64, QPair<QString, QString>> buyers;
    // The buyers' columns stay empty.
    TryRead(m_pOverview, [&] {
        // The read goes through TryRead with the overview as parent, which differs from
        // LoadAnimalDetails, where nullptr is passed.
        buyers = CAnimalStore(m_pDoc->m_db).Buyers(AnimalIds(*m_pOverview));
    });
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    const bool bPrinted = job.PrintRows(int(rows.size()), [&](int i) {
        const UEBERSICHTZEILE& row = rows[i];
        const bool bAnimal = row.id != -1;
        // An animal with no buyer entry, or any row after a failed read, gets an empty pair.
        const QPair<QString, QString> buyer = bAnimal ? buyers.value(row.id) : QPair<QString, QString>();
        job.DefineField(QStringLiteral("gesch"), row.cols[0]);
        job.DefineField(QStringLiteral("kennzeichen"),
                        bAnimal ? row.cols[1] + QStringLiteral("  ") + row.cols[2] : QString());
        job.DefineField(QStringLiteral("zuchtername"), buyer.first);
        job.DefineField(QStringLiteral("zuchter"),
                        buyer.first.isEmpty() ? QString() : buyer.first + QStringLiteral(", ") + buyer.second);
    });
    if (bPrinted)
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintBreederList()
{
    m_pOverview->ReadControls();
    // These texts serve both as field names of the project and, by position, as the column index
    // into addresses.
    const QStringList names{QStringLiteral("name"), QString::fromUtf8("straße"), QStringLiteral("ort"),
                            QStringLiteral("telefon"), QStringLiteral("fax")};
    QVector<CBreederRecord> all;
    try {
        all = CBreederStore(m_pDoc->m_db).All();
    } catch (const CDbError& e) {
        Messages().Error(m_pOverview, QString::fromUtf8("Die Züchterliste konnte nicht gelesen werden: %1").arg(e.Text()));
        return;
    }
    // An empty address book ends the method silently, with no message and no print job.
    if (all.isEmpty())
        return;
    // The data is column-major: addresses[c][r] is column c of record r, in the order the store
    // returned them.
    QVector<QStringList> addresses(names.size());
    for (const CBreederRecord& r : all) {
        addresses[0] << r.name;
        addresses[1] << r.straße;
        addresses[2] << r.ort;
        addresses[3] << r.telefon;
        addresses[4] << r.fax;
    }
    const int nRows = int(all.size());
    // Sorted by name the German way (umlauts beside their vowels, case ignored).
    std::vector<int> order(nRows);
    // order starts as 0..n-1. stable_sort keeps records with equal names in store order, and
    // order[i] is the record printed as row i. For example, names "b", "a", "C" give order 1, 0,
    // 2.
    std::iota(order.begin(), order.end(), 0);
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.compare(addresses[0][a], addresses[0][b]) < 0; });

    CPrintJob job(*m_pDoc, QString::fromUtf8("züchterliste.lst"));
    job.DefineField(names[0], QStringLiteral("Hans Muster"));
    job.DefineField(names[1], QStringLiteral("Musterweg 1"));
    job.DefineField(names[2], QStringLiteral("12345 Musterstadt"));
    job.DefineField(names[3], QStringLiteral("01234 56789"));
    job.DefineField(names[4], QStringLiteral("01234 56780"));
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;
    // Each row copies all five columns of the record order[i] into the fields of the same names.
    const bool bPrinted = job.PrintRows(nRows, [&](int i) {
        for (int c = 0; c < names.size(); ++c)
            job.DefineField(names[c], addresses[c][order[i]]);
    });
    if (bPrinted)
        job.EndPrint(m_pOverview);
}

void COverviewPrints::ShowPedigreeCertificate()
{
    m_pOverview->ReadControls();
    // A negative row means none is focused.
    const int nRow = m_pOverview->FocusedRow();
    if (nRow < 0) {
        Messages().Info(m_pOverview, QString::fromUtf8("Bitte wählen Sie zuvor ein Tier aus!"));
        return;
    }
    const qint64 nId = m_pOverview->Rows()[nRow].id;
    // A focused row that is not an animal is ignored without a message.
    if (nId == -1)
        return;
    CAbstNachweis dialog(m_pDoc, nId, m_pOverview);
    // The dialog gets the animal's id and runs through Messages().Exec with the overview as its
    // parent.
    Messages().Exec(dialog);
}

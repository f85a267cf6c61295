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

#include <algorithm>

namespace {

const QString kSampleTattoo = QStringLiteral("K12  3.5");

// The ids of the overview's animal rows, so a whole print needs one query.
QVector<qint64> AnimalIds(const CVidovuzevUebersicht& overview)
{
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
    m_pOverview->ReadControls();
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    QHash<qint64, CAnimalPrintDetails> details;
    const auto detail = [&](int i) { return rows[i].id != -1 ? details.value(rows[i].id) : CAnimalPrintDetails(); };
    CPrintJob job(*m_pDoc, QStringLiteral("vidovuzevliste.lst"));
    job.Declare({{"rasse", "Marburger Feh", m_pOverview->Breed()},
                 {"modestr", "Jungtiere 2002",
                  ModeText(QStringLiteral("Elterntiere"), QStringLiteral("Jungtiere "), QStringLiteral("Ahnenliste"))},
                 {"anzram", "10", QString::number(m_pOverview->BuckCount())},
                 {"anzhas", "8", QString::number(m_pOverview->DoeCount())}},
                {{"gesch", "1,0", [&](int i) { return rows[i].cols[0]; }},
                 {"kennzeichen", kSampleTattoo,
                  [&](int i) { return rows[i].id != -1 ? rows[i].cols[1] + QStringLiteral("  ") + rows[i].cols[2] : QString(); }},
                 {"vater", kSampleTattoo, [&](int i) { return detail(i).vater; }},
                 {"mutter", kSampleTattoo, [&](int i) { return detail(i).mutter; }},
                 {"farbe", "mittel", [&](int i) { return rows[i].cols[3]; }},
                 {"bemerkung", "gutes Tier", [&](int i) { return rows[i].cols[4]; }},
                 {"geburt", "01.01.2006", [&](int i) { return detail(i).geburt; }}});
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;
    details = LoadAnimalDetails(*m_pDoc, *m_pOverview);
    if (job.PrintRows(int(rows.size())))
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintNotesList()
{
    m_pOverview->ReadControls();
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    QHash<qint64, CAnimalPrintDetails> details;
    const auto detail = [&](int i) { return rows[i].id != -1 ? details.value(rows[i].id) : CAnimalPrintDetails(); };
    const auto tattoo = [&](int i) {
        const UEBERSICHTZEILE& row = rows[i];
        QString kennzeichen;
        if (row.id != -1) {
            kennzeichen = row.cols[1] + QStringLiteral("  ");
            if (row.cols[2] != QLatin1String("unbek."))
                kennzeichen += row.cols[2];
        }
        return kennzeichen;
    };
    CPrintJob job(*m_pDoc, QStringLiteral("notizenliste.lst"));
    job.Declare({{"rasse", "Marburger Feh", m_pOverview->Breed()},
                 {"modestr", "Notizenliste Elterntiere",
                  ModeText(QStringLiteral("Notizenliste Elterntiere"), QStringLiteral("Notizenliste Jungtiere "),
                           QStringLiteral("Notizenliste Ahnentiere"))},
                 // Young animals come in litter blocks.
                 {"mitgruppierung", "1",
                  m_pOverview->ListMode() == EListMode::Jungtiere ? QStringLiteral("1") : QStringLiteral("0")}},
                {{"gesch", "1,0", [&](int i) { return rows[i].cols[0]; }},
                 {"kennzeichen", kSampleTattoo, tattoo},
                 {"vater", kSampleTattoo, [&](int i) { return detail(i).vater; }},
                 {"mutter", kSampleTattoo, [&](int i) { return detail(i).mutter; }},
                 {"geburt", "01.01.2006", [&](int i) { return detail(i).geburt; }},
                 {"notiz", "alles ok", [&](int i) { return detail(i).notiz; }}});
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;
    details = LoadAnimalDetails(*m_pDoc, *m_pOverview);
    if (job.PrintRows(int(rows.size())))
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintSalesList()
{
    m_pOverview->ReadControls();
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    // Buyer and address per animal. A buyer missing from the address book
    // leaves the address part empty.
    QHash<qint64, QPair<QString, QString>> buyers;
    const auto buyer = [&](int i) {
        return rows[i].id != -1 ? buyers.value(rows[i].id) : QPair<QString, QString>();
    };
    CPrintJob job(*m_pDoc, QStringLiteral("tierverkaufliste.lst"));
    job.Declare({{"rasse", "Marburger Feh", m_pOverview->Breed()}, {"jahrgang", "2002", m_pOverview->Year()}},
                {{"gesch", "1,0", [&](int i) { return rows[i].cols[0]; }},
                 {"kennzeichen", kSampleTattoo,
                  [&](int i) { return rows[i].id != -1 ? rows[i].cols[1] + QStringLiteral("  ") + rows[i].cols[2] : QString(); }},
                 {"zuchtername", "Hans Muster", [&](int i) { return buyer(i).first; }},
                 {"zuchter", "Hans Muster, Musterweg 1, 12345 Musterstadt", [&](int i) {
                      const QPair<QString, QString> b = buyer(i);
                      return b.first.isEmpty() ? QString() : b.first + QStringLiteral(", ") + b.second;
                  }}});
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;
    // The buyers' columns stay empty.
    TryRead(m_pOverview, [&] { buyers = CAnimalStore(m_pDoc->m_db).Buyers(AnimalIds(*m_pOverview)); });
    if (job.PrintRows(int(rows.size())))
        job.EndPrint(m_pOverview);
}

void COverviewPrints::PrintBreederList()
{
    m_pOverview->ReadControls();
    QVector<CBreederRecord> all;
    try {
        all = CBreederStore(m_pDoc->m_db).All();
    } catch (const CDbError& e) {
        Messages().Error(m_pOverview, QString::fromUtf8("Die Züchterliste konnte nicht gelesen werden: %1").arg(e.Text()));
        return;
    }
    if (all.isEmpty())
        return;
    // Sorted by name the German way (umlauts beside their vowels, case ignored).
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(all.begin(), all.end(), [&](const CBreederRecord& a, const CBreederRecord& b) {
        return collator.compare(a.name, b.name) < 0;
    });

    CPrintJob job(*m_pDoc, QString::fromUtf8("züchterliste.lst"));
    job.Declare({}, {{"name", "Hans Muster", [&](int i) { return all[i].name; }},
                     {"straße", "Musterweg 1", [&](int i) { return all[i].straße; }},
                     {"ort", "12345 Musterstadt", [&](int i) { return all[i].ort; }},
                     {"telefon", "01234 56789", [&](int i) { return all[i].telefon; }},
                     {"fax", "01234 56780", [&](int i) { return all[i].fax; }}});
    if (job.StartPrint(m_pOverview, CPrintJob::ListProject, false) && job.PrintRows(int(all.size())))
        job.EndPrint(m_pOverview);
}

void COverviewPrints::ShowPedigreeCertificate()
{
    m_pOverview->ReadControls();
    const int nRow = m_pOverview->FocusedRow();
    if (nRow < 0) {
        Messages().Info(m_pOverview, QString::fromUtf8("Bitte wählen Sie zuvor ein Tier aus!"));
        return;
    }
    const qint64 nId = m_pOverview->Rows()[nRow].id;
    if (nId == -1)
        return;
    CAbstNachweis dialog(m_pDoc, nId, m_pOverview);
    Messages().Exec(dialog);
}

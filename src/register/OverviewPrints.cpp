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

// The value of a row looked up by its animal id; a separator row has none.
template <class Value>
Value ByAnimal(const QHash<qint64, Value>& values, const UEBERSICHTZEILE& row)
{
    return row.id != -1 ? values.value(row.id) : Value();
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

void COverviewPrints::Print(const QString& strProject, int nRows, CPrintValues variables, CPrintValues fields,
                            const std::function<void()>& load)
{
    CPrintJob job(*m_pDoc, strProject);
    job.Declare(std::move(variables), std::move(fields));
    if (!job.StartPrint(m_pOverview, CPrintJob::ListProject, false))
        return;
    if (load)
        load();
    if (job.PrintRows(nRows))
        job.EndPrint(m_pOverview);
}

int COverviewPrints::RowCount() const
{
    return int(m_pOverview->Rows().size());
}

CPrintValue COverviewPrints::Column(const char* name, const QString& sample, int nColumn) const
{
    return {QString::fromUtf8(name), sample, [this, nColumn](int i) { return m_pOverview->Rows()[i].cols[nColumn]; }};
}

CPrintValue COverviewPrints::TattooField(bool bUnknownBlank) const
{
    return {"kennzeichen", kSampleTattoo, [this, bUnknownBlank](int i) {
                const UEBERSICHTZEILE& row = m_pOverview->Rows()[i];
                if (row.id == -1)
                    return QString();
                const bool bBlank = bUnknownBlank && row.cols[2] == QLatin1String("unbek.");
                return row.cols[1] + QStringLiteral("  ") + (bBlank ? QString() : row.cols[2]);
            }};
}

CPrintValue COverviewPrints::DetailField(const char* name, const QString& sample,
                                         QString CAnimalPrintDetails::*member) const
{
    return {QString::fromUtf8(name), sample,
            [this, member](int i) { return ByAnimal(m_details, m_pOverview->Rows()[i]).*member; }};
}

void COverviewPrints::LoadAnimalDetails()
{
    // A failed read prints the overview's own columns only.
    TryRead(nullptr, [&] { m_details = CAnimalStore(m_pDoc->m_db).PrintDetails(AnimalIds(*m_pOverview)); });
}

void COverviewPrints::PrintAnimalList()
{
    m_pOverview->ReadControls();
    Print(QStringLiteral("vidovuzevliste.lst"), RowCount(),
          {{"rasse", "Marburger Feh", m_pOverview->Breed()},
           {"modestr", "Jungtiere 2002",
            ModeText(QStringLiteral("Elterntiere"), QStringLiteral("Jungtiere "), QStringLiteral("Ahnenliste"))},
           {"anzram", "10", QString::number(m_pOverview->BuckCount())},
           {"anzhas", "8", QString::number(m_pOverview->DoeCount())}},
          {Column("gesch", QStringLiteral("1,0"), 0), TattooField(false),
           DetailField("vater", kSampleTattoo, &CAnimalPrintDetails::vater),
           DetailField("mutter", kSampleTattoo, &CAnimalPrintDetails::mutter),
           Column("farbe", QStringLiteral("mittel"), 3), Column("bemerkung", QStringLiteral("gutes Tier"), 4),
           DetailField("geburt", QStringLiteral("01.01.2006"), &CAnimalPrintDetails::geburt)},
          [this] { LoadAnimalDetails(); });
}

void COverviewPrints::PrintNotesList()
{
    m_pOverview->ReadControls();
    Print(QStringLiteral("notizenliste.lst"), RowCount(),
          {{"rasse", "Marburger Feh", m_pOverview->Breed()},
           {"modestr", "Notizenliste Elterntiere",
            ModeText(QStringLiteral("Notizenliste Elterntiere"), QStringLiteral("Notizenliste Jungtiere "),
                     QStringLiteral("Notizenliste Ahnentiere"))},
           // Young animals come in litter blocks.
           {"mitgruppierung", "1",
            m_pOverview->ListMode() == EListMode::Jungtiere ? QStringLiteral("1") : QStringLiteral("0")}},
          {Column("gesch", QStringLiteral("1,0"), 0), TattooField(true),
           DetailField("vater", kSampleTattoo, &CAnimalPrintDetails::vater),
           DetailField("mutter", kSampleTattoo, &CAnimalPrintDetails::mutter),
           DetailField("geburt", QStringLiteral("01.01.2006"), &CAnimalPrintDetails::geburt),
           DetailField("notiz", QStringLiteral("alles ok"), &CAnimalPrintDetails::notiz)},
          [this] { LoadAnimalDetails(); });
}

void COverviewPrints::PrintSalesList()
{
    m_pOverview->ReadControls();
    // Buyer and address per animal. A buyer missing from the address book
    // leaves the address part empty.
    QHash<qint64, QPair<QString, QString>> buyers;
    const auto buyer = [&](int i) { return ByAnimal(buyers, m_pOverview->Rows()[i]); };
    Print(QStringLiteral("tierverkaufliste.lst"), RowCount(),
          {{"rasse", "Marburger Feh", m_pOverview->Breed()}, {"jahrgang", "2002", m_pOverview->Year()}},
          {Column("gesch", QStringLiteral("1,0"), 0), TattooField(false),
           {"zuchtername", "Hans Muster", [&](int i) { return buyer(i).first; }},
           {"zuchter", "Hans Muster, Musterweg 1, 12345 Musterstadt",
            [&](int i) {
                const QPair<QString, QString> b = buyer(i);
                return b.first.isEmpty() ? QString() : b.first + QStringLiteral(", ") + b.second;
            }}},
          [&] {
              // The buyers' columns stay empty.
              TryRead(m_pOverview, [&] { buyers = CAnimalStore(m_pDoc->m_db).Buyers(AnimalIds(*m_pOverview)); });
          });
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

    Print(QString::fromUtf8("züchterliste.lst"), int(all.size()), {},
          {{"name", "Hans Muster", [&](int i) { return all[i].name; }},
           {"straße", "Musterweg 1", [&](int i) { return all[i].straße; }},
           {"ort", "12345 Musterstadt", [&](int i) { return all[i].ort; }},
           {"telefon", "01234 56789", [&](int i) { return all[i].telefon; }},
           {"fax", "01234 56780", [&](int i) { return all[i].fax; }}});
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

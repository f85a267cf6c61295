/*
 * Collects animals clicked in the overview into a four-column list and prints their show
 * evaluations. TakeAnimal appends a row, OnRemove deletes the chosen one, and OnPrint looks up
 * each row's ear marks and breed for an animal id, reads the evaluations of those ids and declares
 * one print field per value before printing a row per evaluation.
 */
#include "records/Bewertungsliste.h"
#include "controls/ChosenRow.h"

#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "store/AnimalStore.h"
#include "store/EvaluationStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CBewertungsliste::CBewertungsliste(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Bewertungsliste  (Bitte klicken Sie auf ein Tier in der Kaninchenliste)"));
    QFont font = pTitle->font();
    font.setBold(true);
    pTitle->setFont(font);

    m_pTiere = new QTreeWidget;
    m_pTiere->setObjectName(QStringLiteral("1014"));
    m_pTiere->setRootIsDecorated(false);
    m_pTiere->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTiere->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTiere->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTiere->setColumnCount(4);
    m_pTiere->setHeaderLabels({QString(), QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Rasse")});
    // The columns keep the set widths instead of the last one stretching.
    m_pTiere->header()->setStretchLastSection(false);
    const int widths[] = {30, 55, 55, 100};
    for (int c = 0; c < 4; ++c)
        m_pTiere->setColumnWidth(c, widths[c]);

    m_pPrint = new QPushButton(QStringLiteral("Drucken"));
    m_pPrint->setObjectName(QStringLiteral("1058"));
    m_pPrint->setAutoDefault(false);
    connect(m_pPrint, &QPushButton::clicked, this, &CBewertungsliste::OnPrint);
    m_pRemove = new QPushButton(QStringLiteral("Markiertes Tier von Liste entfernen"));
    m_pRemove->setObjectName(QStringLiteral("1059"));
    m_pRemove->setAutoDefault(false);
    connect(m_pRemove, &QPushButton::clicked, this, &CBewertungsliste::OnRemove);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pPrint);
    pButtons->addWidget(m_pRemove);
    pButtons->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(m_pTiere, 1);
    pLayout->addLayout(pButtons);
}

void CBewertungsliste::TakeAnimal(const CAnimalPick& pick)
{
    if (pick.sex == ESex::Unbekannt)
        return;
    // The breed is the overview's at the click; a later change of the overview leaves it.
    new QTreeWidgetItem(m_pTiere, {pick.SexText(), pick.rechts, pick.links, pick.rasse}); // owned by the list
}

void CBewertungsliste::OnRemove()
{
    delete ChosenItem(m_pTiere); // an item is no widget: the list lets it go
}

void CBewertungsliste::OnPrint()
{
    if (m_pTiere->topLevelItemCount() == 0)
        return;
    QVector<CEvaluationOfAnimal> rows;
    try {
        CAnimalStore animals(m_pDoc->m_db);
        QVector<qint64> ids;
        for (int i = 0; i < m_pTiere->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* pItem = m_pTiere->topLevelItem(i);
            // An animal no longer stored contributes nothing.
            if (const std::optional<qint64> id = animals.FindId(pItem->text(1), pItem->text(2), pItem->text(3)))
                ids << *id;
        }
        rows = CEvaluationStore(m_pDoc->m_db).ForAnimals(ids);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Bewertungen wurden nicht gelesen: %1").arg(e.Text()));
        return;
    }
    if (rows.isEmpty())
        return;

    CPrintJob job(*m_pDoc, QStringLiteral("bewertungsliste.lst"));
    // ev(i) is the evaluation of print row i.
    const auto ev = [&](int i) -> const CEvaluationRecord& { return rows[i].evaluation; };
    // Each field has a print name, a sample text and the function giving row i's value.
    CPrintValues fields{
        {"rasse", "Marburger Feh", [&](int i) { return rows[i].rasse; }},
        {"gesch", "1,0", [&](int i) { return rows[i].bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"); }},
        {"kennzeichen", "K12  3.5", [&](int i) { return rows[i].rechts + QStringLiteral("  ") + rows[i].links; }},
        {"datum", "01.05.2010", [&](int i) { return ev(i).datum; }},
        {"art", "Kreisschau", [&](int i) { return ev(i).art; }},
    };
    // p is captured by value, so each lambda keeps its own position after the loop has moved on.
    for (int p = 0; p < CEvaluationRecord::kPositions; ++p)
        fields.push_back({QStringLiteral("bew%1").arg(p + 1), "9,5", [&, p](int i) { return ev(i).pkt[p]; }});
    // Appended after the positions, so the field order is the fixed fields, the positions, then
    // total, rating, prize and remark.
    fields.insert(fields.end(), {
        // A computed total has a decimal point; printed beside the points it takes their comma.
        {"bewges", "95,5", [&](int i) { return QString(ev(i).gesamtpkt).replace(QLatin1Char('.'), QLatin1Char(',')); }},
        {"prädikat", "sg", [&](int i) { return ev(i).prädikat; }},
        {"preis", "E", [&](int i) { return ev(i).preis; }},
        {"bemerkung", "gutes Tier", [&](int i) { return ev(i).bemerkung; }},
    });
    // No fields for the page as a whole; every field is per row.
    job.Declare({}, std::move(fields));
    // EndPrint runs only when the job started and all rows were printed.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(int(rows.size())))
        job.EndPrint(this);
}

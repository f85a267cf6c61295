#include "records/Bewertungsliste.h"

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
    delete m_pTiere->currentItem(); // an item is no widget: the list lets it go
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
    job.DefineField(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineField(QStringLiteral("gesch"), QStringLiteral("1,0"));
    job.DefineField(QStringLiteral("kennzeichen"), QStringLiteral("K12  3.5"));
    job.DefineField(QStringLiteral("datum"), QStringLiteral("01.05.2010"));
    job.DefineField(QStringLiteral("art"), QStringLiteral("Kreisschau"));
    for (int i = 1; i <= CEvaluationRecord::kPositions; ++i)
        job.DefineField(QStringLiteral("bew%1").arg(i), QStringLiteral("9,5"));
    job.DefineField(QStringLiteral("bewges"), QStringLiteral("95,5"));
    job.DefineField(QString::fromUtf8("prädikat"), QStringLiteral("sg"));
    job.DefineField(QStringLiteral("preis"), QStringLiteral("E"));
    job.DefineField(QStringLiteral("bemerkung"), QStringLiteral("gutes Tier"));
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;

    const bool bPrinted = job.PrintRows(int(rows.size()), [&](int i) {
        const CEvaluationOfAnimal& row = rows[i];
        const CEvaluationRecord& e = row.evaluation;
        job.DefineField(QStringLiteral("rasse"), row.rasse);
        job.DefineField(QStringLiteral("gesch"), row.bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"));
        job.DefineField(QStringLiteral("kennzeichen"), row.rechts + QStringLiteral("  ") + row.links);
        job.DefineField(QStringLiteral("datum"), e.datum);
        job.DefineField(QStringLiteral("art"), e.art);
        for (int p = 0; p < CEvaluationRecord::kPositions; ++p)
            job.DefineField(QStringLiteral("bew%1").arg(p + 1), e.pkt[p]);
        // A computed total has a decimal point; printed beside the points it takes their comma.
        job.DefineField(QStringLiteral("bewges"), QString(e.gesamtpkt).replace(QLatin1Char('.'), QLatin1Char(',')));
        job.DefineField(QString::fromUtf8("prädikat"), e.prädikat);
        job.DefineField(QStringLiteral("preis"), e.preis);
        job.DefineField(QStringLiteral("bemerkung"), e.bemerkung);
    });
    if (bPrinted)
        job.EndPrint(this);
}

/*
 * Registers a spotted-breed litter. A click in the overview's young list fills this screen's list
 * with the run from SpottedRun and preloads the litter size and the raised count. A double click
 * switches a young's mark, and two radio groups set the parents' marks. OnPrint checks the mating
 * date, gathers the head and rows from the litter form store and prints "taschecken.lst" in two
 * halves of 13 lines. Each handler calls ReadControls before ShowMembers so typed values survive
 * the refresh.
 */
#include "records/ScheckenTieranmeld.h"
#include "records/LitterSheet.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/Overview.h"
#include "store/LitterFormStore.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Young on the left page of the form; the right page takes the next ones.
constexpr int kRowsPerPage = 13;
// The "Farbe" column that NewYoungList adds when asked for the mark column.
constexpr int kMarkColumn = 3;

// A parent's mark as the form prints it, from its radio group (0 spotted, 1 solid).
QString Mark(int nRadio)
{
    // Any value other than 1 prints as spotted.
    return nRadio == 1 ? QStringLiteral("einfarbig") : QStringLiteral("gescheckt");
}

// A group "gescheckt"/"einfarbig" for one parent.
QGroupBox* NewParentGroup(QWidget* owner, const QString& title, const char* spottedId, const char* solidId,
                          QRadioButton* (&radios)[2])
{
    auto* pBox = new QGroupBox(title);
    auto* pLayout = new QHBoxLayout(pBox);
    // The group is owned by the screen, and the button ids 0 and 1 match the values kept in
    // m_nVater and m_nMutter.
    auto* pGroup = new QButtonGroup(owner);
    radios[0] = new QRadioButton(QStringLiteral("gescheckt"));
    radios[0]->setObjectName(QString::fromLatin1(spottedId));
    radios[1] = new QRadioButton(QStringLiteral("einfarbig"));
    radios[1]->setObjectName(QString::fromLatin1(solidId));
    for (int i = 0; i < 2; ++i) {
        pGroup->addButton(radios[i], i);
        pLayout->addWidget(radios[i]);
    }
    pLayout->addStretch();
    return pBox;
}


} // namespace

using namespace LitterSheet;

CScheckenTieranmeld::CScheckenTieranmeld(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    QLabel* pTitle = NewTitle(QStringLiteral("Tieranmeldung zum Zuchtbuch / Schecken    (Ein Tier der Jungtierliste auswählen)"));

    // The list gets the mark column that OnToggleMark edits.
    m_listJungtiere = NewYoungList(true);

    m_pWurfstaerke = NewEdit("1122", 5, true);
    m_pAufgezogen = NewEdit("1262", 2, true);
    m_pDeckdatum = NewEdit("1073", 10, false);
    m_pWurfstaerke->setMaximumWidth(60);
    m_pAufgezogen->setMaximumWidth(60);
    m_pDeckdatum->setMaximumWidth(100);
    m_pDrucken = new QPushButton(QStringLiteral("Drucken"));
    m_pDrucken->setObjectName(QStringLiteral("1058"));

    auto* pFields = new QFormLayout;
    pFields->addRow(QStringLiteral("Wurfstärke:"), m_pWurfstaerke);
    pFields->addRow(QStringLiteral("aufgezogen:"), m_pAufgezogen);
    pFields->addRow(QStringLiteral("Deckdatum:"), m_pDeckdatum);

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(NewParentGroup(this, QStringLiteral("Vater"), "1050", "1051", m_pVater));
    pRight->addWidget(NewParentGroup(this, QStringLiteral("Mutter"), "1052", "1053", m_pMutter));
    pRight->addLayout(pFields);
    pRight->addWidget(m_pDrucken, 0, Qt::AlignLeft);
    pRight->addStretch();

    auto* pHint = new QLabel(
        QStringLiteral("Mit Doppelklick auf ein Tier dieser Liste läßt sich zwischen gescheckt und einfarbig wechseln."));
    pHint->setWordWrap(true);

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(m_listJungtiere, 1);
    pLeft->addWidget(pHint);

    auto* pMiddle = new QHBoxLayout;
    pMiddle->addLayout(pLeft);
    pMiddle->addLayout(pRight, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pMiddle, 1);

    connect(m_listJungtiere, &QTreeWidget::itemDoubleClicked, this, &CScheckenTieranmeld::OnToggleMark);
    // The mating date is checked when the field loses focus, and only an accepted date replaces
    // the member.
    WatchDateField(m_pDeckdatum, [this] {
        ReadControls();
        if (const std::optional<QString> datum = TakeDate(m_pDeckdatum)) {
            m_strDeckdatum = *datum;
            ShowMembers();
        }
    });
    connect(m_pDrucken, &QPushButton::clicked, this, &CScheckenTieranmeld::OnPrint);

    // The first show checks the spotted radio of both parents, since both marks start at 0.
    ShowMembers();
}

void CScheckenTieranmeld::ShowMembers()
{
    m_pWurfstaerke->setText(m_strWurfstaerke);
    m_pAufgezogen->setText(m_strAufgezogen);
    m_pDeckdatum->setText(m_strDeckdatum);
    // Any value other than 1 checks the spotted radio, so one radio of each pair is always
    // checked.
    m_pVater[m_nVater == 1 ? 1 : 0]->setChecked(true);
    m_pMutter[m_nMutter == 1 ? 1 : 0]->setChecked(true);
}

void CScheckenTieranmeld::ReadControls()
{
    m_strWurfstaerke = m_pWurfstaerke->text();
    m_strAufgezogen = m_pAufgezogen->text();
    m_strDeckdatum = m_pDeckdatum->text();
    m_nVater = m_pVater[1]->isChecked() ? 1 : 0;
    m_nMutter = m_pMutter[1]->isChecked() ? 1 : 0;
}

void CScheckenTieranmeld::RefreshView()
{
    CScreen::RefreshView();
    // The counts, the mating date and the parents' marks are kept across refreshes.
    m_listJungtiere->clear();
}

void CScheckenTieranmeld::TakeAnimal(const CAnimalPick& pick)
{
    // Picks from any other list mode, or without an overview, are ignored.
    if (Overview() && Overview()->ListMode() == EListMode::Jungtiere)
        TakeLitter(pick);
}

void CScheckenTieranmeld::TakeLitter(const CAnimalPick& pick)
{
    // Typed values are saved first so the ShowMembers below does not wipe them. ReadLitterCounts
    // then replaces the counts only when the store holds a litter value.
    ReadControls();
    m_listJungtiere->clear();
    // The overview is not checked here; TakeAnimal calls this only after finding one.
    const QVector<CAnimalPick> litter = SpottedRun(Overview()->Litter(pick), pick.id);
    ShowYoung(m_listJungtiere, litter);
    if (!litter.isEmpty())
        ReadLitterCounts(this, m_pDoc->m_db, litter.first().id, m_strWurfstaerke, m_strAufgezogen);
    ShowMembers();
}

void CScheckenTieranmeld::OnToggleMark()
{
    QTreeWidgetItem* pItem = m_listJungtiere->currentItem();
    // The current item is the one just double-clicked, and NextMark gives its next mark text.
    if (pItem)
        pItem->setText(kMarkColumn, NextMark(pItem->text(kMarkColumn)));
}

bool CScheckenTieranmeld::GatherRegistration()
{
    if (!HasLitter(this, m_listJungtiere))
        return false;
    // The head and rows are reset first, so a failed read leaves nothing of an earlier litter.
    m_kopf = SCHKOPF();
    m_arZeilen.clear();
    const QVector<CLitterYoung> young = ListedYoung(m_listJungtiere);
    try {
        const CLitterFormStore forms(m_pDoc->m_db);
        m_kopf = forms.RegistrationHead(Overview() ? Overview()->Breed() : QString(),
                                        Overview() ? Overview()->Year() : QString(), young.first().id);
        m_arZeilen = forms.RegistrationRows(young);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Tieranmeldung wurde nicht gedruckt: %1").arg(e.Text()));
        return false;
    }
    return true;
}

void CScheckenTieranmeld::OnPrint()
{
    ReadControls();
    if (!TakeDate(m_pDeckdatum))
        return;
    if (!GatherRegistration())
        return;

    CPrintValues variables{
        {"rechteseite", "0", m_arZeilen.size() > kRowsPerPage ? QStringLiteral("1") : QStringLiteral("0")},
        {"ramrechts", kSampleRechts, m_kopf.ramrechts},
        {"ramlinks", kSampleLinks, m_kopf.ramlinks},
        {"hasrechts", kSampleRechts, m_kopf.hasrechts},
        {"haslinks", kSampleLinks, m_kopf.haslinks},
        {"rasse", "Marburger Feh", m_kopf.rasse},
        {"farbe", "weiss", m_kopf.farbe},
        {"züchter", "Hans Muster", m_kopf.züchter},
        {"verein", kSampleRechts, m_kopf.verein},
        {"zuchtjahr", "2003", m_kopf.zuchtjahr},
        {"wurfdatum", kSampleDate, m_kopf.wurfdatum},
        {"deckdatum", kSampleDate, m_strDeckdatum},
        {"wurfst", "5", m_strWurfstaerke},
        {"aufgezogen", "2", m_strAufgezogen},
        {"vgescheckt", Mark(0), Mark(m_nVater)},
        {"mgescheckt", Mark(1), Mark(m_nMutter)},
    };
    // RowAt gives an empty row past the gathered rows, so both halves fill all 13 lines even for a
    // small litter.
    const auto row = [this](int i) { return RowAt(m_arZeilen, i); };
    const auto columns = {std::pair("gesch", &SCHZMLIST::gesch), std::pair("links", &SCHZMLIST::links),
                          std::pair("bemerk", &SCHZMLIST::bemerk), std::pair("farbe", &SCHZMLIST::farbe)};
    CPrintValues fields;
    AddHalf<SCHZMLIST>(fields, columns, QString(),
                       {QStringLiteral("1,0"), kSampleRechts, kSampleLinks, QStringLiteral("test"), QStringLiteral("kk")}, row);
    AddHalf<SCHZMLIST>(fields, columns, QStringLiteral("2"),
                       {QStringLiteral("0,1"), kSampleRechts, kSampleLinks, QStringLiteral("ja"), QStringLiteral("kk")},
                       [&](int r) { return row(r + kRowsPerPage); });

    CPrintJob job(*m_pDoc, QStringLiteral("taschecken.lst"));
    job.Declare(std::move(variables), std::move(fields));
    // Each of the 13 printed lines carries one left and one right row.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(kRowsPerPage))
        job.EndPrint(this);
}

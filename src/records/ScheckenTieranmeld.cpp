#include "records/ScheckenTieranmeld.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/Overview.h"
#include "store/DateRules.h"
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
constexpr int kMarkColumn = 3;

QLineEdit* NewEdit(const char* id, int maxLength, bool bDigits)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(QString::fromLatin1(id));
    pEdit->setMaxLength(maxLength);
    if (bDigits)
        pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    return pEdit;
}

// A parent's mark as the form prints it, from its radio group (0 spotted, 1 solid).
QString Mark(int nRadio)
{
    return nRadio == 1 ? QStringLiteral("einfarbig") : QStringLiteral("gescheckt");
}

// A group "gescheckt"/"einfarbig" for one parent.
QGroupBox* NewParentGroup(QWidget* owner, const QString& title, const char* spottedId, const char* solidId,
                          QRadioButton* (&radios)[2])
{
    auto* pBox = new QGroupBox(title);
    auto* pLayout = new QHBoxLayout(pBox);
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

void DefineRow(CPrintJob& job, const QString& suffix, const SCHZMLIST& row)
{
    job.DefineField(QStringLiteral("gesch") + suffix, row.gesch);
    job.DefineField(QStringLiteral("links") + suffix, row.links);
    job.DefineField(QStringLiteral("bemerk") + suffix, row.bemerk);
    job.DefineField(QStringLiteral("farbe") + suffix, row.farbe);
}

} // namespace

CScheckenTieranmeld::CScheckenTieranmeld(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Tieranmeldung zum Zuchtbuch / Schecken    (Ein Tier der Jungtierliste auswählen)"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);

    m_listJungtiere = new QTreeWidget;
    m_listJungtiere->setObjectName(QStringLiteral("1014"));
    m_listJungtiere->setRootIsDecorated(false);
    m_listJungtiere->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listJungtiere->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listJungtiere->setHeaderLabels({QString(), QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Farbe")});
    const int widths[] = {30, 55, 55, 65};
    for (int c = 0; c < 4; ++c)
        m_listJungtiere->setColumnWidth(c, widths[c]);
    m_listJungtiere->setMinimumWidth(240);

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
    connect(m_pDeckdatum, &QLineEdit::editingFinished, this, [this] {
        ReadControls();
        m_strDeckdatum = NormalizeDate(m_strDeckdatum);
        ShowMembers();
    });
    connect(m_pDrucken, &QPushButton::clicked, this, &CScheckenTieranmeld::OnPrint);

    ShowMembers();
}

void CScheckenTieranmeld::ShowMembers()
{
    m_pWurfstaerke->setText(m_strWurfstaerke);
    m_pAufgezogen->setText(m_strAufgezogen);
    m_pDeckdatum->setText(m_strDeckdatum);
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
    m_listJungtiere->clear();
}

void CScheckenTieranmeld::TakeAnimal(const CAnimalPick& pick)
{
    if (Overview() && Overview()->ListMode() == EListMode::Jungtiere)
        TakeLitter(pick);
}

void CScheckenTieranmeld::TakeLitter(const CAnimalPick& pick)
{
    ReadControls();
    m_listJungtiere->clear();
    // Young whose left ear is still "unbek." have no sex and are not registered.
    if (pick.sex == ESex::Unbekannt)
        return;
    QVector<CAnimalPick> litter;
    for (const CAnimalPick& young : Overview()->Litter(pick)) {
        if (young.sex != ESex::Unbekannt)
            litter.append(young);
    }
    for (const CAnimalPick& young : litter) {
        auto* pItem = new QTreeWidgetItem(m_listJungtiere, {young.SexText(), young.rechts, young.links, QString()});
        pItem->setData(0, Qt::UserRole, young.id);
    }
    if (!litter.isEmpty()) {
        try {
            const std::optional<QString> wurf = CLitterFormStore(m_pDoc->m_db).Wurf(litter.first().id);
            if (wurf)
                SplitWurf(*wurf, m_strWurfstaerke, m_strAufgezogen);
        } catch (const CDbError& e) {
            Messages().Error(this, QStringLiteral("Der Wurf wurde nicht gelesen: %1").arg(e.Text()));
        }
    }
    ShowMembers();
}

void CScheckenTieranmeld::OnToggleMark()
{
    QTreeWidgetItem* pItem = m_listJungtiere->currentItem();
    if (pItem)
        pItem->setText(kMarkColumn, NextMark(pItem->text(kMarkColumn)));
}

bool CScheckenTieranmeld::GatherRegistration()
{
    if (m_listJungtiere->topLevelItemCount() == 0) {
        Messages().Info(this, QStringLiteral("Bitte wählen Sie in der Jungtierliste einen Wurf aus."));
        return false;
    }
    m_kopf = SCHKOPF();
    m_arZeilen.clear();
    QVector<CLitterYoung> young;
    for (int i = 0; i < m_listJungtiere->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = m_listJungtiere->topLevelItem(i);
        CLitterYoung y;
        y.id = pItem->data(0, Qt::UserRole).toLongLong();
        y.gesch = pItem->text(0);
        y.rechts = pItem->text(1);
        y.links = pItem->text(2);
        y.mark = pItem->text(kMarkColumn);
        young.append(y);
    }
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
    if (!GatherRegistration())
        return;

    CPrintJob job(*m_pDoc, QStringLiteral("taschecken.lst"));
    const QString tattooR = QStringLiteral("K12");
    const QString tattooL = QStringLiteral("3.0.12");
    const QString date = QStringLiteral("12.03.2003");
    const std::pair<const char*, QString> samples[] = {
        {"rechteseite", QStringLiteral("0")}, {"ramrechts", tattooR}, {"ramlinks", tattooL},
        {"hasrechts", tattooR}, {"haslinks", tattooL}, {"rasse", QStringLiteral("Marburger Feh")},
        {"farbe", QStringLiteral("weiss")}, {"züchter", QStringLiteral("Hans Muster")}, {"verein", tattooR},
        {"zuchtjahr", QStringLiteral("2003")}, {"wurfdatum", date}, {"deckdatum", date},
        {"wurfst", QStringLiteral("5")}, {"aufgezogen", QStringLiteral("2")}, {"vgescheckt", Mark(0)},
        {"mgescheckt", Mark(1)},
    };
    for (const auto& [name, value] : samples)
        job.DefineVariable(QString::fromUtf8(name), value);
    DefineRow(job, QString(), {QStringLiteral("1,0"), tattooR, tattooL, QStringLiteral("test"), QStringLiteral("kk")});
    DefineRow(job, QStringLiteral("2"), {QStringLiteral("0,1"), tattooR, tattooL, QStringLiteral("ja"), QStringLiteral("kk")});
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;

    const std::pair<const char*, QString> values[] = {
        {"rechteseite", m_arZeilen.size() > kRowsPerPage ? QStringLiteral("1") : QStringLiteral("0")},
        {"ramrechts", m_kopf.ramrechts}, {"ramlinks", m_kopf.ramlinks}, {"hasrechts", m_kopf.hasrechts},
        {"haslinks", m_kopf.haslinks}, {"rasse", m_kopf.rasse}, {"farbe", m_kopf.farbe},
        {"züchter", m_kopf.züchter}, {"verein", m_kopf.verein}, {"zuchtjahr", m_kopf.zuchtjahr},
        {"wurfdatum", m_kopf.wurfdatum}, {"deckdatum", m_strDeckdatum}, {"wurfst", m_strWurfstaerke},
        {"aufgezogen", m_strAufgezogen}, {"vgescheckt", Mark(m_nVater)}, {"mgescheckt", Mark(m_nMutter)},
    };
    for (const auto& [name, value] : values)
        job.DefineVariable(QString::fromUtf8(name), value);
    const auto row = [this](int i) { return i < m_arZeilen.size() ? m_arZeilen[i] : SCHZMLIST(); };
    const bool bPrinted = job.PrintRows(kRowsPerPage, [&](int r) {
        DefineRow(job, QString(), row(r));
        DefineRow(job, QStringLiteral("2"), row(r + kRowsPerPage));
    });
    if (bPrinted)
        job.EndPrint(this);
}

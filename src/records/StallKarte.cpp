/*
 * Collects hutch cards to print. Each animal with a known sex that is clicked in the overview is
 * appended to the list, with its short remark read from the store. m_aBemerkungen holds one remark
 * per list row at the same index, and the remark field edits the remark of the chosen row.
 * m_bShowing keeps the field's change signal from writing back while ShowMembers fills it. OnPrint
 * turns the cards into label variables for the chosen format and prints one label per card.
 */
#include "records/StallKarte.h"
#include "controls/ChosenRow.h"
#include "store/HutchCardStore.h"

#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "kit/FailedRead.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The animal id is kept in column 0 under this role.
constexpr int kIdRole = Qt::UserRole;

} // namespace

CStallKarte::CStallKarte(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    auto* title = new QLabel(QString::fromUtf8("Stallkarte   (Bitte klicken Sie auf ein Tier in der Kaninchenliste)"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);

    m_listTiere = new QTreeWidget;
    m_listTiere->setObjectName(QStringLiteral("1014"));
    m_listTiere->setRootIsDecorated(false);
    m_listTiere->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listTiere->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listTiere->setHeaderLabels(
        {QString(), QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Rasse")});
    const int nChar = m_listTiere->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[] = {5, 9, 9, 18};
    // Widths are counted in digits, times the digit advance, plus 12 pixels.
    for (int i = 0; i < 4; ++i)
        m_listTiere->setColumnWidth(i, nChar * widths[i] + 12);
    m_listTiere->setMinimumWidth(nChar * 44 + 30);

    m_editBemerkung = new QPlainTextEdit;
    m_editBemerkung->setObjectName(QStringLiteral("1012"));
    m_editBemerkung->setTabChangesFocus(true);
    m_editBemerkung->setFixedHeight(m_editBemerkung->fontMetrics().lineSpacing() * 5 + 12);
    auto* remarkLabel = new QLabel(QStringLiteral("Bemerkung"));
    remarkLabel->setBuddy(m_editBemerkung);

    auto* formatBox = new QGroupBox(QStringLiteral("Format"));
    auto* formats = new QVBoxLayout(formatBox);
    formats->addWidget(new QLabel(QString::fromUtf8("für Standardhalter")));
    m_pFormat = new QButtonGroup(this);
    // One radio per format. Its button id is the format's index, so m_nFormat indexes
    // HutchCardFormats directly, and object names count up from 1050.
    for (int i = 0; i < int(HutchCardFormats().size()); ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(HutchCardFormats()[i].radio));
        radio->setObjectName(QString::number(1050 + i));
        m_pFormat->addButton(radio, i);
        formats->addWidget(radio);
    }

    m_pBtnDrucken = new QPushButton(QStringLiteral("Drucken"));
    m_pBtnDrucken->setObjectName(QStringLiteral("1058"));
    m_pBtnEntfernen = new QPushButton(QStringLiteral("Markiertes Tier von Liste entfernen"));
    m_pBtnEntfernen->setObjectName(QStringLiteral("1059"));

    auto* side = new QVBoxLayout;
    side->addWidget(remarkLabel);
    side->addWidget(m_editBemerkung);
    side->addWidget(formatBox);
    side->addWidget(m_pBtnDrucken);
    side->addWidget(m_pBtnEntfernen);
    side->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_listTiere, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body, 1);

    connect(m_listTiere, &QTreeWidget::itemSelectionChanged, this, &CStallKarte::OnClickList);
    // A click on a row that is already selected changes no selection, so the click is handled too.
    connect(m_listTiere, &QTreeWidget::itemClicked, this, &CStallKarte::OnClickList);
    connect(m_editBemerkung, &QPlainTextEdit::textChanged, this, &CStallKarte::OnChangeBemerkung);
    connect(m_pBtnEntfernen, &QPushButton::clicked, this, &CStallKarte::OnRemove);
    connect(m_pBtnDrucken, &QPushButton::clicked, this, &CStallKarte::OnPrint);

    ShowMembers();
}

void CStallKarte::ShowMembers()
{
    m_bShowing = true;
    // The text is set only when it differs, which avoids resetting the cursor and emitting another
    // change.
    if (m_editBemerkung->toPlainText() != m_strBemerkung)
        m_editBemerkung->setPlainText(m_strBemerkung);
    // m_nFormat must name an existing button; ReadControls turns "none checked" (-1) into 0.
    m_pFormat->button(m_nFormat)->setChecked(true);
    m_bShowing = false;
}

void CStallKarte::ReadControls()
{
    m_strBemerkung = m_editBemerkung->toPlainText();
    m_nFormat = std::max(0, m_pFormat->checkedId());
}

int CStallKarte::ChosenCard() const
{
    QTreeWidgetItem* pItem = ChosenItem(m_listTiere);
    // The index of the chosen row, which is also its index in m_aBemerkungen, or -1 when none is
    // chosen.
    return pItem ? m_listTiere->indexOfTopLevelItem(pItem) : -1;
}

void CStallKarte::TakeAnimal(const CAnimalPick& pick)
{
    // Animals without a known sex are not taken.
    if (pick.sex == ESex::Unbekannt)
        return;
    ReadControls();
    // An animal that is not found starts with an empty remark, never the last card's.
    QString remark;
    // A failed read is reported and also leaves the remark empty.
    TryRead(this, [&] { remark = CHutchCardStore(m_pDoc->m_db).ShortRemark(pick.id).value_or(QString()); });
    auto* item = new QTreeWidgetItem({pick.sex == ESex::Haesin ? QStringLiteral("0,1") : QStringLiteral("1,0"),
                                      pick.rechts, pick.links, pick.rasse});
    item->setData(0, kIdRole, pick.id);
    m_listTiere->addTopLevelItem(item);
    // The remark is appended along with the item, so the indexes stay aligned.
    m_aBemerkungen << remark;
    m_strBemerkung = remark;
    ShowMembers();
}

void CStallKarte::OnClickList()
{
    ReadControls();
    const int nCard = ChosenCard();
    if (nCard < 0)
        return;
    // Each row has a remark, since both are appended together, so nCard is in range.
    m_strBemerkung = m_aBemerkungen[nCard];
    ShowMembers();
}

void CStallKarte::OnChangeBemerkung()
{
    // Changes made by ShowMembers itself must not be written into a card's remark.
    if (m_bShowing)
        return;
    ReadControls();
    const int nCard = ChosenCard();
    if (nCard >= 0)
        m_aBemerkungen[nCard] = m_strBemerkung;
}

void CStallKarte::OnRemove()
{
    const int nCard = ChosenCard();
    if (nCard < 0)
        return;
    // takeTopLevelItem only detaches the item, so it is deleted here. Its remark is removed at the
    // same index.
    delete m_listTiere->takeTopLevelItem(nCard);
    m_aBemerkungen.removeAt(nCard);
    // No other card inherits the focus, or the field's text would become its remark.
    m_listTiere->setCurrentItem(nullptr);
    m_listTiere->clearSelection();
}

QVector<CHutchCard> CStallKarte::Cards() const
{
    QVector<CHutchCard> cards;
    for (int i = 0; i < m_listTiere->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_listTiere->topLevelItem(i);
        // The second value is true for any sex text other than "1,0".
        cards.append({item->data(0, kIdRole).toLongLong(), item->text(0) != QLatin1String("1,0"), item->text(1),
                      item->text(2), item->text(3), m_aBemerkungen[i]});
    }
    return cards;
}

void CStallKarte::OnPrint()
{
    ReadControls();
    if (m_listTiere->topLevelItemCount() == 0) {
        Messages().Info(this, QString::fromUtf8("Die Liste der zu druckenden Stallkarten ist leer."));
        return;
    }
    const CHutchCardFormat& format = HutchCardFormats()[m_nFormat];
    QVector<CLabelVariables> labels;
    try {
        // A database error stops the print with a message.
        labels = CHutchCardStore(m_pDoc->m_db).Labels(Cards(), format.bDotted);
    } catch (const CDbError& e) {
        Messages().Error(this,
                         QStringLiteral("Die Daten der Stallkarten konnten nicht gelesen werden: %1").arg(e.Text()));
        return;
    }

    // Every label has the same variables in the same order.
    CPrintValues variables;
    for (int v = 0; v < labels.first().size(); ++v)
        variables.push_back({labels.first()[v].first, "Muster", [&labels, v](int i) { return labels[i][v].second; }});
    CPrintJob job(*m_pDoc, QString::fromUtf8(format.project));
    job.Declare(std::move(variables));
    // The label project gets the label count, the range the value lambdas index into.
    if (job.StartPrint(this, CPrintJob::LabelProject, false) && job.PrintPages(labels.size()))
        job.EndPrint(this);
}

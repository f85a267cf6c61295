#include "register/VidovuzevUebersicht.h"
#include "app/DateRules.h"
#include "app/NumText.h"
#include "app/Rechts.h"
#include "app/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "controls/XTabCtrl.h"
#include "register/AnimalReceiver.h"
#include "register/Eigenschaften.h"
#include "register/Grunddaten.h"

#include <QCollator>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kUnbekannt = QStringLiteral("unbek.");

// Screens whose rows come from overview clicks; 15 (export) only while it exports.
bool IsCollectingScreen(int n)
{
    switch (n) {
    case 5: case 11: case 12: case 14: case 17: case 18: case 21:
        return true;
    default:
        return false;
    }
}

} // namespace

bool UEBERSICHTZEILE::IsAnimalRow() const
{
    return !cols[0].isEmpty() || cols[2] == kUnbekannt;
}

CVidovuzevUebersicht::CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent)
    : CXFormView(pDoc, parent)
{
    m_cbRasse = new QComboBox;
    m_cbRasse->setObjectName(QStringLiteral("1027"));
    m_cbJahr = new QComboBox;
    m_cbJahr->setObjectName(QStringLiteral("1009"));

    auto* pRasseRow = new QHBoxLayout;
    pRasseRow->addWidget(new QLabel(QStringLiteral("Rasse:")));
    pRasseRow->addWidget(m_cbRasse, 1);

    auto* pAnzeige = new QGroupBox(QStringLiteral("Anzeige"));
    auto* pAnzeigeGrid = new QGridLayout(pAnzeige);
    const char* const captions[3] = {"Elterntiere", "Jungtiere von", "Ahnenliste"};
    const char* const ids[3] = {"1186", "1187", "1190"};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = new QRadioButton(QString::fromUtf8(captions[i]));
        m_pModeButtons[i]->setObjectName(QString::fromLatin1(ids[i]));
        pAnzeigeGrid->addWidget(m_pModeButtons[i], i, 0);
    }
    pAnzeigeGrid->addWidget(m_cbJahr, 1, 1);
    // Tight margins: the pane starts 330 pixels wide and must not need more.
    pAnzeigeGrid->setContentsMargins(4, 4, 4, 4);
    pAnzeigeGrid->setHorizontalSpacing(4);
    m_cbJahr->setMinimumContentsLength(4);
    m_cbJahr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* pUebersicht = new QGroupBox(QString::fromUtf8("Übersicht"));
    auto* pCountGrid = new QGridLayout(pUebersicht);
    auto makeCount = [](const char* id) {
        auto* pLabel = new QLabel;
        pLabel->setObjectName(QString::fromLatin1(id));
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pLabel->setMinimumWidth(24);
        return pLabel;
    };
    m_pRammler = makeCount("1133");
    m_pHaesinnen = makeCount("1134");
    m_pInsgesamt = makeCount("1188");
    auto* pLine = new QFrame;
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pCountGrid->addWidget(new QLabel(QStringLiteral("Rammler:")), 0, 0);
    pCountGrid->addWidget(m_pRammler, 0, 1);
    pCountGrid->addWidget(new QLabel(QString::fromUtf8("Häsinnen:")), 1, 0);
    pCountGrid->addWidget(m_pHaesinnen, 1, 1);
    pCountGrid->addWidget(pLine, 2, 0, 1, 2);
    pCountGrid->addWidget(new QLabel(QStringLiteral("Insgesamt:")), 3, 0);
    pCountGrid->addWidget(m_pInsgesamt, 3, 1);
    pCountGrid->setContentsMargins(4, 4, 4, 4);
    pCountGrid->setHorizontalSpacing(4);

    auto* pGroups = new QHBoxLayout;
    pGroups->setSpacing(4);
    pGroups->addWidget(pAnzeige, 3);
    pGroups->addWidget(pUebersicht, 2);

    m_list = new CQuickList;
    m_list->setObjectName(QStringLiteral("1000"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 0, 0);
    pLayout->addLayout(pRasseRow);
    pLayout->addLayout(pGroups);
    pLayout->addWidget(m_list, 1);

    m_pModeButtons[0]->setChecked(true);

    connect(m_list, &CQuickList::GetItemData, this, &CVidovuzevUebersicht::OnGetItemData);
    connect(m_list, &CQuickList::ItemChanged, this, &CVidovuzevUebersicht::OnListItemChanged);
    connect(m_list, &CQuickList::Clicked, this, &CVidovuzevUebersicht::OnListClick);
    // Only the user's choices count: refills of the combos must not refill the list.
    for (QRadioButton* pButton : m_pModeButtons)
        connect(pButton, &QRadioButton::clicked, this, &CVidovuzevUebersicht::OnFilterChanged);
    connect(m_cbJahr, &QComboBox::activated, this, &CVidovuzevUebersicht::OnFilterChanged);
    connect(m_cbRasse, &QComboBox::activated, this, &CVidovuzevUebersicht::OnBreedChanged);
}

void CVidovuzevUebersicht::RefreshView()
{
    CXFormView::RefreshView();
    if (m_list->GetColumnCount() == 0) {
        m_list->SetFullRowSelect(true);
        m_list->InsertColumn(0, QString(), Qt::AlignLeft, 27);
        m_list->InsertColumn(1, QStringLiteral("Rechts"), Qt::AlignLeft, 55);
        m_list->InsertColumn(2, QStringLiteral("Links"), Qt::AlignLeft, 55);
        m_list->InsertColumn(3, QStringLiteral("Farbe"), Qt::AlignLeft, 77);
        m_list->InsertColumn(4, QStringLiteral("Kurz-Bemerkung"), Qt::AlignLeft, 90);
        m_list->m_strEmptyText = QStringLiteral("keine Daten vorhanden");
        m_list->m_nFindColumn = 1;
    }
    FillBreedCombo();
    m_strRasse = m_pDoc->QueryScalar(m_pDoc->m_db, QStringLiteral("SELECT rasse FROM Einstellungen WHERE id=1"));
    ShowMembers();
    FillList();
}

QString CVidovuzevUebersicht::StatusCondition(int nListMode)
{
    switch (nListMode) {
    case 1:
        return QString::fromUtf8("(status='J' OR status='Ü' OR status='M')");
    case 2:
        return QStringLiteral("(status='A' OR status='M')");
    default:
        return QString::fromUtf8("(status='E' OR status='Ü')");
    }
}

void CVidovuzevUebersicht::FillBreedCombo()
{
    QStringList breeds;
    m_pDoc->QueryColumn(m_pDoc->m_db, breeds,
                        QStringLiteral("SELECT rasse FROM Vidovuzev WHERE ") + StatusCondition(m_nListMode)
                            + QStringLiteral(" GROUP BY rasse"));
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(breeds.begin(), breeds.end(), collator);
    m_cbRasse->clear();
    m_cbRasse->addItems(breeds);
    m_cbRasse->setCurrentIndex(breeds.isEmpty() ? -1 : 0);
}

void CVidovuzevUebersicht::FillYearCombo()
{
    // The distinct dates come from the engine; their years are taken here, since year()
    // on every row of a large table costs more than the rest of a refill.
    QStringList years;
    if (m_pDoc->QueryTable(m_pDoc->m_db,
                           QString::fromUtf8("SELECT 0, geburt FROM Vidovuzev WHERE (status='J' OR status='Ü' OR "
                                             "status='M') UNION SELECT 1, datum FROM Deckliste"))) {
        const QStringList& kinds = m_pDoc->m_pResult[0];
        const QStringList& dates = m_pDoc->m_pResult[1];
        for (int i = 0; i < dates.size(); ++i) {
            QDate date = QDate::fromString(dates[i], QStringLiteral("dd.MM.yyyy"));
            if (!date.isValid())
                date = QDate::fromString(dates[i].left(10), Qt::ISODate);
            const QString year = date.isValid() ? QString::number(date.year()) : QString();
            if (!years.contains(year))
                years << year;
            // A young animal born in November or December from 2006 on belongs to the next breeding year.
            if (kinds[i] == QLatin1String("0") && date.year() >= 2006 && date.month() > 10) {
                const QString next = QString::number(date.year() + 1);
                if (!years.contains(next))
                    years << next;
            }
        }
    }
    const QString current = QDate::currentDate().toString(QStringLiteral("yyyy"));
    if (!years.contains(current))
        years << current;
    std::sort(years.begin(), years.end());
    m_cbJahr->clear();
    m_cbJahr->addItems(years);
    m_cbJahr->setCurrentIndex(m_cbJahr->findText(current, Qt::MatchExactly));
}

void CVidovuzevUebersicht::SelectEqual(QComboBox* pBox, const QString& text)
{
    // Breeds compare without regard to case; a mere prefix never counts, so
    // "Deutsche Riesen" does not pick "Deutsche Riesenschecken".
    if (text.isEmpty())
        return;
    const int index = pBox->findText(text, Qt::MatchFixedString);
    if (index >= 0)
        pBox->setCurrentIndex(index);
}

void CVidovuzevUebersicht::ShowMembers()
{
    SelectEqual(m_cbRasse, m_strRasse);
    SelectEqual(m_cbJahr, m_strJahr);
    if (m_nListMode >= 0 && m_nListMode < 3)
        m_pModeButtons[m_nListMode]->setChecked(true);
    if (m_bCountsFailed) {
        m_pRammler->clear();
        m_pHaesinnen->clear();
        m_pInsgesamt->clear();
    } else {
        m_pRammler->setNum(m_nRammler);
        m_pHaesinnen->setNum(m_nHaesinnen);
        m_pInsgesamt->setNum(m_nInsgesamt);
    }
}

void CVidovuzevUebersicht::ReadControls()
{
    m_strRasse = m_cbRasse->currentText();
    m_strJahr = m_cbJahr->currentText();
    for (int i = 0; i < 3; ++i) {
        if (m_pModeButtons[i]->isChecked())
            m_nListMode = i;
    }
}

int CVidovuzevUebersicht::Count(int nGeschlecht)
{
    QString sql = QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE geschlecht=? AND rasse=? AND ")
        + StatusCondition(m_nListMode);
    if (m_nListMode == 1)
        sql += QStringLiteral(" AND ") + BirthYearFilter(ToIntLeading(m_strJahr));
    const QString count = m_pDoc->QueryScalar(m_pDoc->m_db, sql, {nGeschlecht, m_strRasse});
    if (!m_pDoc->LastError().isEmpty()) {
        m_bCountsFailed = true;
        return 0;
    }
    return ToIntLeading(count);
}

void CVidovuzevUebersicht::UpdateCounts()
{
    ReadControls();
    const QString rasse = m_strRasse;
    const QString jahr = m_strJahr;
    FillBreedCombo();
    FillYearCombo();
    m_strRasse = rasse;
    m_strJahr = jahr;
    ShowMembers();
    ReadControls();

    m_bCountsFailed = false;
    m_nHaesinnen = Count(1);
    m_nRammler = Count(0);
    m_nInsgesamt = m_nRammler + m_nHaesinnen;
    ShowMembers();
}

void CVidovuzevUebersicht::FillList()
{
    m_list->SetItemCount(0);
    m_rows.clear();
    UpdateCounts();

    const bool bYoung = m_nListMode == 1;
    QString sql = QStringLiteral("SELECT id, geschlecht, rechts, links, farbe, kurzbemerk, stammfarbe");
    if (bYoung)
        sql += QStringLiteral(", geburt, mutterid");
    sql += QStringLiteral(" FROM Vidovuzev WHERE rasse=? AND ") + StatusCondition(m_nListMode);
    // geschlecht is 0 for a buck and 1 for a doe: ascending puts the bucks first.
    if (bYoung)
        sql += QStringLiteral(" AND ") + BirthYearFilter(ToIntLeading(m_strJahr))
            + QStringLiteral(" ORDER BY sortlinks, geburt, mutterid, geschlecht");
    else
        sql += QStringLiteral(" ORDER BY geschlecht, rechts, sortlinks");

    if (m_pDoc->QueryTable(m_pDoc->m_db, sql, {m_strRasse})) {
        const QVector<QStringList>& r = m_pDoc->m_pResult;
        const int n = r[0].size();
        m_rows.reserve(n + (bYoung ? n : 1));
        bool bBuckSeen = false;
        bool bSeparated = false;
        for (int i = 0; i < n; ++i) {
            // Young animals come in litters (same birth date and mother), one block each.
            if (bYoung && i > 0 && (r[7][i] != r[7][i - 1] || r[8][i] != r[8][i - 1]))
                m_rows.append(UEBERSICHTZEILE());
            UEBERSICHTZEILE row;
            row.id = ToIntLeading(r[0][i]);
            row.cols[0] = r[1][i] == QLatin1String("0") ? QStringLiteral("1,0") : QStringLiteral("0,1");
            row.cols[1] = r[2][i];
            row.cols[2] = r[3][i];
            row.cols[3] = r[4][i];
            if (row.cols[2] == kUnbekannt)
                row.cols[0].clear();
            QString rest;
            CVidovuzevDoc::SplitTwoLines(r[5][i], row.cols[4], rest);
            row.stammfarbe = ToIntLeading(r[6][i]);
            // Parent animals and ancestors: one empty row between the last buck and the first doe.
            if (!bYoung && !bSeparated) {
                if (row.cols[0] == QLatin1String("1,0")) {
                    bBuckSeen = true;
                } else if (bBuckSeen && row.cols[0] == QLatin1String("0,1")) {
                    m_rows.append(UEBERSICHTZEILE());
                    bSeparated = true;
                }
            }
            m_rows.append(row);
        }
    }

    m_list->setUpdatesEnabled(false);
    m_list->SetItemCount(m_rows.size());
    m_list->setUpdatesEnabled(true);
}

void CVidovuzevUebersicht::RefreshAfterSave()
{
    ReadControls();
    const QString rasse = m_strRasse;
    FillList();
    FillBreedCombo();
    m_strRasse = rasse;
    ShowMembers();
}

int CVidovuzevUebersicht::FocusedRow() const
{
    const int row = m_list->GetFocusedItem();
    return row >= 0 && row < m_rows.size() ? row : -1;
}

bool CVidovuzevUebersicht::IsAnimalSelected() const
{
    const int row = FocusedRow();
    return row >= 0 && !m_rows[row].cols[0].isEmpty();
}

void CVidovuzevUebersicht::OnGetItemData(QLITEMDATA* pData)
{
    if (pData->item < 0 || pData->item >= m_rows.size() || pData->subItem < 0 || pData->subItem > 4)
        return;
    const UEBERSICHTZEILE& row = m_rows[pData->item];
    pData->text = row.cols[pData->subItem];
    pData->toolTip = pData->text;
    pData->textColor = QColor::fromRgb(QRgb(row.stammfarbe) & 0xFFFFFF);
}

CAnimalReceiver* CVidovuzevUebersicht::Receiver(int nScreen) const
{
    return m_pRechts ? dynamic_cast<CAnimalReceiver*>(m_pRechts->View(nScreen)) : nullptr;
}

CEigenschaften* CVidovuzevUebersicht::Sheet() const
{
    return m_pRechts ? dynamic_cast<CEigenschaften*>(m_pRechts->View(1)) : nullptr;
}

void CVidovuzevUebersicht::OnListItemChanged(int)
{
    ReadControls();
    if (!m_pRechts)
        return;
    const int screen = m_pRechts->CurrentView();
    if (IsCollectingScreen(screen))
        return;
    if (screen == 15) {
        const CAnimalReceiver* pExport = Receiver(15);
        if (pExport && pExport->CollectsOverviewRows())
            return;
    }
    const int row = FocusedRow();
    if (row < 0 || !m_rows[row].IsAnimalRow())
        return;
    m_pRechts->ShowView(1);
    LoadIntoSheet(m_rows[row]);
}

void CVidovuzevUebersicht::LoadIntoSheet(const UEBERSICHTZEILE& row)
{
    CEigenschaften* pSheet = Sheet();
    if (!pSheet || !pSheet->m_pGrunddaten)
        return;
    CGrunddaten* pPage = pSheet->m_pGrunddaten;
    pPage->m_strRechts = row.cols[1];
    pPage->m_strLinks = row.cols[2];
    pPage->m_strRasse = m_strRasse;
    // Young animals of a litter may share the left ear "unbek.": only the id tells them apart.
    pPage->m_bByStoredId = m_nListMode == 1 && row.cols[2] == kUnbekannt;
    pPage->m_nStoredId = row.id;
    pPage->ShowMembers();
    pSheet->SelectAnimal(m_nListMode);
}

void CVidovuzevUebersicht::OnListClick(int clicked)
{
    // A click beside the rows hands nothing over, not even the row focused before.
    const int row = FocusedRow();
    if (!m_pRechts || clicked < 0 || row < 0)
        return;
    const int screen = m_pRechts->CurrentView();
    CAnimalReceiver* pReceiver = Receiver(screen);
    if (!pReceiver)
        return;
    switch (screen) {
    case 5:
    case 12:
        if (m_nListMode == 1)
            pReceiver->TakeOverviewRow(row);
        break;
    case 15:
        if (pReceiver->CollectsOverviewRows())
            pReceiver->TakeOverviewRow(row);
        break;
    case 11:
    case 14:
    case 17:
    case 18:
    case 21:
        pReceiver->TakeOverviewRow(row);
        break;
    default:
        break;
    }
}

void CVidovuzevUebersicht::RefreshAfterFilterChange()
{
    FillList();
    if (!m_pRechts)
        return;
    const int screen = m_pRechts->CurrentView();
    if (screen != 1) {
        if (CXFormView* pView = m_pRechts->View(screen))
            pView->RefreshView();
    }
    CEigenschaften* pSheet = Sheet();
    if (pSheet && pSheet->m_pTab)
        pSheet->m_pTab->SelectFirstTab();
}

void CVidovuzevUebersicht::OnFilterChanged()
{
    RefreshAfterFilterChange();
}

void CVidovuzevUebersicht::OnBreedChanged()
{
    RefreshAfterFilterChange();
    if (m_pRechts && m_pRechts->CurrentView() == 11) {
        if (CAnimalReceiver* pForm = Receiver(11))
            pForm->OverviewBreedChanged();
    }
}

/*
 * An overview pane that lists the animals of one breed in one of three modes, with counts of bucks
 * and does. The filter lives in m_strRasse, m_strJahr and m_listMode; ShowMembers writes it to the
 * controls and ReadControls reads it back. Every refill goes through FillList, which first calls
 * UpdateCounts to refill the combos and counts, then builds m_rows with empty separator rows. The
 * list fetches rows on demand through OnGetItemData. Focus changes and clicks turn rows into
 * CAnimalPick values and emit AnimalSelected or AnimalPicked.
 */
#include "register/VidovuzevUebersicht.h"
#include "kit/FailedRead.h"
#include "store/DateRules.h"
#include "store/AnimalStore.h"
#include "store/NumText.h"
#include "store/SettingsStore.h"
#include "store/TattooRules.h"
#include "db/DbError.h"
#include "kit/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "controls/XTabCtrl.h"
#include "register/Grunddaten.h"

#include <QCollator>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

bool UEBERSICHTZEILE::IsAnimalRow() const
{
    // Separator rows are all empty. FillList clears column 0 of an animal whose left ear is
    // kUnbekannt, so the second test keeps that row an animal row.
    return !cols[0].isEmpty() || cols[2] == kUnbekannt;
}

CVidovuzevUebersicht::CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent)
    : COverview(parent), m_pDoc(pDoc)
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
    // Button i stands for EListMode value i; ShowMembers and ReadControls convert by that index.
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = new QRadioButton(QString::fromUtf8(captions[i]));
        m_pModeButtons[i]->setObjectName(QString::fromLatin1(ids[i]));
        pAnzeigeGrid->addWidget(m_pModeButtons[i], i, 0);
    }
    // The year combo sits beside "Jungtiere von".
    pAnzeigeGrid->addWidget(m_cbJahr, 1, 1);
    // Tight margins: the pane starts 330 pixels wide and must not need more.
    pAnzeigeGrid->setContentsMargins(4, 4, 4, 4);
    pAnzeigeGrid->setHorizontalSpacing(4);
    // Sized for a four-digit year.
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

    // Elterntiere is checked until ShowMembers shows the stored mode.
    m_pModeButtons[0]->setChecked(true);

    connect(m_list, &CQuickList::GetItemData, this, &CVidovuzevUebersicht::OnGetItemData);
    connect(m_list, &CQuickList::ItemChanged, this, &CVidovuzevUebersicht::OnListItemChanged);
    connect(m_list, &CQuickList::Clicked, this, &CVidovuzevUebersicht::OnListClick);
    // Only the user's choices count: refills of the combos must not refill the list.
    for (QRadioButton* pButton : m_pModeButtons)
        connect(pButton, &QRadioButton::clicked, this, &CVidovuzevUebersicht::OnFilterChanged);
    connect(m_cbJahr, &QComboBox::activated, this, &CVidovuzevUebersicht::OnFilterChanged);
    // A breed change also emits BreedChanged, unlike the other filter controls.
    connect(m_cbRasse, &QComboBox::activated, this, &CVidovuzevUebersicht::OnBreedChanged);
}

void CVidovuzevUebersicht::RefreshView()
{
    CXFormView::RefreshView();
    // Columns are inserted on the first refresh only, so later refreshes do not add them again.
    if (m_list->GetColumnCount() == 0) {
        m_list->SetFullRowSelect(true);
        m_list->InsertColumn(0, QString(), Qt::AlignLeft, 27);
        m_list->InsertColumn(1, QStringLiteral("Rechts"), Qt::AlignLeft, 55);
        m_list->InsertColumn(2, QStringLiteral("Links"), Qt::AlignLeft, 55);
        m_list->InsertColumn(3, QStringLiteral("Farbe"), Qt::AlignLeft, 77);
        m_list->InsertColumn(4, QStringLiteral("Kurz-Bemerkung"), Qt::AlignLeft, 90);
        // The last heading is the longest: it is shown whole in every font, without
        // room for a sort mark the list never shows.
        const QHeaderView* pHeader = m_list->horizontalHeader();
        // The heading's text width plus the header margin on both sides and 2 pixels, never below
        // 90.
        const int headingWidth = pHeader->fontMetrics().horizontalAdvance(QStringLiteral("Kurz-Bemerkung"))
                               + 2 * pHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, pHeader) + 2;
        m_list->setColumnWidth(4, qMax(90, headingWidth));
        m_list->m_strEmptyText = QStringLiteral("keine Daten vorhanden");
        m_list->m_nFindColumn = 1;
    }
    // The combo is filled before the breed is read, so ShowMembers can select the stored breed in
    // it.
    FillBreedCombo();
    // Without settings the list shows the first breed.
    if (!TryRead(this, [&] { m_strRasse = CSettingsStore(m_pDoc->m_db).Get().rasse; }))
        m_strRasse.clear();
    ShowMembers();
    FillList();
}

void CVidovuzevUebersicht::ShowList(EListMode mode, const QString& rasse, const QString& jahr)
{
    m_listMode = mode;
    m_strRasse = rasse;
    // An empty year keeps the one shown before.
    if (!jahr.isEmpty())
        m_strJahr = jahr;
    FillList();
    emit Refilled();
}

void CVidovuzevUebersicht::Refill()
{
    // Unlike ShowList and the filter handlers, this emits no Refilled.
    ReadControls();
    FillList();
}

void CVidovuzevUebersicht::FillBreedCombo()
{
    QStringList breeds;
    // An unreadable table lists no breed; the list then says "keine Daten vorhanden".
    TryRead(this, [&] {
        breeds = CAnimalStore(m_pDoc->m_db).Breeds(m_listMode);
    });
    m_cbRasse->clear();
    m_cbRasse->addItems(breeds);
    // Breeds depend on the list mode; the first is selected, or none when the list is empty.
    m_cbRasse->setCurrentIndex(breeds.isEmpty() ? -1 : 0);
}

void CVidovuzevUebersicht::FillYearCombo()
{
    QStringList years;
    QVector<CBreedingDate> dates;
    // Only the current year is offered.
    TryRead(this, [&] {
        dates = CAnimalStore(m_pDoc->m_db).BreedingDates();
    });
    // Each year appears once; an invalid date adds an empty entry, and birth dates add their
    // breeding year as well.
    for (const CBreedingDate& entry : dates) {
        const QString year = entry.date.isValid() ? QString::number(entry.date.year()) : QString();
        if (!years.contains(year))
            years << year;
        if (entry.bBirth && entry.date.isValid()) {
            const QString breedingYear = QString::number(BreedingYearOfBirth(entry.date));
            if (!years.contains(breedingYear))
                years << breedingYear;
        }
    }
    const QString current = QDate::currentDate().toString(QStringLiteral("yyyy"));
    if (!years.contains(current))
        years << current;
    // Four-digit years sort as text in numeric order; an empty entry sorts first.
    std::sort(years.begin(), years.end());
    m_cbJahr->clear();
    m_cbJahr->addItems(years);
    // The current year is always present, so it is always selected here.
    m_cbJahr->setCurrentIndex(m_cbJahr->findText(current, Qt::MatchExactly));
}

void CVidovuzevUebersicht::SelectEqual(QComboBox* pBox, const QString& text)
{
    // Breeds compare without regard to case; a mere prefix never counts, so
    // "Deutsche Riesen" does not pick "Deutsche Riesenschecken".
    if (text.isEmpty())
        return;
    const int index = pBox->findText(text, Qt::MatchFixedString);
    // No match leaves the combo's selection as it was.
    if (index >= 0)
        pBox->setCurrentIndex(index);
}

void CVidovuzevUebersicht::ShowMembers()
{
    SelectEqual(m_cbRasse, m_strRasse);
    SelectEqual(m_cbJahr, m_strJahr);
    m_pModeButtons[static_cast<int>(m_listMode)]->setChecked(true);
    // After a failed count the labels go blank rather than showing zeros.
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
    // With no button checked, the mode stays as it was.
    for (int i = 0; i < 3; ++i) {
        if (m_pModeButtons[i]->isChecked())
            m_listMode = static_cast<EListMode>(i);
    }
}

void CVidovuzevUebersicht::UpdateCounts()
{
    // The combos are refilled around the members; a breed or year no longer there
    // gives way to what the combo then shows.
    const QString rasse = m_strRasse;
    const QString jahr = m_strJahr;
    FillBreedCombo();
    FillYearCombo();
    m_strRasse = rasse;
    m_strJahr = jahr;
    // The first ShowMembers pushes the saved filter into the refilled combos; ReadControls then
    // takes what they actually show.
    ShowMembers();
    ReadControls();

    m_bCountsFailed = !TryRead(this, [&] {
        const CAnimalStore animals(m_pDoc->m_db);
        const int year = ToIntLeading(m_strJahr);
        // true counts does and false bucks, for the year read from m_strJahr.
        m_nHaesinnen = animals.Count(m_listMode, m_strRasse, year, true);
        m_nRammler = animals.Count(m_listMode, m_strRasse, year, false);
    });
    if (m_bCountsFailed)
        m_nHaesinnen = m_nRammler = 0;
    m_nInsgesamt = m_nRammler + m_nHaesinnen;
    ShowMembers();
}

void CVidovuzevUebersicht::FillList()
{
    // The list is emptied before m_rows, so its item count never exceeds the rows held.
    m_list->SetItemCount(0);
    m_rows.clear();
    // UpdateCounts may change m_strRasse and m_strJahr to what the combos hold, and the query
    // below uses those values.
    UpdateCounts();

    const bool bYoung = m_listMode == EListMode::Jungtiere;
    QVector<CAnimalListEntry> entries;
    // The list shows "keine Daten vorhanden".
    TryRead(this, [&] {
        entries = CAnimalStore(m_pDoc->m_db).List(m_listMode, m_strRasse, ToIntLeading(m_strJahr));
    });
    // Young animals may need a separator before each entry; the other modes need one at most.
    m_rows.reserve(entries.size() + (bYoung ? entries.size() : 1));
    bool bBuckSeen = false;
    bool bSeparated = false;
    // In young mode, entries A and B of one litter followed by C of another give the rows A, B,
    // empty, C.
    for (int i = 0; i < entries.size(); ++i) {
        const CAnimalListEntry& e = entries[i];
        // Young animals come in litters (same birth date and mother), one block each.
        if (bYoung && i > 0 && (e.geburt != entries[i - 1].geburt || e.mutterid != entries[i - 1].mutterid))
            m_rows.append(UEBERSICHTZEILE());
        UEBERSICHTZEILE row;
        row.id = e.id;
        row.cols[0] = e.bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0");
        row.cols[1] = e.rechts;
        row.cols[2] = e.links;
        row.cols[3] = e.farbe;
        // An unknown left ear leaves the sex column empty.
        if (row.cols[2] == kUnbekannt)
            row.cols[0].clear();
        QString rest;
        // Only the first line of the short remark is shown; the rest is dropped.
        CVidovuzevDoc::SplitTwoLines(e.kurzbemerk, row.cols[4], rest);
        row.stammfarbe = e.stammfarbe;
        row.status = e.status;
        // Parent animals and ancestors: one empty row between the last buck and the first doe.
        if (!bYoung && !bSeparated) {
            // This depends on bucks being listed first: with 1,0 1,0 0,1 the separator goes before
            // the third row, and a list that starts with does gets none.
            if (row.cols[0] == QLatin1String("1,0")) {
                bBuckSeen = true;
            } else if (bBuckSeen && row.cols[0] == QLatin1String("0,1")) {
                m_rows.append(UEBERSICHTZEILE());
                bSeparated = true;
            }
        }
        m_rows.append(row);
    }

    // Updates are held while the count changes, so the list repaints once.
    m_list->setUpdatesEnabled(false);
    m_list->SetItemCount(m_rows.size());
    m_list->setUpdatesEnabled(true);
    emit RowsChanged();
}

int CVidovuzevUebersicht::FocusedRow() const
{
    const int row = m_list->GetFocusedItem();
    // -1 when nothing is focused or the focus lies past m_rows.
    return row >= 0 && row < m_rows.size() ? row : -1;
}

bool CVidovuzevUebersicht::IsAnimalSelected() const
{
    const int row = FocusedRow();
    // Tests column 0, so a row with an unknown left ear counts as not selected, though IsAnimalRow
    // holds for it.
    return row >= 0 && !m_rows[row].cols[0].isEmpty();
}

void CVidovuzevUebersicht::OnGetItemData(QLITEMDATA* pData)
{
    // Requests outside the rows or the five columns are left unanswered.
    if (pData->item < 0 || pData->item >= m_rows.size() || pData->subItem < 0 || pData->subItem >= 5)
        return;
    const UEBERSICHTZEILE& row = m_rows[pData->item];
    pData->text = row.cols[pData->subItem];
    // The tooltip repeats the cell, so a cut-off text can be read whole.
    pData->toolTip = pData->text;
    // stammfarbe is taken as 0xRRGGBB with the top byte masked off: 0xFF0000 shows red.
    pData->textColor = QColor::fromRgb(QRgb(row.stammfarbe) & 0xFFFFFF);
}

std::optional<CAnimalPick> CVidovuzevUebersicht::PickOfRow(int nRow) const
{
    if (nRow < 0 || nRow >= m_rows.size() || !m_rows[nRow].IsAnimalRow())
        return std::nullopt;
    const UEBERSICHTZEILE& row = m_rows[nRow];
    CAnimalPick pick;
    pick.id = row.id;
    // A row with an empty sex column leaves pick.sex at its default.
    if (row.cols[0] == QLatin1String("1,0"))
        pick.sex = ESex::Rammler;
    else if (row.cols[0] == QLatin1String("0,1"))
        pick.sex = ESex::Haesin;
    pick.rechts = row.cols[1];
    pick.links = row.cols[2];
    // The breed comes from the filter, not from the row.
    pick.rasse = m_strRasse;
    pick.status = row.status;
    return pick;
}

QVector<CAnimalPick> CVidovuzevUebersicht::Animals() const
{
    QVector<CAnimalPick> picks;
    picks.reserve(m_rows.size());
    // Separator rows are skipped.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (std::optional<CAnimalPick> pick = PickOfRow(i))
            picks.append(*pick);
    }
    return picks;
}

QVector<std::optional<CAnimalPick>> CVidovuzevUebersicht::ListRows() const
{
    QVector<std::optional<CAnimalPick>> rows;
    rows.reserve(m_rows.size());
    // One entry per list row, with nullopt for separators, so the indexes match the list's rows.
    for (int i = 0; i < m_rows.size(); ++i)
        rows.append(PickOfRow(i));
    return rows;
}

QVector<CAnimalPick> CVidovuzevUebersicht::Litter(const CAnimalPick& pick) const
{
    QVector<CAnimalPick> litter;
    int row = 0;
    // Takes the first row holding the id; if there is none, the litter is empty.
    while (row < m_rows.size() && m_rows[row].id != pick.id)
        ++row;
    if (row == m_rows.size())
        return litter;
    int first = row;
    // Walks back to the nearest separator or the top, then forward to the next separator. In young
    // mode that is one litter; in the other modes it is the whole block of bucks or of does.
    while (first > 0 && m_rows[first - 1].IsAnimalRow())
        --first;
    for (int i = first; i < m_rows.size() && m_rows[i].IsAnimalRow(); ++i)
        litter.append(*PickOfRow(i));
    return litter;
}

void CVidovuzevUebersicht::FocusAnimal(std::optional<qint64> id)
{
    int nRow = -1;
    // nullopt, or no matching animal row, passes -1.
    for (int i = 0; id && i < m_rows.size(); ++i) {
        if (m_rows[i].id == *id && m_rows[i].IsAnimalRow()) {
            nRow = i;
            break;
        }
    }
    // A pick now would ask about the unsaved input again.
    const QSignalBlocker quiet(m_list);
    m_list->SetFocusedItem(nRow);
}

std::optional<CAnimalPick> CVidovuzevUebersicht::FocusedAnimal() const
{
    return PickOfRow(FocusedRow());
}

void CVidovuzevUebersicht::OnListItemChanged(int)
{
    // Reads the controls first, so the pick carries the breed shown.
    ReadControls();
    if (std::optional<CAnimalPick> pick = FocusedAnimal())
        emit AnimalSelected(*pick);
}

void CVidovuzevUebersicht::OnListClick(int clicked)
{
    // A click beside the rows hands nothing over, not even the row focused before.
    if (clicked < 0)
        return;
    if (std::optional<CAnimalPick> pick = FocusedAnimal())
        emit AnimalPicked(*pick);
}

void CVidovuzevUebersicht::OnFilterChanged()
{
    // ReadControls runs before FillList, which would otherwise rebuild from the previous filter.
    ReadControls();
    FillList();
    emit Refilled();
}

void CVidovuzevUebersicht::OnBreedChanged()
{
    ReadControls();
    FillList();
    emit Refilled();
    emit BreedChanged();
}

/*
 * Shows a weight sheet: one row per animal listed by the overview and one column per weighing
 * date. The top row holds the dates and is typed into like the cells. FillGrid builds the rows,
 * and LoadWeights places stored weights under their dates while remembering the loaded dates and
 * cells. OnSave collects the whole grid into a CWeightSheet and lets WeightChanges work out what
 * to store. It applies that in a transaction and rebuilds the grid. m_bDirty, set by any cell edit
 * and cleared by each fill, is what HasUnsavedInput reports.
 */
#include "records/Gewichtsliste.h"
#include "controls/FormWidgets.h"
#include "controls/GewichtGrid.h"
#include "controls/Messages.h"
#include "db/Transaction.h"
#include "kit/FailedRead.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "records/ListedAnimals.h"
#include "store/DateRules.h"
#include "store/WeightRules.h"
#include "store/WeightStore.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Only this many date columns go on paper.
constexpr int kPrintedDates = 25;

} // namespace

CGewichtsliste::CGewichtsliste(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Gewichtsliste"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);

    m_grid = new CGewichtGrid;
    m_grid->setObjectName(QStringLiteral("1052"));
    // The date row stays in view while the animals scroll, and is typed into.
    m_grid->SetFixedRows(1);
    m_grid->SetFixedRowsSelectable(true);
    m_grid->SetFixedCols(1);

    auto* pSave = NewButton("1024", QStringLiteral("Speichern"), 130);
    auto* pPrint = NewButton("1026", QStringLiteral("Liste drucken"), 130);
    auto* pBlank = NewButton("1027", QStringLiteral("leere Liste drucken"), 130);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pSave);
    pButtons->addWidget(pPrint);
    pButtons->addWidget(pBlank);
    pButtons->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(m_grid, 1);
    pLayout->addLayout(pButtons);

    // Any edit counts, even one that types back the loaded value.
    connect(m_grid, &CEditGrid::CellEdited, this, [this] { m_bDirty = true; });
    connect(pSave, &QPushButton::clicked, this, &CGewichtsliste::OnSave);
    connect(pPrint, &QPushButton::clicked, this, [this] { PrintList(false); });
    connect(pBlank, &QPushButton::clicked, this, [this] { PrintList(true); });
}

void CGewichtsliste::RefreshView()
{
    CScreen::RefreshView();
    // The overview may have changed under unsaved input: ask first; a cancel
    // keeps the input on screen until it is saved.
    if (!ConfirmLeave())
        return;
    // The listed ids may include kSeparatorId rows, which FillGrid locks.
    const CListedAnimals listed = ListedAnimals(*m_pDoc, Overview(), this);
    m_aIds = listed.ids;
    m_aLabels = listed.labels;
    m_strRasse = listed.rasse;
    FillGrid();
    // The cursor starts on the first date cell of the date row.
    m_grid->SetCol(1);
    m_grid->SetRow(0);
}

void CGewichtsliste::FillGrid()
{
    const int n = m_aIds.size();
    m_grid->SetRedraw(false);
    // One extra row for the dates; m_nCols already counts the label column.
    m_grid->SetRows(n + 1);
    m_grid->SetCols(m_nCols);
    m_grid->Clear();
    m_grid->SetColWidth(0, 1750);
    // Never narrower than a date: the twips were measured for a smaller font.
    const int dateTwips = (m_grid->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 10) * 1440 /
                          m_grid->logicalDpiX();
    for (int c = 1; c < m_nCols; ++c)
        m_grid->SetColWidth(c, qMax(1000, dateTwips));
    m_grid->SetColAlignment(0, 1);
    m_grid->SetRow(0);
    m_grid->SetCol(0);
    m_grid->SetCellFontBold(true);
    m_grid->SetText(QStringLiteral("        Datum --->"));
    QSet<int> separators;
    for (int r = 1; r <= n; ++r) {
        m_grid->SetRow(r);
        m_grid->SetText(m_aLabels[r - 1]);
        m_grid->SetRowHeight(r, 260);
        m_grid->SetCellFontBold(true);
        if (m_aIds[r - 1] == kSeparatorId)
            separators.insert(r);
    }
    // A weight typed beside no animal could never be saved.
    m_grid->SetLockedRows(separators);
    LoadWeights();
    m_grid->SetRedraw(true);
    // The grid now matches the stored state.
    m_bDirty = false;
}

void CGewichtsliste::LoadWeights()
{
    const int dateCols = m_nCols - 1;
    // The loaded state is sized and emptied first. A failed read then leaves only labels and
    // nothing loaded to compare against.
    m_aLoadedDates = QVector<QDate>(dateCols);
    m_aLoadedCells = QVector<QStringList>(m_aIds.size(), QStringList(QVector<QString>(dateCols)));

    QHash<qint64, QMap<QDate, QString>> weights;
    if (!TryRead(this, [&] { weights = CWeightStore(m_pDoc->m_db).Weights(AnimalIds(m_aIds)); }))
        return;
    QVector<QDate> dates;
    for (const QMap<QDate, QString>& animal : std::as_const(weights))
        dates += animal.keys().toVector();
    // The last column stays free for a new date.
    const QVector<QDate> columns = WeightColumnDates(dates, dateCols - 1);
    QHash<QDate, int> columnOf;
    for (int i = 0; i < columns.size(); ++i) {
        columnOf.insert(columns[i], i);
        m_aLoadedDates[i] = columns[i];
        m_grid->SetTextMatrix(0, i + 1, FormatDate(columns[i]));
    }
    for (int r = 0; r < m_aIds.size(); ++r) {
        const QMap<QDate, QString> animal = weights.value(m_aIds[r]);
        for (auto it = animal.cbegin(); it != animal.cend(); ++it) {
            const auto col = columnOf.constFind(it.key());
            // Weights on dates that got no column are neither shown nor kept in m_aLoadedCells.
            if (col == columnOf.cend())
                continue;
            const QString shown = ShownWeight(it.value());
            // Keeps the shown form, the same text the grid holds, so an untouched cell equals its
            // loaded value.
            m_aLoadedCells[r][*col] = shown;
            m_grid->SetTextMatrix(r + 1, *col + 1, shown);
        }
    }
}

bool CGewichtsliste::HasUnsavedInput() const
{
    return m_bDirty;
}

bool CGewichtsliste::SaveInput()
{
    return OnSave();
}

void CGewichtsliste::DiscardInput()
{
    // Rebuilds from storage, which also resets m_bDirty.
    FillGrid();
}

bool CGewichtsliste::OnSave()
{
    CWeightSheet sheet;
    sheet.ids = m_aIds;
    sheet.loadedDates = m_aLoadedDates;
    sheet.loadedCells = m_aLoadedCells;
    for (int c = 1; c < m_nCols; ++c)
        sheet.headers << m_grid->GetTextMatrix(0, c);
    for (int r = 1; r <= m_aIds.size(); ++r) {
        QStringList row;
        for (int c = 1; c < m_nCols; ++c)
            row << m_grid->GetTextMatrix(r, c);
        sheet.cells << row;
    }
    const CWeightChanges result = WeightChanges(sheet);
    // An error message means the sheet is refused and nothing is written.
    if (!result.error.isEmpty()) {
        Messages().Error(this, result.error);
        return false;
    }
    try {
        CTransaction transaction(m_pDoc->m_db);
        CWeightStore(m_pDoc->m_db).Apply(result.changes);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Gewichte wurden nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // The stored state, in date order; the current cell stays where it was and
    // shows (and types into) what is now there.
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    FillGrid();
    m_grid->SetCol(col);
    m_grid->SetRow(row);
    return true;
}

void CGewichtsliste::PrintList(bool blank)
{
    const int n = m_grid->Rows() - 1;
    // A blank form prints BlankFormRows(n) rows; rows past the animals get a single space.
    const int nRows = blank ? BlankFormRows(n) : n;
    CPrintValues variables{{"rasse", "Marburger Feh", m_strRasse}};
    CPrintValues fields{{"kennzeichen", "1,0 - K12  3.5",
                         [&](int r) { return r < n ? m_aLabels.value(r) : QStringLiteral(" "); }}};
    for (int i = 1; i <= kPrintedDates; ++i) {
        variables.push_back({QStringLiteral("datum%1").arg(i), "01.03.2010", blank ? QString() : m_grid->GetTextMatrix(0, i)});
        fields.push_back({QStringLiteral("wert%1").arg(i), "4,53",
                          [&, i](int r) { return blank ? QStringLiteral(" ") : m_grid->GetTextMatrix(r + 1, i); }});
    }
    CPrintJob job(*m_pDoc, QStringLiteral("gewichtsliste.lst"));
    job.Declare(std::move(variables), std::move(fields));
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(nRows))
        job.EndPrint(this);
}

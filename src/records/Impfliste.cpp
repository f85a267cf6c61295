/*
 * Shows and edits up to five vaccination dates per overview animal in a grid with one heading row
 * and one label column. RefreshView takes the listed animals and FillGrid lays out the grid.
 * LoadNames then puts the five vaccination names into row 0, and LoadDates fills columns 1 to 5
 * from the store. A click toggles a cell with the text of the date field and sets m_bDirty. OnSave
 * writes every animal row in one transaction and reloads. OnPrint reads the grid itself, so it
 * prints what is on screen, saved or not.
 */
#include "records/Impfliste.h"
#include "controls/DateField.h"
#include "controls/FormWidgets.h"
#include "controls/Messages.h"
#include "controls/Msflexgrid1.h"
#include "controls/TypedLength.h"
#include "db/Transaction.h"
#include "kit/FailedRead.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "records/Impfnamen.h"
#include "records/ListedAnimals.h"
#include "store/DateRules.h"
#include "store/VaccinationStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CImpfliste::CImpfliste(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Impfliste"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);

    m_pDatum = new QLineEdit;
    m_pDatum->setObjectName(QStringLiteral("1207"));
    // The field takes at most ten characters, the length of a tt.mm.jjjj date.
    CTypedLength::Limit(m_pDatum, 10);
    // Sized for eleven digits plus a margin, slightly wider than the longest allowed date.
    m_pDatum->setFixedWidth(m_pDatum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    auto* pDateLabel = new QLabel(QStringLiteral("&Datum:"));
    pDateLabel->setBuddy(m_pDatum);
    auto* pDateRow = new QHBoxLayout;
    pDateRow->addWidget(pDateLabel);
    pDateRow->addWidget(m_pDatum);
    pDateRow->addWidget(new QLabel(QStringLiteral("(tt.mm.jjjj)")));
    pDateRow->addStretch();

    m_grid = new CMsflexgrid1;
    m_grid->setObjectName(QStringLiteral("1052"));
    // Row 0 holds the vaccination names and column 0 the animal labels; OnGridClick leaves both
    // alone.
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);

    auto* pSave = NewButton("1024", QStringLiteral("Speichern"), 130);
    auto* pPrint = NewButton("1026", QStringLiteral("Liste drucken"), 130);
    auto* pNames = NewButton("1025", QStringLiteral("Impfung gegen"), 130);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pSave);
    pButtons->addWidget(pPrint);
    pButtons->addWidget(pNames);
    pButtons->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pDateRow);
    pLayout->addWidget(m_grid, 1);
    pLayout->addLayout(pButtons);

    // Leaving the date field runs OnKillFocusDate, which hands the typed text to TakeDate.
    WatchDateField(m_pDatum, [this] { OnKillFocusDate(); });
    connect(m_grid, &CMsflexgrid1::Click, this, &CImpfliste::OnGridClick);
    // The space key toggles the current cell just as a click does.
    connect(m_grid, &CMsflexgrid1::KeyDown, this, [this](int key) {
        if (key == Qt::Key_Space)
            OnGridClick();
    });
    connect(pSave, &QPushButton::clicked, this, &CImpfliste::OnSave);
    connect(pPrint, &QPushButton::clicked, this, &CImpfliste::OnPrint);
    connect(pNames, &QPushButton::clicked, this, &CImpfliste::OnImpfnamen);
}

void CImpfliste::ShowMembers()
{
    m_pDatum->setText(m_strDatum);
}

void CImpfliste::ReadControls()
{
    m_strDatum = m_pDatum->text();
}

void CImpfliste::RefreshView()
{
    CScreen::RefreshView();
    // The overview may have changed under unsaved input: ask first; a cancel
    // keeps the input on screen until it is saved.
    if (!ConfirmLeave())
        return;
    // Grid rows follow the listed animals in order: grid row r shows m_aIds[r - 1] and m_aLabels[r
    // - 1].
    const CListedAnimals listed = ListedAnimals(*m_pDoc, Overview(), this);
    m_aIds = listed.ids;
    m_aLabels = listed.labels;
    m_strRasse = listed.rasse;
    // Rebuilding drops any unsaved toggles; the ConfirmLeave question above has already let the
    // user keep them.
    FillGrid();
}

void CImpfliste::FillGrid()
{
    const int n = m_aIds.size();
    // Redraw stays off while the whole grid is rebuilt, so it paints once at the end.
    m_grid->SetRedraw(false);
    // One heading row plus one row per animal, e.g. 12 animals give 13 rows; six columns are the
    // label column and five date columns.
    m_grid->SetRows(n + 1);
    m_grid->SetCols(6);
    m_grid->Clear();
    // Widths are in twips, the unit LoadNames converts pixels into; 1300 is the least a date
    // column gets.
    m_grid->SetColWidth(0, 1750);
    for (int c = 1; c < 6; ++c) {
        m_grid->SetColWidth(c, 1300);
        m_grid->SetColAlignment(c, 3);
    }
    m_grid->SetColAlignment(0, 1);
    m_grid->SetRow(0);
    m_grid->SetCol(0);
    m_grid->SetCellFontBold(true);
    // Labels go into column 0, which is still current from above; each label cell is bold like the
    // heading cell.
    for (int r = 1; r <= n; ++r) {
        m_grid->SetRow(r);
        m_grid->SetText(m_aLabels[r - 1]);
        m_grid->SetRowHeight(r, 260);
        m_grid->SetCellFontBold(true);
    }
    // LoadNames moves the current cell to row 0 and puts it back, so the cell chosen below is not
    // disturbed.
    LoadNames();
    LoadDates();
    // The cursor starts on the first date cell, or stays on the heading row when there are no
    // animals.
    m_grid->SetCol(1);
    m_grid->SetRow(n > 0 ? 1 : 0);
    m_grid->SetRedraw(true);
    // The grid now matches the store, so nothing counts as unsaved.
    m_bDirty = false;
}

void CImpfliste::LoadNames()
{
    QStringList names;
    // A failed read leaves the headings and widths as they were.
    if (!TryRead(this, [&] { names = CVaccinationStore(m_pDoc->m_db).Names(); }))
        return;
    // The headings are set through the current cell; it comes back where it was.
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    m_grid->SetRow(0);
    QFont bold = m_grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 1; c <= 5; ++c) {
        m_grid->SetCol(c);
        m_grid->SetCellFontBold(true);
        // value() gives an empty heading when the store returns fewer than five names.
        m_grid->SetText(names.value(c - 1));
        // Wide enough for the name: the twips were measured for a smaller font.
        const int twips = (metrics.horizontalAdvance(names.value(c - 1)) + 12) * 1440 / m_grid->logicalDpiX();
        // Pixels become twips at 1440 per inch: a name 88 pixels wide plus 12 at 96 dpi gives 100
        // * 1440 / 96 = 1500 twips, wider than 1300; a short name keeps 1300.
        m_grid->SetColWidth(c, qMax(1300, twips));
    }
    m_grid->SetCol(col);
    m_grid->SetRow(row);
}

void CImpfliste::LoadDates()
{
    QHash<qint64, CVaccinationDates> dates;
    // The store is asked once for all listed animals; a failed read leaves every cell as it is.
    if (!TryRead(this, [&] { dates = CVaccinationStore(m_pDoc->m_db).Dates(AnimalIds(m_aIds)); }))
        return;
    m_grid->SetRedraw(false);
    for (int r = 1; r <= m_aIds.size(); ++r) {
        // An animal the store returns no dates for keeps its cells untouched.
        const auto it = dates.constFind(m_aIds[r - 1]);
        if (it == dates.cend())
            continue;
        // Entry k of the dates goes into column k + 1, so the first date sits under the first
        // name.
        for (int k = 0; k < 5; ++k)
            m_grid->SetTextMatrix(r, k + 1, FormatDate((*it)[k]));
    }
    m_grid->SetRedraw(true);
}

void CImpfliste::OnKillFocusDate()
{
    // m_strDatum takes the raw text first; only a date that TakeDate yields replaces it and is
    // written back to the field.
    ReadControls();
    if (const std::optional<QString> datum = TakeDate(m_pDatum)) {
        m_strDatum = *datum;
        ShowMembers();
    }
}

void CImpfliste::OnGridClick()
{
    ReadControls();
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    // Only the date cells of animal rows toggle, never a heading.
    if (row < 1 || row > m_aIds.size() || col < 1 || col > 5)
        return;
    // A text the date field refused never goes into a cell.
    const QString datum = NormalizeDate(m_strDatum);
    // A filled cell is always emptied, whatever the date field holds; an empty one is filled only
    // when the date is valid and the row has a label, e.g. 01.03.2010 in the field goes into an
    // empty cell of a labelled row.
    if (!m_grid->GetText().isEmpty()) {
        m_grid->SetText(QString());
    } else if (!datum.isEmpty() && !m_grid->GetTextMatrix(row, 0).isEmpty()) {
        m_grid->SetText(datum);
    } else {
        // Nothing changed, so the unsaved flag stays as it was.
        return;
    }
    m_bDirty = true;
}

bool CImpfliste::HasUnsavedInput() const
{
    return m_bDirty;
}

bool CImpfliste::SaveInput()
{
    // A failed save reports false and keeps the toggles on screen.
    return OnSave();
}

void CImpfliste::DiscardInput()
{
    // Rebuilding from the store throws away every toggle and clears the flag.
    FillGrid();
}

bool CImpfliste::OnSave()
{
    try {
        // All rows are written under one transaction; an error from any row skips Commit.
        CTransaction transaction(m_pDoc->m_db);
        CVaccinationStore store(m_pDoc->m_db);
        for (int r = 1; r <= m_aIds.size(); ++r) {
            // Separator rows carry no animal and are not written.
            if (m_aIds[r - 1] == kSeparatorId)
                continue;
            CVaccinationDates dates;
            // All five cells are passed to SetDates, empty ones included, so a cell emptied by a
            // click is written too.
            for (int k = 0; k < 5; ++k)
                dates[k] = DateOf(m_grid->GetTextMatrix(r, k + 1));
            store.SetDates(m_aIds[r - 1], dates);
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        // The grid and the unsaved flag stay as they are, so the input can be saved again.
        Messages().Error(this, QStringLiteral("Die Impfliste wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // Re-reading shows the dates as the store now holds them.
    LoadDates();
    m_bDirty = false;
    return true;
}

void CImpfliste::OnImpfnamen()
{
    // The dialog stores the names itself; afterwards the headings are re-read whether it was saved
    // or cancelled, and the dates are left alone.
    CImpfnamen dialog(m_pDoc, this);
    Messages().Exec(dialog);
    LoadNames();
}

void CImpfliste::OnPrint()
{
    ReadControls();
    // Every grid row below the heading is printed, separator rows included.
    const int n = m_grid->Rows() - 1;
    CPrintValues variables{{"rasse", "Marburger Feh", m_strRasse}};
    // Print row r is grid row r + 1; an empty label prints as a single space.
    CPrintValues fields{{"kennzeichen", "1,0 - K12  3.5", [this](int r) {
                             const QString label = m_grid->GetTextMatrix(r + 1, 0);
                             return label.isEmpty() ? QStringLiteral(" ") : label;
                         }}};
    // Column i gives the variable name1 to name5 from heading row 0 and the field datum1 to datum5
    // from the cells below.
    for (int i = 1; i <= 5; ++i) {
        variables.push_back({QStringLiteral("name%1").arg(i), "Myxomatose", m_grid->GetTextMatrix(0, i)});
        fields.push_back({QStringLiteral("datum%1").arg(i), "01.03.2010",
                          [this, i](int r) { return m_grid->GetTextMatrix(r + 1, i); }});
    }
    CPrintJob job(*m_pDoc, QStringLiteral("impfliste.lst"));
    job.Declare(std::move(variables), std::move(fields));
    // EndPrint runs only when the job started and PrintRows succeeded.
    if (job.StartPrint(this, CPrintJob::ListProject, true) && job.PrintRows(n))
        job.EndPrint(this);
}

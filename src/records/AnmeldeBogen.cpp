/*
 * Builds and runs the show entry form: text fields for the show, the exhibitor and the bank, an
 * editable grid of animals, a fee block and a print button. Each field has a member string;
 * ShowMembers writes the members into the controls and ReadControls reads them back, and most
 * handlers read first, change members, then show them, so typed text is not lost. Every change of
 * a count or price recomputes the row sums and the total through the free ComputeFees function.
 * Printing checks the prices, then gathers members and grid rows into a CShowEntry for
 * PrintShowEntry; the form itself only reads an animal's colour from the database.
 */
#include "records/AnmeldeBogen.h"
#include "kit/FailedRead.h"
#include "controls/EditGrid.h"
#include "controls/Messages.h"
#include "controls/PreisEdit.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "kit/Overview.h"
#include "kit/VidovuzevDoc.h"
#include "records/ShowEntryPrint.h"
#include "store/AnimalStore.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Animal r of the form, counting from 0, lives in grid row r + 1; Entry and the clearing loop rely
// on this offset.
constexpr int kGridRows = kShowEntryAnimals + 1;   // row 0 holds the headings

// Heading and width of one grid column; nTwips goes to SetColWidth and is only a lower bound,
// since SetColumnWidths widens a column whose bold heading does not fit.
struct CColumn
{
    const char* heading;
    int nTwips;
};

// One entry per grid column in grid order; AddAnimal writes the sex into column 0 and the ear
// marks into column 1, so those two must stay first, and Entry copies the columns by this index.
const CColumn kColumns[kShowEntryColumns] = {
    {"1,0 / 0,1", 850}, {"Kennzeichen", 1500}, {"Eigene Z. (j/n)", 1300}, {"ZG (1/2/3)", 1100}, {"Verkaufspreis", 1400},
};

struct CFeeRowInfo
{
    const char* label;
    const char* anzahlId;
    const char* preisId;
    const char* gesamtId;
};

// Row i here is fee row i in m_pAnzahl, m_editPreis, m_pGesamt and the ComputeFees input; the
// first kCountedFeeRows rows get a "je" before the price, and OnPrint names a faulty row by its
// label.
const CFeeRowInfo kFeeRowInfo[kFeeRows] = {
    {"Tiere Kostenbeitrag", "1061", "1062", "1063"},
    {"Tiere Futtergeld", "1065", "1066", "1067"},
    {"Zuschlag für Zuchtgruppe", "1068", "1069", "1070"},
    {"Porto + Drucksachenanteil", "1071", "1072", "1073"},
    {"Pflichtkatalog", "1074", "1075", "1076"},
    {"Eintritt", "1077", "1078", "1079"},
    {"Ehrenpreisspende", "1080", "1081", "1082"},
};

// Caps the typed length at nLimit and sets the minimum width to nWidthChars widths of 'x' plus 12
// pixels, or, when nWidthChars is 0, to the limit capped at 30 characters. Example: Edit("1029",
// 40) is 30 characters wide, Edit("1016", 100, 60) is 60.
QLineEdit* Edit(const char* id, int nLimit, int nWidthChars = 0)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(id));
    CTypedLength::Limit(edit, nLimit);
    const int chars = nWidthChars > 0 ? nWidthChars : qMin(nLimit, 30);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * chars + 12);
    return edit;
}

// A new label on every call, as one widget can occupy only one place in a layout.
QLabel* Euro()
{
    return new QLabel(QString::fromUtf8("€"));
}

QGroupBox* Group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// Fields keep their size hint instead of growing with the form, so the widths set by Edit hold.
QFormLayout* Form()
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

// Builds every control before any connection is made and shows the members last; they are still
// empty here, so no handler runs during construction.
CAnmeldeBogen::CAnmeldeBogen(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    auto* title = new QLabel(QStringLiteral("Anmeldebogen"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);

    m_pAm = Edit("1207", 25);
    m_pIn = Edit("1013", 30);
    m_pArt = Edit("1014", 40);
    m_pLokal = Edit("1015", 40);
    auto* show = Form();
    show->addRow(QStringLiteral("am:"), m_pAm);
    show->addRow(QStringLiteral("in:"), m_pIn);
    show->addRow(QStringLiteral("Art der Schau:"), m_pArt);
    show->addRow(QStringLiteral("Lokal:"), m_pLokal);

    m_pAussteller = Edit("1029", 40);
    m_pWohnort = Edit("1018", 30);
    m_pStrasse = Edit("1019", 30);
    m_pVerein = Edit("1138", 30);
    m_pTelefon = Edit("1053", 20);
    auto* exhibitor = Form();
    exhibitor->addRow(QStringLiteral("Name, Vorname:"), m_pAussteller);
    exhibitor->addRow(QStringLiteral("PLZ, Wohnort:"), m_pWohnort);
    exhibitor->addRow(QString::fromUtf8("Straße:"), m_pStrasse);
    exhibitor->addRow(QStringLiteral("Verein:"), m_pVerein);
    exhibitor->addRow(QStringLiteral("Telefon:"), m_pTelefon);

    m_pLastschrift = new QCheckBox(QStringLiteral("Lastschrift"));
    m_pLastschrift->setObjectName(QStringLiteral("1140"));
    m_pKonto = Edit("1028", 20);
    m_pBlz = Edit("1032", 20);
    m_pBank = Edit("1031", 30);
    m_pKontoinhaber = Edit("1033", 30);
    auto* bank = Form();
    bank->addRow(m_pLastschrift);
    bank->addRow(QStringLiteral("Konto Nr:"), m_pKonto);
    bank->addRow(QStringLiteral("BLZ:"), m_pBlz);
    bank->addRow(QStringLiteral("Bank:"), m_pBank);
    bank->addRow(QStringLiteral("Kontoinh.:"), m_pKontoinhaber);

    m_pRasse = Edit("1027", 30);
    m_pFarbe = Edit("1030", 30);
    auto* breed = new QHBoxLayout;
    breed->addWidget(new QLabel(QStringLiteral("Rasse:")));
    breed->addWidget(m_pRasse);
    breed->addSpacing(12);
    breed->addWidget(new QLabel(QStringLiteral("Farbe:")));
    breed->addWidget(m_pFarbe);
    breed->addStretch();

    m_grid = new CEditGrid;
    m_grid->setObjectName(QStringLiteral("1052"));
    m_grid->SetRows(kGridRows);
    m_grid->SetCols(kShowEntryColumns);
    // Row 0 is fixed and holds the headings; only rows 1 to kShowEntryAnimals take animals.
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    // The widths must be final before they are summed below.
    SetColumnWidths();
    int nWidth = 0;
    for (int c = 0; c < kShowEntryColumns; ++c)
        nWidth += m_grid->columnWidth(c);
    int nHeight = 0;
    for (int r = 0; r < kGridRows; ++r)
        nHeight += m_grid->rowHeight(r);
    // The grid gets exactly the summed column widths and row heights plus its frame on both sides,
    // so its size follows the column table and kShowEntryAnimals.
    const int frame = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(nWidth + frame, nHeight + frame);
    // The first animal taken or typed lands in the first entry row.
    m_grid->SetRow(1);
    m_grid->SetCol(0);

    // The fee block: count, label, price and sum per row, the total below the sums.
    auto* fees = new QGridLayout;
    // Columns: 0 count, 1 label, 2 "je", 3 price, 4 euro sign, 5 an empty gap, 6 sum, 7 euro sign,
    // 8 stretch; layout row 0 holds the sums heading, so fee row i sits in layout row i + 1.
    fees->setHorizontalSpacing(6);
    auto* sumsHeading = new QLabel(QStringLiteral("Gesamt:"));
    fees->addWidget(sumsHeading, 0, 6, 1, 2);
    // The validator anchors the pattern to the whole text, so a count is empty or one or two
    // digits, 0 to 99, matching the limit of 2 given to Edit.
    const QRegularExpression digits(QStringLiteral("\\d{0,2}"));
    for (int i = 0; i < kFeeRows; ++i) {
        const CFeeRowInfo& info = kFeeRowInfo[i];
        const int row = i + 1;
        m_pAnzahl[i] = Edit(info.anzahlId, 2);
        m_pAnzahl[i]->setFixedWidth(m_pAnzahl[i]->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        m_pAnzahl[i]->setValidator(new QRegularExpressionValidator(digits, m_pAnzahl[i]));
        m_pAnzahl[i]->setAlignment(Qt::AlignRight);
        fees->addWidget(m_pAnzahl[i], row, 0);
        fees->addWidget(new QLabel(QString::fromUtf8(info.label)), row, 1);
        if (i < kCountedFeeRows)
            fees->addWidget(new QLabel(QStringLiteral("je")), row, 2);
        m_editPreis[i] = new CPreisEdit;
        m_editPreis[i]->setObjectName(QString::fromLatin1(info.preisId));
        // Six typed characters; the amount written on leaving ("999999,00") shows whole.
        CTypedLength::Limit(m_editPreis[i], 6);
        m_editPreis[i]->setAlignment(Qt::AlignRight);
        m_editPreis[i]->setFixedWidth(m_editPreis[i]->fontMetrics().horizontalAdvance(QStringLiteral("999999,00")) + 12);
        fees->addWidget(m_editPreis[i], row, 3);
        fees->addWidget(Euro(), row, 4);
        // Sums are written only by ComputeFees: read-only and left out of the tab order.
        m_pGesamt[i] = Edit(info.gesamtId, 10);
        m_pGesamt[i]->setFixedWidth(m_pGesamt[i]->fontMetrics().horizontalAdvance(QStringLiteral("000000000,00")) + 12);
        m_pGesamt[i]->setReadOnly(true);
        m_pGesamt[i]->setFocusPolicy(Qt::NoFocus);
        m_pGesamt[i]->setAlignment(Qt::AlignRight);
        fees->addWidget(m_pGesamt[i], row, 6);
        fees->addWidget(Euro(), row, 7);
    }
    m_pTotal = Edit("1064", 10);
    m_pTotal->setReadOnly(true);
    m_pTotal->setFocusPolicy(Qt::NoFocus);
    m_pTotal->setAlignment(Qt::AlignRight);
    QFont bold = m_pTotal->font();
    bold.setBold(true);
    m_pTotal->setFont(bold);
    m_pTotal->setFixedWidth(m_pGesamt[0]->width());
    fees->addWidget(m_pTotal, kFeeRows + 1, 6);
    fees->addWidget(Euro(), kFeeRows + 1, 7);
    // Column 5 keeps 18 pixels between the price's euro sign and the sums; column 8 takes all
    // spare width so the block stays on the left.
    fees->setColumnMinimumWidth(5, 18);
    fees->setColumnStretch(8, 1);

    m_pMeldeschluss = Edit("1012", 10, 12);
    m_pInfoAussteller = Edit("1016", 100, 60);
    auto* closing = Form();
    closing->addRow(QStringLiteral("Meldeschluss:"), m_pMeldeschluss);
    closing->addRow(QString::fromUtf8("Info für Aussteller:"), m_pInfoAussteller);

    m_pBtnDrucken = new QPushButton(QStringLiteral("Drucken"));
    m_pBtnDrucken->setObjectName(QStringLiteral("1058"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnDrucken);
    buttons->addStretch();

    auto* head = new QHBoxLayout;
    head->addWidget(Group(QStringLiteral("Ausstellung"), show));
    head->addWidget(Group(QStringLiteral("Aussteller"), exhibitor));
    head->addWidget(Group(QStringLiteral("Bankverbindung"), bank));
    head->addStretch();
    auto* animals = new QHBoxLayout;
    animals->addWidget(m_grid);
    animals->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(head);
    layout->addLayout(breed);
    layout->addLayout(animals);
    layout->addWidget(Group(QString::fromUtf8("Gebühren"), fees));
    layout->addLayout(closing);
    layout->addLayout(buttons);
    layout->addStretch();

    // textChanged also fires on setText, so ShowMembers and any programmatic change of a count or
    // price recompute the sums just as typing does.
    for (int i = 0; i < kFeeRows; ++i) {
        connect(m_pAnzahl[i], &QLineEdit::textChanged, this, &CAnmeldeBogen::ComputeFees);
        connect(m_editPreis[i], &QLineEdit::textChanged, this, &CAnmeldeBogen::ComputeFees);
    }
    connect(m_pLastschrift, &QCheckBox::toggled, this, &CAnmeldeBogen::OnLastschrift);
    connect(m_pBtnDrucken, &QPushButton::clicked, this, &CAnmeldeBogen::OnPrint);

    ShowMembers();
}

// Writes every member into its control. Setting a count or price to a different text fires
// ComputeFees, which rewrites m_strGesamt and m_strTotal before they are written below, so the
// sums shown follow the counts and prices just set.
void CAnmeldeBogen::ShowMembers()
{
    m_pAm->setText(m_strAm);
    m_pIn->setText(m_strIn);
    m_pArt->setText(m_strArt);
    m_pLokal->setText(m_strLokal);
    m_pAussteller->setText(m_strAussteller);
    m_pWohnort->setText(m_strWohnort);
    m_pStrasse->setText(m_strStrasse);
    m_pVerein->setText(m_strVerein);
    m_pTelefon->setText(m_strTelefon);
    m_pRasse->setText(m_strRasse);
    m_pFarbe->setText(m_strFarbe);
    m_pLastschrift->setChecked(m_bLastschrift);
    m_pKonto->setText(m_strKonto);
    m_pBlz->setText(m_strBlz);
    m_pBank->setText(m_strBank);
    m_pKontoinhaber->setText(m_strKontoinhaber);
    m_pMeldeschluss->setText(m_strMeldeschluss);
    m_pInfoAussteller->setText(m_strInfoAussteller);
    for (int i = 0; i < kFeeRows; ++i) {
        m_pAnzahl[i]->setText(m_strAnzahl[i]);
        m_editPreis[i]->setText(m_strPreis[i]);
        m_pGesamt[i]->setText(m_strGesamt[i]);
    }
    m_pTotal->setText(m_strTotal);
}

// Copies every control into its member, the inverse of ShowMembers. Handlers call it before
// changing a member, because ShowMembers afterwards writes all members back and would otherwise
// replace typed text with older values.
void CAnmeldeBogen::ReadControls()
{
    m_strAm = m_pAm->text();
    m_strIn = m_pIn->text();
    m_strArt = m_pArt->text();
    m_strLokal = m_pLokal->text();
    m_strAussteller = m_pAussteller->text();
    m_strWohnort = m_pWohnort->text();
    m_strStrasse = m_pStrasse->text();
    m_strVerein = m_pVerein->text();
    m_strTelefon = m_pTelefon->text();
    m_strRasse = m_pRasse->text();
    m_strFarbe = m_pFarbe->text();
    m_bLastschrift = m_pLastschrift->isChecked();
    m_strKonto = m_pKonto->text();
    m_strBlz = m_pBlz->text();
    m_strBank = m_pBank->text();
    m_strKontoinhaber = m_pKontoinhaber->text();
    m_strMeldeschluss = m_pMeldeschluss->text();
    m_strInfoAussteller = m_pInfoAussteller->text();
    for (int i = 0; i < kFeeRows; ++i) {
        m_strAnzahl[i] = m_pAnzahl[i]->text();
        m_strPreis[i] = m_editPreis[i]->text();
        m_strGesamt[i] = m_pGesamt[i]->text();
    }
    m_strTotal = m_pTotal->text();
}

// Reads the controls first so typed text survives, redraws the headings, restores the user's
// current cell, takes the overview's breed and shows everything again; the bank fields then follow
// m_bLastschrift.
void CAnmeldeBogen::RefreshView()
{
    CScreen::RefreshView();
    ReadControls();
    // The headings are formatted as the current cell; the user's cell is taken back after.
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    m_grid->SetRow(0);
    for (int c = 0; c < kShowEntryColumns; ++c) {
        m_grid->SetTextMatrix(0, c, QString::fromUtf8(kColumns[c].heading));
        m_grid->SetCol(c);
        m_grid->SetCellAlignment(2);   // left, at the bottom
        m_grid->SetCellFontBold(true);
    }
    SetColumnWidths();
    // qMax keeps the current cell off the heading row: had the user's cell been row 0, the next
    // animal goes to row 1.
    m_grid->SetRow(qMax(row, 1));
    m_grid->SetCol(col);
    // Without an overview the typed breed stays; with one, its breed replaces whatever was typed.
    if (Overview())
        m_strRasse = Overview()->Breed();
    ShowMembers();
    EnableBankFields();
}

// Sets each column to its twips width from kColumns, then widens it to the bold heading's width
// plus 12 pixels when that is larger.
void CAnmeldeBogen::SetColumnWidths()
{
    // The widths were measured for a smaller font: never narrower than the bold heading.
    QFont bold = m_grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < kShowEntryColumns; ++c) {
        m_grid->SetColWidth(c, kColumns[c].nTwips);
        const int nHeading = metrics.horizontalAdvance(QString::fromUtf8(kColumns[c].heading)) + 12;
        if (m_grid->columnWidth(c) < nHeading)
            m_grid->setColumnWidth(c, nHeading);
    }
}

// Reads the member, not the checkbox, so callers must have run ReadControls first, as
// OnLastschrift does.
void CAnmeldeBogen::EnableBankFields()
{
    for (QLineEdit* edit : {m_pKonto, m_pBlz, m_pBank, m_pKontoinhaber})
        edit->setEnabled(m_bLastschrift);
}

void CAnmeldeBogen::OnLastschrift()
{
    ReadControls();
    EnableBankFields();
}

// The sex and ear marks come from the pick itself; only the colour is read by the pick's id, and
// an id with no stored animal also keeps the current colour.
void CAnmeldeBogen::TakeAnimal(const CAnimalPick& pick)
{
    QString farbe = m_pFarbe->text();
    // The colour stays as it was when it cannot be read; the animal is still entered.
    TryRead(this, [&] {
        if (const std::optional<TIERDATEN> animal = CAnimalStore(m_pDoc->m_db).GetAnimal(pick.id))
            farbe = animal->farbe;
    });
    AddAnimal(pick.SexText(), pick.rechts, pick.links, farbe);
}

// Fills columns 0 and 1 of the current entry row and advances one row. Example: current row 0 or 1
// writes row 1 and moves to 2; on row kShowEntryAnimals that row is rewritten and the cell stays
// there. The colour field then takes farbe, set after ReadControls so other typed fields survive.
void CAnmeldeBogen::AddAnimal(const QString& sex, const QString& rechts, const QString& links, const QString& farbe)
{
    const int r = qMax(m_grid->Row(), 1);
    m_grid->SetTextMatrix(r, 0, sex);
    m_grid->SetTextMatrix(r, 1, rechts + QStringLiteral("  ") + links);
    // The grid reloads its typing buffer from the cell now current.
    m_grid->SetRow(qMin(r + 1, kShowEntryAnimals));
    ReadControls();
    m_strFarbe = farbe;
    ShowMembers();
}

// Empties every column of every entry row, sale prices included, and puts the current cell on row
// 1; the headings stay.
void CAnmeldeBogen::OverviewBreedChanged()
{
    m_grid->SetRow(1);
    for (int r = 1; r <= kShowEntryAnimals; ++r) {
        for (int c = 0; c < kShowEntryColumns; ++c)
            m_grid->SetTextMatrix(r, c, QString());
    }
}

// Reads the widgets, not the members, because it runs on each keystroke before any ReadControls;
// the :: calls the free function rather than this member. It writes only the sums and the total,
// whose controls are not connected, so it does not trigger itself.
void CAnmeldeBogen::ComputeFees()
{
    std::array<CFeeInput, kFeeRows> rows;
    for (int i = 0; i < kFeeRows; ++i)
        rows[i] = {m_pAnzahl[i]->text(), m_editPreis[i]->text()};
    const CFees fees = ::ComputeFees(rows);
    for (int i = 0; i < kFeeRows; ++i) {
        m_strGesamt[i] = fees.gesamt[i];
        m_pGesamt[i]->setText(m_strGesamt[i]);
    }
    m_strTotal = fees.total;
    m_pTotal->setText(m_strTotal);
}

// Builds the print data from the members, so ReadControls must run before; grid row r + 1 becomes
// tiere[r], leaving out the headings.
CShowEntry CAnmeldeBogen::Entry() const
{
    CShowEntry entry;
    entry.am = m_strAm;
    entry.in = m_strIn;
    entry.art = m_strArt;
    entry.lokal = m_strLokal;
    entry.aussteller = m_strAussteller;
    entry.wohnort = m_strWohnort;
    entry.strasse = m_strStrasse;
    entry.verein = m_strVerein;
    entry.telefon = m_strTelefon;
    entry.rasse = m_strRasse;
    entry.farbe = m_strFarbe;
    entry.bLastschrift = m_bLastschrift;
    entry.konto = m_strKonto;
    entry.blz = m_strBlz;
    entry.bank = m_strBank;
    entry.kontoinhaber = m_strKontoinhaber;
    entry.meldeschluss = m_strMeldeschluss;
    entry.infoAussteller = m_strInfoAussteller;
    entry.anzahl = m_strAnzahl;
    entry.preis = m_strPreis;
    entry.gesamt = m_strGesamt;
    entry.total = m_strTotal;
    for (int r = 0; r < kShowEntryAnimals; ++r) {
        for (int c = 0; c < kShowEntryColumns; ++c)
            entry.tiere[r][c] = m_grid->GetTextMatrix(r + 1, c);
    }
    return entry;
}

// Computes the fees again from the members only to find unreadable prices; the first one is named
// and focused and nothing is printed.
void CAnmeldeBogen::OnPrint()
{
    ReadControls();
    std::array<CFeeInput, kFeeRows> rows;
    for (int i = 0; i < kFeeRows; ++i)
        rows[i] = {m_strAnzahl[i], m_strPreis[i]};
    const QVector<int> unreadable = ::ComputeFees(rows).unreadable;
    if (!unreadable.isEmpty()) {
        const int i = unreadable.first();
        Messages().Error(this, QString::fromUtf8("Der Preis „%1“ bei „%2“ ist kein Betrag. Bitte geben Sie ihn mit "
                                                 "Dezimalkomma ein, zum Beispiel 2,50.")
                                   .arg(m_strPreis[i], QString::fromUtf8(kFeeRowInfo[i].label)));
        m_editPreis[i]->setFocus();
        return;
    }
    // The sums printed are those computed while typing, read into m_strGesamt and m_strTotal by
    // ReadControls.
    PrintShowEntry(this, *m_pDoc, Entry());
}

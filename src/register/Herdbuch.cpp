/*
 * Edits the herdbook evaluation of the animal m_nTierId: the ancestry points, the scores of the
 * young of two does, the judge's score and the date. Entry i of m_edits is shown from and read
 * into entry i of the record's Texts and FromTexts, so the order of m_edits fixes which field is
 * which column. When a score or a points field loses focus, the score is formatted, the doe's
 * count and average are recomputed, or the points are summed, each by reading the record, changing
 * it and showing it again. Saving runs in one transaction and clears m_bModified. Printing fills
 * the herdbuch.lst project with the record and the animal's data.
 */
#include "register/Herdbuch.h"
#include "kit/FailedRead.h"
#include "store/AnimalStore.h"
#include "store/BreederStore.h"
#include "store/ScoreText.h"
#include "store/SettingsStore.h"

#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/FormWidgets.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// How an edit restricts its input: anything, digits only, or capitals.
enum EInput { Free, Digits, Upper };

// An edit as wide as its limit allows; limits follow the column widths.
QLineEdit* Edit(const char* id, int nMaxLength, EInput input = Free)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(id));
    CTypedLength::Limit(edit, nMaxLength);
    // The width is for at least three characters: the limit, at least two, plus one. A limit of 6
    // gives seven widths of '0' plus 14 pixels for the frame.
    const int nChars = qMax(nMaxLength, 2) + 1;
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * nChars + 14);
    if (input == Digits) {
        // The pattern also accepts an empty text, so a field can be left empty.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    } else if (input == Upper) {
        KeepInCapitals(edit);
    }
    return edit;
}

// One row of a form: label, edit, label, edit ... and the rest of the row empty.
QHBoxLayout* Row(const QList<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The stretch pushes the widgets to the left.
    row->addStretch();
    return row;
}

QLabel* Label(const char* text)
{
    return new QLabel(QString::fromUtf8(text));
}

// The breeder as printed: the name with the address when the book has one.
QString BreederLine(CDatabase& db, const QString& name)
{
    // No breeder prints as an empty line, without a look-up.
    if (name.isEmpty())
        return QString();
    const QString address = CBreederStore(db).AddressLine(name);
    return address.isEmpty() ? name : name + QStringLiteral(", ") + address;
}

} // namespace

CHerdbuch::CHerdbuch(QWidget* parent, CVidovuzevDoc* pDoc)
    : CDocDialog(pDoc, parent)
{
    setWindowFlags(Qt::Widget);

    auto* pVfr = Edit("1129", 1, Digits);
    auto* pVfh = Edit("1013", 1, Digits);
    // The four edits of m_pLp are the points of ancestry, doe 1, doe 2 and the judge, in the order
    // they are summed.
    m_pLp = {Edit("1014", 2, Digits), Edit("1016", 2, Digits), Edit("1018", 2, Digits), Edit("1019", 2, Digits)};
    // The sum of four two-digit points may take three digits.
    auto* pLpges = Edit("1020", 3, Digits);
    auto* pRe1 = Edit("1130", 6, Upper);
    auto* pLi1 = Edit("1131", 6, Digits);
    auto* pRe2 = Edit("1030", 6, Upper);
    auto* pLi2 = Edit("1031", 6, Digits);
    m_pPrbew = Edit("1128", 4);
    // The ids of the eight young-animal scores of each doe, in field order.
    const char* const ids1[] = {"1110", "1111", "1112", "1113", "1114", "1115", "1116", "1126"};
    const char* const ids2[] = {"1117", "1118", "1119", "1121", "1122", "1123", "1124", "1127"};
    for (int i = 0; i < 8; ++i) {
        m_pB1[i] = Edit(ids1[i], 4);
        m_pB2[i] = Edit(ids2[i], 4);
    }
    auto* pAnz1 = Edit("1061", 1, Digits);
    auto* pAnz2 = Edit("1065", 1, Digits);
    // The averages are computed and may be longer than a typed one ("100,0").
    auto* pDurch1 = Edit("1120", 5);
    auto* pDurch2 = Edit("1125", 5);
    // The edits keep the width for five characters, but typing is limited again to four.
    CTypedLength::Limit(pDurch1, 4);
    CTypedLength::Limit(pDurch2, 4);
    m_pDatum = Edit("1207", 10);

    // The order of this list must match the record's text columns. Inserting or moving an edit
    // shifts every field after it.
    m_edits = {m_pDatum, pVfr, pVfh, m_pLp[0], m_pLp[1], m_pLp[2], m_pLp[3], pLpges, pRe1, pLi1, pRe2, pLi2, m_pPrbew};
    for (QLineEdit* edit : m_pB1)
        m_edits << edit;
    for (QLineEdit* edit : m_pB2)
        m_edits << edit;
    m_edits << pAnz1 << pAnz2 << pDurch1 << pDurch2;

    auto* ancestry = new QGroupBox(QStringLiteral("a) Vorfahren bzw. Abstammung"));
    auto* ancestryLayout = new QVBoxLayout(ancestry);
    ancestryLayout->addLayout(Row({Label("von jeder Seite:  (1,0:"), pVfr, Label("0,1:"), pVfh, Label(")")}));
    ancestryLayout->addLayout(Row({Label("Leistungspunkte:"), m_pLp[0]}));

    // Builds one doe's group. Both does share the layout and differ only in their edits.
    const auto doeBox = [](const char* title, QLineEdit* pRe, QLineEdit* pLi, const std::array<QLineEdit*, 8>& scores,
                           QLineEdit* pAnz, QLineEdit* pDurch, QLineEdit* pLp) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(Row({Label("rechtes Ohr"), pRe, Label("linkes Ohr"), pLi}));
        QList<QWidget*> scoreRow{Label("Bewertungen der Jungtiere:")};
        for (QLineEdit* edit : scores)
            scoreRow << edit;
        layout->addLayout(Row(scoreRow));
        layout->addLayout(Row({Label("zur Körung vorgestellt:"), pAnz, Label("Durchschnittspunktzahl:"), pDurch,
                               Label("Leistungspunkte:"), pLp}));
        return box;
    };
    auto* doe1 = doeBox("b) Ausgeglichenheit  Häsin 1", pRe1, pLi1, m_pB1, pAnz1, pDurch1, m_pLp[1]);
    auto* doe2 = doeBox("c) Ausgeglichenheit  Häsin 2", pRe2, pLi2, m_pB2, pAnz2, pDurch2, m_pLp[2]);

    auto* judge = new QGroupBox(QStringLiteral("d) Preisrichterurteil"));
    (new QVBoxLayout(judge))->addLayout(Row({Label("Bewertungspunkte:"), m_pPrbew, Label("Leistungspunkte:"), m_pLp[3]}));

    m_pBtnSpeichern = new QPushButton(QStringLiteral("Speichern"));
    m_pBtnSpeichern->setObjectName(QStringLiteral("1024"));
    m_pBtnDrucken = new QPushButton(QString::fromUtf8("Körbewertung drucken"));
    m_pBtnDrucken->setObjectName(QStringLiteral("1027"));
    m_pBtnLoeschen = new QPushButton(QString::fromUtf8("Felder löschen"));
    m_pBtnLoeschen->setObjectName(QStringLiteral("1025"));
    for (QPushButton* button : {m_pBtnSpeichern, m_pBtnDrucken, m_pBtnLoeschen})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ancestry);
    layout->addWidget(doe1);
    layout->addWidget(doe2);
    layout->addWidget(judge);
    layout->addLayout(Row({Label("Körung am:"), m_pDatum, Label("Ermittelte Körnote:"), pLpges}));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnSpeichern);
    buttons->addWidget(m_pBtnDrucken);
    buttons->addWidget(m_pBtnLoeschen);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    // textEdited fires only for typing, so the setText calls of ShowMembers do not set
    // m_bModified.
    for (QLineEdit* edit : m_edits)
        connect(edit, &QLineEdit::textEdited, this, [this] { m_bModified = true; });
    for (int i = 0; i < 8; ++i) {
        connect(m_pB1[i], &QLineEdit::editingFinished, this, [this, i] { OnKillFocusYoungScore(1, i); });
        connect(m_pB2[i], &QLineEdit::editingFinished, this, [this, i] { OnKillFocusYoungScore(2, i); });
    }
    connect(m_pPrbew, &QLineEdit::editingFinished, this, &CHerdbuch::OnKillFocusJudgeScore);
    for (QLineEdit* edit : m_pLp)
        connect(edit, &QLineEdit::editingFinished, this, &CHerdbuch::OnKillFocusPoints);
    WatchDateField(m_pDatum, [this] { OnKillFocusDate(); });
    connect(m_pBtnSpeichern, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_pBtnDrucken, &QPushButton::clicked, this, &CHerdbuch::OnPrint);
    // Clearing the fields counts as a change, so the empty record can be saved or discarded.
    connect(m_pBtnLoeschen, &QPushButton::clicked, this, [this] {
        ClearFields();
        m_bModified = true;
    });
}

void CHerdbuch::ShowMembers()
{
    const QStringList texts = m_record.Texts();
    // A text missing from the record's list shows as empty.
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(texts.value(i));
}

void CHerdbuch::ReadControls()
{
    QStringList texts;
    for (const QLineEdit* edit : m_edits)
        texts << edit->text();
    m_record = CHerdbookRecord::FromTexts(texts);
}

// Only a read failure keeps the result true. An animal that is not found, or a Häsin, gives false.
bool CHerdbuch::IsBuck() const
{
    // An animal that cannot be read keeps the page, as for a buck.
    bool bBuck = true;
    TryRead(nullptr, [&] {
        const std::optional<CAnimalRecord> animal = CAnimalStore(m_pDoc->m_db).Get(m_nTierId);
        bBuck = animal && !animal->bHaesin;
    });
    return bBuck;
}

void CHerdbuch::LoadRecord()
{
    // m_nRecordId records which animal the loaded evaluation belongs to.
    m_nRecordId = m_nTierId;
    m_bModified = false;
    std::optional<CHerdbookRecord> record;
    try {
        record = CHerdbookStore(m_pDoc->m_db).Get(m_nTierId);
    } catch (const CDbError& e) {
        // After a failed read the record stays unset, so the fields are cleared below.
        Messages().Error(this, QStringLiteral("Die Herdbuch-Bewertung wurde nicht geladen: %1").arg(e.Text()));
    }
    // An animal without an evaluation shows empty fields.
    if (!record) {
        ClearFields();
        return;
    }
    m_record = *record;
    ShowMembers();
}

void CHerdbuch::DiscardInput()
{
    m_bModified = false;
    LoadRecord();
}

void CHerdbuch::ClearFields()
{
    m_record = CHerdbookRecord();
    ShowMembers();
}

bool CHerdbuch::OnSave()
{
    return Save(m_nTierId);
}

// nId may differ from m_nTierId, so the page's input can be stored for another animal.
bool CHerdbuch::Save(qint64 nId)
{
    // An invalid date stops the save before anything is read or written.
    if (!TakeDate(m_pDatum))
        return false;
    ReadControls();
    try {
        CTransaction transaction(m_pDoc->m_db);
        CHerdbookStore(m_pDoc->m_db).Save(nId, m_record);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Herdbuch-Bewertung wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // Only a committed save clears the modified flag.
    m_bModified = false;
    return true;
}

void CHerdbuch::OnKillFocusYoungScore(int nDoe, int nIndex)
{
    // nDoe 1 selects the first doe's scores, any other value the second doe's.
    QLineEdit* edit = (nDoe == 1 ? m_pB1 : m_pB2)[nIndex];
    edit->setText(FormatScore(edit->text()));
    // Each changed score changes the doe's count and average.
    UpdateDoeAverage(nDoe);
}

void CHerdbuch::OnKillFocusJudgeScore()
{
    m_pPrbew->setText(FormatScore(m_pPrbew->text()));
}

void CHerdbuch::OnKillFocusPoints()
{
    SumPoints();
}

void CHerdbuch::OnKillFocusDate()
{
    if (const std::optional<QString> datum = TakeDate(m_pDatum))
        m_pDatum->setText(*datum);
}

void CHerdbuch::UpdateDoeAverage(int nDoe)
{
    ReadControls();
    // DoeAverage gives the count of scores presented and their average for the doe's eight scores.
    const CDoeAverage average = DoeAverage(nDoe == 1 ? m_record.b1 : m_record.b2);
    (nDoe == 1 ? m_record.anz1 : m_record.anz2) = average.anz;
    (nDoe == 1 ? m_record.durch1 : m_record.durch2) = average.durch;
    // Shows the computed count and average in their edits.
    ShowMembers();
}

void CHerdbuch::SumPoints()
{
    ReadControls();
    // The :: calls the free SumPoints, which the member of the same name would hide.
    m_record.lpges = ::SumPoints(m_record.lp1, m_record.lp2, m_record.lp3, m_record.lp4);
    ShowMembers();
}

void CHerdbuch::OnPrint()
{
    if (!TakeDate(m_pDatum))
        return;
    ReadControls();
    TIERDATEN animal;
    QString landesv;
    QString zuechter;
    const QString tattoo = QStringLiteral("K12");
    // Each entry has a name, a sample value for designing the project and a getter. The getters
    // read animal, landesv and zuechter by reference, so they give the values loaded after
    // StartPrint.
    CPrintValues variables{
        {"rechts", tattoo, [&] { return animal.rechts; }},
        {"links", "3.5", [&] { return animal.links; }},
        {"rasse", "Marburger Feh", [&] { return animal.rasse; }},
        {"farbe", "grau", [&] { return animal.farbe; }},
        {"züchter", "Hans Muster, Musterweg 1, 12345 Musterstadt", [&] { return zuechter; }},
        {"landesv", "Landesverband", [&] { return landesv; }},
    };
    const QStringList columns = CHerdbookRecord::Columns();
    const QStringList texts = m_record.Texts();
    // Each record column prints under its column name. texts[i] needs Texts to give at least as
    // many entries as Columns.
    for (int i = 0; i < columns.size(); ++i)
        variables.push_back({columns[i], "9", texts[i]});

    CPrintJob job(*m_pDoc, QStringLiteral("herdbuch.lst"));
    job.Declare(std::move(variables));
    // When the job does not start, nothing is read or printed.
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;
    // What could not be read prints empty.
    TryRead(this, [&] {
        // With no animal the animal's fields print empty.
        if (m_nTierId != -1)
            animal = CAnimalStore(m_pDoc->m_db).GetAnimal(m_nTierId).value_or(TIERDATEN());
        landesv = CSettingsStore(m_pDoc->m_db).Get().landesv;
        // The breeder line uses the animal just read, so it is built after it.
        zuechter = BreederLine(m_pDoc->m_db, animal.züchter);
    });
    // The form is one row of the project's table.
    if (job.PrintRows(1))
        job.EndPrint(this);
}

// Leaving the body empty keeps Escape from hiding the embedded page.
void CHerdbuch::reject()
{
}

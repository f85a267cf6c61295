/*
 * Keeps the show evaluations of one animal: a list of its stored evaluations above a form with
 * date, show kind, prize, remark, seven named positions with points, total and grade. The m_str
 * members mirror the controls; ShowMembers writes them to the controls and ReadControls reads them
 * back, so each handler reads first and shows last. Leaving a points field checks and normalizes
 * it and then recomputes the total and grade. Adding stores the form under its date, and deleting
 * removes the evaluation of the typed date; both run in a transaction and then reload the list and
 * empty the form. A snapshot taken by MarkUnchanged tells the sheet whether unsaved input exists,
 * and a click on another row asks about it before loading.
 */
#include "register/Bewertung.h"
#include "kit/FailedRead.h"

#include "kit/VidovuzevDoc.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/NextField.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "store/EvaluationRules.h"
#include "store/EvaluationStore.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Length of the show kind, the remark and each position name.
constexpr int kTextLimit = 30;
// Length of a typed points value or total; a computed total may exceed it.
constexpr int kPointsLimit = 4;

// Control ids of the position names and points, rows 1 to 7.
const char* const kTextIds[CBewertung::kPositions] = {"1063", "1061", "1071", "1064", "1065", "1066", "1067"};
// Object names of the points edits, paired by index with kTextIds and kFormRows, so row i of the
// form uses entry i of all three.
const char* const kPointIds[CBewertung::kPositions] = {"1243", "1007", "1005", "1006", "1001", "1002", "1003"};

// The rows of the judges' form: printed name and highest points. Positions 4 to 6
// depend on the breed; their names are typed.
struct SFormRow
{
    const char* name;
    const char* maximum;
};
// The maximum is only displayed as a label; the points are checked by IsPointsNumber, not against
// this value.
const SFormRow kFormRows[CBewertung::kPositions] = {
    {"1. Gewicht", "10"}, {"2. Körperform, Typ und Bau", "20"}, {"3. Fellhaar", "20"}, {"4.", "15"},
    {"5.", "15"},         {"6.", "15"},                         {"7. Pflegezustand", "5"},
};

// Offered in the editable combo, which sorts them after they are added; a kind typed that is not
// in the list is saved as typed but never added to the choices.
const char* const kShowKinds[] = {"Tischbewertung", "Clubschau",        "Kreisschau",          "Landesschau",
                                  "Bundesschau",    "Rammlerschau",     "Jungtierschau",       "Clubvergleichsschau",
                                  "Ortsschau",      "eigene Bewertung", "Herdbuchschau"};

// The object name carries the control id; the length limit is applied through CTypedLength.
QLineEdit* Edit(const char* id, int limit)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(QString::fromLatin1(id));
    CTypedLength::Limit(pEdit, limit);
    return pEdit;
}

// Plain separator lines for the judges' form grid.
QFrame* Rule(QFrame::Shape shape)
{
    auto* pLine = new QFrame;
    pLine->setFrameShape(shape);
    pLine->setFrameShadow(QFrame::Plain);
    return pLine;
}

} // namespace

CBewertung::CBewertung(CVidovuzevDoc* pDoc, QWidget* parent)
    : CDocDialog(pDoc, parent)
{
    m_pList = new QTreeWidget;
    m_pList->setObjectName(QStringLiteral("1000"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Ausstellungsart"), QStringLiteral("Punkte"), QString::fromUtf8("Prädikat")});
    m_pList->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_pList->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_pList->header()->setStretchLastSection(false);
    const int widths[] = {80, 160, 60, 60};
    for (int c = 0; c < 4; ++c)
        m_pList->setColumnWidth(c, widths[c]);
    // itemClicked fires only on a user click, so SelectRow moving the current item from code does
    // not load a row again.
    connect(m_pList, &QTreeWidget::itemClicked, this, [this] { OnClickList(); });

    m_pDatum = Edit("1207", 10);
    m_pArt = new QComboBox;
    m_pArt->setObjectName(QStringLiteral("1009"));
    m_pArt->setEditable(true);
    m_pArt->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_pArt->lineEdit(), kTextLimit);
    for (const char* kind : kShowKinds)
        m_pArt->addItem(QString::fromUtf8(kind));
    m_pArt->model()->sort(0);
    m_pPreis = Edit("1227", 5);
    m_pBemerkung = Edit("1031", kTextLimit);

    auto* pFields = new QFormLayout;
    pFields->addRow(QStringLiteral("Datum:"), m_pDatum);
    pFields->addRow(QStringLiteral("Ausstellungsart:"), m_pArt);
    pFields->addRow(QStringLiteral("Preis:"), m_pPreis);
    pFields->addRow(QStringLiteral("Bemerkung:"), m_pBemerkung);

    m_pAdd = new QPushButton(QString::fromUtf8("Hinzufügen"));
    m_pAdd->setObjectName(QStringLiteral("1233"));
    m_pAdd->setAutoDefault(false);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    m_pDelete = new QPushButton(QString::fromUtf8("Löschen"));
    m_pDelete->setObjectName(QStringLiteral("1189"));
    m_pDelete->setAutoDefault(false);
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pAdd);
    pButtons->addWidget(m_pDelete);
    pButtons->addStretch();

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pFields);
    pLeft->addStretch();
    pLeft->addLayout(pButtons);

    // The judges' form: one row per position, the points in the narrow right-hand column.
    auto* pForm = new QFrame;
    pForm->setFrameStyle(QFrame::Box | QFrame::Plain);
    pForm->setAutoFillBackground(true);
    QPalette palette = pForm->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    pForm->setPalette(palette);
    auto* pGrid = new QGridLayout(pForm);
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(2);
    // Shared by the seven points edits and the total, so the points column lines up; wide enough
    // for "100,0" plus 14 pixels of margin.
    const int pointsWidth = fontMetrics().horizontalAdvance(QStringLiteral("100,0")) + 14;
    int row = 0;
    pGrid->addWidget(new QLabel(QStringLiteral("Bewertungsposition")), row, 0, 1, 2);
    pGrid->addWidget(new QLabel(QStringLiteral("max.")), row, 2, Qt::AlignRight);
    pGrid->addWidget(new QLabel(QStringLiteral("Punkte")), row, 4);
    // Each position takes two grid rows, a rule and then its content: position 0 uses rows 1 and
    // 2, position 6 rows 13 and 14. The closing rule is row 15 and the total row 16.
    for (int i = 0; i < kPositions; ++i) {
        pGrid->addWidget(Rule(QFrame::HLine), ++row, 0, 1, 5);
        ++row;
        pGrid->addWidget(new QLabel(QString::fromUtf8(kFormRows[i].name)), row, 0);
        m_pText[i] = Edit(kTextIds[i], kTextLimit);
        // Reachable by mouse only, so Tab skips the names and goes from one points field to the
        // next.
        m_pText[i]->setFocusPolicy(Qt::ClickFocus);
        pGrid->addWidget(m_pText[i], row, 1);
        pGrid->addWidget(new QLabel(QString::fromLatin1(kFormRows[i].maximum)), row, 2, Qt::AlignRight);
        m_pPkt[i] = Edit(kPointIds[i], kPointsLimit);
        m_pPkt[i]->setFixedWidth(pointsWidth);
        m_pPkt[i]->setAlignment(Qt::AlignRight);
        // Focus loss on the points is handled in eventFilter.
        m_pPkt[i]->installEventFilter(this);
        pGrid->addWidget(m_pPkt[i], row, 4);
    }
    pGrid->addWidget(Rule(QFrame::HLine), ++row, 0, 1, 5);
    ++row;
    auto* pOverall = new QLabel(QStringLiteral("Gesamturteil"));
    QFont bold = pOverall->font();
    bold.setBold(true);
    pOverall->setFont(bold);
    pGrid->addWidget(pOverall, row, 0);
    m_pPraedikat = new QLabel;
    m_pPraedikat->setObjectName(QStringLiteral("1008"));
    m_pPraedikat->setAlignment(Qt::AlignCenter);
    m_pPraedikat->setFont(bold);
    pGrid->addWidget(m_pPraedikat, row, 1, 1, 2);
    // The computed total may be longer than a typed one ("89.95").
    m_pGesamtpkt = new QLineEdit;
    m_pGesamtpkt->setObjectName(QStringLiteral("1004"));
    CTypedLength::Limit(m_pGesamtpkt, kPointsLimit);
    m_pGesamtpkt->setFixedWidth(pointsWidth);
    m_pGesamtpkt->setAlignment(Qt::AlignRight);
    m_pGesamtpkt->installEventFilter(this);
    pGrid->addWidget(m_pGesamtpkt, row, 4);
    // With the total in row 16 the vertical rule spans the 17 rows in column 3, between the maxima
    // and the points.
    pGrid->addWidget(Rule(QFrame::VLine), 0, 3, row + 1, 1);
    pGrid->setColumnStretch(1, 1);
    WatchDateField(m_pDatum, [this] { OnKillFocusDate(); });

    auto* pEntry = new QHBoxLayout;
    pEntry->addLayout(pLeft, 2);
    pEntry->addSpacing(12);
    pEntry->addWidget(pForm, 3);

    auto* pPage = new QVBoxLayout(this);
    pPage->addWidget(m_pList, 1);
    pPage->addLayout(pEntry);

    // The position names are no stop on the way through the form.
    QWidget* pPrevious = m_pDatum;
    // Each call links the previous widget to the next, and std::exchange then makes the next one
    // the previous. The order is date, kind, prize, remark, the seven points, total, Hinzufügen,
    // Löschen.
    for (QWidget* pNext : std::initializer_list<QWidget*>{m_pArt, m_pPreis, m_pBemerkung})
        setTabOrder(std::exchange(pPrevious, pNext), pNext);
    for (QLineEdit* pNext : m_pPkt)
        setTabOrder(std::exchange(pPrevious, pNext), pNext);
    for (QWidget* pNext : std::initializer_list<QWidget*>{m_pGesamtpkt, m_pAdd, m_pDelete})
        setTabOrder(std::exchange(pPrevious, pNext), pNext);
}

// The grade label shows the long text; the abbreviation is only kept for saving.
void CBewertung::ShowMembers()
{
    m_pDatum->setText(m_strDatum);
    m_pArt->setEditText(m_strArt);
    m_pPreis->setText(m_strPreis);
    m_pBemerkung->setText(m_strBemerkung);
    for (int i = 0; i < kPositions; ++i) {
        m_pPkt[i]->setText(m_strPkt[i]);
        m_pText[i]->setText(m_strText[i]);
    }
    m_pGesamtpkt->setText(m_strGesamtpkt);
    m_pPraedikat->setText(m_strPraedikatText);
}

// The grade label is not read back, so m_strPraedikat and m_strPraedikatText change only through
// loading or ComputeGrade.
void CBewertung::ReadControls()
{
    m_strDatum = m_pDatum->text();
    m_strArt = m_pArt->currentText();
    m_strPreis = m_pPreis->text();
    m_strBemerkung = m_pBemerkung->text();
    for (int i = 0; i < kPositions; ++i) {
        m_strPkt[i] = m_pPkt[i]->text();
        m_strText[i] = m_pText[i]->text();
    }
    m_strGesamtpkt = m_pGesamtpkt->text();
}

// m_nShownNr -1 means no list row belongs to the form. MarkUnchanged comes after ShowMembers so
// the empty form is the baseline for unsaved input.
void CBewertung::ClearForm()
{
    m_strPraedikat.clear();
    m_strPraedikatText.clear();
    m_strGesamtpkt.clear();
    for (int i = 0; i < kPositions; ++i) {
        m_strText[i].clear();
        m_strPkt[i].clear();
    }
    m_strPreis.clear();
    m_strBemerkung.clear();
    m_strArt.clear();
    m_strDatum.clear();
    m_nShownNr = -1;
    ShowMembers();
    MarkUnchanged();
}

// Each row keeps its record number in column 0 under Qt::UserRole; SelectRow and OnClickList find
// rows by it. Ends with an empty form, so after a save, delete or discard no evaluation is shown.
void CBewertung::LoadEvaluations()
{
    m_pList->clear();
    QVector<CEvaluationRecord> evaluations;
    // An unreadable table lists nothing.
    TryRead(this, [&] {
        evaluations = CEvaluationStore(m_pDoc->m_db).ForAnimal(m_nTierId);
    });
    for (const CEvaluationRecord& e : evaluations) {
        auto* pItem = new QTreeWidgetItem(m_pList, {e.datum, e.art, e.gesamtpkt, e.prädikat}); // owned by the list
        pItem->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        pItem->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        pItem->setData(0, Qt::UserRole, e.nr);
    }
    ClearForm();
}

void CBewertung::OnClickList()
{
    const QTreeWidgetItem* pItem = m_pList->currentItem();
    if (!pItem)
        return;
    // The list is refilled by a save or a discard: the row is kept by its number.
    const qint64 nr = pItem->data(0, Qt::UserRole).toLongLong();
    if (!ConfirmLeave(this)) {
        // Abbrechen: the form keeps its input and the list the row it belongs to.
        SelectRow(m_nShownNr);
        return;
    }
    LoadEvaluation(nr);
}

// Linear search by record number. An unknown number, such as -1 after ClearForm, leaves no current
// row and no selection.
void CBewertung::SelectRow(qint64 nr)
{
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* pItem = m_pList->topLevelItem(row);
        if (pItem->data(0, Qt::UserRole).toLongLong() == nr) {
            m_pList->setCurrentItem(pItem);
            return;
        }
    }
    m_pList->setCurrentItem(nullptr);
    m_pList->clearSelection();
}

// ShowMembers must precede ComputeGrade, which reads the controls; the recomputed total and grade
// are shown before MarkUnchanged, so a recomputation alone does not count as unsaved input.
void CBewertung::LoadEvaluation(qint64 nr)
{
    std::optional<CEvaluationRecord> evaluation;
    // Nothing is loaded; the form keeps what it shows.
    TryRead(this, [&] {
        evaluation = CEvaluationStore(m_pDoc->m_db).Get(nr);
    });
    if (!evaluation)
        return;
    m_strDatum = evaluation->datum;
    m_strArt = evaluation->art;
    m_strBemerkung = evaluation->bemerkung;
    m_strPreis = evaluation->preis;
    m_strPkt = evaluation->pkt;
    m_strText = evaluation->text;
    m_strGesamtpkt = evaluation->gesamtpkt;
    m_strPraedikat = evaluation->prädikat;
    m_strPraedikatText = evaluation->prädikat;
    m_nShownNr = nr;
    SelectRow(nr);
    ShowMembers();
    ComputeGrade();
    MarkUnchanged();
}

// ReadControls comes first because ShowMembers rewrites every control from the members; without it
// other typed fields would revert to their last read values.
void CBewertung::OnKillFocusDate()
{
    ReadControls();
    if (const std::optional<QString> datum = TakeDate(m_pDatum)) {
        m_strDatum = *datum;
        ShowMembers();
    }
}

// The total also accepts IsTotalText forms such as "6/5" from the message below; positions must be
// a points number.
bool CBewertung::HoldsPoints(const QLineEdit* pField) const
{
    return pField == m_pGesamtpkt ? IsTotalText(pField->text()) : IsPointsNumber(pField->text());
}

// An empty field always passes. A refused one reports the text and is handed to
// ReturnAfterRefusal.
bool CBewertung::CheckPoints(QLineEdit* pField)
{
    const QString text = pField->text();
    if (text.isEmpty() || HoldsPoints(pField))
        return true;
    if (pField == m_pGesamtpkt)
        Messages().Info(this, QString::fromUtf8("„%1“ ist keine Gesamtpunktzahl. Bitte geben Sie die Gesamtpunkte als Zahl "
                                                "ein, z. B. 95,5 oder 6/5.")
                                  .arg(text));
    else
        Messages().Info(this, QString::fromUtf8("„%1“ ist keine Punktzahl. Bitte geben Sie die Punkte als Zahl ein, z. B. 9,5.")
                                  .arg(text));
    ReturnAfterRefusal(pField);
    return false;
}

// strPoints refers to the member of the field, which ReadControls refreshes before it is
// normalized. An empty field is left as is and no grade is computed.
void CBewertung::OnKillFocusPoints(QString& strPoints)
{
    ReadControls();
    if (strPoints.isEmpty())
        return;
    strPoints = NormalizePoints(strPoints);
    ShowMembers();
    ComputeGrade();
}

// Only when the result reports a change are the total and both forms of the grade replaced and
// shown; otherwise the members keep what ReadControls read.
void CBewertung::ComputeGrade()
{
    ReadControls();
    const CGradeResult grade =
        ::ComputeGrade(QStringList(m_strPkt.begin(), m_strPkt.end()), m_strGesamtpkt);
    if (!grade.bChanged)
        return;
    m_strGesamtpkt = grade.total;
    m_strPraedikatText = grade.text;
    m_strPraedikat = grade.abbreviation;
    ShowMembers();
}

// Checks run in order: date, each points field, total, then the required fields. The first refusal
// returns false without saving, and SaveInput passes that on to the sheet.
bool CBewertung::OnAdd()
{
    ReadControls();
    // A date typed without leaving its field is taken as it would be on leaving it.
    const std::optional<QString> datum = TakeDate(m_pDatum);
    if (!datum)
        return false;
    m_strDatum = *datum;
    for (QLineEdit* pField : m_pPkt) {
        if (!CheckPoints(pField))
            return false;
    }
    if (!CheckPoints(m_pGesamtpkt))
        return false;
    // Prize, remark and the positions may stay empty.
    if (m_strDatum.isEmpty() || m_strArt.isEmpty() || m_strGesamtpkt.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie Datum, Ausstellungsart und Gesamtpunktzahl ein!"));
        return false;
    }

    CEvaluationRecord record;
    // id is the animal; nr is set only when an evaluation of the same date exists.
    record.id = m_nTierId;
    record.datum = m_strDatum;
    record.art = m_strArt;
    record.bemerkung = m_strBemerkung;
    record.preis = m_strPreis;
    record.pkt = m_strPkt;
    record.text = m_strText;
    record.gesamtpkt = m_strGesamtpkt;
    record.prädikat = m_strPraedikat;

    try {
        // Looking up, updating or inserting all happen within this transaction, which is committed
        // only when none of them throws.
        CTransaction transaction(m_pDoc->m_db);
        CEvaluationStore evaluations(m_pDoc->m_db);
        // The date alone decides: a loaded evaluation saved under a new date stays as it was
        // and the form becomes a second evaluation.
        if (const std::optional<qint64> nr = evaluations.FindNr(m_nTierId, m_strDatum)) {
            record.nr = *nr;
            evaluations.Update(record);
        } else {
            evaluations.Insert(record);
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Bewertung wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // Reloading empties the form, so a saved evaluation leaves no row selected.
    LoadEvaluations();
    return true;
}

// Deletes by the typed date, not by the selected row. With an empty date or a No answer nothing is
// deleted, but the list is still reloaded and the form emptied.
void CBewertung::OnDelete()
{
    ReadControls();
    const std::optional<QString> datum = TakeDate(m_pDatum);
    if (!datum)
        return;
    m_strDatum = *datum;
    if (!m_strDatum.isEmpty()
        && Messages().YesNo(this, QString::fromUtf8("Möchten Sie die Bewertung vom \"%1\" wirklich löschen?")
                                      .arg(m_strDatum))) {
        try {
            CTransaction transaction(m_pDoc->m_db);
            CEvaluationStore(m_pDoc->m_db).DeleteOfDate(m_nTierId, m_strDatum);
            transaction.Commit();
        } catch (const CDbError& e) {
            Messages().Error(this, QStringLiteral("Die Bewertung wurde nicht gelöscht: %1").arg(e.Text()));
        }
    }
    LoadEvaluations();
}

void CBewertung::reject()
{
    // Escape does nothing on a page of the sheet.
}

// A field holding valid points is normalized on any focus loss. Other text is checked only when
// focus moves to another field, and normalized if CheckPoints then passes. The event is always
// passed on to the base class.
bool CBewertung::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto* pFocusOut = static_cast<QFocusEvent*>(event);
        const auto leave = [&](QLineEdit* pField, QString& strPoints) {
            if (watched == pField
                && (HoldsPoints(pField) || (LeavesForAnotherField(pField, pFocusOut) && CheckPoints(pField))))
                OnKillFocusPoints(strPoints);
        };
        for (int i = 0; i < kPositions; ++i)
            leave(m_pPkt[i], m_strPkt[i]);
        leave(m_pGesamtpkt, m_strGesamtpkt);
    }
    return CDocDialog::eventFilter(watched, event);
}

// Compares the controls with the snapshot taken by the last MarkUnchanged.
bool CBewertung::HasUnsavedInput() const
{
    return m_snapshot.Differs(this);
}

// The sheet saves through the same checks and upsert as Hinzufügen.
bool CBewertung::SaveInput()
{
    return OnAdd();
}

// Discarding reloads the stored evaluations and empties the form.
void CBewertung::DiscardInput()
{
    LoadEvaluations();
}

void CBewertung::MarkUnchanged()
{
    m_snapshot.Take(this);
}

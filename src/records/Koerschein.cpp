/*
 * Builds the herd-book selection certificate: the animal's sex, breed, breeder, date and ear
 * marks, the judge's and the herd-book points with totals and grades, and a remark. Each field
 * except the breed has a member; ReadControls copies the widgets into the members and ShowMembers
 * copies them back. Every action reads first, so typed input survives. TakeAnimal fills the
 * animal's part from an overview pick, and ClearFields empties the evaluation. OnPrint hands the
 * members to the koerschein.lst project and reads the settings and breeder addresses only once
 * printing has started.
 */
#include "records/Koerschein.h"
#include "controls/FormWidgets.h"
#include "controls/TypedLength.h"
#include "kit/FailedRead.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/ScoreText.h"
#include "store/SettingsStore.h"

#include "controls/DateField.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"

#include <QButtonGroup>
#include <QCollator>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The six grades offered by both grade boxes, in this order; a grade not among them shows as no
// choice.
const QStringList kGrades{QStringLiteral("nb"), QStringLiteral("b"), QStringLiteral("g"),
                          QStringLiteral("sg"), QStringLiteral("hv"), QStringLiteral("v")};

// An edit wide enough for nChars characters; nMaxLength 0 sets no limit.
QLineEdit* Edit(const char* id, int nChars, int nMaxLength = 0, bool bDigits = false)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(id));
    // For example, nChars 6 gives seven widths of the digit 0 plus 14 pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (nChars + 1) + 14);
    if (nMaxLength > 0)
        CTypedLength::Limit(edit, nMaxLength);
    if (bDigits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QComboBox* Combo(const char* id, bool bEditable)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(id));
    box->setEditable(bEditable);
    // Typed text is never added to the list, so an editable box keeps only the loaded entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 9);
    return box;
}

// A list of names sorted the German way, nothing chosen and no text.
void Fill(QComboBox* pBox, QStringList names)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Case-insensitive German collation, so umlauts sort near their base letter and case does not
    // split names apart.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    pBox->clear();
    pBox->addItems(names);
    // No entry is chosen, so a non-editable box shows nothing until one is picked.
    pBox->setCurrentIndex(-1);
    // An editable box keeps its own text, which is emptied too.
    if (pBox->isEditable())
        pBox->setEditText(QString());
}

// A breeder as printed: the name with the address when the book has one.
QString NameWithAddress(CDatabase& db, const QString& name)
{
    // An empty name prints empty without asking the store.
    if (name.isEmpty())
        return QString();
    const QString address = CBreederStore(db).AddressLine(name);
    // Name and address are joined by a comma and a space; a breeder without an address line prints
    // only the name.
    return address.isEmpty() ? name : name + QStringLiteral(", ") + address;
}

} // namespace

CKoerschein::CKoerschein(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    auto* title = new QLabel(QString::fromUtf8("Körschein"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);

    auto* rammler = new QRadioButton(QStringLiteral("Rammler"));
    rammler->setObjectName(QStringLiteral("1133"));
    auto* haesin = new QRadioButton(QString::fromUtf8("Häsin"));
    haesin->setObjectName(QStringLiteral("1134"));
    // Button ids 0 and 1 match m_nGeschlecht, so checkedId reads straight into it.
    m_pGeschlecht = new QButtonGroup(this);
    m_pGeschlecht->addButton(rammler, 0);
    m_pGeschlecht->addButton(haesin, 1);
    auto* sex = new QHBoxLayout;
    sex->addWidget(rammler);
    sex->addWidget(haesin);
    sex->addStretch();

    m_cbRasse = Combo("1030", false);
    m_cbZuechter = Combo("1032", true);
    // Breed and breeder names are long, so these two boxes are 32 'x' wide instead of 9.
    for (QComboBox* box : {m_cbRasse, m_cbZuechter})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    m_pDatum = Edit("1207", 10, 10);
    m_pRechts = Edit("1028", 6, 6);
    KeepInCapitals(m_pRechts);
    // The left ear takes digits only.
    m_pLinks = Edit("1029", 6, 6, true);

    auto* animal = new QFormLayout;
    animal->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    animal->addRow(QStringLiteral("Geschlecht:"), sex);
    animal->addRow(QStringLiteral("Rasse:"), m_cbRasse);
    animal->addRow(QString::fromUtf8("Züchter:"), m_cbZuechter);
    animal->addRow(QString::fromUtf8("Körung am:"), m_pDatum);
    animal->addRow(QStringLiteral("rechtes Ohr:"), m_pRechts);
    animal->addRow(QStringLiteral("linkes Ohr:"), m_pLinks);

    const char* const puIds[] = {"1018", "1019", "1020", "1021", "1022", "1023", "1024"};
    auto* judge = new QGroupBox(QStringLiteral("Preisrichterurteil"));
    auto* judgeForm = new QFormLayout(judge);
    judgeForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (int i = 0; i < 7; ++i) {
        // The judge's points take any text and have no length limit; leaving a field runs it
        // through FormatScore.
        m_pPu[i] = Edit(puIds[i], 6);
        judgeForm->addRow(QStringLiteral("%1.").arg(i + 1), m_pPu[i]);
    }
    m_pPuges = Edit("1025", 6);
    judgeForm->addRow(QStringLiteral("Gesamtpunkte:"), m_pPuges);
    m_cbPunote = Combo("1109", false);
    // The box is not editable, so only these grades can be chosen.
    m_cbPunote->addItems(kGrades);
    judgeForm->addRow(QStringLiteral("Note:"), m_cbPunote);

    const char* const bhIds[] = {"1136", "1013", "1014", "1015", "1017"};
    const char* const bhLabels[] = {"Vorfahren:", "Vererbung/Aufzucht:", "Körperbewertung:", "Ausgeglichenheit:",
                                    "Wollleistung:"};
    auto* herdbook = new QGroupBox(QStringLiteral("Herdbuch Bewertung"));
    auto* herdbookForm = new QFormLayout(herdbook);
    herdbookForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (int i = 0; i < 5; ++i) {
        // Herd-book points take digits only and are not reformatted.
        m_pBh[i] = Edit(bhIds[i], 6, 0, true);
        herdbookForm->addRow(QString::fromUtf8(bhLabels[i]), m_pBh[i]);
    }
    m_pBhges = Edit("1016", 6, 0, true);
    herdbookForm->addRow(QStringLiteral("Gesamtpunkte:"), m_pBhges);
    m_cbHbnote = Combo("1135", false);
    m_cbHbnote->addItems(kGrades);
    herdbookForm->addRow(QString::fromUtf8("Körnote:"), m_cbHbnote);

    m_pBemerkung = new QPlainTextEdit;
    m_pBemerkung->setObjectName(QStringLiteral("1137"));
    // Tab leaves the remark instead of being typed into it; the height fits four lines plus a
    // margin.
    m_pBemerkung->setTabChangesFocus(true);
    m_pBemerkung->setFixedHeight(m_pBemerkung->fontMetrics().lineSpacing() * 4 + 12);
    auto* remark = new QGroupBox(QStringLiteral("Bemerkungen:"));
    (new QVBoxLayout(remark))->addWidget(m_pBemerkung);

    m_pBtnDrucken = new QPushButton(QString::fromUtf8("Körschein drucken"));
    m_pBtnDrucken->setObjectName(QStringLiteral("1027"));
    m_pBtnLoeschen = new QPushButton(QString::fromUtf8("Felder löschen"));
    m_pBtnLoeschen->setObjectName(QStringLiteral("1031"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnDrucken);
    buttons->addWidget(m_pBtnLoeschen);
    buttons->addStretch();

    auto* evaluations = new QHBoxLayout;
    evaluations->addWidget(judge);
    evaluations->addWidget(herdbook);
    evaluations->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(animal);
    layout->addLayout(evaluations);
    layout->addWidget(remark);
    layout->addLayout(buttons);
    layout->addStretch();

    WatchDateField(m_pDatum, [this] { OnKillFocusDate(); });
    // Each point field and the total are reformatted when editing finishes, on return or on
    // leaving the field.
    for (QLineEdit* edit : m_pPu)
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { OnKillFocusScore(edit); });
    connect(m_pPuges, &QLineEdit::editingFinished, this, [this] { OnKillFocusScore(m_pPuges); });
    connect(m_pBtnDrucken, &QPushButton::clicked, this, &CKoerschein::OnPrint);
    connect(m_pBtnLoeschen, &QPushButton::clicked, this, &CKoerschein::ClearFields);

    // Shows the member defaults: Rammler checked, every text empty and no grade chosen.
    ShowMembers();
}

void CKoerschein::ShowMembers()
{
    // Any value but 1 shows Rammler; ReadControls only ever stores 0 or 1.
    m_pGeschlecht->button(m_nGeschlecht == 1 ? 1 : 0)->setChecked(true);
    // The breeder is shown as edit text whether or not it is in the list; the breed has no member
    // and keeps its chosen entry.
    m_cbZuechter->setEditText(m_strZuechter);
    m_pRechts->setText(m_strRechts);
    m_pLinks->setText(m_strLinks);
    m_pDatum->setText(m_strDatum);
    for (int i = 0; i < 7; ++i)
        m_pPu[i]->setText(m_strPu[i]);
    m_pPuges->setText(m_strPuges);
    // findText gives -1 for an empty or unknown grade, which leaves the box without a choice.
    m_cbPunote->setCurrentIndex(m_cbPunote->findText(m_strPunote));
    for (int i = 0; i < 5; ++i)
        m_pBh[i]->setText(m_strBh[i]);
    m_pBhges->setText(m_strBhges);
    m_cbHbnote->setCurrentIndex(m_cbHbnote->findText(m_strHbnote));
    // Setting the same text would still reset the cursor and the undo history, so the text is set
    // only when it differs.
    if (m_pBemerkung->toPlainText() != m_strBemerkung)
        m_pBemerkung->setPlainText(m_strBemerkung);
}

void CKoerschein::ReadControls()
{
    // When no button is checked, checkedId gives -1, which reads as 0, Rammler.
    m_nGeschlecht = m_pGeschlecht->checkedId() == 1 ? 1 : 0;
    m_strZuechter = m_cbZuechter->currentText();
    m_strRechts = m_pRechts->text();
    m_strLinks = m_pLinks->text();
    m_strDatum = m_pDatum->text();
    for (int i = 0; i < 7; ++i)
        m_strPu[i] = m_pPu[i]->text();
    m_strPuges = m_pPuges->text();
    // A box without a choice reads as an empty grade.
    m_strPunote = m_cbPunote->currentIndex() >= 0 ? m_cbPunote->currentText() : QString();
    for (int i = 0; i < 5; ++i)
        m_strBh[i] = m_pBh[i]->text();
    m_strBhges = m_pBhges->text();
    m_strHbnote = m_cbHbnote->currentIndex() >= 0 ? m_cbHbnote->currentText() : QString();
    m_strBemerkung = m_pBemerkung->toPlainText();
}

void CKoerschein::RefreshView()
{
    CScreen::RefreshView();
    QStringList breeds;
    QStringList breeders;
    // The lists stay empty; the form can still be typed and printed.
    TryRead(this, [&] {
        breeds = CBreedStore(m_pDoc->m_db).PersonalBreeds();
        breeders = CBreederStore(m_pDoc->m_db).Names();
    });
    // Both refills drop the current choices, even when a failed read left the lists empty.
    Fill(m_cbRasse, breeds);
    Fill(m_cbZuechter, breeders);
}

void CKoerschein::TakeAnimal(const CAnimalPick& pick)
{
    // A separator row returns before anything is read or changed.
    if (pick.sex == ESex::Unbekannt)
        return;
    // The controls are read first so that points, grades, date and remark typed since the last
    // show survive ShowMembers.
    ReadControls();
    m_nGeschlecht = pick.sex == ESex::Haesin ? 1 : 0;
    m_strRechts = pick.rechts;
    m_strLinks = pick.links;
    // The breed is matched case-insensitively against the list; a breed not in the list leaves
    // none chosen.
    m_cbRasse->setCurrentIndex(m_cbRasse->findText(pick.rasse, Qt::MatchFixedString));
    // The breeder stays as it was, as for an animal that is not found.
    TryRead(this, [&] {
        if (const std::optional<CAnimalRecord> animal = CAnimalStore(m_pDoc->m_db).Get(pick.id))
            m_strZuechter = animal->züchter;
    });
    ShowMembers();
}

void CKoerschein::ClearFields()
{
    // Read first so that the breeder typed into the box survives ShowMembers, just as the breed
    // stays chosen in its box.
    ReadControls();
    // 0 shows Rammler.
    m_nGeschlecht = 0;
    m_strRechts.clear();
    m_strLinks.clear();
    m_strDatum.clear();
    for (QString& points : m_strPu)
        points.clear();
    m_strPuges.clear();
    m_strPunote.clear();
    for (int i = 0; i < 4; ++i)
        m_strBh[i].clear();
    m_strBhges.clear();
    m_strHbnote.clear();
    m_strBemerkung.clear();
    ShowMembers();
}

void CKoerschein::OnKillFocusDate()
{
    // A date that TakeDate yields replaces the typed text; otherwise the text stays as typed.
    if (const std::optional<QString> datum = TakeDate(m_pDatum))
        m_pDatum->setText(*datum);
}

void CKoerschein::OnKillFocusScore(QLineEdit* pEdit)
{
    // Runs on editingFinished, so the text is replaced both on return and on leaving the field.
    pEdit->setText(FormatScore(pEdit->text()));
}

void CKoerschein::OnPrint()
{
    ReadControls();
    // Without a date that TakeDate accepts, nothing is printed.
    if (!TakeDate(m_pDatum))
        return;
    // The breed comes from the box's chosen entry; no choice prints empty.
    const QString rasse = m_cbRasse->currentIndex() >= 0 ? m_cbRasse->currentText() : QString();
    QString landesv;
    QString zuchter;
    // These three are filled only after StartPrint succeeds; the text lambdas hold pointers to
    // them and to the members, so all of them must outlive the job.
    QString besitzer;
    const QString sample = QStringLiteral("Muster");
    // Read when printing, after the settings below are in.
    const auto text = [](const QString& value) { return [p = &value] { return *p; }; };
    // The sex text is computed when the job reads it, from the m_nGeschlecht that ReadControls set
    // above.
    CPrintValues variables{
        {"landesv", sample, text(landesv)},
        {"geschlecht", sample,
         [this] { return m_nGeschlecht == 1 ? QString::fromUtf8("Die Häsin") : QStringLiteral("Der Rammler"); }},
        {"rechts", sample, text(m_strRechts)},
        {"links", sample, text(m_strLinks)},
        {"rasse", sample, text(rasse)},
        {"zuchter", sample, text(zuchter)},
        {"besitzer", sample, text(besitzer)},
        {"datum", sample, text(m_strDatum)},
    };
    for (int i = 0; i < 7; ++i)
        variables.push_back({QStringLiteral("pu%1").arg(i + 1), sample, text(m_strPu[i])});
    variables.push_back({"puges", sample, text(m_strPuges)});
    variables.push_back({"punote", sample, text(m_strPunote)});
    for (int i = 0; i < 5; ++i)
        variables.push_back({QStringLiteral("bh%1").arg(i + 1), sample, text(m_strBh[i])});
    variables.push_back({"bhges", sample, text(m_strBhges)});
    variables.push_back({"hbnote", sample, text(m_strHbnote)});
    variables.push_back({"bemerkung", sample, text(m_strBemerkung)});

    // The job is created after every value it points to, so it is destroyed before them.
    CPrintJob job(*m_pDoc, QStringLiteral("koerschein.lst"));
    job.Declare(std::move(variables));
    // When the start fails, the function returns before the store is read.
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;
    // What could not be read prints empty.
    TryRead(this, [&] {
        const CSettingsRecord settings = CSettingsStore(m_pDoc->m_db).Get();
        landesv = settings.landesv;
        zuchter = NameWithAddress(m_pDoc->m_db, m_strZuechter);
        // The owner is the breeder named in the settings, printed with an address just like the
        // animal's breeder.
        besitzer = NameWithAddress(m_pDoc->m_db, settings.züchter);
    });
    // The form is one row of the project's table.
    if (job.PrintRows(1))
        job.EndPrint(this);
}

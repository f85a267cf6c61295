/*
 * Records a litter and its young animals: litter date, right-ear tattoo, litter size and the
 * counts of raised bucks and does, the breed, both parents, and for each raised animal its left
 * ear, colour, short remark and stall number. The m_str members mirror the widgets: ShowMembers
 * writes them into the widgets and ReadControls reads them back, while m_bUpdating keeps the
 * signal handlers quiet whenever code, not the breeder, changes a widget. RebuildYoungList derives
 * the list of young from the counts and keeps four parallel per-animal arrays at that length, and
 * "nächste" stores the shown fields into the selected slot. Save checks the input and then writes
 * one animal record per young inside one transaction. A snapshot of the fields plus the four
 * arrays decides whether input is unsaved.
 */
#include "register/Jungtier.h"
#include "kit/FailedRead.h"
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"
#include "store/SettingsStore.h"
#include "store/DateRules.h"
#include "controls/FormWidgets.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "store/NumText.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/XTabCtrl.h"
#include "controls/TypedLength.h"
#include "db/Transaction.h"
#include "kit/Overview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Creates an edit through NewEdit and gives it a regular-expression validator parented to the
// edit, so the validator is deleted with it; patterns such as "[0-9]{0,2}" also accept empty text,
// so a count can be cleared.
QLineEdit* NewDigitsEdit(const char* id, int maxLength, const char* digitsPattern)
{
    QLineEdit* pEdit = NewEdit(id, maxLength);
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(digitsPattern)), pEdit));
    return pEdit;
}

// A plain combo box whose object name is the given numeric id, like the other controls on this
// screen.
QComboBox* NewCombo(const char* id)
{
    auto* pBox = new QComboBox;
    pBox->setObjectName(QString::fromLatin1(id));
    return pBox;
}

} // namespace

CJungtier::CJungtier(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Jungtiere Erfassen"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    pTitle->setFont(titleFont);

    // --- the litter ---
    m_pWurfdatum = NewEdit("1207", 10);
    m_pRechts = NewEdit("1127", 6);
    m_pWurfstaerke = NewDigitsEdit("1122", 2, "[0-9]{0,2}");
    m_pRammler = NewDigitsEdit("1123", 2, "[0-9]{0,2}");
    m_pHaesinnen = NewDigitsEdit("1124", 2, "[0-9]{0,2}");
    for (QLineEdit* pEdit : {m_pWurfstaerke, m_pRammler, m_pHaesinnen})
        pEdit->setMaximumWidth(50);

    auto* pLitterForm = new QFormLayout;
    pLitterForm->addRow(QStringLiteral("Wurfdatum:"), m_pWurfdatum);
    pLitterForm->addRow(QStringLiteral("rechtes Ohr:"), m_pRechts);
    pLitterForm->addRow(QStringLiteral("Wurfstärke:"), m_pWurfstaerke);
    auto* pRaised = new QHBoxLayout;
    pRaised->addWidget(new QLabel(QStringLiteral("Rammler:")));
    pRaised->addWidget(m_pRammler);
    pRaised->addWidget(new QLabel(QStringLiteral("Häsinnen:")));
    pRaised->addWidget(m_pHaesinnen);
    pRaised->addStretch();
    pLitterForm->addRow(QStringLiteral("aufgezogene Tiere:"), pRaised);

    m_pRasse = NewCombo("1027");
    auto* pBreedBox = new QGroupBox(QStringLiteral("Rasse"));
    (new QVBoxLayout(pBreedBox))->addWidget(m_pRasse);

    m_pVater = NewCombo("1140");
    m_pMutter = NewCombo("1139");
    auto* pParentBox = new QGroupBox(QStringLiteral("Abstammung"));
    auto* pParentForm = new QFormLayout(pParentBox);
    pParentForm->addRow(QStringLiteral("Vater:"), m_pVater);
    pParentForm->addRow(QStringLiteral("Mutter:"), m_pMutter);

    m_pTaeto = new QCheckBox(QStringLiteral("Täto noch unbekannt"));
    m_pTaeto->setObjectName(QStringLiteral("1152"));

    // --- the young animals ---
    m_pYoung = new QListWidget;
    m_pYoung->setObjectName(QStringLiteral("1158"));
    m_pLinks = NewDigitsEdit("1029", 6, "[0-9]{0,6}");
    m_pFarbe = NewCombo("1030");
    // Colours can be typed as well as picked; NoInsert keeps Enter from adding them to the list,
    // because OnNext adds a new colour itself.
    m_pFarbe->setEditable(true);
    m_pFarbe->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_pFarbe->lineEdit(), 30);
    m_pKurzbemerk = new QPlainTextEdit;
    m_pKurzbemerk->setObjectName(QStringLiteral("1031"));
    // Tab leaves the remark field instead of inserting a tab character.
    m_pKurzbemerk->setTabChangesFocus(true);
    m_pKurzbemerk->setMaximumHeight(60);
    CTypedLength::Limit(m_pKurzbemerk, 50);
    m_pStall = NewEdit("1206", 5);
    m_pNext = new QPushButton(QStringLiteral("nächste"));
    m_pNext->setObjectName(QStringLiteral("1039"));
    m_pNext->setDefault(true);

    m_pAnimalFrame = new QGroupBox;
    m_pAnimalFrame->setObjectName(QStringLiteral("1157"));
    auto* pAnimalGrid = new QHBoxLayout(m_pAnimalFrame);
    pAnimalGrid->addWidget(m_pYoung, 1);
    auto* pAnimalForm = new QFormLayout;
    pAnimalForm->addRow(QStringLiteral("linkes Ohr:"), m_pLinks);
    pAnimalForm->addRow(QStringLiteral("Farbe:"), m_pFarbe);
    pAnimalForm->addRow(QStringLiteral("Kurz-Bemerkung:"), m_pKurzbemerk);
    pAnimalForm->addRow(QStringLiteral("Stall-Nummer:"), m_pStall);
    pAnimalForm->addRow(m_pNext);
    pAnimalGrid->addLayout(pAnimalForm, 1);

    m_pSave = new QPushButton(QStringLiteral("Speichern"));
    m_pSave->setObjectName(QStringLiteral("1024"));

    auto* pTop = new QGridLayout;
    pTop->addLayout(pLitterForm, 0, 0, 2, 1);
    pTop->addWidget(pBreedBox, 0, 1);
    pTop->addWidget(pParentBox, 1, 1);
    pTop->setColumnStretch(1, 1);

    auto* pSaveRow = new QHBoxLayout;
    pSaveRow->addWidget(m_pSave);
    pSaveRow->addStretch();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pTaeto);
    pLayout->addWidget(m_pAnimalFrame);
    pLayout->addLayout(pSaveRow);
    // Space left over goes below the screen's fields: hiding the young animals' frame
    // moves nothing above it.
    pLayout->addStretch(1);

    KeepInCapitals(m_pRechts);
    WatchDateField(m_pWurfdatum, [this] { OnDateKillFocus(); });
    // textEdited fires only for typing, not for setText, so ShowMembers does not retrigger the
    // rebuild; the list follows every keystroke in these fields.
    for (QLineEdit* pEdit : {m_pWurfstaerke, m_pRammler, m_pHaesinnen, m_pRechts, m_pWurfdatum})
        connect(pEdit, &QLineEdit::textEdited, this, &CJungtier::RebuildYoungList);
    // A new breed means other parents and colours, so the parent lists are refilled; while code
    // fills the combo itself the guard skips this.
    connect(m_pRasse, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bUpdating)
            FillParentLists();
    });
    for (QComboBox* pBox : {m_pVater, m_pMutter}) {
        connect(pBox, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_bUpdating)
                RebuildYoungList();
        });
    }
    // clicked, unlike toggled, fires only for the breeder's click, not for setChecked in
    // ShowMembers.
    connect(m_pTaeto, &QCheckBox::clicked, this, &CJungtier::RebuildYoungList);
    connect(m_pYoung, &QListWidget::currentRowChanged, this, [this] {
        if (!m_bUpdating)
            OnYoungSelChange();
    });
    connect(m_pNext, &QPushButton::clicked, this, &CJungtier::OnNext);
    // Lets eventFilter catch Enter in the left-ear field.
    m_pLinks->installEventFilter(this);
    connect(m_pSave, &QPushButton::clicked, this, &CJungtier::Save);
}

QString CJungtier::ProposeLeftEarFor(const QString& date)
{
    std::optional<qint64> highest;
    // Counted from the first number.
    TryRead(this, [&] {
        // The highest stored sort key of young animals of this breed in the date's breeding year;
        // when the read fails, highest stays empty and ProposeLeftEar gets an empty string.
        highest = CAnimalStore(m_pDoc->m_db).HighestYoungSortKey(m_strRasse, LitterBreedingYear(date));
    });
    return ProposeLeftEar(date, highest ? QString::number(*highest) : QString());
}

// --- data exchange ---

void CJungtier::ShowMembers()
{
    // The previous flag is restored rather than cleared, so a caller that has already set
    // m_bUpdating keeps it set after this call.
    const bool bWasUpdating = m_bUpdating;
    m_bUpdating = true;
    m_pWurfdatum->setText(m_strWurfdatum);
    m_pRechts->setText(m_strRechts);
    m_pWurfstaerke->setText(m_strWurfstaerke);
    m_pRammler->setText(m_strRammler);
    m_pHaesinnen->setText(m_strHaesinnen);
    // A breed the list does not hold is added rather than replaced by another.
    int index = m_pRasse->findText(m_strRasse, Qt::MatchFixedString);
    if (index < 0 && !m_strRasse.isEmpty()) {
        m_pRasse->addItem(m_strRasse);
        index = m_pRasse->count() - 1;
    }
    m_pRasse->setCurrentIndex(index);
    m_pTaeto->setChecked(m_bTaetoUnbekannt);
    m_pLinks->setText(m_strLinks);
    m_pFarbe->setEditText(m_strFarbe);
    // The remark is only rewritten when it differs, because setPlainText would move the cursor
    // back to the start of the text.
    if (m_pKurzbemerk->toPlainText() != m_strKurzbemerk)
        m_pKurzbemerk->setPlainText(m_strKurzbemerk);
    m_pStall->setText(m_strStallnummer);
    m_bUpdating = bWasUpdating;
}

void CJungtier::ReadControls()
{
    m_strWurfdatum = m_pWurfdatum->text();
    // Right-ear tattoos are kept in capitals.
    m_strRechts = m_pRechts->text().toUpper();
    m_strWurfstaerke = m_pWurfstaerke->text();
    m_strRammler = m_pRammler->text();
    m_strHaesinnen = m_pHaesinnen->text();
    m_strRasse = m_pRasse->currentText();
    // With no parent selected the member is empty, which RebuildYoungList treats as an incomplete
    // litter.
    m_strVater = m_pVater->currentIndex() >= 0 ? m_pVater->currentText() : QString();
    m_strMutter = m_pMutter->currentIndex() >= 0 ? m_pMutter->currentText() : QString();
    m_bTaetoUnbekannt = m_pTaeto->isChecked();
    m_strLinks = m_pLinks->text();
    m_strFarbe = m_pFarbe->currentText();
    m_strKurzbemerk = m_pKurzbemerk->toPlainText();
    m_strStallnummer = m_pStall->text();
}

// --- screen ---

void CJungtier::RefreshView()
{
    CScreen::RefreshView();
    if (Overview())
        Overview()->Refill();
    // Each refresh starts a new, empty litter and then warns when the settings name no breeder.
    NewLitter();
    if (m_strZuechter.isEmpty())
        Messages().Info(this, QStringLiteral("Achtung! Bitte wählen Sie unter Einstellungen einen Züchter aus!"));
}

void CJungtier::NewLitter()
{
    m_strWurfdatum.clear();
    m_strWurfstaerke.clear();
    m_strRammler.clear();
    m_strHaesinnen.clear();
    m_strLinks.clear();
    m_strFarbe.clear();
    m_strKurzbemerk.clear();
    m_strStallnummer.clear();
    m_astrLinks.clear();
    m_astrFarbe.clear();
    m_astrKurzbemerk.clear();
    m_astrStall.clear();
    // Clearing the list would fire currentRowChanged; the flag keeps OnYoungSelChange from loading
    // a slot that no longer exists.
    m_bUpdating = true;
    m_pYoung->clear();
    m_bUpdating = false;
    if (Overview())
        m_strRasse = Overview()->Breed();

    // Refilling the breed combo fires currentIndexChanged; the flag suppresses that, so
    // FillParentLists runs once, at the end.
    m_bUpdating = true;
    QStringList breeds;
    CSettingsRecord settings;
    // Nothing to offer: the breeder is asked for on show.
    TryRead(this, [&] {
        breeds = CAnimalStore(m_pDoc->m_db).Breeds(EListMode::Elterntiere);
        settings = CSettingsStore(m_pDoc->m_db).Get();
    });
    m_pRasse->clear();
    m_pRasse->addItems(breeds);
    m_bUpdating = false;

    // The right-ear tattoo comes from the settings; after a failed read, settings holds its
    // default values.
    m_strRechts = settings.rechts;
    m_strZuechter = settings.züchter;
    ShowMembers();
    FillParentLists();
    // The freshly emptied screen becomes the baseline for HasUnsavedInput.
    MarkUnchanged();
}

void CJungtier::SelectParents(const QString& vater, const QString& mutter, const QString& wurfdatum)
{
    m_strWurfdatum = wurfdatum;
    m_strVater = vater;
    m_strMutter = mutter;
    ShowMembers();
    m_bUpdating = true;
    for (auto [pBox, text] : {std::pair{m_pVater, m_strVater}, std::pair{m_pMutter, m_strMutter}}) {
        if (text.isEmpty())
            continue;
        // ShowMembers does not set the parent combos, so they are selected here; a parent missing
        // from the list gives index -1, which clears the selection.
        pBox->setCurrentIndex(pBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    m_bUpdating = false;
    RebuildYoungList();
    // A preset is no input of the breeder's.
    MarkUnchanged();
}

void CJungtier::FillParentLists()
{
    // Reads the widgets first so that m_strRasse holds the breed now shown.
    ReadControls();
    QStringList bucks, does, colours;
    // Empty lists: no litter can be entered for the breed.
    TryRead(this, [&] {
        const CAnimalStore animals(m_pDoc->m_db);
        bucks = animals.ParentTexts(m_strRasse, false);
        does = animals.ParentTexts(m_strRasse, true);
        colours = animals.Colours(m_strRasse);
    });
    m_bUpdating = true;
    m_pVater->clear();
    m_pVater->addItems(bucks);
    m_pMutter->clear();
    m_pMutter->addItems(does);
    // No parent is preselected, so the litter stays incomplete until the breeder picks both.
    m_pVater->setCurrentIndex(-1);
    m_pMutter->setCurrentIndex(-1);
    m_bUpdating = false;

    // Reads again so the cleared parent selections reach m_strVater and m_strMutter before the
    // rebuild.
    ReadControls();
    m_bUpdating = true;
    m_pFarbe->clear();
    m_pFarbe->addItems(colours);
    // The first colour is shown as the default for the young.
    m_pFarbe->setCurrentIndex(m_pFarbe->count() > 0 ? 0 : -1);
    m_bUpdating = false;

    RebuildYoungList();
}

void CJungtier::RebuildYoungList()
{
    if (m_bUpdating)
        return;
    ReadControls();
    // The selected row is kept so that the rebuilt list can select the same animal again.
    const int remembered = m_pYoung->currentRow();
    m_bUpdating = true;
    m_pYoung->clear();

    const int size = ToIntLeading(m_strWurfstaerke);
    const int bucks = ToIntLeading(m_strRammler);
    const int raised = bucks + ToIntLeading(m_strHaesinnen);
    // Example: right ear "A12", both parents, a date and 3 bucks plus 2 does give raised 5 and a
    // complete litter; with the tattoo unknown, a litter size alone is enough.
    const bool bComplete = !m_strRechts.isEmpty() && !m_strVater.isEmpty() && !m_strMutter.isEmpty()
        && !m_strWurfdatum.isEmpty() && (m_bTaetoUnbekannt ? (size > 0 || raised > 0) : raised >= 1);

    bool bAllNumbered = false;
    if (bComplete && !m_bTaetoUnbekannt) {
        // The four arrays are grown or cut to raised entries, keeping existing data; lowering the
        // does from 2 to 1 drops the last animal's entries.
        for (QStringList* pArray : {&m_astrLinks, &m_astrFarbe, &m_astrKurzbemerk, &m_astrStall}) {
            while (pArray->size() < raised)
                pArray->append(QString());
            while (pArray->size() > raised)
                pArray->removeLast();
        }
        bAllNumbered = true;
        for (int k = 0; k < raised; ++k) {
            // The first `bucks` rows are bucks: with 3 bucks and 2 does, rows 0–2 read "1,0" and
            // rows 3–4 "0,1".
            const QString sex = k < bucks ? QStringLiteral("1,0") : QStringLiteral("0,1");
            m_pYoung->addItem(sex + QStringLiteral("  ") + m_strRechts + QStringLiteral(" - ") + m_astrLinks[k]);
            if (m_astrLinks[k].isEmpty())
                bAllNumbered = false;
        }
        // The proposal needs a whole date; a date still being typed proposes nothing.
        const QString date = NormalizeDate(m_strWurfdatum);
        // A left ear is only proposed when the field is empty, so a typed number is never
        // replaced.
        if (m_strLinks.isEmpty() && !date.isEmpty())
            m_strLinks = ProposeLeftEarFor(date);
    }

    const bool bPerAnimal = !m_bTaetoUnbekannt;
    m_pAnimalFrame->setVisible(bPerAnimal);
    m_pAnimalFrame->setEnabled(bComplete);
    // Saving needs a complete litter and, unless the tattoo is unknown, a left ear in every row.
    m_pSave->setEnabled(bComplete && (m_bTaetoUnbekannt || bAllNumbered));

    // After the last line the selection stays there, so another "nächste" cannot
    // overwrite the first animal with the last one's data.
    const int count = m_pYoung->count();
    if (count > 0)
        m_pYoung->setCurrentRow(std::clamp(remembered < 0 ? 0 : remembered, 0, count - 1));
    m_bUpdating = false;
    ShowMembers();
}

void CJungtier::OnDateKillFocus()
{
    ReadControls();
    // When TakeDate gives no value, nothing is changed.
    const std::optional<QString> normal = TakeDate(m_pWurfdatum);
    if (!normal)
        return;
    const bool bChanged = *normal != m_strWurfdatum;
    m_strWurfdatum = *normal;
    ShowMembers();
    // Only a date that actually changed rebuilds the list, since the date drives the left-ear
    // proposal.
    if (bChanged)
        RebuildYoungList();
}

void CJungtier::OnYoungSelChange()
{
    ReadControls();
    const int k = m_pYoung->currentRow();
    // With the tattoo unknown the arrays are not resized, so a row may have no slot; nothing is
    // loaded then.
    if (k < 0 || k >= m_astrLinks.size())
        return;
    m_strLinks = m_astrLinks[k];
    m_strFarbe = m_astrFarbe[k];
    m_strKurzbemerk = m_astrKurzbemerk[k];
    m_strStallnummer = m_astrStall[k];
    ShowMembers();
}

void CJungtier::OnNext()
{
    ReadControls();
    m_strLinks = m_strLinks.trimmed();
    const int sel = m_pYoung->currentRow();
    const int count = m_pYoung->count();
    if (count == 0 || sel < 0 || sel >= count || sel >= m_astrLinks.size())
        return;

    // A newly typed colour joins the combo, so the following animals can pick it.
    if (!m_strFarbe.isEmpty() && m_pFarbe->findText(m_strFarbe, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        m_bUpdating = true;
        m_pFarbe->addItem(m_strFarbe);
        m_bUpdating = false;
    }
    m_astrLinks[sel] = m_strLinks;
    m_astrFarbe[sel] = m_strFarbe;
    m_astrKurzbemerk[sel] = m_strKurzbemerk;
    m_astrStall[sel] = m_strStallnummer;
    m_bUpdating = true;
    // Moving the row under the flag skips OnYoungSelChange, so the fields still hold the animal
    // just stored.
    if (sel + 1 < count)
        m_pYoung->setCurrentRow(sel + 1);
    m_bUpdating = false;
    RebuildYoungList();

    // Except after the last row, remark and stall are cleared, the colour is kept for the next
    // animal and its left ear follows from the one just stored.
    if (sel != count - 1) {
        m_strKurzbemerk.clear();
        m_strStallnummer.clear();
        m_strLinks = NextLeftEar(m_strLinks, m_strWurfdatum);
        ShowMembers();
    }
}

bool CJungtier::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the left-ear field is "nächste", not a move to the next field.
    if (watched == m_pLinks && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnNext();
            // Returning true consumes the key, so Enter does not move on to the next field.
            return true;
        }
    }
    return CScreen::eventFilter(watched, event);
}

bool CJungtier::Save()
{
    ReadControls();
    m_strRechts = m_strRechts.trimmed();
    const int size = ToIntLeading(m_strWurfstaerke);
    const int bucks = ToIntLeading(m_strRammler);
    int raised = bucks + ToIntLeading(m_strHaesinnen);

    // The litter size is checked first; a litter of 0 is refused whatever the other counts are.
    if (size == 0) {
        Messages().Info(this, QStringLiteral("Wurfstärke darf nicht 0 sein"));
        return false;
    }
    const std::optional<QString> taken = TakeDate(m_pWurfdatum);
    if (!taken)
        return false;
    const QString date = *taken;
    // An empty date is refused with its own message.
    if (date.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie ein gültiges Wurfdatum ein."));
        return false;
    }
    m_strWurfdatum = date;

    // Every raised animal needs its own ears before anything is written: an animal
    // left out or two with the same ears would otherwise vanish without a word.
    if (!m_bTaetoUnbekannt) {
        for (int k = 0; k < raised; ++k) {
            if (k >= m_astrLinks.size() || m_astrLinks[k].trimmed().isEmpty()) {
                Messages().Info(this, QStringLiteral("Bitte geben Sie jedem Jungtier seine linke Ohrnummer "
                                                     "(mit \"nächste\")."));
                return false;
            }
            for (int j = 0; j < k; ++j) {
                // Ears are compared trimmed and case-insensitively, so "12a" and "12A " count as
                // the same number.
                if (m_astrLinks[j].trimmed().compare(m_astrLinks[k].trimmed(), Qt::CaseInsensitive) == 0) {
                    Messages().Error(this, QStringLiteral("Die Jungtiere %1 und %2 haben dieselbe linke Ohrnummer "
                                                          "\"%3\". Bitte ändern Sie eine davon.")
                                               .arg(j + 1)
                                               .arg(k + 1)
                                               .arg(m_astrLinks[k].trimmed()));
                    return false;
                }
            }
        }
    }

    QString vaterRechts, vaterLinks, mutterRechts, mutterLinks;
    CVidovuzevDoc::SplitTwo(m_strVater, vaterRechts, vaterLinks);
    CVidovuzevDoc::SplitTwo(m_strMutter, mutterRechts, mutterLinks);
    // The litter text is size over raised; a litter of 7 with 5 raised gives "7/5".
    QString wurf = QStringLiteral("%1/%2").arg(size).arg(raised);
    const bool bCounted = raised > 0;
    // With the tattoo unknown and no raised counts, the litter text stays empty and one animal is
    // written for each of the litter's size.
    if (m_bTaetoUnbekannt && raised == 0) {
        wurf.clear();
        raised = size;
    }

    // The birth year is taken from the last four characters of the normalized date.
    const int year = date.right(4).toInt();
    QStringList skipped;
    QString error;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CAnimalStore animals(m_pDoc->m_db);
        // A parent not found is stored as id -1.
        const qint64 vaterId = animals.FindId(vaterRechts, vaterLinks, m_strRasse).value_or(-1);
        const qint64 mutterId = animals.FindId(mutterRechts, mutterLinks, m_strRasse).value_or(-1);
        // A father without a line colour gives black (0).
        int stammfarbe = 0;
        if (const std::optional<CAnimalRecord> father = animals.Get(vaterId))
            stammfarbe = std::max(0, father->stammfarbe);
        CAnimalSaver saver(m_pDoc->m_db);
        for (int k = 0; k < raised; ++k) {
            CAnimalRecord young;
            std::optional<CRepeatedTattoo> repeated;
            young.status = EStatus::Jungtier;
            young.rechts = m_strRechts;
            young.rasse = m_strRasse;
            young.züchter = m_strZuechter;
            young.geburt = date;
            young.wurf = wurf;
            young.vaterid = vaterId;
            young.mutterid = mutterId;
            young.stammfarbe = stammfarbe;
            if (m_bTaetoUnbekannt) {
                young.links = kUnbekannt;
                // Unnumbered animals still sort by the number they would get.
                young.sortlinks = LeftTattooSortKey(ProposeLeftEarFor(date), date);
                // Without raised counts, bucks is 0 but bCounted is false, so every animal is
                // stored with bHaesin false.
                young.bHaesin = bCounted && k >= bucks;
            } else {
                young.links = m_astrLinks[k].trimmed();
                young.farbe = m_astrFarbe[k];
                young.kurzbemerk = m_astrKurzbemerk[k];
                young.stallnummer = m_astrStall[k];
                young.bHaesin = k >= bucks;
                young.sortlinks = LeftTattooSortKey(young.links, date);
                // An animal stored with the same tattoo and the same birth year counts as already
                // entered and is skipped; one from another year is saved as a repeated tattoo with
                // the stored animal as the older.
                if (const std::optional<qint64> existing = animals.FindId(m_strRechts, young.links, m_strRasse)) {
                    const std::optional<CAnimalRecord> stored = animals.Get(*existing);
                    const QDate born = stored ? QDate::fromString(stored->geburt, QStringLiteral("dd.MM.yyyy")) : QDate();
                    if (born.isValid() && born.year() == year) {
                        skipped << m_strRechts + QStringLiteral("  ") + young.links;
                        continue;
                    }
                    // The stored animal is the older of two equal tattoos.
                    repeated = CRepeatedTattoo{*existing, EOlder::Stored};
                }
            }
            saver.Save(young, repeated);
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        error = e.Text();
    }
    // On a database error the breeder keeps the input: the message names the error and the fields
    // are shown again.
    if (!error.isEmpty()) {
        Messages().Error(this, QStringLiteral("Der Wurf wurde nicht gespeichert: %1").arg(error));
        ShowMembers();
        return false;
    }
    // Stored: the refill below may refresh the screen and must not ask for it.
    MarkUnchanged();
    // Skipped animals are reported, but the save still counts as done.
    if (!skipped.isEmpty())
        Messages().Info(this, QStringLiteral("Diese Jungtiere sind bereits gespeichert und wurden übersprungen:\n%1")
                                  .arg(skipped.join(QLatin1Char('\n'))));

    // The overview shows the young animals of the litter's breeding year.
    const QString rasse = m_strRasse;
    if (Overview())
        Overview()->ShowList(EListMode::Jungtiere, rasse, QString::number(LitterBreedingYear(date)));
    // When the screen is hidden, no refill refreshes it, so a new litter is started here.
    if (!isVisible())
        RefreshView(); // on show, the overview's refill has refreshed the screen
    return true;
}

bool CJungtier::HasUnsavedInput() const
{
    // Unsaved means a field differs from the snapshot or a per-animal entry differs from those at
    // the last MarkUnchanged.
    return m_snapshot.Differs(this) || YoungAnimals() != m_shownYoung;
}

void CJungtier::DiscardInput()
{
    // Discarding starts a new litter, which also takes a new snapshot.
    NewLitter();
}

void CJungtier::MarkUnchanged()
{
    m_snapshot.Take(this);
    m_shownYoung = YoungAnimals();
}

QStringList CJungtier::YoungAnimals() const
{
    // The four arrays are joined into one list for comparison; with 2 animals that gives 8
    // entries, left ears first.
    return m_astrLinks + m_astrFarbe + m_astrKurzbemerk + m_astrStall;
}

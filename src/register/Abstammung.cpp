/*
 * Edits a 14-position ancestor tree held in m_Tiere, where position 0 is the animal itself and
 * position n has its father at 2n+1 and its mother at 2n+2. A click on a position button copies
 * that position into the m_str members and the fields. Leaving a field copies the fields back into
 * m_Tiere through StorePosition. Leaving an ear or the breed also looks the animal up in the
 * database and pulls its stored ancestors into that branch. Save writes every complete position as
 * an animal of its own, and PositionTexts, snapshotted by MarkUnchanged, tells whether what is on
 * the page differs from what was loaded or saved.
 */
#include "register/Abstammung.h"
#include "controls/FormWidgets.h"
#include "controls/InputSnapshot.h"
#include "kit/FailedRead.h"
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/SettingsStore.h"

#include "controls/Messages.h"
#include "store/NumText.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/ClrButton.h"
#include "controls/DateField.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "register/Angora.h"
#include "register/AbstammungGross.h"
#include "register/Pedigree.h"
#include "register/PedigreeButtons.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positions 1 to 14 are the three ancestor generations; index 0 of m_Tiere is the animal itself
// and has no button.
constexpr int kPositions = 14;
constexpr int kKurzbemerkLimit = 50;

// Control ids of the position buttons, by position 1 to 14.
const char* const kButtonIds[kPositions] = {"1131", "1058", "1059", "1060", "1061", "1062", "1066",
                                            "1068", "1067", "1065", "1069", "1063", "1070", "1064"};

// 1 parents, 2 grandparents, 3 great-grandparents.
int Generation(int position)
{
    // Positions 1 and 2 give 1, positions 3 to 6 give 2, and positions 7 to 14 give 3; any larger
    // number also gives 3.
    return position <= 2 ? 1 : position <= 6 ? 2 : 3;
}

} // namespace

CAbstammung::CAbstammung(CVidovuzevDoc* pDoc, QWidget* parent)
    : CDocDialog(pDoc, parent)
    , m_Tiere(Pedigree::EmptyPedigree(Pedigree::kSmall))
{
    m_pTitle = new QLabel;
    m_pTitle->setObjectName(QStringLiteral("1141"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pTitle->setMinimumHeight(24);

    auto* pGroup = new QGroupBox(QStringLiteral("Abstammung"));
    auto* pGrid = new QGridLayout(pGroup);
    for (int position = 1; position <= kPositions; ++position) {
        auto* pButton = new CClrButton(Pedigree::RoleLabel(position));
        pButton->setObjectName(QString::fromLatin1(kButtonIds[position - 1]));
        pButton->setMinimumWidth(120);
        pButton->setMinimumHeight(24);
        pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The filter catches a double-click on a position, which offers to load that animal on the
        // master-data page.
        pButton->installEventFilter(this);
        connect(pButton, &QPushButton::clicked, this, [this, position] { SelectPosition(position); });
        m_buttons.append(pButton);

        const int generation = Generation(position);
        // A generation starts at position 2^g - 1 (1, 3, 7), and each of its buttons spans 8 >> g
        // rows (4, 2, 1) of an eight-row grid, so a position covers the rows of its two parents.
        // For example, position 4 is generation 2, first 3, span 2, so it starts at row 2, with
        // its label in column 2 and its button in column 3.
        const int firstInGeneration = (1 << generation) - 1;
        const int span = 8 >> generation;
        const int row = (position - firstInGeneration) * span;
        const int column = 2 * (generation - 1);
        pGrid->addWidget(new QLabel(QString::number(position)), row, column, span, 1, Qt::AlignRight);
        pGrid->addWidget(pButton, row, column + 1, span, 1, Qt::AlignVCenter);
    }
    // Only the button columns grow; the number labels keep their width.
    for (int column : {1, 3, 5})
        pGrid->setColumnStretch(column, 1);

    m_pCopyFrom = new QComboBox;
    m_pCopyFrom->setObjectName(QStringLiteral("1137"));
    // Index 0 is the placeholder and index n stands for position n, so the activated index goes
    // straight to CopyPosition, which ignores 0.
    m_pCopyFrom->addItem(QStringLiteral("--"));
    for (int position = 1; position <= kPositions; ++position)
        m_pCopyFrom->addItem(QString::number(position));
    // As wide as its numbers, not as the form.
    m_pCopyFrom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_pCopyFrom, &QComboBox::activated, this, [this](int index) { CopyPosition(index); });

    m_pRechts = new QLineEdit;
    m_pRechts->setObjectName(QStringLiteral("1126"));
    CTypedLength::Limit(m_pRechts, 6);
    KeepInCapitals(m_pRechts);
    m_pLinks = new QLineEdit;
    m_pLinks->setObjectName(QStringLiteral("1127"));
    CTypedLength::Limit(m_pLinks, 6);

    m_pRasse = new QComboBox;
    m_pRasse->setObjectName(QStringLiteral("1027"));
    // Choosing a breed reloads the colour list for it, which also replaces the colour on show with
    // the first listed one.
    connect(m_pRasse, &QComboBox::activated, this, [this] { FillColourCombo(); });
    m_pFarbe = new QComboBox;
    m_pFarbe->setObjectName(QStringLiteral("1030"));
    m_pFarbe->setEditable(true);
    // NoInsert keeps Enter from adding typed text to the list; StorePosition adds a new name
    // itself when the field is left.
    m_pFarbe->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_pFarbe->lineEdit(), 30);
    m_pZuechter = new QComboBox;
    m_pZuechter->setObjectName(QStringLiteral("1050"));
    m_pZuechter->setEditable(true);
    m_pZuechter->setInsertPolicy(QComboBox::NoInsert);

    m_pGeburt = new QLineEdit;
    m_pGeburt->setObjectName(QStringLiteral("1207"));
    CTypedLength::Limit(m_pGeburt, 10);
    m_pWurf = new QLineEdit;
    m_pWurf->setObjectName(QStringLiteral("1205"));
    CTypedLength::Limit(m_pWurf, 5);
    m_pKurzbemerk = new QPlainTextEdit;
    m_pKurzbemerk->setObjectName(QStringLiteral("1031"));
    m_pKurzbemerk->setTabChangesFocus(true);
    m_pKurzbemerk->setFixedHeight(m_pKurzbemerk->fontMetrics().lineSpacing() * 3 + 12);
    CTypedLength::Limit(m_pKurzbemerk, kKurzbemerkLimit);

    for (QWidget* pField : std::initializer_list<QWidget*>{m_pRechts, m_pLinks, m_pRasse, m_pFarbe, m_pZuechter,
                                                           m_pWurf, m_pKurzbemerk})
        pField->installEventFilter(this);
    // The birth date is watched through WatchDateField and not through the event filter, so it is
    // checked before it reaches the position.
    WatchDateField(m_pGeburt, [this] { OnDateKillFocus(); });

    m_pSave = new QPushButton(QStringLiteral("Speichern"));
    m_pSave->setObjectName(QStringLiteral("1024"));
    m_pSave->setAutoDefault(false);
    connect(m_pSave, &QPushButton::clicked, this, [this] { Save(); });
    m_pAngora = new QPushButton(QStringLiteral("Angora"));
    m_pAngora->setObjectName(QStringLiteral("1016"));
    m_pAngora->setAutoDefault(false);
    // LoadPedigree shows the button only when the settings enable Angora.
    m_pAngora->hide();
    connect(m_pAngora, &QPushButton::clicked, this, &CAbstammung::OpenAngora);
    m_pLarge = new QPushButton(QString::fromUtf8("Großansicht"));
    m_pLarge->setObjectName(QStringLiteral("1162"));
    m_pLarge->setFlat(true);
    m_pLarge->setAutoDefault(false);
    connect(m_pLarge, &QPushButton::clicked, this, [this] {
        // The large view reads the stored pedigree: unsaved edits of this page are not in it.
        CAbstammungGross dialog(m_pDoc, m_nTierId, this);
        Messages().Exec(dialog);
    });

    auto* pEars = new QHBoxLayout;
    pEars->addWidget(new QLabel(QStringLiteral("rechtes Ohr")));
    pEars->addWidget(m_pRechts);
    pEars->addSpacing(12);
    pEars->addWidget(new QLabel(QStringLiteral("linkes Ohr")));
    pEars->addWidget(m_pLinks);

    auto* pLeft = new QFormLayout;
    pLeft->addRow(QStringLiteral("Daten von Pos.-Nr.:"), m_pCopyFrom);
    pLeft->addRow(pEars);
    pLeft->addRow(QStringLiteral("Rasse:"), m_pRasse);
    pLeft->addRow(QStringLiteral("Farbe:"), m_pFarbe);
    pLeft->addRow(QString::fromUtf8("Züchter:"), m_pZuechter);

    auto* pRight = new QFormLayout;
    pRight->addRow(QStringLiteral("Geboren am:"), m_pGeburt);
    pRight->addRow(QStringLiteral("Wurf:"), m_pWurf);
    pRight->addRow(QStringLiteral("Kurz-Bemerkung:"), m_pKurzbemerk);

    auto* pFields = new QHBoxLayout;
    pFields->addLayout(pLeft, 3);
    pFields->addSpacing(16);
    pFields->addLayout(pRight, 2);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pLarge);
    pButtons->addStretch();
    pButtons->addWidget(m_pAngora);
    pButtons->addWidget(m_pSave);

    auto* pPage = new QVBoxLayout(this);
    pPage->addWidget(m_pTitle);
    pPage->addWidget(pGroup, 1);
    pPage->addLayout(pFields);
    pPage->addLayout(pButtons);

    ColourPositions();
}

void CAbstammung::LoadPedigree()
{
    QStringList breeds;
    QStringList breeders;
    bool bAngora = false;
    // Empty lists: the pedigree still shows what is stored.
    TryRead(this, [&] {
        breeds = CBreedStore(m_pDoc->m_db).PersonalBreeds();
        breeders = CBreederStore(m_pDoc->m_db).Names();
        bAngora = CSettingsStore(m_pDoc->m_db).Get().bAngora;
    });
    m_pAngora->setVisible(bAngora);
    // Resetting here means that, with m_nTierId -1, the previous animal's ancestors do not stay on
    // the page.
    m_Tiere = Pedigree::EmptyPedigree(Pedigree::kSmall);
    m_pRasse->clear();
    m_pRasse->addItems(breeds);
    // Sorted right after filling, so a breed that ShowMembers adds later for an ancestor ends up
    // at the end of the list.
    m_pRasse->model()->sort(0);
    m_pZuechter->clear();
    m_pZuechter->addItems(breeders);
    m_strTitle.clear();
    if (m_nTierId != -1) {
        m_Tiere = Pedigree::LoadPedigree(*m_pDoc, m_nTierId, Pedigree::kSmall);
        // The title, breed and colour come from position 0. ShowMembers puts that breed into
        // m_pRasse, so FillColourCombo below lists that breed's colours.
        m_strTitle = m_Tiere[0].Text();
        m_strRasse = m_Tiere[0].rasse;
        m_strFarbe = m_Tiere[0].farbe;
        // With m_nPosition at 0, no ancestor position is on show, so StorePosition, CopyPosition
        // and LookupPosition change nothing until SelectPosition(1) below.
        m_nPosition = 0;
        ShowMembers();
    }
    // Runs whether or not an animal was loaded, so an empty pedigree is filled the same way before
    // the buttons are coloured.
    Pedigree::FillEmptyPositions(m_Tiere);
    FillColourCombo();
    SelectPosition(1);
    // The snapshot is taken with position 1 on show, so HasUnsavedInput starts from exactly what
    // the page displays.
    MarkUnchanged();
}

void CAbstammung::SelectPosition(int n)
{
    // Out-of-range numbers leave the page as it is.
    if (n < 1 || n > kPositions)
        return;
    ReadControls();
    // Nothing is written back to m_Tiere here. Any edit in the field being left has already been
    // stored by that field's focus-out handling, which runs before the button's click.
    m_nPosition = n;
    const TIERDATEN& position = m_Tiere[n];
    // The ears are trimmed for display; PositionTexts trims them as well, so padding in stored
    // marks does not count as a change.
    m_strRechts = position.rechts.trimmed();
    m_strLinks = position.links.trimmed();
    m_strWurf = position.wurf;
    m_strRasse = position.rasse;
    m_strFarbe = position.farbe;
    m_strZuechter = position.züchter;
    m_strGeburt = position.geburt;
    m_strKurzbemerk = position.kurzbemerk;
    ShowMembers();
    ColourPositions();
}

void CAbstammung::CopyPosition(int n)
{
    // The combo shows "--" again at once, whatever happens below.
    m_pCopyFrom->setCurrentIndex(0);
    const int target = m_nPosition;
    // Nothing is copied while no position is on show, which is the case while m_nPosition is 0.
    if (n < 1 || n > kPositions || target < 1)
        return;
    // SelectPosition(n) puts n's values into the fields, and StorePosition, with m_nPosition set
    // back to the target, writes them into the target. For example, on position 3, choosing 5
    // copies 5's ears, breed and other fields into 3. LookupPosition then fills 3's parents, 7 and
    // 8, from the animal those ears and breed find.
    SelectPosition(n);
    m_nPosition = target;
    StorePosition();
    ShowMembers();
    LookupPosition();
}

void CAbstammung::LoadIntoMasterData()
{
    // Before the first selection m_nPosition is 0, which makes this the animal itself.
    const TIERDATEN& position = m_Tiere[m_nPosition];
    // A position counts only with both ears and a breed, which is what the sheet needs to identify
    // the animal.
    if (!position.IsComplete())
        return;
    if (!Messages().YesNo(this, QString::fromUtf8("Möchten Sie die Daten für ") + position.Text()
                                    + QStringLiteral(" laden?")))
        return;
    // The values come from m_Tiere, not from the fields.
    emit LoadAnimalRequested(position.rechts, position.links, position.rasse);
}

bool CAbstammung::Save()
{
    // A refused date stops the save before anything is stored; an accepted one is written back in
    // the form TakeDate returns.
    const std::optional<QString> geburt = TakeDate(m_pGeburt);
    if (!geburt)
        return false;
    m_pGeburt->setText(*geburt);
    // The fields on show go into the current position first, so the last edit is saved even if no
    // focus-out stored it.
    StorePosition();
    ColourPositions();

    // A position with a left ear but no right ear or breed cannot be stored: the user is
    // told which, nothing typed is dropped without a word. (Empty positions carry the
    // animal's right-ear mark from the start, so the left ear tells a typed one.)
    QStringList incomplete;
    for (int i = 1; i <= kPositions; ++i) {
        const TIERDATEN& animal = m_Tiere[i];
        if (!animal.links.isEmpty() && !animal.IsComplete())
            incomplete << Pedigree::RoleLabel(i);
    }
    if (!incomplete.isEmpty()) {
        Messages().Info(this, QString::fromUtf8("Diese Positionen werden nicht gespeichert, weil rechte Ohrnummer, "
                                                "linke Ohrnummer oder Rasse fehlen:\n%1")
                                  .arg(incomplete.join(QLatin1Char('\n'))));
    }

    QString failure;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CAnimalStore animals(m_pDoc->m_db);
        CAnimalSaver saver(m_pDoc->m_db);
        CBreederStore breeders(m_pDoc->m_db);
        // Looks a position up by ears and breed. An incomplete or unknown position gives -1, which
        // is stored as having no parent.
        auto storedId = [&](int position) -> qint64 {
            const TIERDATEN& a = m_Tiere[position];
            return a.IsComplete() ? animals.FindId(a.rechts, a.links, a.rasse).value_or(-1) : -1;
        };
        // Descending order saves positions 2i+1 and 2i+2 before position i, so storedId finds a
        // parent that this same save has just created. For example, i 1, the father, runs after 3
        // and 4, his parents.
        for (int i = kPositions; i >= 0; --i) {
            const TIERDATEN& animal = m_Tiere[i];
            if (!animal.IsComplete())
                continue;
            // The animal itself is the row the page was loaded for: litter mates may share its ears.
            const qint64 id = i == 0 && m_nTierId != -1 ? m_nTierId : storedId(i);
            std::optional<CAnimalRecord> stored = id != -1 ? animals.Get(id) : std::nullopt;

            qint64 father = -1;
            qint64 mother = -1;
            if (i > Pedigree::LastParentPosition(Pedigree::kSmall)) {
                // The last generation keeps the parents it has beyond the page.
                if (stored) {
                    father = stored->vaterid;
                    mother = stored->mutterid;
                }
            } else {
                // A parent that is incomplete or not found becomes -1, which also unlinks any
                // parent the stored animal had.
                father = storedId(2 * i + 1);
                mother = storedId(2 * i + 2);
            }

            // Breeder names enter the address book in the same transaction as the animals.
            breeders.AddIfNew(animal.züchter);
            CAnimalRecord record;
            if (stored) {
                record = *stored;
            } else {
                // A new animal is stored as an ancestor, with even positions as mothers and odd
                // positions as fathers. Its ears, breed and left-ear sort key are set only here; a
                // found animal keeps those values from its stored row.
                record.status = EStatus::Ahne;
                record.bHaesin = i % 2 == 0;
                record.rechts = animal.rechts;
                record.links = animal.links;
                record.sortlinks = LeftTattooSortKey(animal.links, animal.geburt);
                record.rasse = animal.rasse;
            }
            // Every other field typed on the page overwrites the stored row.
            record.farbe = animal.farbe;
            record.züchter = animal.züchter;
            record.geburt = animal.geburt;
            record.wurf = animal.wurf;
            record.kurzbemerk = animal.kurzbemerk;
            record.vaterid = father;
            record.mutterid = mother;
            saver.Save(record);
        }
        // Commit is reached only after every position is saved; a CDbError from any save jumps
        // past it.
        transaction.Commit();
    } catch (const CDbError& error) {
        failure = error.Text();
    }

    if (!failure.isEmpty()) {
        Messages().Error(this, QString::fromUtf8("Die Abstammung wurde nicht gespeichert.\n\n") + failure);
        return false;
    }
    // Only a committed save becomes the new unchanged state.
    MarkUnchanged();
    return true;
}

void CAbstammung::reject()
{
    // Escape does nothing on this page.
}

bool CAbstammung::eventFilter(QObject* watched, QEvent* event)
{
    // The first click of the double-click has already selected the position through clicked, so
    // LoadIntoMasterData acts on it. Returning true keeps the button from handling the
    // double-click as a press.
    if (event->type() == QEvent::MouseButtonDblClick && m_buttons.contains(qobject_cast<CClrButton*>(watched))) {
        LoadIntoMasterData();
        return true;
    }
    // Focus lost to a combo's own popup is ignored, so opening a list neither stores nor looks up
    // half-typed input.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_pRechts || watched == m_pLinks || watched == m_pRasse) {
            // Ears and breed identify an animal, so leaving one of them also looks it up; leaving
            // the other fields only stores them.
            OnEarKillFocus();
        } else if (watched == m_pWurf || watched == m_pKurzbemerk || watched == m_pFarbe || watched == m_pZuechter) {
            StorePosition();
        }
    }
    return CDocDialog::eventFilter(watched, event);
}

void CAbstammung::ShowMembers()
{
    m_pTitle->setText(m_strTitle);
    m_pRechts->setText(m_strRechts);
    m_pLinks->setText(m_strLinks);
    // An ancestor of a breed outside the personal list keeps its breed.
    if (!m_strRasse.isEmpty() && m_pRasse->findText(m_strRasse) < 0)
        m_pRasse->addItem(m_strRasse);
    // An empty breed shows no selection, not the first list entry.
    m_pRasse->setCurrentIndex(m_strRasse.isEmpty() ? -1 : m_pRasse->findText(m_strRasse));
    // The editable combos take any colour or breeder text, whether listed or not.
    m_pFarbe->setCurrentText(m_strFarbe);
    m_pZuechter->setCurrentText(m_strZuechter);
    m_pGeburt->setText(m_strGeburt);
    m_pWurf->setText(m_strWurf);
    m_pKurzbemerk->setPlainText(m_strKurzbemerk);
}

void CAbstammung::OpenAngora()
{
    ReadControls();
    std::optional<qint64> id;
    try {
        // The ears and breed in the fields are looked up, whether or not they are stored in the
        // position.
        id = CAnimalStore(m_pDoc->m_db).FindId(m_strRechts, m_strLinks, m_strRasse);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Das Tier wurde nicht gefunden: %1").arg(e.Text()));
        return;
    }
    // An animal that is not found gives -1, and CAngora::Run answers that with a request to save
    // the animal first.
    CAngora::Run(this, m_pDoc, id.value_or(-1));
}

void CAbstammung::ReadControls()
{
    // Copies the text as shown and untrimmed; only SelectPosition trims the ears.
    m_strRechts = m_pRechts->text();
    m_strLinks = m_pLinks->text();
    m_strRasse = m_pRasse->currentText();
    m_strFarbe = m_pFarbe->currentText();
    m_strZuechter = m_pZuechter->currentText();
    m_strGeburt = m_pGeburt->text();
    m_strWurf = m_pWurf->text();
    m_strKurzbemerk = m_pKurzbemerk->toPlainText();
}

void CAbstammung::StorePosition()
{
    // Runs even when the position is out of range, so the members always mirror the fields.
    ReadControls();
    if (m_nPosition < 1 || m_nPosition > kPositions)
        return;
    // The lists learn new names at once; the database only on "Speichern".
    if (!m_strZuechter.isEmpty() && m_pZuechter->findText(m_strZuechter, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_pZuechter->addItem(m_strZuechter);
    // The match is exact and case-sensitive, so a name differing only in case is added as another
    // entry.
    if (!m_strFarbe.isEmpty() && m_pFarbe->findText(m_strFarbe, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_pFarbe->addItem(m_strFarbe);
    TIERDATEN& position = m_Tiere[m_nPosition];
    position.rechts = m_strRechts;
    position.links = m_strLinks;
    position.wurf = m_strWurf;
    position.rasse = m_strRasse;
    position.farbe = m_strFarbe;
    position.züchter = m_strZuechter;
    position.geburt = m_strGeburt;
    position.kurzbemerk = m_strKurzbemerk;
}

void CAbstammung::LookupPosition()
{
    ReadControls();
    const int p = m_nPosition;
    if (p < 1 || p > kPositions)
        return;
    TIERDATEN& position = m_Tiere[p];
    std::optional<TIERDATEN> found;
    // Only a complete position is looked up. An incomplete one falls to the branch below and loses
    // its parents.
    if (position.IsComplete()) {
        // Taken as a new animal; saving reports what fails.
        TryRead(this, [&] {
            const CAnimalStore animals(m_pDoc->m_db);
            if (const std::optional<qint64> id = animals.FindId(position.rechts, position.links, position.rasse))
                found = animals.GetAnimal(*id);
        });
    }
    if (found) {
        // The stored animal replaces the typed position whole, ids included, and LoadAncestors
        // fills its branch from those ids. SelectPosition then shows the stored values.
        position = *found;
        Pedigree::LoadAncestors(*m_pDoc, m_Tiere, p);
        SelectPosition(p);
    } else {
        // For an unknown animal the parent links are cut. Every position in its branch whose
        // parent id is -1 then loses its parent positions.
        position.vaterid = -1;
        position.mutterid = -1;
        // Only the ancestors of p follow p: what was typed on other branches stays.
        for (int k = p; k <= Pedigree::LastParentPosition(Pedigree::kSmall); ++k) {
            if (!Pedigree::DescendsFrom(k, p))
                continue;
            if (m_Tiere[k].vaterid == -1)
                m_Tiere[2 * k + 1] = TIERDATEN();
            if (m_Tiere[k].mutterid == -1)
                m_Tiere[2 * k + 2] = TIERDATEN();
        }
        // Cleared positions are filled the same way as the empty ones after a load.
        Pedigree::FillEmptyPositions(m_Tiere);
    }
    ColourPositions();
}

void CAbstammung::FillColourCombo()
{
    // The breed is read from the combo, so a breed just chosen counts before it is stored.
    ReadControls();
    QStringList colours;
    // No colours offered; one can still be typed.
    TryRead(this, [&] {
        colours = CAnimalStore(m_pDoc->m_db).Colours(m_strRasse);
    });
    m_pFarbe->clear();
    m_pFarbe->addItems(colours);
    // The breed's first stored colour is selected, replacing the colour that was on show; with no
    // colours the field is left empty.
    m_pFarbe->setCurrentIndex(m_pFarbe->count() > 0 ? 0 : -1);
    m_strFarbe = m_pFarbe->currentText();
}

void CAbstammung::ColourPositions()
{
    // Recolours from m_Tiere alone, so it must run after every change to the pedigree.
    ShowPedigreeButtons(m_buttons, m_Tiere, Pedigree::PagePalette(), &Pedigree::RoleLabel);
}

void CAbstammung::OnDateKillFocus()
{
    // A refused date stays in the field only, never in the position.
    const std::optional<QString> geburt = TakeDate(m_pGeburt);
    if (!geburt)
        return;
    m_pGeburt->setText(*geburt);
    StorePosition();
}

void CAbstammung::OnEarKillFocus()
{
    // Storing first puts the typed ears and breed into m_Tiere, where LookupPosition reads them.
    StorePosition();
    LookupPosition();
}

bool CAbstammung::HasUnsavedInput() const
{
    // Nothing typed before the first load.
    return !m_loadedPositions.isEmpty() && PositionTexts() != m_loadedPositions;
}

bool CAbstammung::SaveInput()
{
    // Runs the same date check, messages and transaction as the Speichern button.
    return Save();
}

void CAbstammung::DiscardInput()
{
    // Reloading from the database rebuilds m_Tiere and takes a new snapshot.
    LoadPedigree();
}

void CAbstammung::MarkUnchanged()
{
    m_loadedPositions = PositionTexts();
}

QStringList CAbstammung::PositionTexts() const
{
    QStringList texts;
    // Eight texts per position in a fixed order, so 112 for a full pedigree; the size check stops
    // early on a shorter vector.
    for (int n = 1; n <= kPositions && n < int(m_Tiere.size()); ++n) {
        if (n == m_nPosition) {
            // The position on show counts as typed, stored into the pedigree or not.
            texts << m_pRechts->text().trimmed() << m_pLinks->text().trimmed() << m_pWurf->text()
                  << m_pRasse->currentText() << m_pFarbe->currentText() << m_pZuechter->currentText()
                  << m_pGeburt->text() << m_pKurzbemerk->toPlainText();
        } else {
            const TIERDATEN& a = m_Tiere[n];
            // A stored remark goes through CInputSnapshot::AsTextArea, so it is compared in the
            // same form as the remark read from the text area for the position on show.
            texts << a.rechts.trimmed() << a.links.trimmed() << a.wurf << a.rasse << a.farbe << a.züchter
                  << a.geburt << CInputSnapshot::AsTextArea(a.kurzbemerk);
        }
    }
    return texts;
}

/*
 * A screen that compares two 15-position pedigrees side by side. A pick from the overview goes to
 * the side the radio group names: TakeAnimal reads the radio into m_nSeite, loads the pedigree
 * into m_Tiere1 or m_Tiere2 and recolours. Every change, clearing included, recolours both sides
 * through Pedigree::ColourBothSides with the kinship palette, because one side's colours depend on
 * the other.
 */
#include "register/Verwandschaft.h"
#include "kit/FailedRead.h"
#include "controls/ClrButton.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "kit/VidovuzevDoc.h"
#include "register/Pedigree.h"
#include "register/PedigreeButtons.h"
#include "store/AnimalStore.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Control ids of the position buttons, by side and position 0 to 14.
const char* const kButtonIds[2][Pedigree::kSmall] = {
    {"1133", "1131", "1058", "1059", "1060", "1061", "1062", "1066", "1068", "1067", "1065", "1069", "1063",
     "1070", "1064"},
    {"1134", "1132", "1071", "1072", "1073", "1074", "1075", "1076", "1077", "1078", "1079", "1080", "1081",
     "1082", "1083"}};

CClrButton* PositionButton(const char* id)
{
    auto* pButton = new CClrButton;
    pButton->setObjectName(QString::fromLatin1(id));
    pButton->setMinimumSize(100, 24);
    pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The buttons only show: a click must not lift a pushed (empty) position.
    pButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nor can they be reached by keyboard.
    pButton->setFocusPolicy(Qt::NoFocus);
    return pButton;
}

} // namespace

// Both arrays start as 15 empty records, so the buttons can show every position before any pick.
CVerwandschaft::CVerwandschaft(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
    , m_Tiere1(Pedigree::EmptyPedigree(Pedigree::kSmall))
    , m_Tiere2(Pedigree::EmptyPedigree(Pedigree::kSmall))
{
    auto* pSide1 = new QRadioButton(QString::fromUtf8("Tier 1 wählen"));
    pSide1->setObjectName(QStringLiteral("1144"));
    auto* pSide2 = new QRadioButton(QString::fromUtf8("Tier 2 wählen"));
    pSide2->setObjectName(QStringLiteral("1145"));
    m_pSeite = new QButtonGroup(this);
    m_pSeite->addButton(pSide1, 0);
    m_pSeite->addButton(pSide2, 1);

    auto* pSides = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        auto* pGroup = new QGroupBox(QStringLiteral("Abstammung Tier %1").arg(side + 1));
        auto* pGrid = new QGridLayout;
        // Buttons are stored in position order, so m_buttons[side][p] shows position p; position 0
        // is placed above the grid.
        for (int position = 0; position < Pedigree::kSmall; ++position)
            m_buttons[side].append(PositionButton(kButtonIds[side][position]));
        for (int position = 1; position < Pedigree::kSmall; ++position) {
            // Generation g holds positions 2^g - 1 to 2^(g+1) - 2; each spans 8 >> g rows.
            const int generation = position <= 2 ? 1 : position <= 6 ? 2 : 3;
            const int firstInGeneration = (1 << generation) - 1;
            const int span = 8 >> generation;
            const int row = (position - firstInGeneration) * span;
            const int column = 2 * (generation - 1);
            pGrid->addWidget(new QLabel(QString::number(position)), row, column, span, 1, Qt::AlignRight);
            pGrid->addWidget(m_buttons[side][position], row, column + 1, span, 1, Qt::AlignVCenter);
        }
        // Only the button columns grow; the number labels keep their width.
        for (int column : {1, 3, 5})
            pGrid->setColumnStretch(column, 1);

        auto* pClear = new QPushButton(QStringLiteral("leeren"));
        pClear->setObjectName(side == 0 ? QStringLiteral("1014") : QStringLiteral("1015"));
        connect(pClear, &QPushButton::clicked, this, side == 0 ? &CVerwandschaft::ClearSide1 : &CVerwandschaft::ClearSide2);

        auto* pColumn = new QVBoxLayout(pGroup);
        pColumn->addWidget(m_buttons[side][0]);
        pColumn->addLayout(pGrid, 1);
        pColumn->addWidget(pClear, 0, Qt::AlignLeft);
        pSides->addWidget(pGroup, 1);
    }

    auto* pChoice = new QHBoxLayout;
    pChoice->addWidget(pSide1);
    pChoice->addSpacing(24);
    pChoice->addWidget(pSide2);
    pChoice->addStretch();

    auto* pTitle = new QLabel(QStringLiteral("Verwandtschaft: Vergleich"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    pTitle->setFont(titleFont);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pChoice);
    pLayout->addLayout(pSides, 1);

    ShowMembers();
    ColourBothSides();
}

void CVerwandschaft::TakeAnimal(const CAnimalPick& pick)
{
    ReadControls();
    // An animal deleted since the overview listed it changes nothing.
    bool bStored = false;
    // A failed read returns too, leaving both sides as they were.
    if (!TryRead(this, [&] { bStored = CAnimalStore(m_pDoc->m_db).GetAnimal(pick.id).has_value(); }) || !bStored)
        return;
    (m_nSeite == 0 ? m_Tiere1 : m_Tiere2) = Pedigree::LoadPedigree(*m_pDoc, pick.id, Pedigree::kSmall);
    // Re-checks the radio, since ReadControls may have turned "no choice" into side 1.
    ShowMembers();
    ColourBothSides();
}

void CVerwandschaft::ClearSide1()
{
    // Only this side is emptied, yet both are recoloured, because an animal shared with the
    // cleared side may no longer repeat.
    m_Tiere1 = Pedigree::EmptyPedigree(Pedigree::kSmall);
    ColourBothSides();
}

void CVerwandschaft::ClearSide2()
{
    m_Tiere2 = Pedigree::EmptyPedigree(Pedigree::kSmall);
    ColourBothSides();
}

void CVerwandschaft::ColourBothSides()
{
    const QVector<QColor>& colours = Pedigree::KinshipPalette();
    const Pedigree::CSideColours indexes = Pedigree::ColourBothSides(m_Tiere1, m_Tiere2, int(colours.size()));
    // first 0 includes the animal itself, unlike ShowPedigreeButtons; RoleLabel leaves an empty
    // position 0 unlabelled.
    ShowPositionButtons(m_buttons[0], 0, m_Tiere1, indexes.side1, colours, &Pedigree::RoleLabel);
    ShowPositionButtons(m_buttons[1], 0, m_Tiere2, indexes.side2, colours, &Pedigree::RoleLabel);
}

void CVerwandschaft::ShowMembers()
{
    // m_nSeite must be 0 or 1; QButtonGroup::button returns null for any other id.
    m_pSeite->button(m_nSeite)->setChecked(true);
}

void CVerwandschaft::ReadControls()
{
    // checkedId is -1 when no radio is checked, which reads as side 1.
    m_nSeite = qMax(m_pSeite->checkedId(), 0);
}

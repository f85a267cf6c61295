/*
 * Shows an animal's ancestors over five generations without any editing. The constructor lays out
 * the title and 62 buttons as a tree in a grid, then loads the pedigree. ColourPositions colours
 * the buttons from m_Tiere, and Print sends the animal and its ancestors to a one-row list print.
 * Position n's parents are at 2n+1 and 2n+2, which is what the grid's row spans line up with.
 */
#include "register/AbstammungGross.h"

#include "kit/PrintJob.h"
#include "controls/ClrButton.h"
#include "register/Pedigree.h"
#include "register/PedigreeButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positions 1 to 62; index 0 of m_Tiere is the animal, shown in the title and not on a button.
constexpr int kPositions = Pedigree::kLarge - 1;
constexpr int kGenerations = 5;

// Control ids of the position buttons, by position 1 to 62.
const int kButtonIds[kPositions] = {
    1160, 1161,                                                          // parents
    1150, 1152, 1154, 1156,                                              // grandparents
    1073, 1079, 1080, 1132, 1133, 1146, 1147, 1148,                      // great-grandparents
    1075, 1076, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1124, 1125, 1126, 1130, 1128, 1129,
    1077, 1078, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094,
    1095, 1096, 1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1111, 1112};

} // namespace

CAbstammungGross::CAbstammungGross(CVidovuzevDoc* pDoc, qint64 nTierId, QWidget* parent)
    : CDocDialog(pDoc, parent)
    , m_nTierId(nTierId)
    , m_Tiere(Pedigree::EmptyPedigree(Pedigree::kLarge))
{
    setWindowTitle(QStringLiteral("Abstammung"));

    m_pTitle = new QLabel;
    m_pTitle->setObjectName(QStringLiteral("1141"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pTitle->setMinimumSize(110, 40);
    QFont titleFont = m_pTitle->font();
    titleFont.setBold(true);
    m_pTitle->setFont(titleFont);

    // The animal on the left, each generation one column further right; a position
    // spans the rows of its two parents, so fathers stand above mothers.
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(10);
    pGrid->setVerticalSpacing(2);
    // 32 rows, one per fifth-generation position; the title spans all of them.
    const int nRows = 1 << kGenerations;
    pGrid->addWidget(m_pTitle, 0, 0, nRows, 1, Qt::AlignVCenter);
    for (int position = 1; position <= kPositions; ++position) {
        int generation = 1;
        // Finds the generation g with 2^g - 1 <= position < 2^(g+1) - 1. For example, position 10
        // satisfies 7 <= 10 < 15, so g is 3, the span is 32 >> 3 = 4 rows, and the button starts
        // at row (10 - 7) * 4 = 12 in column 3.
        while (position >= (1 << (generation + 1)) - 1)
            ++generation;
        const int span = nRows >> generation;
        const int row = (position - ((1 << generation) - 1)) * span;
        auto* pButton = new CClrButton;
        pButton->setObjectName(QString::number(kButtonIds[position - 1]));
        pButton->setMinimumWidth(104);
        pButton->setFixedHeight(20);
        pButton->setFocusPolicy(Qt::NoFocus);
        // The positions only show; a click must not lift a pushed (empty) one.
        pButton->setAttribute(Qt::WA_TransparentForMouseEvents);
        pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_buttons.append(pButton);
        pGrid->addWidget(pButton, row, generation, span, 1, Qt::AlignVCenter);
    }
    for (int column = 1; column <= kGenerations; ++column)
        pGrid->setColumnStretch(column, 1);

    m_pPrint = new QPushButton(QStringLiteral("Drucken"));
    m_pPrint->setObjectName(QStringLiteral("1058"));
    m_pPrint->setAutoDefault(false);
    connect(m_pPrint, &QPushButton::clicked, this, &CAbstammungGross::Print);
    m_pClose = new QPushButton(QString::fromUtf8("Schließen"));
    m_pClose->setObjectName(QStringLiteral("2"));
    m_pClose->setAutoDefault(false);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(m_pPrint);
    pButtons->addWidget(m_pClose);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid, 1);
    pLayout->addLayout(pButtons);

    LoadPedigree();
}

void CAbstammungGross::LoadPedigree()
{
    m_Tiere = Pedigree::LoadPedigree(*m_pDoc, m_nTierId, Pedigree::kLarge);
    // An id without a row (a deleted animal) leaves the title as empty as no id does.
    const TIERDATEN& animal = m_Tiere[0];
    m_pTitle->setText(animal.rechts.isEmpty() && animal.links.isEmpty() ? QString() : animal.Text());
    // Filling runs after the title is set, so the title uses position 0 as loaded.
    Pedigree::FillEmptyPositions(m_Tiere);
    ColourPositions();
}

void CAbstammungGross::Print()
{
    CPrintJob job(*m_pDoc, QStringLiteral("abstammung.lst"));
    // Before StartPrint, each variable abs0 to abs62 is declared with its own name as its value,
    // along with a dummy field; the real texts are set only once printing has started.
    for (int i = 0; i < Pedigree::kLarge; ++i) {
        const QString name = QStringLiteral("abs%1").arg(i);
        job.DefineVariable(name, name);
    }
    job.DefineField(QStringLiteral("dummy"), QStringLiteral("test"));
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;

    // abs0 is the animal and abs1 to abs62 are the positions. A filled empty position has no left
    // ear, so it prints blank.
    for (int i = 0; i < Pedigree::kLarge; ++i) {
        const TIERDATEN& animal = m_Tiere[i];
        // A position missing either ear prints blank, never half an animal.
        job.DefineVariable(QStringLiteral("abs%1").arg(i), !animal.rechts.isEmpty() && !animal.links.isEmpty()
                                                               ? animal.Text()
                                                               : QStringLiteral(" "));
    }
    // Prints one row that does nothing per row, since the variables carry all the content.
    // EndPrint runs only when that row succeeded.
    if (job.PrintRows(1, [](int) {}))
        job.EndPrint(this);
}

void CAbstammungGross::ColourPositions()
{
    // The buttons get no text; the large palette colours them.
    ShowPedigreeButtons(m_buttons, m_Tiere, Pedigree::LargePalette(), [](int) { return QString(); });
}

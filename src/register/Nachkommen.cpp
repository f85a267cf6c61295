/*
 * Searches the stored offspring of a buck, a doe or a pair within one breed and prints them as a
 * list. RefreshView takes the overview's breed and refills the breed box. FillParentLists then
 * refills the father and mother boxes, and it runs again each time the user picks another breed.
 * m_strRasse, m_strVater and m_strMutter mirror the three boxes: ReadControls copies the boxes
 * into them, and ShowMembers selects their texts in the boxes. PrintOffspring reads the boxes,
 * turns each chosen tattoo text into a stored animal id, asks the store for the offspring and
 * hands one row per animal to a print job.
 */
#include "register/Nachkommen.h"
#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/Overview.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "store/AnimalStore.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Shown when the search yields no rows, which also happens when a chosen parent is no longer found
// in the breed.
const QString kNoOffspring = QStringLiteral("Es sind keine Nachkommen vorhanden!");

// The box is created without a parent and belongs to whichever layout or group it is added to. The
// minimum width is nChars widths of an 'x', so the breed box with 30 is thirty 'x' widths wide.
QComboBox* Combo(const char* id, int nChars)
{
    auto* pBox = new QComboBox;
    pBox->setObjectName(QString::fromLatin1(id));
    pBox->setMinimumWidth(pBox->fontMetrics().horizontalAdvance(QLatin1Char('x')) * nChars);
    return pBox;
}

// Right ear, three blanks, left ear: the list's form of a tattoo.
QString Tattoo(const QString& rechts, const QString& links)
{
    // For example, "1A2" and "3B4" give "1A2   3B4".
    return rechts + QStringLiteral("   ") + links;
}

} // namespace

CNachkommen::CNachkommen(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    auto* pTitle = new QLabel(QStringLiteral("Nachkommen-Suche"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    // For example, a 9 point default font gives a 14.4 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    pTitle->setFont(titleFont);

    m_pRasse = Combo("1027", 30);
    auto* pBreed = new QGroupBox(QStringLiteral("Rasse"));
    auto* pBreedLayout = new QVBoxLayout(pBreed);
    pBreedLayout->addWidget(m_pRasse);
    // activated is emitted only on a choice by the user, so the setCurrentIndex calls in
    // ShowMembers and FillParentLists do not start another refill.
    connect(m_pRasse, &QComboBox::activated, this, [this] { FillParentLists(); });

    m_pVater = Combo("1140", 16);
    m_pMutter = Combo("1139", 16);
    auto* pParents = new QGroupBox(QStringLiteral("Abstammung"));
    auto* pParentForm = new QFormLayout(pParents);
    // Keeps both parent boxes at their 16-character width instead of stretching them across the
    // group.
    pParentForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    pParentForm->addRow(QStringLiteral("Vater:"), m_pVater);
    pParentForm->addRow(QStringLiteral("Mutter:"), m_pMutter);

    auto* pPrint = new QPushButton(QStringLiteral("Nachkommen-Liste"));
    pPrint->setObjectName(QStringLiteral("1087"));
    connect(pPrint, &QPushButton::clicked, this, &CNachkommen::PrintOffspring);

    auto* pColumn = new QVBoxLayout;
    pColumn->addWidget(pTitle);
    pColumn->addSpacing(8);
    pColumn->addWidget(pBreed);
    pColumn->addWidget(pParents);
    pColumn->addWidget(pPrint, 0, Qt::AlignLeft);
    pColumn->addStretch();
    // The stretch after the column keeps every control pinned to the left edge of the screen.
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pColumn);
    pLayout->addStretch();
}

void CNachkommen::RefreshView()
{
    CScreen::RefreshView();
    // Without an overview, m_strRasse keeps whatever it held before.
    if (Overview())
        m_strRasse = Overview()->Breed();
    QStringList breeds;
    // On a failed read the message is shown and breeds stays empty, so the breed box ends up
    // empty.
    try {
        breeds = CAnimalStore(m_pDoc->m_db).Breeds(EListMode::Elterntiere);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rassen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    // The box is refilled before ShowMembers selects the breed in it. A breed that is not in the
    // new list leaves the index at -1, and the following ReadControls then makes m_strRasse empty.
    m_pRasse->clear();
    m_pRasse->addItems(breeds);
    ShowMembers();
    // Any father or mother chosen before is dropped here, because the refill selects the empty
    // entry again.
    FillParentLists();
}

void CNachkommen::FillParentLists()
{
    // Reads the breed box first, so that a breed the user has just picked is the one whose parents
    // are listed.
    ReadControls();
    QStringList bucks;
    QStringList does;
    try {
        const CAnimalStore animals(m_pDoc->m_db);
        // The second argument is false for the list of the father box and true for the list of the
        // mother box.
        bucks = animals.ParentTexts(m_strRasse, false);
        does = animals.ParentTexts(m_strRasse, true);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Elterntiere konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    // If the read failed, both lists are empty apart from the blank entry. Index 0 is that blank
    // entry, meaning that no parent is chosen.
    for (auto [pBox, texts] : {std::pair{m_pVater, bucks}, std::pair{m_pMutter, does}}) {
        pBox->clear();
        pBox->addItem(QString());
        pBox->addItems(texts);
        pBox->setCurrentIndex(0);
    }
    // Read again so that m_strVater and m_strMutter are empty, matching the blank entries just
    // selected.
    ReadControls();
}

void CNachkommen::PrintOffspring()
{
    ReadControls();
    // At least one parent is required; otherwise every animal would match.
    if (m_strVater.isEmpty() && m_strMutter.isEmpty()) {
        Messages().Info(this, QString::fromUtf8("Bitte wählen Sie den Vater oder die Mutter aus"));
        return;
    }

    QVector<COffspringEntry> rows;
    QString heading;
    try {
        const CAnimalStore animals(m_pDoc->m_db);
        // A chosen parent that is no longer stored has no offspring; leaving it out
        // of the search would list every animal of the other parent, or all.
        auto parent = [&](const QString& text, std::optional<qint64>& id) {
            // An empty text means no restriction: the lambda returns true and leaves id unset.
            if (text.isEmpty())
                return true;
            QString rechts;
            QString links;
            // The text is split into right ear and left ear, and the animal is searched by both
            // ears within m_strRasse.
            CVidovuzevDoc::SplitTwo(text, rechts, links);
            id = animals.FindId(rechts, links, m_strRasse);
            return id.has_value();
        };
        std::optional<qint64> vaterId;
        std::optional<qint64> mutterId;
        // With && the mother is only looked up when the father was found or none was chosen. If
        // either lookup fails, rows stays empty and the no-offspring message follows. For example,
        // father chosen and mother blank calls Offspring(vaterId, nullopt).
        if (parent(m_strVater, vaterId) && parent(m_strMutter, mutterId))
            rows = animals.Offspring(vaterId, mutterId);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Nachkommen konnten nicht gelesen werden: %1").arg(e.Text()));
        // The error is already reported, so nothing is printed.
        return;
    }
    if (rows.isEmpty()) {
        Messages().Info(this, kNoOffspring);
        return;
    }
    // Father only gives "Nachkommen vom Rammler <father>", both parents add " und Häsin <mother>",
    // and mother only gives "Nachkommen der Häsin <mother>".
    if (!m_strVater.isEmpty()) {
        heading = QStringLiteral("Nachkommen vom Rammler ") + m_strVater;
        if (!m_strMutter.isEmpty())
            heading += QString::fromUtf8(" und Häsin ") + m_strMutter;
    } else {
        heading = QString::fromUtf8("Nachkommen der Häsin ") + m_strMutter;
    }

    // Every variable and field of the project is defined once with fixed texts before StartPrint.
    // The values actually printed are set only after it returns true.
    CPrintJob job(*m_pDoc, QStringLiteral("nachkommenliste.lst"));
    job.DefineVariable(QStringLiteral("version"), QStringLiteral("4.0"));
    job.DefineVariable(QStringLiteral("ueberschrift"), heading);
    job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineField(QStringLiteral("gesch"), QStringLiteral("0,1"));
    job.DefineField(QStringLiteral("tato"), Tattoo(QStringLiteral("1A2"), QStringLiteral("3B4")));
    job.DefineField(QStringLiteral("farbe"), QStringLiteral("mittel"));
    job.DefineField(QStringLiteral("wurfdatum"), QStringLiteral("12.05.2005"));
    job.DefineField(QStringLiteral("vater"), Tattoo(QStringLiteral("1A2"), QStringLiteral("3B4")));
    job.DefineField(QStringLiteral("mutter"), Tattoo(QStringLiteral("1A2"), QStringLiteral("3B4")));
    // When StartPrint gives false, the method returns with nothing printed and EndPrint is not
    // called.
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;
    job.DefineVariable(QStringLiteral("version"), m_pDoc->m_strVersion);
    // The breed searched, which the user may have changed here after the overview's.
    job.DefineVariable(QStringLiteral("rasse"), m_strRasse);
    // The callback defines the fields of row i from rows[i]. EndPrint runs only when PrintRows
    // reports success.
    const bool bPrinted = job.PrintRows(int(rows.size()), [&](int i) {
        const COffspringEntry& e = rows[i];
        // A doe prints as "0,1" and a buck as "1,0".
        job.DefineField(QStringLiteral("gesch"), e.bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"));
        job.DefineField(QStringLiteral("tato"), Tattoo(e.rechts, e.links));
        job.DefineField(QStringLiteral("farbe"), e.farbe);
        job.DefineField(QStringLiteral("wurfdatum"), e.geburt);
        job.DefineField(QStringLiteral("vater"), Tattoo(e.vaterRechts, e.vaterLinks));
        job.DefineField(QStringLiteral("mutter"), Tattoo(e.mutterRechts, e.mutterLinks));
    });
    if (bPrinted)
        job.EndPrint(this);
}

void CNachkommen::ShowMembers()
{
    // The breed is matched ignoring case, while the parent texts must match exactly with case. A
    // text that is not found gives index -1, which leaves the box without a selection.
    m_pRasse->setCurrentIndex(m_pRasse->findText(m_strRasse, Qt::MatchFixedString));
    m_pVater->setCurrentIndex(m_pVater->findText(m_strVater, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_pMutter->setCurrentIndex(m_pMutter->findText(m_strMutter, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CNachkommen::ReadControls()
{
    // A box with index -1 has an empty currentText, so the matching member becomes empty.
    m_strRasse = m_pRasse->currentText();
    m_strVater = m_pVater->currentText();
    m_strMutter = m_pMutter->currentText();
}

/*
 * A dialog that asks which of two animals sharing a tattoo is the older one. The caller fills the
 * m_str members; exec then runs OnInitDialog, which preselects a side with Preselect and copies
 * the members into read-only edits. "weiter" stores the checked radio in m_nAelter and accepts.
 * "Abbrechen" rejects and leaves the preselection in m_nAelter.
 */
#include "TenYears.h"

#include "store/NumText.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The edits come back through the reference parameters so the dialog can fill them later; the box
// owns them through its layout.
QGroupBox* AnimalBox(const QString& title, QLineEdit*& pRechts, QLineEdit*& pLinks, QLineEdit*& pGeburt)
{
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    pRechts = new QLineEdit;
    pLinks = new QLineEdit;
    pGeburt = new QLineEdit;
    for (QLineEdit* edit : {pRechts, pLinks, pGeburt})
        edit->setReadOnly(true);
    form->addRow(QStringLiteral("rechtes Ohr:"), pRechts);
    form->addRow(QStringLiteral("linkes Ohr:"), pLinks);
    form->addRow(QStringLiteral("Geboren am:"), pGeburt);
    return box;
}

} // namespace

CTenYears::CTenYears(QWidget* parent, CVidovuzevDoc* pDoc)
    : CDocDialog(pDoc, parent)
{
    setWindowTitle(QStringLiteral("\"10-Jahre-Problem\""));

    auto* text = new QLabel(QString::fromUtf8(
        "Es ist bereits ein Tier mit der gleichen Tätowierung erfaßt !\n"
        "\n"
        "Nach 10 Jahren können gleiche Kennzeichnungen vorkommen.\n"
        "Die \"Alten\" Tiere müssen somit anders gekennzeichnet werden. "
        "Bitte entscheiden Sie welches der Beiden das ältere Tier ist."));
    text->setWordWrap(true);

    // Both radios carry the same caption and sit under their animal's box; their group ids 0 and 1
    // are the values of m_nAelter.
    m_pAlt = new QRadioButton(QString::fromUtf8("ist das ältere Tier"));
    m_pAlt->setObjectName(QStringLiteral("1050"));
    m_pNeu = new QRadioButton(QString::fromUtf8("ist das ältere Tier"));
    m_pNeu->setObjectName(QStringLiteral("1051"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_pAlt, 0);
    group->addButton(m_pNeu, 1);

    auto* grid = new QGridLayout;
    grid->addWidget(AnimalBox(QStringLiteral("das bereits vorhandenes Tier:"),
                              m_pRechtsAlt, m_pLinksAlt, m_pGeburtAlt), 0, 0);
    grid->addWidget(AnimalBox(QString::fromUtf8("das zu erfaßende Tier:"),
                              m_pRechtsNeu, m_pLinksNeu, m_pGeburtNeu), 0, 1);
    grid->addWidget(m_pAlt, 1, 0);
    grid->addWidget(m_pNeu, 1, 1);

    auto* weiter = new QPushButton(QStringLiteral("weiter"));
    // Neither button becomes the default just by taking focus.
    weiter->setAutoDefault(false);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    abbrechen->setAutoDefault(false);
    connect(weiter, &QPushButton::clicked, this, &CTenYears::OnWeiter);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(weiter);
    buttons->addWidget(abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void CTenYears::OnInitDialog()
{
    // Preselect must run before ShowMembers, which checks the radio from m_nAelter.
    m_nAelter = Preselect(m_strGeburtAlt, m_strGeburtNeu, QDate::currentDate().year());
    ShowMembers();
}

int CTenYears::exec()
{
    OnInitDialog();
    return CDocDialog::exec();
}

QDate CTenYears::ParseDate(const QString& text)
{
    // "05.03.2015" gives day 05, month 03 and year 2015; a text of up to two characters is read
    // whole as the day, and one of up to four whole as the year.
    const int day = ToIntLeading(text.size() <= 2 ? text : text.left(2));
    const int month = ToIntLeading(text.mid(3, 2));
    const int year = ToIntLeading(text.size() <= 4 ? text : text.right(4));
    return QDate(year, month, day);
}

int CTenYears::Preselect(const QString& geburtAlt, const QString& geburtNeu, int nCurrentYear)
{
    // Tattoos repeat after ten years: with one date only, an animal of nine years
    // or more is taken for the older one.
    const bool bAlt = !geburtAlt.isEmpty();
    const bool bNeu = !geburtNeu.isEmpty();
    // With both dates, a new animal born on the same day or later leaves the stored one older,
    // giving 0. With one date and 2024 as the current year, a stored animal born in 2016 is 8
    // years old, giving 1; one born in 2015 is 9, giving 0. No date gives 0.
    if (bAlt && bNeu)
        return ParseDate(geburtNeu) >= ParseDate(geburtAlt) ? 0 : 1;
    if (bAlt)
        return nCurrentYear - ParseDate(geburtAlt).year() <= 8 ? 1 : 0;
    if (bNeu)
        return nCurrentYear - ParseDate(geburtNeu).year() > 8 ? 1 : 0;
    return 0;
}

void CTenYears::OnWeiter()
{
    // The user's choice replaces the preselection.
    m_nAelter = m_pNeu->isChecked() ? 1 : 0;
    accept();
}

void CTenYears::ShowMembers()
{
    m_pRechtsAlt->setText(m_strRechtsAlt);
    m_pLinksAlt->setText(m_strLinksAlt);
    m_pGeburtAlt->setText(m_strGeburtAlt);
    m_pRechtsNeu->setText(m_strRechtsNeu);
    m_pLinksNeu->setText(m_strLinksNeu);
    m_pGeburtNeu->setText(m_strGeburtNeu);
    (m_nAelter == 1 ? m_pNeu : m_pAlt)->setChecked(true);
}

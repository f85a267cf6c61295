// The kinship comparison: two pedigrees taken from the overview, coloured across both.
#include "TestSupport.h"

#include "app/Rechts.h"
#include "controls/ClrButton.h"
#include "register/Pedigree.h"
#include "kit/AnimalPick.h"
#include "register/Verwandschaft.h"
#include "register/VidovuzevUebersicht.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

const QString kRex = QStringLiteral("Rex");

// Rex: buck "F  1" by "G  3" out of "H  4"; doe "D  2" without parents; buck "S  5" by
// F out of D, so S's father and grandparents are F's animal and parents.
struct Fixture : CTestDb
{
    CTestMessages messages;
    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CVerwandschaft> screen;

    Fixture()
    {
        AddAnimal(1, QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("1"), kRex, false, {}, 3, 4);
        AddAnimal(2, QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("2"), kRex, true);
        AddAnimal(3, QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("3"), kRex);
        AddAnimal(4, QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("4"), kRex, true);
        AddAnimal(5, QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("5"), kRex, false, {}, 1, 2);
        overview = std::make_unique<CVidovuzevUebersicht>(&Doc());
        overview->RefreshView();
        overview->ShowList(EListMode::Elterntiere, kRex);
        screen = std::make_unique<CVerwandschaft>(&Doc());
        screen->SetOverview(overview.get());
        screen->RefreshView();
    }

    int RowOf(int id) const
    {
        const QVector<UEBERSICHTZEILE>& rows = overview->Rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id)
                return i;
        }
        return -1;
    }

    // Clicks animal id in the overview with side (1 or 2) chosen.
    void Take(int side, int id)
    {
        screen->findChild<QRadioButton*>(side == 1 ? QStringLiteral("1144") : QStringLiteral("1145"))->setChecked(true);
        HandRow(*overview, *screen, RowOf(id));
    }

    // Per position 0 to 14 of a side: the palette index of the button's face, -1 for
    // the button face, "x" for a pushed (empty) button.
    QStringList Faces(int side) const
    {
        const QColor face = screen->palette().color(QPalette::Button);
        QStringList faces;
        for (CClrButton* pButton : screen->m_buttons[side - 1]) {
            if (pButton->isDown())
                faces << QStringLiteral("x");
            else if (pButton->GetFaceColor() == face)
                faces << QStringLiteral("-1");
            else
                faces << QString::number(Pedigree::KinshipPalette().indexOf(pButton->GetFaceColor()));
        }
        return faces;
    }
};

QStringList Faces(std::initializer_list<const char*> faces)
{
    QStringList list;
    for (const char* face : faces)
        list << QString::fromLatin1(face);
    return list;
}

} // namespace

class TestKinship : public QObject
{
    Q_OBJECT

private slots:
    void RightPaneHandsClicks();
    void EmptyScreen();
    void FatherAndSon();
    void SameAnimalOnBothSides();
    void ClearingRecolours();
    void GoneAnimalAndHiding();
};

// While the comparison is shown, a click in the overview goes to it and loads side 1.
void TestKinship::RightPaneHandsClicks()
{
    Fixture f;
    CRechts rechts(&f.Doc(), f.overview.get());
    rechts.ShowView(EScreen::Nachkommen);
    QVERIFY(!rechts.CurrentCollector());
    rechts.ShowView(EScreen::Vergleich);
    auto* pScreen = dynamic_cast<CVerwandschaft*>(rechts.CurrentCollector());
    QVERIFY(pScreen);
    emit f.overview->AnimalPicked(*f.overview->PickOfRow(f.RowOf(5)));
    QCOMPARE(pScreen->m_buttons[0][0]->text(), QStringLiteral("S  5"));
    QCOMPARE(pScreen->m_buttons[0][1]->text(), QStringLiteral("F  1"));
}

// Nothing taken: every position pushed with its role, the animal's position without a caption.
void TestKinship::EmptyScreen()
{
    Fixture f;
    for (int side = 0; side < 2; ++side) {
        QCOMPARE(f.screen->m_buttons[side][0]->text(), QString());
        QCOMPARE(f.screen->m_buttons[side][1]->text(), QStringLiteral("Vater"));
        QCOMPARE(f.screen->m_buttons[side][14]->text(), QString::fromUtf8("Urgroßmutter"));
    }
    QCOMPARE(f.Faces(1), QStringList(15, QStringLiteral("x")));
    QVERIFY(f.screen->findChild<QRadioButton*>(QStringLiteral("1144"))->isChecked());
}

// The son's father and grandparents take the colours of the father and his parents on side 1.
void TestKinship::FatherAndSon()
{
    Fixture f;
    f.Take(1, 1);
    QCOMPARE(f.screen->m_buttons[0][0]->text(), QStringLiteral("F  1"));
    QCOMPARE(f.screen->m_buttons[0][1]->text(), QStringLiteral("G  3"));
    QCOMPARE(f.Faces(1), Faces({"-1", "-1", "-1", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));

    f.Take(2, 5);
    QCOMPARE(f.screen->m_buttons[1][0]->text(), QStringLiteral("S  5"));
    QCOMPARE(f.screen->m_buttons[1][2]->text(), QStringLiteral("D  2"));
    QCOMPARE(f.screen->m_buttons[1][5]->text(), QString::fromUtf8("Großvater"));
    QCOMPARE(f.Faces(1), Faces({"0", "1", "2", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));
    QCOMPARE(f.Faces(2), Faces({"-1", "0", "-1", "1", "2", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));
    QCOMPARE(f.screen->m_buttons[0][0]->GetFaceColor(), QColor(0x80, 0xB8, 0xDF));
    QCOMPARE(f.messages.shown, QStringList());
}

void TestKinship::SameAnimalOnBothSides()
{
    Fixture f;
    f.Take(1, 5);
    f.Take(2, 5);
    const QStringList both = Faces({"0", "1", "2", "3", "4", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"});
    QCOMPARE(f.Faces(1), both);
    QCOMPARE(f.Faces(2), both);
}

// "leeren" empties one side and the other loses the colours it shared.
void TestKinship::ClearingRecolours()
{
    Fixture f;
    f.Take(1, 1);
    f.Take(2, 5);
    f.screen->findChild<QPushButton*>(QStringLiteral("1014"))->click();
    QCOMPARE(f.Faces(1), QStringList(15, QStringLiteral("x")));
    QCOMPARE(f.Faces(2), Faces({"-1", "-1", "-1", "-1", "-1", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));

    // A new animal on side 1 replaces the old one and colours side 2 afresh.
    f.Take(1, 5);
    f.screen->findChild<QPushButton*>(QStringLiteral("1015"))->click();
    QCOMPARE(f.Faces(2), QStringList(15, QStringLiteral("x")));
    QCOMPARE(f.screen->m_buttons[0][0]->text(), QStringLiteral("S  5"));
}

// An animal deleted since the overview listed it changes nothing; showing the
// screen again keeps both sides.
void TestKinship::GoneAnimalAndHiding()
{
    Fixture f;
    f.Take(1, 1);
    CAnimalPick gone;
    gone.id = 5;
    gone.sex = ESex::Rammler;
    f.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=5"));
    f.screen->TakeAnimal(gone);
    QCOMPARE(f.screen->m_buttons[0][0]->text(), QStringLiteral("F  1"));
    f.screen->RefreshView();
    QCOMPARE(f.screen->m_buttons[0][0]->text(), QStringLiteral("F  1"));
    QCOMPARE(f.Faces(1), Faces({"-1", "-1", "-1", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}));
    QVERIFY(f.screen->findChild<QRadioButton*>(QStringLiteral("1144"))->isChecked());
}

QTEST_MAIN(TestKinship)
#include "TestKinship.moc"

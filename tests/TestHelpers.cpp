// The SQL helper layer and the tattoo, date and breeding-year rules.
#include "TestSupport.h"
#include "store/DateRules.h"
#include "store/NumText.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"

#include <QtTest>

// Each slot that touches the database makes its own CTestProgramDir and a CVidovuzevDoc on its
// path, then inserts only the rows it needs, so slots share no rows. The other slots check pure
// text and number helpers.
class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void SortKey_data();
    void SortKey();
    void DottedTattoo_data();
    void DottedTattoo();
    void NormalizedDate_data();
    void NormalizedDate();
    void FilterForms_data();
    void FilterForms();
    void BreedingYearOnData_data();
    void BreedingYearOnData();
    void Splits_data();
    void Splits();
    void JoinAndValues();
    void LeadingNumbers_data();
    void LeadingNumbers();
    void GermanNumbers_data();
    void GermanNumbers();
    void ErrorsGiveDefaults();
    void ValuesStoredAsTheyAre_data();
    void ValuesStoredAsTheyAre();
    void AnimalLookups();
    void DatesRoundTrip();
    void OnlyDatesBecomeDates_data();
    void OnlyDatesBecomeDates();
    void OneStatementOnly_data();
    void OneStatementOnly();
};

void TestHelpers::SortKey_data()
{
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("geburt");
    QTest::addColumn<int>("key");
    // Births from 2010 on, and the November 2009 row, get nine-digit keys with the year in front,
    // as in 2010 * 100000 + 3012 = 201003012. Earlier births get six-digit keys such as 503012,
    // which "3512" also gets with no birth date. "unbek." born in 2010 gives 20100, and a
    // one-character tattoo gives its digit.
    QTest::newRow("one-digit month 2005") << "3512" << "14.03.2005" << 503012;
    QTest::newRow("two-digit month 2005") << "115123" << "20.11.2005" << 511123;
    QTest::newRow("November 2006 one digit") << "17123" << "20.11.2006" << 701123;
    QTest::newRow("October 2009") << "10912" << "05.10.2009" << 910012;
    QTest::newRow("2010 full year") << "3012" << "14.03.2010" << 201003012;
    QTest::newRow("October 2010") << "101012" << "05.10.2010" << 201010012;
    QTest::newRow("no birth date") << "3512" << "" << 503012;
    QTest::newRow("unknown ear") << "unbek." << "14.03.2010" << 20100;
    QTest::newRow("November 2009 nine digits") << "11912" << "20.11.2009" << 200901912;
    QTest::newRow("one character") << "5" << "01.05.2008" << 5;
}

void TestHelpers::SortKey()
{
    QFETCH(QString, links);
    QFETCH(QString, geburt);
    QFETCH(int, key);
    QCOMPARE(LeftTattooSortKey(links, geburt), key);
}

void TestHelpers::DottedTattoo_data()
{
    QTest::addColumn<QString>("geburt");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("result");
    // For a 2010 birth, "3012" becomes "3.0.12". A text that is already dotted, one with no birth
    // date and one as short as "30" all come back unchanged.
    QTest::newRow("2010") << "14.03.2010" << "3012" << "3.0.12";
    QTest::newRow("2005") << "14.03.2005" << "3512" << "3.5.12";
    QTest::newRow("October") << "05.10.2009" << "10912" << "10.9.12";
    QTest::newRow("November 2005") << "20.11.2005" << "115123" << "11.5.123";
    QTest::newRow("November 2006") << "20.11.2006" << "17123" << "1.7.123";
    QTest::newRow("already dotted") << "14.03.2010" << "3.0.12" << "3.0.12";
    QTest::newRow("no birth date") << "" << "3012" << "3012";
    QTest::newRow("too short") << "14.03.2010" << "30" << "30";
}

void TestHelpers::DottedTattoo()
{
    QFETCH(QString, geburt);
    QFETCH(QString, links);
    QFETCH(QString, result);
    QCOMPARE(FormatLeftTattoo(geburt, links), result);
}

void TestHelpers::NormalizedDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Two-digit years up to 50 go to the 2000s ("5.11.50" gives 2050), while 97 gives 1997; both
    // "51" and 1965 come out empty. Day and month are checked against the calendar, so 31 April
    // and 29 February 2025 are refused but 29 February 2024 is kept. Text after the date is
    // ignored but a leading blank is not, and valid dates come back as dd.MM.yyyy with leading
    // zeros.
    QTest::newRow("short") << "1.3.10" << "01.03.2010";
    QTest::newRow("97") << "5.11.97" << "05.11.1997";
    QTest::newRow("50") << "5.11.50" << "05.11.2050";
    QTest::newRow("51 before 1970") << "5.11.51" << "";
    QTest::newRow("1965") << "12.5.1965" << "";
    QTest::newRow("31 February") << "31.2.2011" << "";
    QTest::newRow("31 April") << "31.4.2010" << "";
    QTest::newRow("29 February, leap year") << "29.2.24" << "29.02.2024";
    QTest::newRow("29 February, common year") << "29.02.2025" << "";
    QTest::newRow("day 0") << "0.3.2010" << "";
    QTest::newRow("trailing text") << "1.3.2010 abc" << "01.03.2010";
    QTest::newRow("month 13") << "1.13.2010" << "";
    QTest::newRow("no dots") << "010310" << "";
    QTest::newRow("leading blank") << " 1.3.10" << "";
    QTest::newRow("zeros") << "00.00.00" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("full") << "24.12.2026" << "24.12.2026";
}

void TestHelpers::NormalizedDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QCOMPARE(NormalizeDate(typed), result);
}

void TestHelpers::FilterForms_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("birth");
    // For 2005 the birth filter is the calendar year, and for 2006 only births before November
    // count. For 2010 the year runs from November 2009 through October 2010. The mating filter for
    // 2010 covers October 2009 through October 2010, with both Octobers included.
    QTest::newRow("2005") << 2005 << "year(geburt)=2005";
    QTest::newRow("2006") << 2006 << "(year(geburt)=2006 AND month(geburt)<11)";
    QTest::newRow("2010") << 2010
        << "((year(geburt)=2009 AND month(geburt)>=11) OR (year(geburt)=2010 AND month(geburt)<11))";
}

void TestHelpers::FilterForms()
{
    QFETCH(int, year);
    QFETCH(QString, birth);
    QCOMPARE(BirthYearFilter(year), birth);
    QCOMPARE(MatingYearFilter(2010),
             QStringLiteral("((year(datum)=2009 AND month(datum)>=10) OR (year(datum)=2010 AND month(datum)<=10))"));
}

void TestHelpers::BreedingYearOnData_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("births");  // right ears of the animals of that breeding year
    QTest::addColumn<QString>("matings"); // hasid of the matings of that breeding year
    // Births on the borders show the split: B0601, born 31.10.2006, counts for 2006, and B0611,
    // born 01.11.2006, counts for 2007. The years 2005 to 2007 have no matings.
    QTest::newRow("2005") << 2005 << "B0501,B0512" << "";
    QTest::newRow("2006") << 2006 << "B0601" << "";
    QTest::newRow("2007") << 2007 << "B0611" << "";
    QTest::newRow("2010") << 2010 << "B0911,B1001,B1031" << "30,31,40";
    QTest::newRow("2011") << 2011 << "B1101" << "40,41";
}

void TestHelpers::BreedingYearOnData()
{
    QFETCH(int, year);
    QFETCH(QString, births);
    QFETCH(QString, matings);
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    const QList<QPair<QString, QString>> animals = {
        {"B0501", "15.01.2005"}, {"B0512", "20.12.2005"}, {"B0601", "31.10.2006"}, {"B0611", "01.11.2006"},
        {"B0911", "15.11.2009"}, {"B1001", "01.01.2010"}, {"B1031", "31.10.2010"}, {"B1101", "01.11.2010"},
    };
    // Ids start at 2 and rise with each insert; DateParam turns each dd.MM.yyyy text into the
    // value bound for geburt.
    int id = 2;
    for (const auto& animal : animals)
        QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links, rasse, geburt) VALUES (?, ?, '1', 'Alaska', ?)"),
                               {id++, animal.first, CVidovuzevDoc::DateParam(animal.second)}));
    // Mating dates sit on the borders. 01.10.2009 and 31.10.2010 both belong to 2010, and
    // 31.10.2010 also belongs to 2011, because each mating year includes the October before it.
    // 30.09.2009 falls in none of the years checked here.
    const QList<QPair<int, QString>> matingRows = {
        {29, "30.09.2009"}, {30, "01.10.2009"}, {31, "15.03.2010"}, {40, "31.10.2010"}, {41, "01.11.2010"},
    };
    for (const auto& mating : matingRows)
        QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum) VALUES (1, ?, DateValue(?))"),
                               {mating.first, mating.second}));

    QStringList found;
    // found is reused for the mating query, and the expected lists show that QueryColumn replaces
    // its contents rather than appending to them.
    doc.QueryColumn(doc.m_db, found, QStringLiteral("SELECT rechts FROM Vidovuzev WHERE %1 ORDER BY geburt").arg(BirthYearFilter(year)));
    QCOMPARE(found.join(QLatin1Char(',')), births);
    doc.QueryColumn(doc.m_db, found, QStringLiteral("SELECT hasid FROM Deckliste WHERE %1 ORDER BY datum").arg(MatingYearFilter(year)));
    QCOMPARE(found.join(QLatin1Char(',')), matings);
}

void TestHelpers::Splits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("two");
    QTest::addColumn<QStringList>("three");
    QTest::addColumn<QStringList>("lines");
    // For text with double blanks, SplitTwo cuts at the first one and SplitThree at the first two,
    // as the "animal" and "row" rows show. SplitTwoLines cuts at the first line break, whether CR
    // LF or LF, trims blanks from both parts and leaves later breaks in the second part.
    QTest::newRow("animal") << "T12  3.0.12" << QStringList{"T12", "3.0.12"} << QStringList{"T12", "3.0.12", ""}
                            << QStringList{"T12  3.0.12", ""};
    QTest::newRow("no double blank") << "abc" << QStringList{"", "bc"} << QStringList{"abc", "", ""} << QStringList{"abc", ""};
    QTest::newRow("row") << "1,0  T12  3.0.12" << QStringList{"1,0", "T12  3.0.12"} << QStringList{"1,0", "T12", "3.0.12"}
                         << QStringList{"1,0  T12  3.0.12", ""};
    QTest::newRow("CR LF") << "first\r\nsecond  " << QStringList{"first\r\nsecond", ""} << QStringList{"first\r\nsecond", "", ""}
                           << QStringList{"first", "second"};
    QTest::newRow("LF") << "first \nsecond\nthird " << QStringList{"", "irst \nsecond\nthird "}
                        << QStringList{"first \nsecond\nthird ", "", ""} << QStringList{"first", "second\nthird"};
    QTest::newRow("leading break") << "\r\nrest" << QStringList{"", "\nrest"} << QStringList{"\r\nrest", "", ""}
                                   << QStringList{"", ""};
}

void TestHelpers::Splits()
{
    QFETCH(QString, text);
    QFETCH(QStringList, two);
    QFETCH(QStringList, three);
    QFETCH(QStringList, lines);
    // a, b and c are reused across the three calls, so each call must set all of its outputs; the
    // expected lists hold empty parts, not leftovers.
    QString a, b, c;
    CVidovuzevDoc::SplitTwo(text, a, b);
    QCOMPARE((QStringList{a, b}), two);
    CVidovuzevDoc::SplitThree(text, a, b, c);
    QCOMPARE((QStringList{a, b, c}), three);
    CVidovuzevDoc::SplitTwoLines(text, a, b);
    QCOMPARE((QStringList{a, b}), lines);
}

void TestHelpers::JoinAndValues()
{
    // JoinInList wraps the values in parentheses with commas and gives an empty string for an
    // empty list. VariantToString writes booleans as 1 or 0, a float with two decimals, a date as
    // dd.MM.yyyy and a null variant as empty.
    QCOMPARE(CVidovuzevDoc::JoinInList({"4", "7", "9"}), QStringLiteral("(4,7,9)"));
    QCOMPARE(CVidovuzevDoc::JoinInList({}), QString());
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant(true)), QStringLiteral("1"));
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant(false)), QStringLiteral("0"));
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant(12.5f)), QStringLiteral("12.50"));
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant(QDate(2010, 3, 7))), QStringLiteral("07.03.2010"));
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant(-42)), QStringLiteral("-42"));
    QCOMPARE(CVidovuzevDoc::VariantToString(QVariant()), QString());

    // The same conversions on stored values.
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, geschlecht, geburt, rechts) VALUES (2, ?, ?, 'X')"),
                           {true, QDate(2010, 3, 7)}));
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Bilanz (datum, vorgang, einnahme) VALUES ('2010-03-07', 'Futter', 12.5)")));
    // m_pResult holds one list per selected column, indexed first by column and then by row, so
    // [2][0] is ausblenden in the first row, which was never set and so is null.
    QVERIFY(doc.QueryTable(doc.m_db, QStringLiteral("SELECT geschlecht, geburt, ausblenden FROM Vidovuzev")));
    QCOMPARE(doc.m_pResult[0][0], QStringLiteral("1"));
    QCOMPARE(doc.m_pResult[1][0], QStringLiteral("07.03.2010"));
    QCOMPARE(doc.m_pResult[2][0], QString()); // null
    // Stored values pass through the same conversions: 12.5 reads back as "12.50", and max over
    // the text '2010-03-07' stored in datum comes back as 07.03.2010.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT einnahme FROM Bilanz")), QStringLiteral("12.50"));
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT max(datum) FROM Bilanz")), QStringLiteral("07.03.2010"));
}

void TestHelpers::LeadingNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<double>("doubleValue");
    // Only the leading number counts: trailing text is ignored, a leading blank is skipped and
    // text with no digits gives 0. A comma ends the double, so "4,53" reads 4.0 while "4.53" reads
    // 4.53.
    QTest::newRow("trailing text") << "12 kg" << 12 << 12.0;
    QTest::newRow("leading blank") << " 7" << 7 << 7.0;
    QTest::newRow("no digits") << "abc" << 0 << 0.0;
    QTest::newRow("decimal point") << "4.53" << 4 << 4.53;
    QTest::newRow("decimal comma stops") << "4,53" << 4 << 4.0;
    QTest::newRow("negative") << "-1" << -1 << -1.0;
    QTest::newRow("empty") << "" << 0 << 0.0;
}

void TestHelpers::LeadingNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, intValue);
    QFETCH(double, doubleValue);
    QCOMPARE(ToIntLeading(text), intValue);
    QCOMPARE(ToDoubleLeading(text), doubleValue);
    QCOMPARE(FormatFixed2(12.5), QStringLiteral("12.50"));
    QCOMPARE(ToAmount(QStringLiteral("12,5")), 12.5);
}

void TestHelpers::GermanNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // A comma is the decimal mark and points group thousands in threes, so "1.234,5" is 1234.5. A
    // point followed by other than three digits, as in "50.5", or after leading noughts, as in
    // "0.500", reads as a decimal point. A unit, a second comma, a group of two after a point or a
    // nought before two groups makes the whole text no number, but blanks around it are allowed.
    QTest::newRow("thousands and decimal comma") << "1.234,5" << true << 1234.5;
    QTest::newRow("decimal comma") << "50,5" << true << 50.5;
    QTest::newRow("thousands point") << "1.360" << true << 1360.0;
    QTest::newRow("two thousands points") << "1.000.000" << true << 1000000.0;
    QTest::newRow("decimal point") << "50.5" << true << 50.5;
    QTest::newRow("point after a nought") << "0.500" << true << 0.5;
    QTest::newRow("point after two noughts") << "00.750" << true << 0.75;
    QTest::newRow("negative, point after a nought") << "-0.125" << true << -0.125;
    QTest::newRow("nought before two groups") << "0.500.000" << false << 0.0;
    QTest::newRow("whole, blanks around") << " 1360 " << true << 1360.0;
    QTest::newRow("unit behind") << "4,5 kg" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("group of two after a point") << "1.23,4" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestHelpers::GermanNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> read = ParseGermanNumber(text);
    // The value is compared only for a text that is accepted as a number.
    QCOMPARE(read.has_value(), isNumber);
    if (read)
        QCOMPARE(*read, value);
}

void TestHelpers::ErrorsGiveDefaults()
{
    CTestProgramDir dir;
    // CTestMessages records in shown any message boxes, so the test can see that the failures
    // below stay silent.
    CTestMessages messages;
    CVidovuzevDoc doc(dir.Path());
    QVERIFY(doc.QueryTable(doc.m_db, QStringLiteral("SELECT rasse FROM Rassen_Standard")));
    // before copies the columns of a good query, so the failed query below can be checked not to
    // touch them.
    const QVector<QStringList> before = doc.m_pResult;

    // A failing QueryScalar returns "-1" and fills LastError. A failing QueryColumn empties the
    // list it was given, dropping "alt", and a failing ExecuteSql returns false.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELEC count(*) FROM Adressen")), QStringLiteral("-1"));
    QVERIFY(!doc.LastError().isEmpty());
    QVERIFY(!doc.QueryTable(doc.m_db, QStringLiteral("SELECT * FROM Nirgends")));
    QVERIFY(doc.LastError().contains(QStringLiteral("Nirgends")));
    QCOMPARE(doc.m_pResult, before); // a failed query leaves the columns alone
    QStringList column{"alt"};
    doc.QueryColumn(doc.m_db, column, QStringLiteral("SELECT x FROM"));
    QVERIFY(column.isEmpty());
    QVERIFY(!doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Nirgends VALUES (1)")));
    QVERIFY(messages.shown.isEmpty()); // no box for any of them

    // A good query clears LastError again. max(id) over no rows reads back empty, yet MaxAnimalId
    // then gives 1.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")), QStringLiteral("0"));
    QVERIFY(doc.LastError().isEmpty());
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT max(id) FROM Vidovuzev")), QString());
    QCOMPARE(doc.MaxAnimalId(), 1);

    // After the connection is closed, QueryScalar again returns "-1", and FindAnimalId returns -1.
    doc.m_db.Close();
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT 1")), QStringLiteral("-1"));
    QCOMPARE(doc.FindAnimalId(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), -1);
}

void TestHelpers::ValuesStoredAsTheyAre_data()
{
    QTest::addColumn<QString>("value");
    // Each value is bound as a parameter three times, once into the column straße. Quotes, text
    // equal to column names and text shaped like SQL must all come back unchanged.
    QTest::newRow("quotes") << "O'Brien \"der Ältere\"";
    QTest::newRow("column name rasse") << "rasse";
    QTest::newRow("column name ort") << "ort";
    QTest::newRow("SQL") << "x'); DELETE FROM Adressen; --";
}

void TestHelpers::ValuesStoredAsTheyAre()
{
    QFETCH(QString, value);
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Adressen (name, ort) VALUES ('Meier', 'Celle')")));
    QVERIFY(doc.ExecuteSql(doc.m_db, QString::fromUtf8("INSERT INTO Adressen (name, ort, straße) VALUES (?, ?, ?)"),
                           {value, value, value}));
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT ort FROM Adressen WHERE name=?"), {value}), value);
    // The count of 2, the Meier row plus the bound one, shows that the statement-like value ran
    // nothing and deleted no row.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")), QStringLiteral("2"));
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links, rasse) VALUES (2, ?, ?, ?)"),
                           {value, value, value}));
    // FindAnimalId matches the same text in rechts, links and rasse and finds id 2.
    QCOMPARE(doc.FindAnimalId(value, value, value), 2);
}

void TestHelpers::AnimalLookups()
{
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    // One insert text with two parameters, id and geburt, is used twice, so ids 9 and 4 share the
    // same ears and breed.
    const QString insert = QString::fromUtf8(
        "INSERT INTO Vidovuzev (id, rechts, links, rasse, farbe, züchter, geburt, wurf, kurzbemerk, stammfarbe, vaterid, mutterid) "
        "VALUES (?, 'T12', '3012', 'Alaska', 'schwarz', 'Meier', ?, '8/6', 'kräftig', 255, 3, -1)");
    QVERIFY(doc.ExecuteSql(doc.m_db, insert, {9, QDate(2010, 3, 14)}));
    QVERIFY(doc.ExecuteSql(doc.m_db, insert, {4, QDate(2010, 3, 14)}));
    // The same ears and breed twice: the lowest id counts, case does not.
    QCOMPARE(doc.FindAnimalId(QStringLiteral("t12"), QStringLiteral("3012"), QStringLiteral("ALASKA")), 4);
    QCOMPARE(doc.FindAnimalId(QStringLiteral("T12"), QStringLiteral("3012"), QStringLiteral("Rex")), -1);
    // MaxAnimalId reads the highest id, 9, although FindAnimalId returned 4.
    QCOMPARE(doc.MaxAnimalId(), 9);

    const TIERDATEN animal = doc.GetAnimal(4);
    // Text() joins rechts and links with two blanks; geburt comes back as dd.MM.yyyy and the
    // integer stammfarbe as text.
    QCOMPARE(animal.Text(), QStringLiteral("T12  3012"));
    QCOMPARE(animal.geburt, QStringLiteral("14.03.2010"));
    QCOMPARE(animal.züchter, QStringLiteral("Meier"));
    QCOMPARE(animal.stammfarbe, QStringLiteral("255"));
    QCOMPARE(animal.vaterid, 3);
    QCOMPARE(animal.mutterid, -1);

    // An unknown id gives empty text fields and -1 for both parent ids.
    const TIERDATEN missing = doc.GetAnimal(77);
    QVERIFY(missing.rechts.isEmpty() && missing.geburt.isEmpty());
    QCOMPARE(missing.vaterid, -1);
    QCOMPARE(missing.mutterid, -1);

    // The look-up by ears uses its index, not a scan of the table.
    const QString plan = doc.m_db.Query(QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM Vidovuzev WHERE rechts=? AND links=? AND rasse=?"),
                                        {"a", "b", "c"}).rows.value(0).value(3).toString();
    // In SQLite's EXPLAIN QUERY PLAN output, the fourth column (index 3) holds the detail text,
    // which names the index when one is used; the plan is printed on failure.
    QVERIFY2(plan.contains(QStringLiteral("INDEX")), qPrintable(plan));
}

void TestHelpers::DatesRoundTrip()
{
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    // DateParam of "07.03.2010" stores a date, and DateParam of an empty string stores NULL, as
    // the counts below show.
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, geburt) VALUES (2, ?)"),
                           {CVidovuzevDoc::DateParam(QStringLiteral("07.03.2010"))}));
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, geburt) VALUES (3, ?)"),
                           {CVidovuzevDoc::DateParam(QString())}));
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT geburt FROM Vidovuzev WHERE id=2")), QStringLiteral("07.03.2010"));
    // The empty text became NULL, so one row is counted with no geburt.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE geburt IS NULL")), QStringLiteral("1"));
    // Stored as ISO text, so dates sort and compare as dates.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE geburt > DateValue('28.02.2010')")),
             QStringLiteral("1"));
}

void TestHelpers::OnlyDatesBecomeDates_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected"); // the row's columns joined by "|"
    // Only date columns, and expressions or unions over them, come back as dd.MM.yyyy. A text
    // column holding "2010-03-07" stays as stored, even when it is filtered by a date or sits
    // beside a date column, and so does a literal.
    QTest::newRow("text column") << "SELECT kurzbemerk FROM Vidovuzev" << "2010-03-07";
    QTest::newRow("expression over a text") << "SELECT max(kurzbemerk) FROM Vidovuzev" << "2010-03-07";
    QTest::newRow("text beside a date") << "SELECT max(kurzbemerk), max(geburt) AS letzte FROM Vidovuzev"
                                        << "2010-03-07|01.05.2012";
    QTest::newRow("text filtered by a date") << "SELECT trim(kurzbemerk) FROM Vidovuzev WHERE geburt > '2000-01-01'"
                                             << "2010-03-07";
    QTest::newRow("literal") << "SELECT '2010-03-07'" << "2010-03-07";
    QTest::newRow("expression over a date") << "SELECT min(geburt) FROM Vidovuzev" << "01.05.2012";
    QTest::newRow("union of dates") << "SELECT geburt FROM Vidovuzev UNION SELECT datum FROM Deckliste ORDER BY 1"
                                    << "01.05.2012";
}

void TestHelpers::OnlyDatesBecomeDates()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    QVERIFY(doc.ExecuteSql(doc.m_db, QStringLiteral("INSERT INTO Vidovuzev (id, kurzbemerk, geburt) VALUES (2, ?, ?)"),
                           {QStringLiteral("2010-03-07"), QDate(2012, 5, 1)}));
    QVERIFY(doc.QueryTable(doc.m_db, sql));
    QStringList row;
    // Takes the first row from each column list, since m_pResult is indexed by column first;
    // std::as_const keeps the Qt container from detaching.
    for (const QStringList& column : std::as_const(doc.m_pResult))
        row << column.value(0);
    QCOMPARE(row.join(QLatin1Char('|')), expected);
}

void TestHelpers::OneStatementOnly_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("runs");
    // A trailing semicolon with blanks, or a closing comment, still counts as one statement. Any
    // second statement, valid or not, makes ExecuteSql refuse the whole text and set an error.
    QTest::newRow("one") << "INSERT INTO Adressen (name) VALUES ('Meier')" << true;
    QTest::newRow("closing semicolon") << "INSERT INTO Adressen (name) VALUES ('Meier');  " << true;
    QTest::newRow("closing comment") << "INSERT INTO Adressen (name) VALUES ('Meier'); -- neu" << true;
    QTest::newRow("two") << "INSERT INTO Adressen (name) VALUES ('Meier'); DELETE FROM Rassen_Standard" << false;
    QTest::newRow("second not valid") << "INSERT INTO Adressen (name) VALUES ('Meier'); DELETE" << false;
}

void TestHelpers::OneStatementOnly()
{
    QFETCH(QString, sql);
    QFETCH(bool, runs);
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    // breeds is read first, so the check below can show that the DELETE in a refused text never
    // ran.
    const QString breeds = doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Rassen_Standard"));
    QCOMPARE(doc.ExecuteSql(doc.m_db, sql), runs);
    QCOMPARE(doc.LastError().isEmpty(), runs);
    // A refused text runs no part of it.
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")),
             runs ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(doc.QueryScalar(doc.m_db, QStringLiteral("SELECT count(*) FROM Rassen_Standard")), breeds);
    // m_db.Query itself throws CDbError when given two statements, instead of returning an error.
    QVERIFY_THROWS_EXCEPTION(CDbError, doc.m_db.Query(QStringLiteral("SELECT 1; SELECT 2")));
}

QTEST_MAIN(TestHelpers)
#include "TestHelpers.moc"

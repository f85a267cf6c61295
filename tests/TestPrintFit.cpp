// Every installed print project filled with the longest values its fields take:
// no text may be cut, broken inside a word or lose a line.
#include "ReportTestUi.h"

#include "report/ReportJob.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Project files come from the listen folder of the source tree named at build time through
// VIDOVUZEV_SOURCE_DIR.
QString ProjectFolder()
{
    return QStringLiteral(VIDOVUZEV_SOURCE_DIR "/listen");
}

// The longest value a name of the prints takes, by the name without its number
// ("farbe2", "rechts10", "bem1-3", "b12" count as "farbe", "rechts", "bem", "b"):
// as many characters as the fields it comes from take.
QString LongestValue(const QString& name)
{
    // Only digits and hyphens at the end are stripped, so a name such as "re2" finds "re" while
    // digits inside a name stay.
    static const QRegularExpression number(QStringLiteral("[0-9-]+$"));
    // QString(name) copies first, since remove changes its string in place and name is const.
    const QString stem = QString(name).remove(number);
    const QString date = QStringLiteral("28.08.2028");
    const QString breed = QString::fromUtf8("Deutsche Großsilber hellsilber");   // 30
    const QString colour = QString::fromUtf8("blau-weiß gescheckt, blauäugig");  // 30
    // Ears as clubs tattoo them, six characters each.
    const QString right = QStringLiteral("K 1234");
    const QString left = QStringLiteral("123456");
    const QString person = QString::fromUtf8("Hans-Jürgen Großmüller-Schmidt");  // 30
    const QString street = QString::fromUtf8("Bürgermeister-Schmidt-Str. 112"); // 30
    const QString town = QString::fromUtf8("07381 Neustadt an der Orla Süd");    // 30
    const QString phone = QStringLiteral("0171 2345678901");                     // 15
    const QString remark = QString::fromUtf8("Zuchtrammler – gute Zuchtleistung, ruhig im Wesen."); // 50
    // Built once, on the first call; keys are compared exactly, case and umlauts included, so
    // "züchter" and "zuchter" are both listed, as are "pruefstelle" and "Prüfstelle";
    // "kennzeichen" joins both ears with two spaces into 14 characters.
    static const QHash<QString, QString> values{
        {QStringLiteral("datum"), date},         {QStringLiteral("geburt"), date},
        {QStringLiteral("wurfdatum"), date},     {QStringLiteral("deckdatum"), date},
        {QStringLiteral("ezbdatum"), date},      {QStringLiteral("kenzdatum"), date},
        {QStringLiteral("impfdatum"), date},
        {QStringLiteral("am"), date},            {QStringLiteral("vom"), date},
        {QStringLiteral("bis"), date},           {QStringLiteral("rasse"), breed},
        {QStringLiteral("ramrasse"), breed},     {QStringLiteral("hasrasse"), breed},
        {QStringLiteral("farbe"), colour},       {QStringLiteral("ramfarbe"), colour},
        {QStringLiteral("hasfarbe"), colour},    {QStringLiteral("stammfarbe"), QStringLiteral("#c04020")},
        {QStringLiteral("rechts"), right},       {QStringLiteral("ramrechts"), right},
        {QStringLiteral("hasrechts"), right},    {QStringLiteral("re"), right},
        {QStringLiteral("vare"), right},         {QStringLiteral("mure"), right},
        {QStringLiteral("links"), left},         {QStringLiteral("ramlinks"), left},
        {QStringLiteral("haslinks"), left},      {QStringLiteral("li"), left},
        {QStringLiteral("vali"), left},          {QStringLiteral("muli"), left},
        {QStringLiteral("kennzeichen"), right + QStringLiteral("  ") + left},
        {QStringLiteral("vater"), right + QStringLiteral("  ") + left},
        {QStringLiteral("mutter"), right + QStringLiteral("  ") + left},
        {QStringLiteral("abs"), right + QStringLiteral("  ") + left},
        {QStringLiteral("gesch"), QStringLiteral("0,1")},
        {QStringLiteral("geschlecht"), QString::fromUtf8("Rammler")},
        {QStringLiteral("züchter"), person},     {QStringLiteral("zuchter"), person},
        {QStringLiteral("besitzer"), person},    {QStringLiteral("rambesitzer"), person},
        {QStringLiteral("hasbesitzer"), person}, {QStringLiteral("name"), person},
        {QStringLiteral("zname"), person},       {QStringLiteral("richter"), person},
        {QString::fromUtf8("straße"), street},   {QString::fromUtf8("zstraße"), street},
        {QStringLiteral("ort"), town},           {QStringLiteral("zort"), town},
        {QString::fromUtf8("züchterstr"), street + QStringLiteral(", ") + town},
        {QStringLiteral("telefon"), phone},      {QStringLiteral("fax"), phone},
        {QStringLiteral("tiername"), QStringLiteral("Schneeflocke")},
        {QStringLiteral("bemerkung"), remark},   {QStringLiteral("bemerk"), remark},
        {QStringLiteral("bem"), remark},         {QStringLiteral("bewbemerk"), remark},
        {QStringLiteral("notiz"), remark + QLatin1Char('\n') + remark + QLatin1Char('\n') + remark},
        {QStringLiteral("art"), QStringLiteral("Clubvergleichsschau")},
        {QStringLiteral("bew"), QStringLiteral("19,5")}, {QStringLiteral("bewges"), QStringLiteral("96,25")},
        {QStringLiteral("prädikat"), QStringLiteral("hv")}, {QStringLiteral("preis"), QStringLiteral("LVE")},
        {QStringLiteral("wurf"), QStringLiteral("12345")}, {QStringLiteral("wurfst"), QStringLiteral("14")},
        {QStringLiteral("aufgezogen"), QStringLiteral("14")}, {QStringLiteral("tot"), QStringLiteral("14")},
        {QStringLiteral("version"), QStringLiteral("5.0")}, {QStringLiteral("note"), QString::fromUtf8("vorzüglich")},
        {QStringLiteral("modestr"), QStringLiteral("Notizenliste Elterntiere")},
        {QStringLiteral("jahrgang"), QStringLiteral("2028")}, {QStringLiteral("zuchtjahr"), QStringLiteral("2028")},
        {QStringLiteral("verein"), QStringLiteral("Z 123")},
        {QStringLiteral("landesv"), QStringLiteral("LV Weser-Ems")}, {QStringLiteral("hbnr"), QStringLiteral("HB 12345")},
        {QStringLiteral("pruefstelle"), QString::fromUtf8("Prüfstelle Nord")},
        {QStringLiteral("Prüfstelle"), QString::fromUtf8("Prüfstelle Nord")},
        {QStringLiteral("bewert"), QStringLiteral("20,0/20,0/15,0/15,0/15,0/10,0/5,0 => 100.")},
        {QStringLiteral("punote"), QStringLiteral("sehr gut")}, {QStringLiteral("hbnote"), QStringLiteral("sehr gut")},
        {QStringLiteral("vgescheckt"), QStringLiteral("einfarbig")},
        {QStringLiteral("mgescheckt"), QStringLiteral("einfarbig")},
    };
    // Looks up the stem, then the whole name; a name found under neither gets "0000", so every
    // placeholder receives some text.
    return values.value(stem, values.value(name, QStringLiteral("0000")));
}

// The show entry form's fields by their limits; the amounts as the form writes the
// largest it can compute (99 times 999999,00 and the total of all rows).
QString ShowEntryValue(const QString& name)
{
    // Only trailing digits go here, unlike the general stem, so a row name such as "preis3" looks
    // up "preis".
    static const QRegularExpression number(QStringLiteral("[0-9]+$"));
    const QString stem = QString(name).remove(number);
    static const QHash<QString, QString> values{
        {QStringLiteral("am"), QStringLiteral("Sa.14. bis So. 15.11.2028")},
        {QStringLiteral("in"), QString::fromUtf8("07381 Neustadt an der Orla Süd")},
        {QStringLiteral("art"), QStringLiteral("Landesverbandsschau mit Jungtierschau 28")},
        {QStringLiteral("lokal"), QStringLiteral("Mehrzweckhalle am Sportplatz, Halle Nord")},
        {QStringLiteral("aussteller"), QString::fromUtf8("Großmüller-Schmidt, Hans-Jürgen Friedric")},
        {QStringLiteral("wohnort"), QString::fromUtf8("07381 Neustadt an der Orla Süd")},
        {QString::fromUtf8("straße"), QString::fromUtf8("Bürgermeister-Schmidt-Str. 112")},
        {QStringLiteral("verein"), QStringLiteral("KZV T 123 Neustadt an der Orla")},
        {QStringLiteral("telefon"), QStringLiteral("0171 234567890123456")},
        {QStringLiteral("Rasse"), QString::fromUtf8("Deutsche Großsilber hellsilber")},
        {QStringLiteral("Farbe"), QString::fromUtf8("blau-weiß gescheckt, blauäugig")},
        {QStringLiteral("lastschrifterlaubt"), QStringLiteral("nein")},
        {QStringLiteral("konto"), QStringLiteral("DE12 3456 7890 12345")},
        {QStringLiteral("blz"), QStringLiteral("12345678901234567890")},
        {QStringLiteral("bank"), QString::fromUtf8("Sparkasse Saale-Orla-Kreis Süd")},
        {QStringLiteral("kontoinhaber"), QString::fromUtf8("Hans-Jürgen Großmüller-Schmidt")},
        {QStringLiteral("meldeschluss"), QStringLiteral("28.08.2028")},
        {QStringLiteral("infoaussteller"), QString::fromUtf8("Einlieferung Freitag ab 18 Uhr, Abholung Sonntag ab "
                                                             "16 Uhr. Futter und Tränken stellt der Verein 12.")},
        {QStringLiteral("anzahl"), QStringLiteral(" 99")},
        {QStringLiteral("preis"), QStringLiteral(" 999999,00")},
        {QStringLiteral("gesamt"), QStringLiteral(" 98999901,00")},
        {QStringLiteral("total"), QStringLiteral("300999699,00")},
        {QStringLiteral("verkauf"), QStringLiteral("999999,00")},
    };
    // An empty result means the name is not one of the form's own, and the caller falls back to
    // the general values.
    return values.value(stem);
}

// Where a print gives a name another kind of value than LongestValue: the pedigree
// certificate names the breed of the great-grandparents (positions 8 to 15) by its short
// name and gives them the town alone as address; its place and the Angora record's are
// typed into fields of 25 characters; the spotted-breed registration's rows carry the mark.
QString LongestValue(const QString& file, const QString& name, bool bField)
{
    // Matches rasse or züchterstr followed by exactly 8 to 15: "rasse12" matches, while "rasse7"
    // and "rasse16" do not.
    static const QRegularExpression farPosition(QString::fromUtf8("^(rasse|züchterstr)(8|9|1[0-5])$"));
    const bool bCertificate = file == QLatin1String("abstammung.lbl");
    if (bCertificate) {
        const QRegularExpressionMatch far = farPosition.match(name);
        if (far.hasMatch())
            return far.captured(1) == QLatin1String("rasse") ? QStringLiteral("RhSch")
                                                              : QString::fromUtf8("07381 Neustadt an der Orla Süd");
    }
    // The place value has exactly 25 characters and replaces the 30-character town for these two
    // projects.
    if (name == QLatin1String("ort") && (bCertificate || file == QLatin1String("angora-leist.lst")))
        return QStringLiteral("Hohenstein-Ernstthal Nord");
    // Only the field gets the mark, not the variable of the same name; bField tells which of the
    // two is being filled.
    if (file == QLatin1String("taschecken.lst") && bField && name.startsWith(QLatin1String("farbe")))
        return QStringLiteral("gescheckt");
    // Names of the show entry form that ShowEntryValue does not know drop through to the general
    // values.
    if (file == QLatin1String("anmeldebogen.lst")) {
        const QString value = ShowEntryValue(name);
        if (!value.isEmpty())
            return value;
    }
    // Every other case takes the general value found by the stripped name.
    return LongestValue(name);
}

// Collects the distinct {name} placeholders of a project file in the order they first appear; a
// file that cannot be opened gives an empty list.
QStringList Names(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A name may not contain braces, quotes, colons, commas, whitespace or '#', so a braced group
    // holding any of these is not taken as a placeholder.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}\":,\\s#]+)\\}"));
    QStringList names;
    // The file is read whole and decoded as UTF-8, so names with umlauts such as "züchter" are
    // matched intact.
    auto it = placeholder.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // A repeated placeholder is kept once, so each name is defined only once.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

class TestPrintFit : public QObject
{
    Q_OBJECT

private slots:
    void LongestValuesFit_data();
    void LongestValuesFit();
};

void TestPrintFit::LongestValuesFit_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(ProjectFolder()).entryList({QStringLiteral("*.lst"), QStringLiteral("*.lbl")},
                                                             QDir::Files, QDir::Name);
    // At least 13 projects must be found, so a wrong folder fails here instead of passing with no
    // rows.
    QVERIFY(files.size() >= 13);
    for (const QString& file : files)
        QTest::newRow(file.toUtf8().constData()) << file;
}

// Fills one project with the longest values, prints it, and fails if any page reports text that
// did not fit whole.
void TestPrintFit::LongestValuesFit()
{
    QFETCH(QString, file);
    const QString path = QDir(ProjectFolder()).filePath(file);
    // .lbl files print as labels, the rest as lists.
    const bool bLabel = file.endsWith(QLatin1String(".lbl"));
    const QStringList names = Names(path);

    CTestReportUi ui;
    // Set, the filled projects are kept as PDF files there to be looked at.
    const QString keep = qEnvironmentVariable("VIDOVUZEV_PRINT_PICTURES");
    if (!keep.isEmpty()) {
        ui.output = EReportOutput::Pdf;
        ui.strFile = QDir(keep).filePath(file + QStringLiteral(".pdf"));
    }
    CReportJob job;
    // Each name is defined twice, as a variable and as a field; the two values differ only where
    // LongestValue(file, name, bField) tells them apart.
    for (const QString& name : names) {
        job.DefineVariable(name, LongestValue(file, name, false));
        job.DefineField(name, LongestValue(file, name, true));
    }
    // On failure the job's error text becomes the test message.
    QVERIFY2(job.StartPrint(bLabel ? CReportProject::Kind::Label : CReportProject::Kind::List, path, nullptr,
                            file),
             qPrintable(job.ErrorText()));
    QVERIFY(job.RunOptionsDialog(nullptr, file));
    QCOMPARE(job.PrintObjects(), CReportJob::Result::Ok);
    if (!bLabel) {
        // Lists get three table rows of the same longest values.
        for (int i = 0; i < 3; ++i)
            job.PrintRow();
        // FinishTable is called again as long as it reports a full page, so the table runs over as
        // many pages as it needs.
        while (job.FinishTable() == CReportJob::Result::PageFull) {
        }
    }
    // EndPrint must succeed before the pages are read.
    QVERIFY(job.EndPrint());
    QStringList overflows;
    for (const CReportPage& page : job.Document().Pages())
        overflows << page.Overflows();
    // The overflows of every page are joined one per line, so a failing project lists every cut
    // text at once.
    QVERIFY2(overflows.isEmpty(), qPrintable(QStringLiteral("not whole:\n") + overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPrintFit)
#include "TestPrintFit.moc"

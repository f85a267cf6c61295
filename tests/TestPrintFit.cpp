// Every installed print project filled with the longest values its fields take:
// no text may be cut, broken inside a word or lose a line.
#include "ReportTestUi.h"

#include "report/ReportJob.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString ProjectFolder()
{
    return QStringLiteral(VIDOVUZEV_SOURCE_DIR "/listen");
}

// The longest value a name of the prints takes, by the name without its number
// ("farbe2", "rechts10", "bem1-3", "b12" count as "farbe", "rechts", "bem", "b").
QString LongestValue(const QString& name)
{
    static const QRegularExpression number(QStringLiteral("[0-9-]+$"));
    const QString stem = QString(name).remove(number);
    const QString date = QStringLiteral("28.08.2028");
    const QString breed = QStringLiteral("Kastanienbraune Lothringer"); // longest of the standard
    const QString colour = QString::fromUtf8("thüringerfarbig");
    // Ears as clubs tattoo them: the club's letter and number, the running number.
    const QString right = QStringLiteral("K 1234");
    const QString left = QStringLiteral("12345");
    const QString person = QString::fromUtf8("Hans-Jürgen Großmüller");
    const QString remark = QString::fromUtf8("Mutter gut, säugt zuverlässig");
    static const QHash<QString, QString> values{
        {QStringLiteral("datum"), date},         {QStringLiteral("geburt"), date},
        {QStringLiteral("wurfdatum"), date},     {QStringLiteral("deckdatum"), date},
        {QStringLiteral("ezbdatum"), date},      {QStringLiteral("kenzdatum"), date},
        {QStringLiteral("am"), date},            {QStringLiteral("vom"), date},
        {QStringLiteral("bis"), date},           {QStringLiteral("rasse"), breed},
        {QStringLiteral("ramrasse"), breed},     {QStringLiteral("hasrasse"), breed},
        {QStringLiteral("farbe"), colour},       {QStringLiteral("ramfarbe"), colour},
        {QStringLiteral("hasfarbe"), colour},    {QStringLiteral("stammfarbe"), QStringLiteral("#c04020")},
        {QStringLiteral("rechts"), right},       {QStringLiteral("ramrechts"), right},
        {QStringLiteral("hasrechts"), right},    {QStringLiteral("re"), right},
        {QStringLiteral("links"), left},         {QStringLiteral("ramlinks"), left},
        {QStringLiteral("haslinks"), left},      {QStringLiteral("li"), left},
        {QStringLiteral("kennzeichen"), right + QStringLiteral("  ") + left},
        {QStringLiteral("vater"), right + QStringLiteral("  ") + left},
        {QStringLiteral("mutter"), right + QStringLiteral("  ") + left},
        {QStringLiteral("gesch"), QStringLiteral("0,1")},
        {QStringLiteral("geschlecht"), QString::fromUtf8("Rammler")},
        {QStringLiteral("züchter"), person},     {QStringLiteral("zuchter"), person},
        {QStringLiteral("besitzer"), person},    {QStringLiteral("rambesitzer"), person},
        {QStringLiteral("hasbesitzer"), person}, {QStringLiteral("name"), person},
        {QStringLiteral("richter"), person},     {QStringLiteral("tiername"), QStringLiteral("Schneeflocke")},
        {QStringLiteral("bemerkung"), remark},   {QStringLiteral("bemerk"), remark},
        {QStringLiteral("bem"), QString::fromUtf8("sehr gute Zuchthäsin")},
        {QStringLiteral("bewbemerk"), remark},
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
    return values.value(stem, values.value(name, QStringLiteral("0000")));
}

// Where a print gives a name another kind of value than LongestValue: the pedigree
// certificate names the breed of the great-grandparents (positions 8 to 15) by its short
// name, and the spotted-breed registration's rows carry the mark.
QString LongestValue(const QString& file, const QString& name, bool bField)
{
    static const QRegularExpression farBreed(QStringLiteral("^rasse(8|9|1[0-5])$"));
    if (file == QLatin1String("abstammung.lbl") && farBreed.match(name).hasMatch())
        return QStringLiteral("RhSch");
    if (file == QLatin1String("taschecken.lst") && bField && name.startsWith(QLatin1String("farbe")))
        return QStringLiteral("gescheckt");
    return LongestValue(name);
}

QStringList Names(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}\":,\\s#]+)\\}"));
    QStringList names;
    auto it = placeholder.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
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
    QVERIFY(files.size() >= 13);
    for (const QString& file : files)
        QTest::newRow(file.toUtf8().constData()) << file;
}

void TestPrintFit::LongestValuesFit()
{
    QFETCH(QString, file);
    const QString path = QDir(ProjectFolder()).filePath(file);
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
    for (const QString& name : names) {
        job.DefineVariable(name, LongestValue(file, name, false));
        job.DefineField(name, LongestValue(file, name, true));
    }
    QVERIFY2(job.StartPrint(bLabel ? CReportProject::Kind::Label : CReportProject::Kind::List, path, nullptr,
                            file),
             qPrintable(job.ErrorText()));
    QVERIFY(job.RunOptionsDialog(nullptr, file));
    QCOMPARE(job.PrintObjects(), CReportJob::Result::Ok);
    if (!bLabel) {
        for (int i = 0; i < 3; ++i)
            job.PrintRow();
        while (job.FinishTable() == CReportJob::Result::PageFull) {
        }
    }
    QVERIFY(job.EndPrint());
    QStringList overflows;
    for (const CReportPage& page : job.Document().Pages())
        overflows << page.Overflows();
    QVERIFY2(overflows.isEmpty(), qPrintable(QStringLiteral("not whole:\n") + overflows.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPrintFit)
#include "TestPrintFit.moc"

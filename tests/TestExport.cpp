// Export and import of animals: the order rules, and round trips between two program
// directories through the export screen as a breeder uses it.
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/Rechts.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "register/ExportTovik.h"
#include "register/VidovuzevUebersicht.h"
#include "store/AngoraStore.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/EvaluationStore.h"
#include "store/ExchangeRules.h"
#include "store/ExportFileStore.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The breed of every animal these tests add, look up and list, since Animal, Evaluations and
// Choose all search by ears together with this breed.
const QString kRex = QStringLiteral("Rex");
// Connection suffix with the export password that every export file here is opened with; the
// "other password" case in RefusedFiles builds a file with a different one, which the import must
// refuse.
const QString kExportConnect = QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_EXPORT_PASSWORD);

// "id:father:mother id:father:mother ..." with -1 for no parent.
QVector<SAncestorNode> ParseNodes(const QString& text)
{
    // Each space-separated part splits at ':' into id, father and mother, so "1:2:-1" becomes node
    // 1 with father 2 and no mother; every part must have all three fields, or ids[2] reads past
    // the list.
    QVector<SAncestorNode> nodes;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList ids = part.split(QLatin1Char(':'));
        nodes.append({ids[0].toLongLong(), ids[1].toLongLong(), ids[2].toLongLong()});
    }
    return nodes;
}

// The returned lambda holds its own copy of the nodes and scans them in order, so the first node
// with a matching id wins and a later duplicate is never seen; an id with no node gives nullopt,
// which the collectors treat as no such animal.
ParentsOf ParentsIn(const QVector<SAncestorNode>& nodes)
{
    return [nodes](qint64 id) -> std::optional<std::pair<qint64, qint64>> {
        for (const SAncestorNode& n : nodes) {
            if (n.id == id)
                return std::make_pair(n.vaterid, n.mutterid);
        }
        return std::nullopt;
    };
}

// SHA-256 of the whole file, or an empty array when it cannot be opened, so a target that does not
// exist before and after compares equal.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// One breeder's installation with the real right pane beside the overview.
struct SSide : CTestDb
{
    // The order matters: the right pane needs the overview it points to, the overview is filled
    // before the export screen is shown, and only then is that view fetched; qobject_cast leaves
    // screen null if the view is of another type.
    SSide()
    {
        overview = std::make_unique<CVidovuzevUebersicht>(&Doc());
        rechts = std::make_unique<CRechts>(&Doc(), overview.get());
        overview->RefreshView();
        rechts->ShowView(EScreen::ExportImport);
        screen = qobject_cast<CExportTovik*>(rechts->View(EScreen::ExportImport));
    }

    // The sex comes from the last character of the left ear: "412" ends in '2' and gives bHaesin
    // true, while "201" gives false; birth date and breed are fixed, parents default to -1, and
    // the new id is returned.
    qint64 Add(const QString& rechts, const QString& links, EStatus status, qint64 vater = -1, qint64 mutter = -1,
               const QString& farbe = QStringLiteral("weiß"), const QString& züchter = QString())
    {
        CAnimalRecord r;
        r.status = status;
        r.bHaesin = links.endsWith(QLatin1Char('2'));
        r.rechts = rechts;
        r.links = links;
        r.rasse = kRex;
        r.farbe = farbe;
        r.züchter = züchter;
        r.geburt = QStringLiteral("01.03.2011");
        r.vaterid = vater;
        r.mutterid = mutter;
        return CAnimalStore(Db()).Insert(r);
    }
    // The row is as wide as the Bewertungen schema, with only column 1 (animal id), column 2 (date
    // parsed as dd.MM.yyyy) and column 3 (kind) set; all other columns stay null variants.
    void Evaluate(qint64 id, const QString& date, const QString& art)
    {
        QVariantList row(CSchema::Columns(QStringLiteral("Bewertungen")).size());
        row[1] = id;
        row[2] = QDate::fromString(date, QStringLiteral("dd.MM.yyyy"));
        row[3] = art;
        CEvaluationStore(Db()).InsertRows({row});
    }
    std::optional<CAnimalRecord> Animal(const QString& rechts, const QString& links) const
    {
        // Looks the animal up by both ears and kRex, giving nullopt when no such animal exists.
        CAnimalStore store(Db());
        const std::optional<qint64> id = store.FindId(rechts, links, kRex);
        return id ? store.Get(*id) : std::nullopt;
    }
    // The ears of the animal's father and mother, "-" for none.
    QString Parents(const QString& rechts, const QString& links) const
    {
        // Gives "missing" when the animal itself is absent, and "-" for each parent id that finds
        // no record, as -1 does.
        const std::optional<CAnimalRecord> r = Animal(rechts, links);
        if (!r)
            return QStringLiteral("missing");
        QStringList parts;
        for (qint64 id : {r->vaterid, r->mutterid}) {
            const std::optional<CAnimalRecord> p = CAnimalStore(Db()).Get(id);
            parts << (p ? p->rechts + QLatin1Char(' ') + p->links : QStringLiteral("-"));
        }
        return parts.join(QStringLiteral(" / "));
    }
    QStringList Evaluations(const QString& rechts, const QString& links) const
    {
        QStringList out;
        // An animal that is not found asks for the rows of id -1; rows come in the order RowsOf
        // returns them, and the callers compare that order.
        const std::optional<qint64> id = CAnimalStore(Db()).FindId(rechts, links, kRex);
        for (const QVariantList& row : CEvaluationStore(Db()).RowsOf({id.value_or(-1)}))
            out << row[2].toDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + row[3].toString();
        return out;
    }
    // Clicks the parent animal with these ears in the overview.
    void Choose(const QString& rechts, const QString& links)
    {
        // Switches the overview to the parent animals of kRex, then finds the row whose columns 1
        // and 2 hold these ears and hands it to the export screen the way a click does.
        overview->ShowList(EListMode::Elterntiere, kRex);
        for (int i = 0; i < overview->Rows().size(); ++i) {
            if (overview->Rows()[i].cols[1] == rechts && overview->Rows()[i].cols[2] == links) {
                HandRow(*overview, *screen, i);
                return;
            }
        }
        // Marks the running test failed and leaves this helper.
        QFAIL(qPrintable(QStringLiteral("no row %1 %2").arg(rechts, links)));
    }
    void StartImport(const QString& path, CTestMessages& messages)
    {
        // Import mode is set first, and the path is queued so that the file dialog opened by
        // OpenImportFile returns it.
        screen->m_bImportMode = true;
        messages.fileNames << path;
        screen->OpenImportFile();
    }

    // Owned here; declared before rechts, so it is destroyed after the pane that holds a pointer
    // to it.
    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CRechts> rechts;
    // Borrowed from rechts and valid only while rechts lives.
    CExportTovik* screen = nullptr;
};

// A copy of the export template with hand-made animal rows, for files the program never writes.
QString HandMadeFile(const SSide& side, const QString& name, const QVector<CExportAnimal>& animals)
{
    // QFile::copy does not overwrite, so the name must be new in the side's directory; the animals
    // go in exactly as given, ids and parent ids unchanged, which lets a test build links the
    // program would not write.
    const QString path = side.Dir().File(name);
    QFile::copy(side.Dir().File(QStringLiteral("daten/export.mdb")), path);
    CDatabase file;
    file.Open(path, kExportConnect);
    for (const CExportAnimal& a : animals)
        CExportFileStore(file).InsertAnimal(a);
    return path;
}

// Every such animal is chosen ("E"), has left ear "111" and breed kRex, so only the right ear
// tells them apart in the checks.
CExportAnimal FileAnimal(qint64 id, const QString& rechts, qint64 vater, qint64 mutter)
{
    CExportAnimal a;
    a.id = id;
    a.status = QStringLiteral("E");
    a.rechts = rechts;
    a.links = QStringLiteral("111");
    a.rasse = kRex;
    a.vaterid = vater;
    a.mutterid = mutter;
    return a;
}

} // namespace

// Each private slot runs as one test, and a slot named X_data supplies the rows that X runs once
// each.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void Ancestors_data();
    void Ancestors();
    void ExportMap_data();
    void ExportMap();
    void ImportOrder_data();
    void ImportOrder();
    void StatusMerge_data();
    void StatusMerge();

    void RoundTripWithPedigree();
    void ExistingAnimal_data();
    void ExistingAnimal();
    void RefusedFiles_data();
    void RefusedFiles();
    void BrokenPedigreeLinks();
    void ExportTarget_data();
    void ExportTarget();
    void CollectingAndModes();
};

void TestExport::Ancestors_data()
{
    QTest::addColumn<QString>("animals");
    QTest::addColumn<qint64>("id");
    // The 15 ids form a heap of four generations: slot 0 is the animal, and the father and mother
    // of slot i sit at 2i+1 and 2i+2, with -1 for an empty place.
    QTest::addColumn<QString>("heap"); // the 15 node ids
    // Animal 4 at slot 3 puts its father 8 at slot 7, and 7 at slot 6 puts its mother 9 at slot
    // 14; 8's father 10 would be a fifth generation and is left out.
    QTest::newRow("four generations, the last left out")
        << "1:2:3 2:4:5 3:6:7 4:8:-1 5:-1:-1 6:-1:-1 7:-1:9 8:10:-1 9:-1:-1 10:-1:-1" << qint64(1)
        << "1 2 3 4 5 6 7 8 -1 -1 -1 -1 -1 -1 9";
    // Mother 99 has no node, so slot 2 and every slot below it stay -1.
    QTest::newRow("parent id without an animal") << "1:2:99 2:-1:-1" << qint64(1)
                                                 << "1 2 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1";
    // Ancestor 4 is father of both 2 and 3, so it fills slot 3 and slot 5 alike.
    QTest::newRow("shared ancestor on both sides") << "1:2:3 2:4:-1 3:4:-1 4:-1:-1" << qint64(1)
                                                   << "1 2 3 4 -1 4 -1 -1 -1 -1 -1 -1 -1 -1 -1";
    // An id without a node still yields all 15 slots, each -1.
    QTest::newRow("no such animal") << "1:-1:-1" << qint64(5) << "-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1";
}

void TestExport::Ancestors()
{
    QFETCH(QString, animals);
    QFETCH(qint64, id);
    QFETCH(QString, heap);
    QStringList ids;
    // Only the node ids are compared; the parent fields of the returned nodes are not checked
    // here.
    for (const SAncestorNode& node : CollectAncestors(id, ParentsIn(ParseNodes(animals))))
        ids << QString::number(node.id);
    QCOMPARE(ids.join(QLatin1Char(' ')), heap);
}

void TestExport::ExportMap_data()
{
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("pedigree");
    // E stands for an entry with flag 1, A for any other flag; new ids are checked separately to
    // equal the position.
    QTest::addColumn<QString>("map"); // old id and flag per entry, in map order
    const QString family = QStringLiteral("10:20:21 11:22:21 20:30:-1 22:30:-1 21:-1:-1 30:-1:-1");
    // Chosen 10 and 11 take 0 and 1; then 10's parents 20 and 21 and 20's father 30 follow, and of
    // 11's line only 22 is new, as 21 and 30 are already in.
    QTest::newRow("shared grandparent once") << family << "10 11" << true << "10E 11E 20A 21A 30A 22A";
    // Chosen 20 stays an E entry at position 1 and is not added again as an ancestor of 10.
    QTest::newRow("chosen ancestor keeps its number") << family << "10 20" << true << "10E 20E 21A 30A";
    QTest::newRow("without pedigree") << family << "10 11" << false << "10E 11E";
    // 77 has no node and -1 is no animal, so both are dropped, and the second 10 is not listed
    // again.
    QTest::newRow("deleted since chosen, chosen twice") << family << "10 77 10 -1" << false << "10E";
}

void TestExport::ExportMap()
{
    QFETCH(QString, animals);
    QFETCH(QString, chosen);
    QFETCH(bool, pedigree);
    QFETCH(QString, map);
    QVector<qint64> ids;
    for (const QString& id : chosen.split(QLatin1Char(' ')))
        ids << id.toLongLong();
    // The chosen ids go in click order, and the lookup tells which of them still exist and who
    // their parents are.
    const CIdMap idMap = BuildExportMap(ids, pedigree, ParentsIn(ParseNodes(animals)));
    QStringList entries;
    for (int i = 0; i < idMap.Size(); ++i) {
        const IDTRANSFER& e = idMap.Entries()[i];
        // Each entry's new id must equal its index, so the file numbers run 0, 1, 2 without gaps.
        QCOMPARE(e.newId, qint64(i));
        entries << QString::number(e.oldId) + (e.flag == 1 ? QLatin1Char('E') : QLatin1Char('A'));
    }
    QCOMPARE(entries.join(QLatin1Char(' ')), map);
}

void TestExport::ImportOrder_data()
{
    QTest::addColumn<QString>("animals");
    // Parents must come before their offspring so that links can be set to ids already taken over.
    QTest::addColumn<QString>("order"); // ids in the order they are taken over
    // Row 0 leads to father 2, then to mother 3 whose father 4 comes before it, then to 0 itself;
    // 1's father 2 is already placed.
    QTest::newRow("file order of an export") << "0:2:3 1:2:-1 2:-1:-1 3:4:-1 4:-1:-1" << "2 4 3 0 1";
    QTest::newRow("father listed after his offspring") << "0:1:-1 1:-1:-1" << "1 0";
    // 0 leads to 1, whose father 0 is still open, so 1 is placed first and the link back is not
    // followed again.
    QTest::newRow("cycle of two") << "0:1:-1 1:0:-1" << "1 0";
    QTest::newRow("cycle of three through mothers") << "0:-1:1 1:-1:2 2:-1:0 3:0:-1" << "2 1 0 3";
    // Father 7 has no row and -2 is negative, so neither holds anything up and file order stays.
    QTest::newRow("parent past the last id") << "0:7:-1 1:0:-2" << "0 1";
    QTest::newRow("own parent") << "0:0:0" << "0";
    // Only the first row of id 0 counts; the second row's father 1 would otherwise have to come
    // first.
    QTest::newRow("second row of an id") << "0:-1:-1 0:1:-1 1:-1:-1" << "0 1";
}

void TestExport::ImportOrder()
{
    QFETCH(QString, animals);
    QFETCH(QString, order);
    const QVector<SAncestorNode> nodes = ParseNodes(animals);
    QStringList ids;
    // The global qualifier is needed because the test slot of the same name hides the free
    // function; it returns row indexes, which are mapped back to ids.
    for (int row : ::ImportOrder(nodes))
        ids << QString::number(nodes[row].id);
    QCOMPARE(ids.join(QLatin1Char(' ')), order);
}

void TestExport::StatusMerge_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("merged");
    // An ancestor in the file never lowers or changes the status already held.
    QTest::newRow("ancestor in the file changes nothing") << "A" << "J" << "J";
    QTest::newRow("chosen over ancestor") << "E" << "A" << "E";
    // A chosen animal arriving over a young animal turns into Ü rather than E, as over a young
    // ancestor; over Ü or E the result is E.
    QTest::newRow("chosen over young animal") << "E" << "J" << QString::fromUtf8("Ü");
    QTest::newRow("chosen over young ancestor") << "E" << "M" << QString::fromUtf8("Ü");
    QTest::newRow("chosen over taken-over young") << "E" << QString::fromUtf8("Ü") << "E";
    QTest::newRow("chosen over parent") << "E" << "E" << "E";
}

void TestExport::StatusMerge()
{
    QFETCH(QString, file);
    QFETCH(QString, main);
    QFETCH(QString, merged);
    // StatusFromLetter is dereferenced, so every main letter in the rows must be one it knows.
    QCOMPARE(StatusLetter(MergedImportStatus(file, *StatusFromLetter(main))), merged);
}

// Two chosen grandchildren share a grandfather, and one chosen animal is the father of another.
void TestExport::RoundTripWithPedigree()
{
    CTestMessages messages;
    SSide a;
    SSide b;
    // The notiz "privat" is expected missing from the file later, while name and place go along.
    const QString muster = QStringLiteral("Hans Muster");
    CBreederRecord address;
    address.name = muster;
    address.ort = QStringLiteral("Bonn");
    address.notiz = QStringLiteral("privat");
    CBreederStore(a.Db()).Insert(address);
    // The personal short name Rx must appear in the file and afterwards in b's personal breeds.
    CBreedStore(a.Db()).AddOrUpdatePersonal(kRex, QStringLiteral("Rx"));

    // G is father of F1 and F2, F1 of C1 and F2 of C2; G and F2 are not chosen, so they can only
    // reach the file as ancestors.
    const qint64 g = a.Add(QStringLiteral("G"), QStringLiteral("101"), EStatus::Ahne);
    const qint64 f1 = a.Add(QStringLiteral("F1"), QStringLiteral("201"), EStatus::Elterntier, g);
    const qint64 f2 = a.Add(QStringLiteral("F2"), QStringLiteral("301"), EStatus::Ahne, g);
    const qint64 c1 = a.Add(QStringLiteral("C1"), QStringLiteral("412"), EStatus::Elterntier, f1, -1,
                            QStringLiteral("blau"), muster);
    a.Add(QStringLiteral("C2"), QStringLiteral("511"), EStatus::Elterntier, f2);
    // Two evaluations of C1 on the same day with different kinds; both arrive in b, because b has
    // no C1 of its own.
    a.Evaluate(c1, QStringLiteral("01.05.2012"), QStringLiteral("Kreisschau"));
    a.Evaluate(c1, QStringLiteral("01.05.2012"), QStringLiteral("Clubschau"));
    a.Evaluate(g, QStringLiteral("02.06.2010"), QStringLiteral("Ortsschau"));
    // An Angora breeder's record of C1, whose owner is known only through the record.
    const QString wolle = QStringLiteral("Peter Wolle");
    // Wolle is known only by name, so the file lists him with empty place and notiz.
    CBreederStore(a.Db()).AddIfNew(wolle);
    // Column 0 holds the animal id, 1 a name and 2 the owner; column 19 is set to check that later
    // columns come over unchanged.
    QVariantList angora(CSchema::Columns(QStringLiteral("Angora")).size());
    angora[0] = c1;
    angora[1] = QStringLiteral("Flocke");
    angora[2] = wolle;
    angora[19] = 12;
    CAngoraStore(a.Db()).InsertRow(angora);
    // With Angora on for both sides and each screen refreshed, the file carries C1's Angora row
    // and b takes it over.
    for (SSide* side : {&a, &b}) {
        CSettingsRecord settings = CSettingsStore(side->Db()).Get();
        settings.bAngora = true;
        CSettingsStore(side->Db()).Save(settings);
        side->screen->RefreshView();
    }

    a.screen->StartExport();
    a.Choose(QStringLiteral("C1"), QStringLiteral("412"));
    a.Choose(QStringLiteral("F1"), QStringLiteral("201"));
    // Choosing C1 a second time adds no line, so F1, C1 and C2 give three.
    a.Choose(QStringLiteral("C1"), QStringLiteral("412")); // listed once
    a.Choose(QStringLiteral("C2"), QStringLiteral("511"));
    QCOMPARE(a.screen->m_list->count(), 3);

    const QString path = a.Dir().File(QStringLiteral("zucht.tvk"));
    messages.fileNames << path;
    // The click takes its file name from the queued path, writes the file, and empties the list
    // once it reports success.
    a.screen->m_pExecute->click();
    QCOMPARE(messages.shown, QStringList{QStringLiteral("Export erfolgreich!")});
    QCOMPARE(a.screen->m_list->count(), 0);
    // With nothing chosen the click shows neither a dialog nor a message, so the count stays at
    // one.
    a.screen->m_pExecute->click(); // nothing chosen: no dialog, no message
    QCOMPARE(messages.shown.size(), 1);

    {
        // Opened inside a block so the file is closed again before b imports it.
        CDatabase file;
        file.Open(path, kExportConnect);
        CExportFileStore in(file);
        QStringList rows;
        for (const CExportAnimal& x : in.Animals())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(x.id).arg(x.rechts, x.status).arg(x.vaterid).arg(x.mutterid);
        // Chosen animals keep click order as 0 to 2 with E; then ancestors follow as A, G as 3 and
        // F2 as 4, and parent ids point to these new numbers, so F1 and F2 both name 3.
        QCOMPARE(rows, (QStringList{"0 C1 E 1 -1", "1 F1 E 3 -1", "2 C2 E 4 -1", "3 G A -1 -1", "4 F2 A 3 -1"}));
        QStringList evaluations;
        for (const QVariantList& row : in.Evaluations())
            evaluations << QStringLiteral("%1 %2").arg(row[0].toInt()).arg(row[1].toInt());
        // The second value is the animal's number in the file: two rows for C1 (0) and one for G
        // (3).
        QCOMPARE(evaluations, (QStringList{"1 0", "2 0", "0 3"}));
        QStringList breeders;
        for (const CBreederRecord& breeder : in.Breeders())
            breeders << breeder.name + QLatin1Char('|') + breeder.ort + QLatin1Char('|') + breeder.notiz;
        QCOMPARE(breeders, (QStringList{"Hans Muster|Bonn|", "Peter Wolle||"}));
        QCOMPARE(in.AngoraRows().size(), 1);
        // The Angora row's animal id is renumbered to C1's file number 0.
        QCOMPARE(in.AngoraRows()[0][0].toInt(), 0);
        QCOMPARE(in.Breeds(), (QVector<QPair<QString, QString>>{{kRex, QStringLiteral("Rx")}}));
    }

    // X gives b an animal already, so the imported ids must follow b's highest id rather than
    // reuse the file's numbers.
    b.Add(QStringLiteral("X"), QStringLiteral("999"), EStatus::Elterntier);
    const qint64 before = CAnimalStore(b.Db()).MaxId();
    b.StartImport(path, messages);
    QCOMPARE(b.screen->m_list->count(), 5);
    // All five file animals are listed, the first shown as right ear, two spaces, left ear.
    QCOMPARE(b.screen->m_list->item(0)->text(), QStringLiteral("C1  412"));
    b.screen->m_pExecute->click();
    QCOMPARE(messages.shown.last(), QStringLiteral("Import erfolgreich!"));
    QCOMPARE(b.screen->m_list->count(), 0);
    // A successful import clears the stored path as well as the list.
    QVERIFY(b.screen->m_strImportPath.isEmpty());

    // Links are rebuilt from the file's parent numbers, so both F1 and F2 hang below the single G
    // that came over.
    QCOMPARE(b.Parents(QStringLiteral("C1"), QStringLiteral("412")), QStringLiteral("F1 201 / -"));
    QCOMPARE(b.Parents(QStringLiteral("F1"), QStringLiteral("201")), QStringLiteral("G 101 / -"));
    QCOMPARE(b.Parents(QStringLiteral("C2"), QStringLiteral("511")), QStringLiteral("F2 301 / -"));
    QCOMPARE(b.Parents(QStringLiteral("F2"), QStringLiteral("301")), QStringLiteral("G 101 / -"));
    QCOMPARE(StatusLetter(b.Animal(QStringLiteral("G"), QStringLiteral("101"))->status), QStringLiteral("A"));
    QCOMPARE(StatusLetter(b.Animal(QStringLiteral("F1"), QStringLiteral("201"))->status), QStringLiteral("E"));
    const CAnimalRecord c1b = *b.Animal(QStringLiteral("C1"), QStringLiteral("412"));
    QCOMPARE(c1b.farbe, QStringLiteral("blau"));
    QCOMPARE(c1b.züchter, muster);
    QCOMPARE(c1b.geburt, QStringLiteral("01.03.2011"));
    QVERIFY(c1b.bHaesin);
    // sortlinks is filled in on import, as it is not among the fields set on a's side.
    QVERIFY(c1b.sortlinks > 0);
    // New ids follow the highest one, parents before their offspring.
    QCOMPARE(b.Animal(QStringLiteral("G"), QStringLiteral("101"))->id, before + 1);
    QCOMPARE(CAnimalStore(b.Db()).MaxId(), before + 5);
    QCOMPARE(b.Evaluations(QStringLiteral("C1"), QStringLiteral("412")),
             (QStringList{"01.05.2012 Kreisschau", "01.05.2012 Clubschau"}));
    QCOMPARE(b.Evaluations(QStringLiteral("G"), QStringLiteral("101")), QStringList{"02.06.2010 Ortsschau"});
    QCOMPARE(CBreederStore(b.Db()).AddressLine(muster), QStringLiteral("Bonn"));
    const QVector<QVariantList> angoraB = CAngoraStore(b.Db()).RowsOf({c1b.id});
    QCOMPARE(angoraB.size(), 1);
    QCOMPARE(angoraB[0][1].toString(), QStringLiteral("Flocke"));
    QCOMPARE(angoraB[0][2].toString(), wolle);
    QCOMPARE(angoraB[0][19].toInt(), 12);
    QCOMPARE(CBreedStore(b.Db()).PersonalBreedsWithShort(),
             (QVector<QPair<QString, QString>>{{kRex, QStringLiteral("Rx")}}));
    // With the path cleared, the second click has no file to read, and the highest id does not
    // move.
    b.screen->m_pExecute->click(); // the path is gone: a second click takes nothing over
    QCOMPARE(CAnimalStore(b.Db()).MaxId(), before + 5);
}

void TestExport::ExistingAnimal_data()
{
    QTest::addColumn<bool>("pedigree");
    QTest::addColumn<int>("answer");
    // Answer 1 means Yes to the overwrite question and 0 No.
    QTest::addColumn<QString>("status");  // of the existing animal afterwards
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("parents");
    // Yes applies the merge rule for a chosen animal over a young one, giving Ü, and takes colour
    // and parents from the file.
    QTest::newRow("Yes") << true << 1 << QString::fromUtf8("Ü") << "blau" << "F1 201 / -";
    QTest::newRow("No") << true << 0 << "J" << "grau" << "K 1 / -";
    // Without pedigree the file holds no F1, so the father K already in b stays even though colour
    // comes over.
    QTest::newRow("Yes, file without pedigree") << false << 1 << QString::fromUtf8("Ü") << "blau" << "K 1 / -";
}

// The file's chosen animal C1 is a young animal of the importing breeder already,
// with a known father K and an evaluation of its own.
void TestExport::ExistingAnimal()
{
    QFETCH(bool, pedigree);
    QFETCH(int, answer);
    QFETCH(QString, status);
    QFETCH(QString, farbe);
    QFETCH(QString, parents);
    CTestMessages messages;
    SSide a;
    SSide b;
    const qint64 f1 = a.Add(QStringLiteral("F1"), QStringLiteral("201"), EStatus::Ahne);
    const qint64 c1 = a.Add(QStringLiteral("C1"), QStringLiteral("412"), EStatus::Elterntier, f1, -1,
                            QStringLiteral("blau"));
    a.Add(QStringLiteral("D"), QStringLiteral("611"), EStatus::Elterntier, c1);
    a.Evaluate(c1, QStringLiteral("01.05.2012"), QStringLiteral("Kreisschau"));
    a.Evaluate(c1, QStringLiteral("03.05.2012"), QStringLiteral("Clubschau"));
    a.screen->StartExport();
    // The pedigree checkbox is set before choosing, and Export is called directly and returns
    // whether the file was written.
    a.screen->m_pAbstammung->setChecked(pedigree);
    a.Choose(QStringLiteral("C1"), QStringLiteral("412"));
    a.Choose(QStringLiteral("D"), QStringLiteral("611"));
    const QString path = a.Dir().File(QStringLiteral("x.tvk"));
    messages.fileNames << path;
    QVERIFY(a.screen->Export());

    // b's C1 is a young animal with father K and an evaluation on 01.05.2012, the same day as a's
    // Kreisschau.
    const qint64 k = b.Add(QStringLiteral("K"), QStringLiteral("1"), EStatus::Elterntier);
    const qint64 existing = b.Add(QStringLiteral("C1"), QStringLiteral("412"), EStatus::Jungtier, k, -1,
                                  QStringLiteral("grau"));
    b.Evaluate(existing, QStringLiteral("01.05.2012"), QStringLiteral("eigene Bewertung"));
    messages.shown.clear();
    // The queued answer is given to the one overwrite question this import asks.
    messages.answers << answer;
    b.StartImport(path, messages);
    QVERIFY(b.screen->Import());
    QCOMPARE(messages.shown.first(),
             QString::fromUtf8("Das Vidovuzev \"C1  412, Rex\" ist bereits vorhanden. Überschreiben?"));
    // Apart from the question only one more message is shown, the result of the import.
    QCOMPARE(messages.shown.size(), 2);

    const CAnimalRecord r = *b.Animal(QStringLiteral("C1"), QStringLiteral("412"));
    // The existing record is kept under its id whether or not it is overwritten.
    QCOMPARE(r.id, existing);
    QCOMPARE(StatusLetter(r.status), status);
    QCOMPARE(r.farbe, farbe);
    QCOMPARE(b.Parents(QStringLiteral("C1"), QStringLiteral("412")), parents);
    // Answered either way, the offspring from the file hangs below the existing animal and
    // the evaluation of a day it lacks comes over; the one of a day it has does not.
    QCOMPARE(b.Animal(QStringLiteral("D"), QStringLiteral("611"))->vaterid, existing);
    QCOMPARE(b.Evaluations(QStringLiteral("C1"), QStringLiteral("412")),
             (QStringList{"01.05.2012 eigene Bewertung", "03.05.2012 Clubschau"}));
}

void TestExport::RefusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    // A damaged file may fail while opening or later while taking over, so its opening is not
    // checked.
    QTest::addColumn<int>("opens"); // 1 the file lists its animals, 0 it is refused at once, -1 either
    QTest::newRow("damaged") << "damaged" << -1;
    QTest::newRow("other password") << "password" << 0;
    QTest::newRow("text file") << "text" << 0;
    QTest::newRow("table missing") << "table" << 1;
}

void TestExport::RefusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, opens);
    CTestMessages messages;
    SSide a;
    SSide b;
    const qint64 f = a.Add(QStringLiteral("F"), QStringLiteral("201"), EStatus::Elterntier);
    const qint64 c = a.Add(QStringLiteral("C"), QStringLiteral("412"), EStatus::Elterntier, f);
    {
        // Enough rows for a file of many pages, so the damage hits its middle.
        CTransaction transaction(a.Db());
        // 300 rows in one transaction make the file large enough that the damage lands inside the
        // data rather than at its edges.
        for (int i = 0; i < 300; ++i)
            a.Evaluate(c, QDate(2000, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Ortsschau"));
        transaction.Commit();
    }
    a.screen->StartExport();
    a.Choose(QStringLiteral("C"), QStringLiteral("412"));
    const QString path = a.Dir().File(QStringLiteral("x.tvk"));
    messages.fileNames << path;
    QVERIFY(a.screen->Export());

    if (kind == QLatin1String("damaged")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        // Overwrites the middle third of the file, from a third of its size onward, with a single
        // repeated byte.
        file.seek(size / 3);
        file.write(QByteArray(int(size / 3), '\x5a'));
    } else if (kind == QLatin1String("password")) {
        QFile::remove(path);
        // A file built from the real template with one animal, but opened only with another
        // password.
        CDatabase::Create(path, QStringLiteral(";PWD=anders"));
        CDatabase file;
        file.Open(path, QStringLiteral(";PWD=anders"));
        CSchema::CreateExportTemplate(file);
        CExportFileStore(file).InsertAnimal(FileAnimal(0, QStringLiteral("C"), -1, -1));
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Plain text in place of a database file.
        file.write("rechts;links\nC;412\n");
    } else {
        CDatabase file;
        file.Open(path, kExportConnect);
        // The file still opens and lists its animals, yet one of the tables the import reads is
        // gone.
        file.Execute(QStringLiteral("DROP TABLE bewertungen"));
    }

    b.Add(QStringLiteral("X"), QStringLiteral("999"), EStatus::Elterntier);
    // Concatenated ids and right ears of all animals in b, compared afterwards to show that a
    // refused import changes nothing.
    const QByteArray before = b.Db().Query(QStringLiteral("SELECT group_concat(id || rechts) FROM Vidovuzev"))
                                  .rows[0][0]
                                  .toByteArray();
    messages.shown.clear();
    b.StartImport(path, messages);
    // Opening is checked only for kinds that fail in a known way: a refused file shows one message
    // and lists nothing.
    if (opens >= 0) {
        QCOMPARE(b.screen->m_list->count() > 0, opens == 1);
        QCOMPARE(messages.shown.size(), opens == 1 ? 0 : 1);
    }
    // Import must fail as a whole, with a refusal as its last message and no success message.
    QVERIFY(!b.screen->Import());
    QVERIFY(!messages.shown.contains(QStringLiteral("Import erfolgreich!")));
    QVERIFY(messages.shown.last().startsWith(QStringLiteral("Der Import wurde nicht übernommen")));
    QCOMPARE(b.Db().Query(QStringLiteral("SELECT group_concat(id || rechts) FROM Vidovuzev")).rows[0][0].toByteArray(),
             before);
    // b had no evaluations before, so any row here would come from the refused file.
    QCOMPARE(b.Count(QStringLiteral("Bewertungen")), 0);
}

// Files another program could write: a parent cycle, a parent past the last id, an own parent,
// an animal numbered -1.
void TestExport::BrokenPedigreeLinks()
{
    CTestMessages messages;
    SSide b;
    // A and B are each other's father, C names a father 7 that does not exist and itself as
    // mother, D names A and C, E is numbered -1 and F has no parents.
    const QString path = HandMadeFile(b, QStringLiteral("kaputt.tvk"),
                                      {FileAnimal(0, QStringLiteral("A"), 1, -1), FileAnimal(1, QStringLiteral("B"), 0, -1),
                                       FileAnimal(2, QStringLiteral("C"), 7, 2), FileAnimal(3, QStringLiteral("D"), 0, 2),
                                       FileAnimal(-1, QStringLiteral("E"), -1, -1), FileAnimal(4, QStringLiteral("F"), -1, -1)});
    b.StartImport(path, messages);
    QVERIFY(b.screen->Import());
    // The cycle is cut at B, which is taken over first; A keeps B as father.
    QCOMPARE(b.Parents(QStringLiteral("A"), QStringLiteral("111")), QStringLiteral("B 111 / -"));
    QCOMPARE(b.Parents(QStringLiteral("B"), QStringLiteral("111")), QStringLiteral("- / -"));
    // Both of C's links are dropped: the missing father 7 and the link to itself.
    QCOMPARE(b.Parents(QStringLiteral("C"), QStringLiteral("111")), QStringLiteral("- / -"));
    QCOMPARE(b.Parents(QStringLiteral("D"), QStringLiteral("111")), QStringLiteral("A 111 / C 111"));
    // A row numbered -1 comes over, but "no parent" never turns into that animal.
    QCOMPARE(b.Parents(QStringLiteral("E"), QStringLiteral("111")), QStringLiteral("- / -"));
    // F's parents stay empty, though E's file number -1 matches "no parent".
    QCOMPARE(b.Parents(QStringLiteral("F"), QStringLiteral("111")), QStringLiteral("- / -"));
}

void TestExport::ExportTarget_data()
{
    // The answers are queued for the overwrite question, and written tells whether the target must
    // hold a new export.
    QTest::addColumn<QString>("target");   // relative to the program directory
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("written");
    // A name typed without an extension gets ".tvk" appended, as the file check further down
    // assumes.
    QTest::newRow("new file, no extension typed") << "neu" << QList<int>{} << true;
    QTest::newRow("existing file, Yes") << "alt.tvk" << QList<int>{1} << true;
    QTest::newRow("existing file, No") << "alt.tvk" << QList<int>{0} << false;
    // The open database, another database in daten and the template are all refused even after
    // Yes.
    QTest::newRow("the open database") << "daten/tovik.mdb" << QList<int>{1} << false;
    QTest::newRow("another user's database") << "daten/tovik2.mdb" << QList<int>{1} << false;
    QTest::newRow("the template") << "daten/export.mdb" << QList<int>{1} << false;
    QTest::newRow("template missing") << "neu.tvk" << QList<int>{} << false;
}

void TestExport::ExportTarget()
{
    QFETCH(QString, target);
    QFETCH(QList<int>, answers);
    QFETCH(bool, written);
    CTestMessages messages;
    SSide a;
    a.Add(QStringLiteral("C"), QStringLiteral("412"), EStatus::Elterntier);
    // Copies the empty database to tovik2.mdb so that daten holds another user's database.
    QFile::copy(a.Dir().File(QStringLiteral("daten/neu.mdb")), a.Dir().File(QStringLiteral("daten/tovik2.mdb")));
    // An existing target with plain content, whose digest must not change when the overwrite is
    // declined.
    QFile old(a.Dir().File(QStringLiteral("alt.tvk")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alte Datei");
    old.close();
    // Only this row removes the template, so the export has nothing to copy from.
    if (QTest::currentDataTag() == QLatin1String("template missing"))
        QFile::remove(a.Dir().File(QStringLiteral("daten/export.mdb")));

    const QString path = a.Dir().File(target);
    // For a target that does not yet exist this is empty, and staying empty shows that no file
    // appeared.
    const QByteArray before = Digest(path);
    a.screen->StartExport();
    a.Choose(QStringLiteral("C"), QStringLiteral("412"));
    messages.answers = answers;
    messages.fileNames << path;
    QCOMPARE(a.screen->Export(), written);
    QCOMPARE(messages.shown.contains(QStringLiteral("Export erfolgreich!")), written);
    // On failure the chosen animal stays in the list, so the export can be tried again.
    QCOMPARE(a.screen->m_list->count(), written ? 0 : 1);
    const QString file = path.endsWith(QLatin1String("neu")) ? path + QStringLiteral(".tvk") : path;
    if (written) {
        CDatabase check;
        check.Open(file, kExportConnect);
        QCOMPARE(CExportFileStore(check).AnimalTexts(), QStringList{"C  412"});
    } else {
        QCOMPARE(Digest(file), before);
    }
    // No temporary file is left beside the target.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral(".export*")}, QDir::Hidden | QDir::Files),
             QStringList());
}

// The main frame's commands set the mode; only export mode collects clicked animals.
void TestExport::CollectingAndModes()
{
    CTestMessages messages;
    CTestDb db;
    // A single animal built inline, of breed kRex and otherwise default, which the parent list is
    // expected to show in row 0.
    CAnimalStore(db.Db()).Insert([] {
        CAnimalRecord r;
        r.rechts = QStringLiteral("C");
        r.links = QStringLiteral("412");
        r.rasse = kRex;
        return r;
    }());
    CMainFrame frame(&db.Doc());
    auto* screen = qobject_cast<CExportTovik*>(frame.Rechts()->View(EScreen::ExportImport));
    QVERIFY(screen);
    frame.Overview()->ShowList(EListMode::Elterntiere, kRex);

    // No file name is queued, so the import dialog returns nothing; the screen must still switch
    // to import mode.
    frame.CommandAction(CMainFrame::ID_IMPORT)->trigger(); // the file dialog is cancelled
    QCOMPARE(frame.Rechts()->CurrentView(), EScreen::ExportImport);
    QVERIFY(screen->m_bImportMode);
    QCOMPARE(screen->m_pCaption->text(), QStringLiteral("Vidovuzev Import"));
    QCOMPARE(screen->m_pExecute->text(), QString::fromUtf8("Übernehmen"));
    QVERIFY(screen->m_pAbstammung->isHidden());
    QVERIFY(screen->m_pRemove->isHidden());
    // In import mode the pane does not collect, so handing it a row adds nothing to the list.
    QVERIFY(!frame.Rechts()->CurrentCollects());
    HandRow(*frame.Overview(), *screen, 0);
    QCOMPARE(screen->m_list->count(), 0);

    frame.CommandAction(CMainFrame::ID_EXPORT)->trigger();
    QVERIFY(!screen->m_bImportMode);
    QCOMPARE(screen->m_pCaption->text(),
             QStringLiteral("Vidovuzev Export   (Bitte klicken Sie auf ein Tier in der Kaninchenliste)"));
    QCOMPARE(screen->m_pExecute->text(), QStringLiteral("Export"));
    QVERIFY(!screen->m_pAbstammung->isHidden());
    // Export mode collects, so the same row now adds one line.
    QVERIFY(frame.Rechts()->CurrentCollects());
    HandRow(*frame.Overview(), *screen, 0);
    QCOMPARE(screen->m_list->count(), 1);
    screen->m_list->setCurrentRow(0);
    // Removing the selected line also empties the id list behind it, not just the visible list.
    screen->m_pRemove->click();
    QCOMPARE(screen->m_list->count(), 0);
    QVERIFY(screen->m_animalIds.isEmpty());
    // The Angora option is open to Angora breeders only.
    QVERIFY(!screen->m_pAngora->isEnabled());
}

// Generates the main function that runs every test slot of TestExport.
QTEST_MAIN(TestExport)
#include "TestExport.moc"

/*
 * Builds the parts shared by the litter screens: the title, the edits and the list of young.
 * SpottedRun picks which young a click takes. ShowYoung stores each young's id in column 0's user
 * role, and ListedYoung reads the same columns back into CLitterYoung values. HasLitter guards a
 * print against an empty list, and ReadLitterCounts prefills the two counts from the store.
 */
#include "records/LitterSheet.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "store/LitterFormStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace LitterSheet {

QLabel* NewTitle(const QString& text, qreal nScale)
{
    auto* pTitle = new QLabel(text);
    QFont font = pTitle->font();
    font.setBold(true);
    // With the default scale the font keeps its own size untouched.
    if (nScale != 1.0)
        font.setPointSizeF(font.pointSizeF() * nScale);
    pTitle->setFont(font);
    return pTitle;
}

QLineEdit* NewEdit(const char* id, int nMaxLength, bool bDigits)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(QString::fromLatin1(id));
    CTypedLength::Limit(pEdit, nMaxLength);
    if (bDigits)
        pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    return pEdit;
}

QTreeWidget* NewYoungList(bool bMarkColumn)
{
    auto* pList = new QTreeWidget;
    pList->setObjectName(QStringLiteral("1014"));
    pList->setRootIsDecorated(false);
    pList->setSelectionMode(QAbstractItemView::SingleSelection);
    pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList headers{QString(), QStringLiteral("Rechts"), QStringLiteral("Links")};
    if (bMarkColumn)
        headers << QStringLiteral("Farbe");
    pList->setHeaderLabels(headers);
    // Four widths cover the widest header set; the loop runs only over the 3 or 4 headers actually
    // set.
    const int widths[] = {30, 55, 55, 65};
    for (int c = 0; c < headers.size(); ++c)
        pList->setColumnWidth(c, widths[c]);
    pList->setMinimumWidth(bMarkColumn ? 240 : 170);
    return pList;
}

QVector<CAnimalPick> SpottedRun(const QVector<CAnimalPick>& block, qint64 nClickedId)
{
    auto hasSex = [](const CAnimalPick& young) { return young.sex != ESex::Unbekannt; };
    int first = 0;
    // A clicked id that is not in the block yields an empty run.
    while (first < block.size() && block[first].id != nClickedId)
        ++first;
    if (first == block.size())
        return {};
    // A click on a young without a sex starts the run just below it; a click on one with a sex
    // walks back to the start of its run. Example: sexes [yes, yes, none, yes, yes] and a click on
    // index 2 gives indices 3 and 4, while a click on index 1 gives indices 0 and 1. A click on a
    // last young without a sex gives nothing.
    if (!hasSex(block[first]))
        ++first;
    else
        while (first > 0 && hasSex(block[first - 1]))
            --first;
    QVector<CAnimalPick> run;
    for (int i = first; i < block.size() && hasSex(block[i]); ++i)
        run.append(block[i]);
    return run;
}

void ShowYoung(QTreeWidget* pList, const QVector<CAnimalPick>& litter)
{
    for (const CAnimalPick& young : litter) {
        auto* pItem = new QTreeWidgetItem(pList, {young.SexText(), young.rechts, young.links});
        pItem->setData(0, Qt::UserRole, young.id);
    }
}

QVector<CLitterYoung> ListedYoung(const QTreeWidget* pList)
{
    QVector<CLitterYoung> young;
    for (int i = 0; i < pList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = pList->topLevelItem(i);
        CLitterYoung y;
        y.id = pItem->data(0, Qt::UserRole).toLongLong();
        y.gesch = pItem->text(0);
        y.rechts = pItem->text(1);
        y.links = pItem->text(2);
        // A list built without the mark column yields an empty mark here.
        y.mark = pItem->text(3);
        young.append(y);
    }
    return young;
}

bool HasLitter(QWidget* pParent, const QTreeWidget* pList)
{
    if (pList->topLevelItemCount() > 0)
        return true;
    Messages().Info(pParent, QStringLiteral("Bitte wählen Sie in der Jungtierliste einen Wurf aus."));
    return false;
}

void ReadLitterCounts(QWidget* pParent, CDatabase& db, qint64 nId, QString& strWurfstaerke, QString& strAufgezogen)
{
    try {
        // A litter with no stored value leaves both counts as they were.
        if (const std::optional<QString> wurf = CLitterFormStore(db).Wurf(nId))
            SplitWurf(*wurf, strWurfstaerke, strAufgezogen);
    } catch (const CDbError& e) {
        Messages().Error(pParent, QStringLiteral("Der Wurf wurde nicht gelesen: %1").arg(e.Text()));
    }
}

} // namespace LitterSheet

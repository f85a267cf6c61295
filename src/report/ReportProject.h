#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A report project file (".lst" list, ".lbl" label) as loaded from JSON.
// The format is described in docs/report-format.md. All lengths are millimetres.
class CReportProject
{
public:
    enum class Kind { List, Label };

    struct Object
    {
        enum class Type { Text, Line, Rect, Picture };
        Type type = Type::Text;
        QRectF rect;                // from the origin of its area
        QLineF line;                // lines only
        QString text;               // may hold {name} placeholders
        QFont font;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
        bool wrap = false;
        double frame = 0;           // pen width of the frame (or the line)
        double padding = 0;
        QString color;              // "#rrggbb" or "{name}"; empty = black
        QString fill;               // same; empty = none
        QString file;               // picture from a file, relative to the project
        QString variable;           // picture from a variable holding a path
    };
    struct Column
    {
        QString title;              // may hold variable placeholders
        double width = 0;
        QString text;
        Qt::Alignment align = Qt::AlignLeft;
        bool wrap = false;
        bool gap = false;           // an empty space between columns: nothing is drawn there
    };
    struct Table
    {
        double x = 0;
        double y = 0;
        double bottom = 0;          // rows end here (from the margin origin)
        QFont font;
        QFont headerFont;
        QString headerFill;
        double frame = 0.2;
        double padding = 0.8;
        QList<Column> columns;
        double footerHeight = 0;    // objects printed once after the last row
        QList<Object> footer;
        QStringList sheetLines;     // the spreadsheet's lines above the column titles
    };
    struct LabelGrid
    {
        double width = 0;
        double height = 0;
        int columns = 1;
        int rows = 1;
        double left = 0;            // from the sheet's edge
        double top = 0;
        double gapX = 0;
        double gapY = 0;
    };

    // Loads and checks the file; on failure a German reason is in error.
    bool Load(const QString& strPath, QString& error);

    Kind GetKind() const { return m_kind; }
    QSizeF PageSize() const { return m_pageSize; }
    QMarginsF Margins() const { return m_margins; }
    QString Directory() const { return m_strDirectory; }
    // Page objects of a list, or the objects of one label.
    const QList<Object>& Objects() const { return m_objects; }
    bool HasTable() const { return m_bTable; }
    const Table& GetTable() const { return m_table; }
    const LabelGrid& Labels() const { return m_labels; }

    // The first name the project uses that is not defined, or empty when all are.
    // Page and label objects, column titles, the table footer and the spreadsheet's
    // lines see variables; column texts see fields too.
    QString FirstUnknownName(const QSet<QString>& variables, const QSet<QString>& fields) const;

    // The names in a text's {name} placeholders; "{#}" (page number) is not a name.
    static QStringList Placeholders(const QString& text);

private:
    Kind m_kind = Kind::List;
    QSizeF m_pageSize;
    QMarginsF m_margins;
    QString m_strDirectory;
    QList<Object> m_objects;
    bool m_bTable = false;
    Table m_table;
    LabelGrid m_labels;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <variant>
#include <vector>

// One laid-out page: plain primitives in millimetres from the paper's top left.
// Every output replays these; nothing here depends on a device.
class CReportPage
{
public:
    // One line of text, already broken and cut to its box.
    struct Text
    {
        QRectF rect;            // the line's box
        double baseline = 0;    // from rect.top()
        double width = 0;       // advance of the text
        Qt::Alignment align = Qt::AlignLeft;
        QFont font;             // point size is the printed size
        QColor color = Qt::black;
        QString text;

        // Left end of the text inside its box.
        double Left() const;
    };
    struct Line
    {
        QPointF from;
        QPointF to;
        double width = 0.2;
        QColor color = Qt::black;
    };
    struct Box
    {
        QRectF rect;
        double frame = 0;       // pen width, 0 = no frame
        QColor frameColor = Qt::black;
        QColor fill;            // invalid = not filled
    };
    struct Picture
    {
        QRectF rect;            // where the image goes, aspect already kept
        QImage image;
    };
    using Item = std::variant<Text, Line, Box, Picture>;

    CReportPage(const QSizeF& sizeMm, int nNumber);

    QSizeF SizeMm() const { return m_sizeMm; }
    // The page's number in the whole print (not its index in the output).
    int Number() const { return m_nNumber; }
    const std::vector<Item>& Items() const { return m_items; }
    void Add(Item item) { m_items.push_back(std::move(item)); }

    // The texts in the order they were placed, for tests and plain outputs.
    QStringList Texts() const;

    // Texts that did not fit their box whole: cut, broken inside a word, lines left out
    // below the box, or a box cut at the page's margin. Printed as they could be; kept so
    // a check can tell a project with too little room.
    const QStringList& Overflows() const { return m_overflows; }
    void AddOverflow(const QString& text) { m_overflows << text; }

private:
    QSizeF m_sizeMm;
    int m_nNumber;
    std::vector<Item> m_items;
    QStringList m_overflows;
};

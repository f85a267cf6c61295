/*
 * Reads a JSON print template into a CReportProject and lists the names its texts refer to. Each
 * helper reads one key, uses a default when the key is absent, and calls Fail on a wrong type or
 * value. Fail throws CFormatError, and only Load catches it, so the first bad value ends loading
 * with one German message naming the file. FirstUnknownName walks the loaded objects, footer,
 * sheet lines and columns, using Placeholders to pull the {name} references out of each text.
 */
#include "report/ReportProject.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Thrown inside the loader only; Load turns it into its error text.
struct CFormatError
{
    // The German reason alone; Load puts the template's file name in front of it.
    QString text;
};

// Declared noreturn so a failing branch needs no value to return after it.
[[noreturn]] void Fail(const QString& text)
{
    throw CFormatError{text};
}

// An absent key gives the fallback, but a key that is present must be a JSON number, so null or
// "5" fails.
double Number(const QJsonObject& o, const char* key, double fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    if (!v.isDouble())
        Fail(QStringLiteral("„%1“ muss eine Zahl sein.").arg(QLatin1String(key)));
    return v.toDouble();
}

// The key must be present, so the fallback 0 handed to Number is never returned.
double Required(const QJsonObject& o, const char* key)
{
    if (!o.contains(QLatin1String(key)))
        Fail(QStringLiteral("„%1“ fehlt.").arg(QLatin1String(key)));
    return Number(o, key, 0);
}

// An absent key and "" both give an empty string, so callers cannot tell them apart; any other
// type fails.
QString Text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isUndefined() && !v.isString())
        Fail(QStringLiteral("„%1“ muss ein Text sein.").arg(QLatin1String(key)));
    return v.toString();
}

// Starts from base and changes only the keys given, so a font without "size" keeps the inherited
// size; bold and italic go through toBool, so a non-boolean value turns the style off without
// failing.
QFont ReadFont(const QJsonValue& value, const QFont& base)
{
    QFont font = base;
    if (value.isUndefined())
        return font;
    if (!value.isObject())
        Fail(QStringLiteral("„font“ muss ein Objekt sein."));
    const QJsonObject o = value.toObject();
    if (o.contains(QLatin1String("family")))
        font.setFamily(Text(o, "family"));
    const double size = Number(o, "size", font.pointSizeF());
    if (size <= 0)
        Fail(QStringLiteral("Die Schriftgröße muss größer als 0 sein."));
    font.setPointSizeF(size);
    if (o.contains(QLatin1String("bold")))
        font.setBold(o.value(QLatin1String("bold")).toBool());
    if (o.contains(QLatin1String("italic")))
        font.setItalic(o.value(QLatin1String("italic")).toBool());
    return font;
}

// Horizontal and vertical are read separately and ORed: "right" with "bottom" gives AlignRight |
// AlignBottom, and missing keys mean left and top.
Qt::Alignment ReadAlign(const QJsonObject& o)
{
    Qt::Alignment align;
    const QString h = Text(o, "align");
    if (h.isEmpty() || h == QLatin1String("left"))
        align = Qt::AlignLeft;
    else if (h == QLatin1String("center"))
        align = Qt::AlignHCenter;
    else if (h == QLatin1String("right"))
        align = Qt::AlignRight;
    else
        Fail(QStringLiteral("Unbekannte Ausrichtung „%1“.").arg(h));
    const QString v = Text(o, "valign");
    if (v.isEmpty() || v == QLatin1String("top"))
        align |= Qt::AlignTop;
    else if (v == QLatin1String("center"))
        align |= Qt::AlignVCenter;
    else if (v == QLatin1String("bottom"))
        align |= Qt::AlignBottom;
    else
        Fail(QStringLiteral("Unbekannte Ausrichtung „%1“.").arg(v));
    return align;
}

// "frame": true means a thin frame; a number is the pen width in mm.
double ReadFrame(const QJsonObject& o, double fallback)
{
    const QJsonValue v = o.value(QLatin1String("frame"));
    // Checked before Number, which would reject a boolean.
    if (v.isBool())
        return v.toBool() ? 0.2 : 0;
    return Number(o, "frame", fallback);
}

QString ReadColour(const QJsonObject& o, const char* key)
{
    const QString colour = Text(o, key);
    // A value starting with '{' is a placeholder, left for FirstUnknownName to check by name;
    // plain values such as "red" or "#ff0000" are checked here.
    if (colour.isEmpty() || colour.startsWith(QLatin1Char('{')))
        return colour;
    if (!QColor::isValidColorName(colour))
        Fail(QStringLiteral("Unbekannte Farbe „%1“.").arg(colour));
    return colour;
}

// A line needs only its end points and a pen width and returns before rect and fill are read;
// every other kind needs x, y, width and height first, so an unknown type without "x" fails on
// that missing key.
CReportProject::Object ReadObject(const QJsonValue& value, const QFont& baseFont)
{
    using Object = CReportProject::Object;
    if (!value.isObject())
        Fail(QStringLiteral("Ein Objekt muss ein JSON-Objekt sein."));
    const QJsonObject o = value.toObject();
    Object object;
    const QString type = Text(o, "type");
    object.color = ReadColour(o, "color");
    if (type == QLatin1String("line")) {
        object.type = Object::Type::Line;
        object.line = QLineF(Required(o, "x1"), Required(o, "y1"), Required(o, "x2"), Required(o, "y2"));
        object.frame = Number(o, "width", 0.2);
        return object;
    }
    object.rect = QRectF(Required(o, "x"), Required(o, "y"), Required(o, "width"), Required(o, "height"));
    if (object.rect.width() < 0 || object.rect.height() < 0)
        Fail(QStringLiteral("Breite und Höhe dürfen nicht negativ sein."));
    object.fill = ReadColour(o, "fill");
    if (type == QLatin1String("text")) {
        object.type = Object::Type::Text;
        object.text = Text(o, "text");
        object.font = ReadFont(o.value(QLatin1String("font")), baseFont);
        object.align = ReadAlign(o);
        object.wrap = o.value(QLatin1String("wrap")).toBool();
        object.frame = ReadFrame(o, 0);
        // Padding defaults to 0.8 only when the text has a frame, otherwise to 0.
        object.padding = Number(o, "padding", object.frame > 0 ? 0.8 : 0);
    } else if (type == QLatin1String("rect")) {
        object.type = Object::Type::Rect;
        object.frame = ReadFrame(o, 0.2);
    } else if (type == QLatin1String("picture")) {
        object.type = Object::Type::Picture;
        object.file = Text(o, "file");
        object.variable = Text(o, "variable");
        // Exactly one source is allowed; both set or both empty fails.
        if (object.file.isEmpty() == object.variable.isEmpty())
            Fail(QStringLiteral("Ein Bild braucht entweder „file“ oder „variable“."));
        object.frame = ReadFrame(o, 0);
    } else {
        Fail(QStringLiteral("Unbekannte Objektart „%1“.").arg(type));
    }
    return object;
}

// No "objects" key gives an empty list; the first bad entry stops the whole load.
QList<CReportProject::Object> ReadObjects(const QJsonValue& value, const QFont& baseFont)
{
    QList<CReportProject::Object> objects;
    if (value.isUndefined())
        return objects;
    if (!value.isArray())
        Fail(QStringLiteral("„objects“ muss eine Liste sein."));
    for (const QJsonValue& v : value.toArray())
        objects << ReadObject(v, baseFont);
    return objects;
}

void AddNames(QStringList& names, const QString& text)
{
    names << CReportProject::Placeholders(text);
}

// Collects every name an object uses: placeholders in its text, colour and fill, plus a picture's
// variable, which is a bare name without braces.
QStringList ObjectNames(const CReportProject::Object& object)
{
    QStringList names;
    AddNames(names, object.text);
    AddNames(names, object.color);
    AddNames(names, object.fill);
    if (!object.variable.isEmpty())
        names << object.variable;
    return names;
}

} // namespace

// error is written only on failure; on success it keeps what the caller passed.
bool CReportProject::Load(const QString& strPath, QString& error)
{
    const QString name = QFileInfo(strPath).fileName();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Druckvorlage „%1“ wurde nicht gefunden.").arg(name);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
    try {
        // A null document means parsing failed, so Qt's own parse message becomes the reason.
        if (json.isNull())
            Fail(parseError.errorString());
        if (!json.isObject())
            Fail(QStringLiteral("Die Datei enthält kein JSON-Objekt."));
        const QJsonObject root = json.object();
        const QString type = Text(root, "type");
        if (type == QLatin1String("list"))
            m_kind = Kind::List;
        else if (type == QLatin1String("label"))
            m_kind = Kind::Label;
        else
            Fail(QStringLiteral("„type“ muss „list“ oder „label“ sein."));

        // A missing or non-object "page" reads as an empty object, so each size falls back to 210
        // × 297.
        const QJsonObject page = root.value(QLatin1String("page")).toObject();
        m_pageSize = QSizeF(Number(page, "width", 210), Number(page, "height", 297));
        if (m_pageSize.width() <= 0 || m_pageSize.height() <= 0)
            Fail(QStringLiteral("Die Seitengröße muss größer als 0 sein."));
        const QJsonObject margins = page.value(QLatin1String("margins")).toObject();
        // Each margin defaults to 0.
        m_margins = QMarginsF(Number(margins, "left", 0), Number(margins, "top", 0),
                              Number(margins, "right", 0), Number(margins, "bottom", 0));

        // Objects, the table and the footer inherit this base font, 10 pt unless the root "font"
        // overrides it.
        QFont base(QStringLiteral("DejaVu Sans"));
        base.setPointSizeF(10);
        base = ReadFont(root.value(QLatin1String("font")), base);
        m_objects = ReadObjects(root.value(QLatin1String("objects")), base);

        // The key's presence decides; a "table" that is not an object reads as empty and then
        // fails on the missing "y".
        m_bTable = root.contains(QLatin1String("table"));
        if (m_bTable) {
            if (m_kind != Kind::List)
                Fail(QStringLiteral("Nur eine Liste kann eine Tabelle haben."));
            const QJsonObject t = root.value(QLatin1String("table")).toObject();
            m_table.x = Number(t, "x", 0);
            m_table.y = Required(t, "y");
            // The default bottom is the page height less the top and bottom margins: 297 with 10
            // mm margins gives 277, which must still exceed y.
            m_table.bottom = Number(t, "bottom", m_pageSize.height() - m_margins.top() - m_margins.bottom());
            if (m_table.bottom <= m_table.y)
                Fail(QStringLiteral("Die Tabelle endet über ihrem Anfang („bottom“ ≤ „y“)."));
            m_table.font = ReadFont(t.value(QLatin1String("font")), base);
            // Header text defaults to the table font in bold, and the header's own "font"
            // overrides from there.
            QFont headerBase = m_table.font;
            headerBase.setBold(true);
            const QJsonObject header = t.value(QLatin1String("header")).toObject();
            m_table.headerFont = ReadFont(header.value(QLatin1String("font")), headerBase);
            m_table.headerFill = ReadColour(header, "fill");
            m_table.frame = ReadFrame(t, 0.2);
            m_table.padding = Number(t, "padding", 0.8);
            // A non-array "columns" also reads as empty and fails here.
            const QJsonArray columns = t.value(QLatin1String("columns")).toArray();
            if (columns.isEmpty())
                Fail(QStringLiteral("Die Tabelle hat keine Spalten."));
            for (const QJsonValue& v : columns) {
                const QJsonObject c = v.toObject();
                Column column;
                column.title = Text(c, "title");
                column.width = Required(c, "width");
                if (column.width <= 0)
                    Fail(QStringLiteral("Eine Spaltenbreite muss größer als 0 sein."));
                column.text = Text(c, "text");
                // Cells keep only the horizontal part; a "valign" is still validated but dropped.
                column.align = ReadAlign(c) & Qt::AlignHorizontal_Mask;
                column.wrap = c.value(QLatin1String("wrap")).toBool();
                column.gap = c.value(QLatin1String("gap")).toBool();
                m_table.columns << column;
            }
            const QJsonObject footer = t.value(QLatin1String("footer")).toObject();
            m_table.footerHeight = Number(footer, "height", 0);
            // Footer objects inherit the base font, not the table font.
            m_table.footer = ReadObjects(footer.value(QLatin1String("objects")), base);
            const QJsonValue sheetLines = t.value(QLatin1String("sheetLines"));
            if (!sheetLines.isUndefined() && !sheetLines.isArray())
                Fail(QStringLiteral("„sheetLines“ muss eine Liste sein."));
            for (const QJsonValue& line : sheetLines.toArray()) {
                if (!line.isString())
                    Fail(QStringLiteral("Jede Zeile in „sheetLines“ muss ein Text sein."));
                m_table.sheetLines << line.toString();
            }
        }

        // A label template needs a non-empty "labels" object; a table was already refused for this
        // kind above.
        if (m_kind == Kind::Label) {
            const QJsonObject l = root.value(QLatin1String("labels")).toObject();
            if (l.isEmpty())
                Fail(QStringLiteral("Einer Etikettenvorlage fehlt „labels“."));
            m_labels.width = Required(l, "width");
            m_labels.height = Required(l, "height");
            // Counts are cut to int, so 2.7 columns gives 2 and 0.5 gives 0, which the check below
            // rejects.
            m_labels.columns = int(Number(l, "columns", 1));
            m_labels.rows = int(Number(l, "rows", 1));
            m_labels.left = Number(l, "left", 0);
            m_labels.top = Number(l, "top", 0);
            m_labels.gapX = Number(l, "gapX", 0);
            m_labels.gapY = Number(l, "gapY", 0);
            if (m_labels.width <= 0 || m_labels.height <= 0 || m_labels.columns < 1 || m_labels.rows < 1)
                Fail(QStringLiteral("Etikettengröße, Spalten und Zeilen müssen größer als 0 sein."));
        }
    } catch (const CFormatError& e) {
        // Only the file name goes into the message, not the full path.
        error = QStringLiteral("Die Druckvorlage „%1“ ist beschädigt: %2").arg(name, e.text);
        return false;
    }
    // The template's folder is stored only after a successful load.
    m_strDirectory = QFileInfo(strPath).absolutePath();
    return true;
}

// Returns the first referenced name that is not defined, or an empty string when every name is
// known; a placeholder is never empty, so the empty result is unambiguous.
QString CReportProject::FirstUnknownName(const QSet<QString>& variables,
                                         const QSet<QString>& fields) const
{
    auto firstMissing = [](const QStringList& names, auto&& known) -> QString {
        for (const QString& name : names) {
            if (!known(name))
                return name;
        }
        return QString();
    };
    auto isVariable = [&](const QString& name) { return variables.contains(name); };
    auto isName = [&](const QString& name) {
        return variables.contains(name) || fields.contains(name);
    };

    // Footer objects are checked with the page objects; both may use variables only.
    QList<Object> objects = m_objects;
    objects << m_table.footer;
    for (const Object& object : objects) {
        const QString missing = firstMissing(ObjectNames(object), isVariable);
        if (!missing.isEmpty())
            return missing;
    }
    // Sheet lines and column titles may also use variables only; without a table these lists are
    // empty and the loops do nothing.
    QStringList variableTexts = m_table.sheetLines;
    for (const Column& column : m_table.columns)
        variableTexts << column.title;
    for (const QString& text : std::as_const(variableTexts)) {
        const QString missing = firstMissing(Placeholders(text), isVariable);
        if (!missing.isEmpty())
            return missing;
    }
    // Only a column's cell text may use fields as well as variables.
    for (const Column& column : m_table.columns) {
        const QString missing = firstMissing(Placeholders(column.text), isName);
        if (!missing.isEmpty())
            return missing;
    }
    return QString();
}

// Matches {name} with no braces inside, so "{a{b}}" yields only "b", and duplicates stay; "{#}" is
// skipped, so "Seite {#} von {Total}" gives ["Total"].
QStringList CReportProject::Placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\{([^{}]+)\\}"));
    QStringList names;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (name != QLatin1String("#"))
            names << name;
    }
    return names;
}

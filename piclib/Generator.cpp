// Draws the start pictures of the picture library: country scenes with rabbits in
// meadows, at hutches, by lakes and in snow, and a few quilt patterns. Every picture
// follows from its number alone, so each build draws the same set.
//
//   tovik_bilder <folder>   writes <folder>/101.jpg ... 221.jpg and <folder>/tovik.qrc

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// Draws 121 pictures and writes them as 101.jpg to 221.jpg, along with a Qt resource file that
// lists them. A picture's size, scene and time of day come from its number. CSceneDrawer seeds its
// random generator from that number, so the same number always draws the same picture. Draw hands
// off to one scene method, which paints back to front: sky, distant land, nearer land and details,
// rabbits last, each covering what came before. After the scene, a vignette is added and the
// painter is ended. Every random value is drawn from one sequence, so adding, removing or
// reordering a Rand call changes everything drawn after it.
constexpr int kFirstId = 101;
// Sets both how many pictures main writes and how many entries the resource file lists.
constexpr int kCount = 121;

// The numeric order indexes the sky colour tables in Sky, so it must stay Morning, Noon, Evening,
// Night.
enum class ETime { Morning, Noon, Evening, Night };
enum class EScene { Meadow, Lake, Mountains, Hutch, Winter, Garden, Quilt };

struct CCoat
{
    QColor body;
    QColor belly;
    // belly also colours the front paws and the tail.
    QColor spots; // invalid: plain coat
};

class CSceneDrawer
{
public:
    // The seed is the number multiplied in unsigned 32-bit arithmetic, wrapping on overflow. The
    // image is held by reference and must outlive the drawer. The painter is begun in the body,
    // after every member is initialised.
    CSceneDrawer(QImage& image, int number)
        : m_image(image), m_rng(quint32(number) * 2654435761u), m_w(image.width()), m_h(image.height())
    {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    // Ends the painter, so each drawer draws exactly one scene. Quilts get no vignette.
    void Draw(EScene scene, ETime time)
    {
        switch (scene) {
        case EScene::Meadow:    Meadow(time); break;
        case EScene::Lake:      Lake(time); break;
        case EScene::Mountains: Mountains(time); break;
        case EScene::Hutch:     Hutch(time); break;
        case EScene::Winter:    Winter(time); break;
        case EScene::Garden:    Garden(time); break;
        case EScene::Quilt:     Quilt(); break;
        }
        if (scene != EScene::Quilt)
            Vignette();
        m_painter.end();
    }

private:
    // Rand returns a value from lo up to, but not including, hi. RandInt includes both ends
    // because bounded(n) yields 0 to n-1; RandInt(2, 6), for example, returns 2 to 6.
    double Rand(double lo, double hi) { return lo + (hi - lo) * m_rng.generateDouble(); }
    int RandInt(int lo, int hi) { return lo + int(m_rng.bounded(hi - lo + 1)); }

    // --- sky -------------------------------------------------------------------------

    void Sky(ETime time, double horizon)
    {
        static const QColor tops[] = {QColor(0x6f, 0xa8, 0xdc), QColor(0x2f, 0x7c, 0xc8),
                                      QColor(0x3a, 0x2f, 0x6e), QColor(0x0a, 0x10, 0x2e)};
        static const QColor bottoms[] = {QColor(0xfd, 0xe2, 0xb0), QColor(0xcf, 0xe8, 0xff),
                                         QColor(0xf7, 0x9d, 0x5c), QColor(0x2a, 0x3d, 0x70)};
        QLinearGradient sky(0, 0, 0, horizon);
        // int(time) must stay within 0 to 3, the size of both tables.
        sky.setColorAt(0, tops[int(time)]);
        sky.setColorAt(1, bottoms[int(time)]);
        m_painter.fillRect(QRectF(0, 0, m_w, m_h), sky); // below the horizon too, where a ridge dips

        // At night: 160 stars in the upper 90% of the sky and a moon glow, but no sun or clouds.
        if (time == ETime::Night) {
            m_painter.setPen(Qt::NoPen);
            for (int i = 0; i < 160; ++i) {
                m_painter.setBrush(QColor(255, 255, 230, RandInt(90, 255)));
                const double r = Rand(0.4, 1.6);
                m_painter.drawEllipse(QPointF(Rand(0, m_w), Rand(0, horizon * 0.9)), r, r);
            }
            Glow(QPointF(Rand(m_w * 0.15, m_w * 0.85), horizon * Rand(0.15, 0.35)), m_h * 0.045,
                 QColor(0xf4, 0xf1, 0xd8), QColor(200, 210, 255, 60));
            return;
        }
        const QColor sun = time == ETime::Evening ? QColor(0xff, 0x8a, 0x3d) : QColor(0xff, 0xf4, 0xc2);
        // At noon the sun sits high, in the upper 12 to 30% of the sky; otherwise it sits low, at
        // 55 to 80%.
        const double sunY = time == ETime::Noon ? horizon * Rand(0.12, 0.3) : horizon * Rand(0.55, 0.8);
        Glow(QPointF(Rand(m_w * 0.1, m_w * 0.9), sunY), m_h * 0.05, sun, QColor(255, 240, 200, 90));
        const int clouds = RandInt(2, 6);
        for (int i = 0; i < clouds; ++i)
            Cloud(QPointF(Rand(-50, m_w + 50), Rand(horizon * 0.08, horizon * 0.6)), Rand(0.6, 1.5), time);
    }

    void Glow(const QPointF& centre, double radius, const QColor& core, const QColor& halo)
    {
        // The halo spans four times the core radius and fades to a transparent version of its own
        // colour; the core disc is drawn over it.
        QRadialGradient glow(centre, radius * 4);
        glow.setColorAt(0, halo);
        glow.setColorAt(1, QColor(halo.red(), halo.green(), halo.blue(), 0));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(glow);
        m_painter.drawEllipse(centre, radius * 4, radius * 4);
        m_painter.setBrush(core);
        m_painter.drawEllipse(centre, radius, radius);
    }

    void Cloud(const QPointF& at, double scale, ETime time)
    {
        const QColor colour = time == ETime::Evening ? QColor(255, 205, 180, 200) : QColor(255, 255, 255, 210);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        const int puffs = RandInt(4, 7);
        // The puffs step 28 pixels times the scale to the right, each an ellipse 0.7 times as tall
        // as it is wide.
        for (int i = 0; i < puffs; ++i) {
            const double rx = Rand(25, 45) * scale;
            m_painter.drawEllipse(at + QPointF(i * 28 * scale, Rand(-12, 6) * scale), rx, rx * 0.7);
        }
    }

    // --- land ------------------------------------------------------------------------

    // A rolling ridge y(x) around base; returns the filled path's top edge for placing things.
    QPainterPath Ridge(double base, double height, const QColor& top, const QColor& bottom)
    {
        // Two sines set the outline. The slower one makes 0.5 to 1.25 full waves across the width
        // and the faster one 1.5 to 3, each with a random phase. With weights of 0.7 and 0.3, the
        // edge stays within base plus or minus height.
        const double f1 = Rand(1.0, 2.5) * M_PI / m_w, f2 = Rand(3.0, 6.0) * M_PI / m_w;
        const double p1 = Rand(0, 6.28), p2 = Rand(0, 6.28);
        QPainterPath path;
        path.moveTo(0, m_h);
        // The edge is sampled every 8 pixels; the closing corner at the bottom right finishes the
        // shape whatever the width.
        for (int x = 0; x <= m_w; x += 8)
            path.lineTo(x, base + height * (0.7 * std::sin(x * f1 + p1) + 0.3 * std::sin(x * f2 + p2)));
        path.lineTo(m_w, m_h);
        path.closeSubpath();
        // The gradient starts at the highest possible edge, so the top colour always lies at the
        // ridge's crest.
        QLinearGradient fill(0, base - height, 0, m_h);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPath(path);
        return path;
    }

    // The highest point of a ridge at x (its top edge).
    double TopAt(const QPainterPath& ridge, double x) const
    {
        // Scans downward in 2-pixel steps for the first point inside the ridge, so the result is
        // accurate to 2 pixels. If the ridge misses x altogether, it returns the image height.
        for (double y = 0; y < m_h; y += 2) {
            if (ridge.contains(QPointF(x, y)))
                return y;
        }
        return m_h;
    }

    void MountainRange(double base, const QColor& rock, bool bSnow)
    {
        QPolygonF outline;
        outline << QPointF(-20, m_h);
        QVector<QPointF> peaks;
        double x = -20;
        // Peaks and valleys alternate, each 60 to 140 pixels right of the last, starting and
        // ending 20 pixels beyond the edges. The outline thus runs: bottom start, peak, valley,
        // peak, valley, and so on, then bottom end.
        while (x < m_w + 20) {
            const QPointF peak(x + Rand(60, 140), base - Rand(m_h * 0.12, m_h * 0.3));
            const QPointF valley(peak.x() + Rand(60, 140), base - Rand(0, m_h * 0.08));
            outline << peak << valley;
            peaks << peak;
            x = valley.x();
        }
        outline << QPointF(m_w + 20, m_h);
        QLinearGradient fill(0, base - m_h * 0.3, 0, base);
        fill.setColorAt(0, rock.lighter(115));
        fill.setColorAt(1, rock.darker(120));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(fill);
        m_painter.drawPolygon(outline);
        if (!bSnow)
            return;
        m_painter.setBrush(QColor(248, 250, 255));
        // Peaks sit at the odd indices. The bound stops before a peak whose right neighbour would
        // be the closing bottom corner.
        for (int i = 1; i + 1 < outline.size() - 1; i += 2) {
            const QPointF peak = outline[i];
            const QPointF left = outline[i - 1], right = outline[i + 1];
            const double t = Rand(0.22, 0.32);
            QPolygonF cap;
            // The cap runs a random 22 to 32% of the way down each flank, with a lower middle
            // point jittered sideways so the snow line is not straight.
            cap << peak << peak + (right - peak) * t
                << peak + QPointF(0, (right.y() - peak.y()) * t * 0.8) + QPointF(Rand(-6, 6), 0)
                << peak + (left - peak) * t;
            m_painter.drawPolygon(cap);
        }
    }

    void Grass(double top, int strokes, const QColor& base)
    {
        for (int i = 0; i < strokes; ++i) {
            // y may reach 10 pixels below the image, so some strokes rise into view from the
            // bottom edge.
            const double x = Rand(0, m_w), y = Rand(top, m_h + 10);
            // Blade length grows from 6 pixels at the top to about 24 at the bottom, so nearer
            // grass looks taller.
            const double len = 6 + (y - top) / (m_h - top + 1) * 18;
            // Factors below 100 darken the colour, so blades vary on both sides of the base shade.
            QColor c = base.lighter(RandInt(80, 135));
            m_painter.setPen(QPen(c, 1.2));
            m_painter.drawLine(QPointF(x, y), QPointF(x + Rand(-4, 4), y - len));
        }
    }

    void Flowers(double top, int count)
    {
        static const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xf7, 0xd0, 0x3c), QColor(0xe8, 0x4a, 0x5f),
                                        QColor(0xb1, 0x8c, 0xf2), QColor(0x5b, 0x9b, 0xf0)};
        m_painter.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            const QPointF at(Rand(0, m_w), Rand(top, m_h));
            // The radius grows from 1.5 at the top to about 5.5 at the bottom; five petals sit 72
            // degrees apart around a centre disc.
            const double r = 1.5 + (at.y() - top) / (m_h - top + 1) * 4;
            m_painter.setBrush(petals[RandInt(0, 4)]);
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * M_PI / 5;
                m_painter.drawEllipse(at + QPointF(std::cos(a) * r, std::sin(a) * r), r * 0.8, r * 0.8);
            }
            m_painter.setBrush(QColor(0xf5, 0xb7, 0x00));
            m_painter.drawEllipse(at, r * 0.6, r * 0.6);
        }
    }

    void LeafTree(const QPointF& foot, double size, const QColor& leaves)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x5a, 0x3d, 0x24));
        // The trunk reaches 0.7 of the size. The six crown balls sit above it, each lit from the
        // upper left.
        m_painter.drawRect(QRectF(foot.x() - size * 0.06, foot.y() - size * 0.7, size * 0.12, size * 0.7));
        for (int i = 0; i < 6; ++i) {
            const QPointF c = foot + QPointF(Rand(-0.3, 0.3) * size, -size * Rand(0.75, 1.2));
            const double r = size * Rand(0.25, 0.38);
            QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
            g.setColorAt(0, leaves.lighter(130));
            g.setColorAt(1, leaves.darker(130));
            m_painter.setBrush(g);
            m_painter.drawEllipse(c, r, r);
        }
    }

    void Pine(const QPointF& foot, double size, bool bSnow)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x4a, 0x32, 0x1e));
        m_painter.drawRect(QRectF(foot.x() - size * 0.05, foot.y() - size * 0.2, size * 0.1, size * 0.2));
        // There are three tiers, each smaller and higher than the last. Their bases sit 0.15, 0.4
        // and 0.65 of the size above the foot, with half-widths of 0.35, 0.27 and 0.19, and each
        // tier is a little lighter.
        for (int i = 0; i < 3; ++i) {
            const double bottom = foot.y() - size * (0.15 + i * 0.25);
            const double half = size * (0.35 - i * 0.08);
            QPolygonF tier;
            tier << QPointF(foot.x() - half, bottom) << QPointF(foot.x() + half, bottom)
                 << QPointF(foot.x(), bottom - size * 0.45);
            m_painter.setBrush(QColor(0x1f, 0x5a, 0x3a).lighter(100 + i * 8));
            m_painter.drawPolygon(tier);
            if (bSnow) {
                QPolygonF snow;
                // Snow covers only the top part of each tier, from 0.25 of the size above the
                // tier's base up to its tip.
                snow << QPointF(foot.x() - half * 0.45, bottom - size * 0.25) << QPointF(foot.x() + half * 0.45, bottom - size * 0.25)
                     << QPointF(foot.x(), bottom - size * 0.45);
                m_painter.setBrush(QColor(245, 248, 255));
                m_painter.drawPolygon(snow);
            }
        }
    }

    void Fence(double y, double from, double to, double height)
    {
        const QColor wood(0x8b, 0x5e, 0x34);
        m_painter.setPen(QPen(wood.darker(140), 1));
        m_painter.setBrush(wood);
        // Posts stand 0.9 of the height apart; the two rails, at 0.8 and 0.4 of the height, are
        // drawn after them so they cross the posts.
        for (double x = from; x <= to; x += height * 0.9)
            m_painter.drawRect(QRectF(x, y - height, height * 0.12, height * 1.05));
        m_painter.drawRect(QRectF(from - 4, y - height * 0.8, to - from + height * 0.2, height * 0.1));
        m_painter.drawRect(QRectF(from - 4, y - height * 0.4, to - from + height * 0.2, height * 0.1));
    }

    // --- rabbits ---------------------------------------------------------------------

    CCoat RandomCoat()
    {
        static const CCoat coats[] = {
            {QColor(0x8a, 0x6f, 0x55), QColor(0xd8, 0xc8, 0xb0), QColor()}, // wild colour
            {QColor(0xf4, 0xf2, 0xee), QColor(0xff, 0xff, 0xff), QColor()}, // white
            {QColor(0x2a, 0x26, 0x24), QColor(0x3a, 0x36, 0x34), QColor()}, // black
            {QColor(0x9a, 0x9e, 0xa6), QColor(0xcf, 0xd2, 0xd8), QColor()}, // blue
            {QColor(0xc0, 0x7a, 0x3a), QColor(0xe9, 0xc9, 0x9a), QColor()}, // red-brown
            {QColor(0xf4, 0xf2, 0xee), QColor(0xff, 0xff, 0xff), QColor(0x22, 0x22, 0x22)}, // spotted
            {QColor(0x6b, 0x4a, 0x2e), QColor(0xb8, 0x93, 0x6a), QColor()}, // havana
        };
        // The range 0 to 6 must match the seven coats in the table.
        return coats[RandInt(0, 6)];
    }

    // A sitting rabbit; size is its body length, facing right unless bLeft.
    void Rabbit(const QPointF& foot, double size, const CCoat& coat, bool bLeft)
    {
        // Everything below is drawn relative to the foot, with negative y going up. A mirrored x
        // turns the rabbit to the left, and restore at the end undoes both transforms.
        m_painter.save();
        m_painter.translate(foot);
        if (bLeft)
            m_painter.scale(-1, 1);
        const double s = size;

        // Shadow on the ground.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0, 0, 0, 60));
        m_painter.drawEllipse(QPointF(0, 0), s * 0.6, s * 0.08);

        const QColor outline = coat.body.darker(160);
        // The outline is never thinner than one pixel, even on small rabbits.
        m_painter.setPen(QPen(outline, std::max(1.0, s * 0.012)));
        QRadialGradient fur(QPointF(-s * 0.1, -s * 0.45), s * 0.7);
        fur.setColorAt(0, coat.body.lighter(118));
        fur.setColorAt(1, coat.body.darker(112));
        m_painter.setBrush(fur);

        m_painter.drawEllipse(QPointF(-s * 0.15, -s * 0.28), s * 0.42, s * 0.3); // haunch
        m_painter.drawEllipse(QPointF(s * 0.12, -s * 0.3), s * 0.3, s * 0.26);   // chest
        m_painter.setBrush(coat.belly);
        m_painter.drawEllipse(QPointF(s * 0.25, -s * 0.07), s * 0.13, s * 0.06); // front paws
        m_painter.setBrush(coat.body);
        m_painter.drawEllipse(QPointF(-s * 0.25, -s * 0.04), s * 0.26, s * 0.07); // hind foot

        // Ears, then the head over them.
        for (int ear = 0; ear < 2; ++ear) {
            m_painter.save();
            m_painter.translate(s * (0.26 + ear * 0.06), -s * 0.66);
            // The ears lean back by 18 and 4 degrees. The first ear is shaded darker, and its
            // inner colour has alpha 0, so only the second ear shows pink.
            m_painter.rotate(-18 + ear * 14);
            m_painter.setBrush(ear == 0 ? coat.body.darker(108) : coat.body);
            m_painter.drawEllipse(QPointF(0, -s * 0.2), s * 0.075, s * 0.24);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(QColor(0xe8, 0xa0, 0xa0, ear == 0 ? 0 : 150));
            m_painter.drawEllipse(QPointF(0, -s * 0.2), s * 0.035, s * 0.17);
            // restore also brings back the outline pen, which is why the head below is outlined
            // again after the ear's NoPen.
            m_painter.restore();
        }
        // The head is drawn after the ears so that it covers their bases.
        m_painter.setBrush(fur);
        m_painter.drawEllipse(QPointF(s * 0.36, -s * 0.55), s * 0.19, s * 0.16);

        if (coat.spots.isValid()) {
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(coat.spots);
            m_painter.drawEllipse(QPointF(s * 0.47, -s * 0.54), s * 0.05, s * 0.035);      // nose mark
            m_painter.drawEllipse(QPointF(s * 0.4, -s * 0.59), s * 0.045, s * 0.04);       // eye circle
            // Five patches run along the back, alternating between two heights.
            for (int i = 0; i < 5; ++i)
                m_painter.drawEllipse(QPointF(-s * (0.4 - i * 0.12), -s * (0.2 + (i % 2) * 0.15)),
                                      s * 0.05, s * 0.04);
        }

        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x20, 0x10, 0x08));
        m_painter.drawEllipse(QPointF(s * 0.41, -s * 0.59), s * 0.028, s * 0.03); // eye
        m_painter.setBrush(QColor(255, 255, 255, 200));
        m_painter.drawEllipse(QPointF(s * 0.418, -s * 0.6), s * 0.008, s * 0.008);
        m_painter.setBrush(QColor(0xd0, 0x80, 0x80));
        m_painter.drawEllipse(QPointF(s * 0.54, -s * 0.52), s * 0.018, s * 0.014); // nose
        m_painter.setBrush(coat.belly.lighter(110));
        m_painter.drawEllipse(QPointF(-s * 0.56, -s * 0.26), s * 0.07, s * 0.07); // tail
        m_painter.restore();
    }

    void Rabbits(double top, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Rabbits stand in the lower 65% of the ground. Size grows with depth, from 0.1 to
            // about 0.28 of the image height. Rabbits are drawn in loop order, not by depth, so a
            // later, farther one can overlap a nearer one.
            const double y = Rand(top + (m_h - top) * 0.35, m_h - m_h * 0.03);
            const double size = m_h * 0.1 + (y - top) / (m_h - top + 1) * m_h * 0.18;
            Rabbit(QPointF(Rand(m_w * 0.08, m_w * 0.92), y), size, RandomCoat(), m_rng.bounded(2) == 0);
        }
    }

    // --- scenes ----------------------------------------------------------------------

    void Meadow(ETime time)
    {
        const double horizon = m_h * Rand(0.45, 0.6);
        Sky(time, horizon);
        // Every land colour in this scene is scaled: 45% at night, 75% in the evening.
        const double dim = time == ETime::Night ? 0.45 : time == ETime::Evening ? 0.75 : 1.0;
        auto shade = [dim](int r, int g, int b) { return QColor(int(r * dim), int(g * dim), int(b * dim)); };
        const QPainterPath far = Ridge(horizon, m_h * 0.05, shade(0x86, 0xb8, 0x7a), shade(0x5f, 0x94, 0x58));
        for (int i = RandInt(2, 6); i > 0; --i) {
            const double x = Rand(0, m_w);
            // Trees stand 6 pixels below the far ridge's edge, so the trunks appear to grow out of
            // it; the near ridge drawn next covers their lower parts.
            LeafTree(QPointF(x, TopAt(far, x) + 6), m_h * Rand(0.08, 0.14), shade(0x3e, 0x7d, 0x3a));
        }
        const QPainterPath near = Ridge(horizon + m_h * 0.14, m_h * 0.04, shade(0x7c, 0xc0, 0x5a), shade(0x3d, 0x7a, 0x2e));
        // Ground detail starts a little above the near ridge's centre, so grass and flowers reach
        // over its edge.
        const double top = TopAt(near, m_w / 2.0) - m_h * 0.04;
        Grass(top, 900, shade(0x4c, 0x8f, 0x36));
        if (m_rng.bounded(2) == 0)
            Fence(top + m_h * 0.05, Rand(-20, m_w * 0.3), Rand(m_w * 0.5, m_w + 20), m_h * 0.08);
        // No flowers at night.
        if (time != ETime::Night)
            Flowers(top, 120);
        Rabbits(top, RandInt(1, 3));
    }

    void Lake(ETime time)
    {
        const double horizon = m_h * Rand(0.42, 0.52);
        Sky(time, horizon);
        MountainRange(horizon, QColor(0x6d, 0x7f, 0x99), m_rng.bounded(2) == 0);
        const double shore = horizon + m_h * Rand(0.12, 0.18);
        QLinearGradient water(0, horizon, 0, shore);
        const QColor deep = time == ETime::Night ? QColor(0x10, 0x1c, 0x3a)
                          : time == ETime::Evening ? QColor(0xc0, 0x70, 0x60) : QColor(0x4a, 0x8c, 0xc8);
        water.setColorAt(0, deep.lighter(125));
        water.setColorAt(1, deep.darker(115));
        // The water runs 40 pixels past the shore; the bank ridge drawn next covers that strip.
        m_painter.fillRect(QRectF(0, horizon, m_w, shore - horizon + 40), water);
        m_painter.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
        for (int i = 0; i < 40; ++i) {
            const double y = Rand(horizon + 4, shore);
            const double x = Rand(0, m_w);
            m_painter.drawLine(QPointF(x, y), QPointF(x + Rand(10, 40), y));
        }
        const QPainterPath bank = Ridge(shore + m_h * 0.05, m_h * 0.03, QColor(0x8c, 0xc0, 0x64), QColor(0x46, 0x80, 0x34));
        const double top = TopAt(bank, m_w / 2.0) - m_h * 0.03;
        for (int i = RandInt(1, 3); i > 0; --i) {
            // Pines stand only in the outer fifth on either side, leaving the view of the lake
            // open.
            const double x = m_rng.bounded(2) ? Rand(0, m_w * 0.2) : Rand(m_w * 0.8, m_w);
            Pine(QPointF(x, TopAt(bank, x) + 10), m_h * Rand(0.25, 0.4), false);
        }
        Grass(top, 700, QColor(0x52, 0x8f, 0x3a));
        Flowers(top, 60);
        Rabbits(top, RandInt(1, 2));
    }

    void Mountains(ETime time)
    {
        const double horizon = m_h * Rand(0.5, 0.6);
        Sky(time, horizon);
        MountainRange(horizon, QColor(0x7a, 0x86, 0xa0), true);
        // The second, snowless range is drawn lower and in front of the snowy one.
        MountainRange(horizon + m_h * 0.06, QColor(0x5c, 0x6e, 0x6a), false);
        const QPainterPath alp = Ridge(horizon + m_h * 0.12, m_h * 0.05, QColor(0x9c, 0xc8, 0x6a), QColor(0x4f, 0x88, 0x3a));
        for (int i = RandInt(3, 7); i > 0; --i) {
            const double x = Rand(0, m_w);
            Pine(QPointF(x, TopAt(alp, x) + 8), m_h * Rand(0.12, 0.22), false);
        }
        const double top = TopAt(alp, m_w / 2.0);
        Grass(top, 700, QColor(0x5c, 0x96, 0x3e));
        Flowers(top, 90);
        Rabbits(top, RandInt(1, 2));
    }

    void Hutch(ETime time)
    {
        const double horizon = m_h * Rand(0.5, 0.58);
        // The hutch never gets a night sky; night falls back to the evening colours.
        Sky(time == ETime::Night ? ETime::Evening : time, horizon);
        Ridge(horizon, m_h * 0.03, QColor(0x88, 0xb4, 0x70), QColor(0x58, 0x8c, 0x48));
        // The hutch: two rows of boxes on legs under a shingled roof.
        const double hw = m_w * Rand(0.38, 0.5), hh = m_h * 0.36;
        // The hutch sits against the left or right side with a 6% margin, and its bottom lies 0.2
        // of the height below the horizon.
        const double hx = m_rng.bounded(2) ? m_w * 0.06 : m_w - hw - m_w * 0.06;
        const double hy = horizon + m_h * 0.2 - hh;
        const QColor wood(0xa8, 0x72, 0x3e);
        QLinearGradient boards(hx, 0, hx + hw, 0);
        boards.setColorAt(0, wood.lighter(110));
        boards.setColorAt(1, wood.darker(115));
        m_painter.setPen(QPen(wood.darker(170), 2));
        m_painter.setBrush(wood.darker(130));
        // The legs are drawn before the box so that the box covers their tops.
        m_painter.drawRect(QRectF(hx + 8, hy + hh, 10, m_h * 0.08));
        m_painter.drawRect(QRectF(hx + hw - 18, hy + hh, 10, m_h * 0.08));
        m_painter.setBrush(boards);
        m_painter.drawRect(QRectF(hx, hy, hw, hh));
        QPolygonF roof;
        roof << QPointF(hx - 18, hy) << QPointF(hx + hw + 18, hy) << QPointF(hx + hw + 8, hy - hh * 0.28)
             << QPointF(hx - 8, hy - hh * 0.28);
        m_painter.setBrush(QColor(0x8c, 0x2f, 0x24));
        m_painter.drawPolygon(roof);
        const int cols = 3;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < cols; ++col) {
                // Three columns by two rows of doors, each inset 10 pixels; the wire grid lines
                // inside are 7 pixels apart.
                const QRectF door(hx + 10 + col * (hw - 20) / cols, hy + 10 + row * (hh - 10) / 2,
                                  (hw - 20) / cols - 10, (hh - 10) / 2 - 10);
                m_painter.setPen(QPen(wood.darker(170), 2));
                m_painter.setBrush(QColor(0x2b, 0x22, 0x1a));
                m_painter.drawRect(door);
                m_painter.setPen(QPen(QColor(0xb8, 0xb8, 0xb0), 1));
                for (double x = door.left() + 6; x < door.right(); x += 7)
                    m_painter.drawLine(QPointF(x, door.top()), QPointF(x, door.bottom()));
                for (double y = door.top() + 6; y < door.bottom(); y += 7)
                    m_painter.drawLine(QPointF(door.left(), y), QPointF(door.right(), y));
            }
        }
        // Straw on the ground before it.
        const double top = hy + hh + m_h * 0.06;
        m_painter.fillRect(QRectF(0, top, m_w, m_h - top), QColor(0x8a, 0xa8, 0x52));
        for (int i = 0; i < 500; ++i) {
            const QPointF a(Rand(0, m_w), Rand(top, m_h));
            m_painter.setPen(QPen(QColor(0xe0, 0xc0, 0x60).lighter(RandInt(85, 120)), 1.4));
            const double angle = Rand(0, M_PI);
            m_painter.drawLine(a, a + QPointF(std::cos(angle) * 12, std::sin(angle) * 4));
        }
        Grass(top, 300, QColor(0x5a, 0x90, 0x3e));
        Rabbits(top, RandInt(1, 3));
    }

    void Winter(ETime time)
    {
        const double horizon = m_h * Rand(0.48, 0.58);
        Sky(time, horizon);
        MountainRange(horizon, QColor(0x9a, 0xa8, 0xc0), true);
        const QPainterPath snow = Ridge(horizon + m_h * 0.1, m_h * 0.05, QColor(0xf8, 0xfa, 0xff), QColor(0xc6, 0xd4, 0xe8));
        for (int i = RandInt(3, 8); i > 0; --i) {
            const double x = Rand(0, m_w);
            Pine(QPointF(x, TopAt(snow, x) + 10), m_h * Rand(0.15, 0.35), true);
        }
        const double top = TopAt(snow, m_w / 2.0);
        // Tracks across the snow.
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor(0x9a, 0xaa, 0xc4, 160));
        // Tracks start left of the first third of the width and step 28 to 40 pixels right,
        // drifting up or down by up to 6 each step, until they leave the image.
        double x = Rand(-20, m_w * 0.3), y = Rand(top + 20, m_h - 20);
        while (x < m_w) {
            m_painter.drawEllipse(QPointF(x, y), 4, 2.5);
            m_painter.drawEllipse(QPointF(x + 8, y + 4), 3, 2);
            x += Rand(28, 40);
            y += Rand(-6, 6);
        }
        const int count = RandInt(1, 2);
        for (int i = 0; i < count; ++i) {
            const double ry = Rand(top + (m_h - top) * 0.4, m_h - 10);
            CCoat coat = RandomCoat();
            Rabbit(QPointF(Rand(m_w * 0.1, m_w * 0.9), ry), m_h * 0.12 + (ry - top) / (m_h - top) * m_h * 0.14,
                   coat, m_rng.bounded(2) == 0);
        }
        m_painter.setPen(Qt::NoPen);
        // The snowflakes are drawn last, over the whole picture, rabbits included.
        for (int i = 0; i < 400; ++i) {
            m_painter.setBrush(QColor(255, 255, 255, RandInt(120, 230)));
            const double r = Rand(0.8, 3.0);
            m_painter.drawEllipse(QPointF(Rand(0, m_w), Rand(0, m_h)), r, r);
        }
    }

    void Garden(ETime time)
    {
        const double horizon = m_h * Rand(0.35, 0.45);
        // The garden never gets a night sky; night falls back to morning.
        Sky(time == ETime::Night ? ETime::Morning : time, horizon);
        Ridge(horizon, m_h * 0.03, QColor(0x7e, 0xb0, 0x6a), QColor(0x5a, 0x8a, 0x48));
        // Vegetable rows running towards the viewer.
        const double top = horizon + m_h * 0.06;
        m_painter.fillRect(QRectF(0, top, m_w, m_h - top), QColor(0x6b, 0x4a, 0x2c));
        const int rows = 7;
        for (int r = 0; r < rows; ++r) {
            const double t = double(r + 1) / rows;
            // Rows are spaced by the square of t, so they crowd towards the horizon. The carrot
            // size grows from about 6 to 20 towards the viewer.
            const double y = top + (m_h - top) * t * t;
            const double size = 4 + t * 16;
            for (double x = Rand(0, size); x < m_w; x += size * 1.6) {
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(QColor(0xe8, 0x7b, 0x1e));
                QPolygonF carrot;
                carrot << QPointF(x - size * 0.2, y - size * 0.1) << QPointF(x + size * 0.2, y - size * 0.1)
                       << QPointF(x, y + size * 0.2);
                m_painter.drawPolygon(carrot);
                m_painter.setPen(QPen(QColor(0x3e, 0x8e, 0x2a), 1 + t * 2));
                for (int leaf = -1; leaf <= 1; ++leaf)
                    m_painter.drawLine(QPointF(x, y - size * 0.1), QPointF(x + leaf * size * 0.3, y - size * 0.9));
            }
        }
        Rabbits(top, RandInt(1, 2));
    }

    void Quilt()
    {
        static const QColor pastels[] = {QColor(0xf6, 0xd6, 0xad), QColor(0xc9, 0xe4, 0xca), QColor(0xbf, 0xd7, 0xea),
                                         QColor(0xf1, 0xc0, 0xc8), QColor(0xe6, 0xdc, 0xf3), QColor(0xfa, 0xf0, 0xc8)};
        // Tiles of 110 to 160 pixels cover the image; the last row and column are cut off by the
        // image edges.
        const int cell = RandInt(110, 160);
        for (int y = 0; y < m_h; y += cell) {
            for (int x = 0; x < m_w; x += cell) {
                const QRectF r(x, y, cell, cell);
                m_painter.fillRect(r, pastels[RandInt(0, 5)]);
                m_painter.setPen(QPen(QColor(255, 255, 255, 180), 2, Qt::DashLine));
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawRect(r.adjusted(5, 5, -5, -5));
                // Each tile shows a rabbit, a carrot or a clover, with equal chances.
                switch (RandInt(0, 2)) {
                case 0:
                    // The foot is set below the tile's centre so the sitting rabbit appears
                    // roughly centred.
                    Rabbit(r.center() + QPointF(-cell * 0.05, cell * 0.32), cell * 0.55, RandomCoat(), m_rng.bounded(2) == 0);
                    break;
                case 1:
                    Carrot(r.center(), cell * 0.5);
                    break;
                default:
                    Clover(r.center(), cell * 0.18);
                    break;
                }
            }
        }
    }

    void Carrot(const QPointF& centre, double size)
    {
        m_painter.save();
        m_painter.translate(centre);
        // Tilted by up to 40 degrees either way; restore undoes the transform.
        m_painter.rotate(Rand(-40, 40));
        m_painter.setPen(QPen(QColor(0xb8, 0x55, 0x10), 1.5));
        QLinearGradient body(-size * 0.12, 0, size * 0.12, 0);
        body.setColorAt(0, QColor(0xf5, 0x9a, 0x3c));
        body.setColorAt(1, QColor(0xd8, 0x6a, 0x14));
        m_painter.setBrush(body);
        QPolygonF carrot;
        carrot << QPointF(-size * 0.13, -size * 0.3) << QPointF(size * 0.13, -size * 0.3) << QPointF(0, size * 0.45);
        m_painter.drawPolygon(carrot);
        m_painter.setPen(QPen(QColor(0x3a, 0x8a, 0x2a), 3));
        for (int leaf = -1; leaf <= 1; ++leaf)
            m_painter.drawLine(QPointF(0, -size * 0.3), QPointF(leaf * size * 0.15, -size * 0.52));
        m_painter.restore();
    }

    void Clover(const QPointF& centre, double r)
    {
        m_painter.setPen(QPen(QColor(0x2e, 0x70, 0x2a), 1.5));
        m_painter.setBrush(QColor(0x4c, 0xa0, 0x44));
        for (int leaf = 0; leaf < 3; ++leaf) {
            // Three leaves 120 degrees apart, the first pointing straight up, then a stem drawn
            // over them down to the right.
            const double a = -M_PI / 2 + leaf * 2 * M_PI / 3;
            m_painter.drawEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r), r, r);
        }
        m_painter.setPen(QPen(QColor(0x2e, 0x70, 0x2a), 3));
        m_painter.drawLine(centre, centre + QPointF(r * 0.6, r * 2.2));
    }

    void Vignette()
    {
        // Stays clear within 60% of half the diagonal and darkens towards the edges, reaching full
        // strength exactly at the corners.
        QRadialGradient dark(QPointF(m_w / 2.0, m_h / 2.0), std::hypot(m_w, m_h) / 2);
        dark.setColorAt(0.6, QColor(0, 0, 0, 0));
        dark.setColorAt(1, QColor(0, 0, 0, 110));
        m_painter.fillRect(m_image.rect(), dark);
    }

    QImage& m_image;
    QPainter m_painter;
    QRandomGenerator m_rng;
    int m_w;
    int m_h;
};

// Most pictures are 950 x 600, which fills the start screen best; a few are taller.
QSize PictureSize(int number)
{
    // Multiples of 34 are also multiples of 17, so this test must come first. Of numbers 1 to 121,
    // pictures 34, 68 and 102 get this size, and 17, 51, 85 and 119 get the next.
    if (number % 34 == 0)
        return QSize(950, 686);
    if (number % 17 == 0)
        return QSize(556, 552);
    return QSize(950, 600);
}

bool WritePicture(int number, const QString& folder)
{
    QImage image(PictureSize(number), QImage::Format_RGB32);
    // Filled before drawing, so every pixel has a defined value even where a scene leaves gaps.
    image.fill(Qt::black);
    static const EScene scenes[] = {EScene::Meadow, EScene::Lake, EScene::Hutch, EScene::Mountains,
                                    EScene::Meadow, EScene::Winter, EScene::Garden, EScene::Quilt};
    // Scenes repeat in a cycle of eight, with meadows taking two of the slots. Picture 1 is a
    // meadow and picture 8 a quilt.
    const EScene scene = scenes[(number - 1) % 8];
    // Integer division slows the cycle of times. For number 3, 21 / 8 = 2 gives Evening; for
    // number 5, 35 / 8 = 4 and 4 % 4 = 0 give Morning.
    const ETime time = ETime((number * 7 / 8) % 4);
    // The temporary drawer ends its painter inside Draw, so the image is finished before it is
    // written.
    CSceneDrawer(image, number).Draw(scene, time);

    // Number 1 is written as 101.jpg, so the file names match the ids in the resource list.
    QImageWriter writer(QStringLiteral("%1/%2.jpg").arg(folder).arg(number + kFirstId - 1), "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(number % 2 == 0); // both kinds of JPEG, as photos come
    if (!writer.write(image)) {
        std::fprintf(stderr, "tovik_bilder: %s\n", qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool WriteResourceList(const QString& folder)
{
    QFile qrc(folder + QStringLiteral("/tovik.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&qrc);
    // Each file gets its id, without ".jpg", as its alias under the /BILD prefix.
    out << "<RCC>\n  <qresource prefix=\"/BILD\">\n";
    for (int id = kFirstId; id < kFirstId + kCount; ++id)
        out << "    <file alias=\"" << id << "\">" << id << ".jpg</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // Succeeds only if both the stream and the flush did; the file is closed when it goes out of
    // scope.
    return out.status() == QTextStream::Ok && qrc.flush();
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage; 1 means a folder, picture or resource file failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovik_bilder <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tovik_bilder: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int number = 1; number <= kCount; ++number) {
        // Stops at the first picture that fails, before the resource list is written.
        if (!WritePicture(number, folder))
            return 1;
    }
    return WriteResourceList(folder) ? 0 : 1;
}

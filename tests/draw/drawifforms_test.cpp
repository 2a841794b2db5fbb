/*
 * Calls the drawing methods of TDrawIF through their int and TMeter overloads and expects the same
 * back-end log from each form of a method. families() is the table: it pairs the forms with a
 * function that works out the expected lines. The test at the end runs the table for two targets,
 * sets scale and origin once for each, and takes the expected numbers from Units in the unit mode
 * the facade reports. Paths are begun and flushed around the forms so that none affects the next.
 */
#include "draw/drawif.h"
#include "drawrecorder.h"

#include <gtest/gtest.h>

#include <functional>

using zandrel::TDrawIF;
using zandrel::TMeter;

// Every int and TMeter form of every drawing family reaches the back-end as the same call. At scale 10 an integer
// v and the length TMeter(10 v) stand for the same model value, so each form of a family may mix them freely and
// still give one expected call; x, y and lengths get different values so that a swapped argument shows.
namespace {

// Has the scale of 10 built in, so it stands for the model value v only on a facade set to that
// scale.
TMeter M(int v)
{
    return TMeter(10 * v);
}

// The back-end units of a model value v in one unit mode, with the origin (1000, 2000) set at scale 10.
struct Units
{
    // As reported by GetUnitMode. In mode 0 the back-end receives model values; otherwise it
    // receives them multiplied by the scale.
    int mode;
    // For v = 3 this is 1003 in mode 0 and 30 + 10000 = 10030 otherwise, as the origin is scaled
    // too.
    int x(int v) const { return mode == 0 ? v + 1000 : 10 * v + 10000; }
    // The origin differs from that of x, so a value converted for the wrong axis is off by 1000 or
    // by 10000.
    int y(int v) const { return mode == 0 ? v + 2000 : 10 * v + 20000; }
    // Leaves the origin out: a length of 3 is 3 or 30 wherever the origin lies.
    int length(int v) const { return mode == 0 ? v : 10 * v; }
};

// Has to follow the recorder's format to the letter, name(a, b), because the test compares
// strings.
QString call(const char *name, std::initializer_list<QString> arguments)
{
    return QString::fromLatin1(name) + u'(' + QStringList(arguments).join(QStringLiteral(", ")) + u')';
}

QString n(int v)
{
    return QString::number(v);
}

// One drawing method with its overloads. The test runs the forms one after another and holds each
// against the one result of expected.
struct Family
{
    const char *name;
    // LineTo sets this as well: without a path it would be logged as a MoveTo.
    bool needsPath; // BezierTo extends a path begun before
    // The number of forms varies, with six for Rectangle and four for the others, so the test goes
    // by the size.
    std::vector<std::function<void(TDrawIF &)>> forms;
    // A function and not a fixed list, because the numbers depend on a unit mode that is known
    // only once a facade exists.
    std::function<QStringList(const Units &)> expected;
};

std::vector<Family> families()
{
    // The lambdas that use these strings capture them by value. They run after this function has
    // returned, when a reference would dangle.
    const QString t = QStringLiteral("t");
    const QString file = QStringLiteral("p.png");
    const QString stroke = QStringLiteral("StrokePath(false, false, true)");
    // A new overload is covered by adding it to the forms of its family; a new method needs an
    // entry of its own.
    return {
        {"FillRect",
         false,
         {[](TDrawIF &d) { d.FillRect(TRect{1, 2, 3, 4}); }, [](TDrawIF &d) { d.FillRect(1, M(2), 3, M(4)); },
          [](TDrawIF &d) { d.FillRect(M(1), 2, M(3), 4); }, [](TDrawIF &d) { d.FillRect(M(1), M(2), M(3), M(4)); }},
         [](const Units &u) { return QStringList{call("FillRect", {n(u.x(1)), n(u.y(2)), n(u.x(3)), n(u.y(4))})}; }},
        {"MoveTo",
         false,
         {[](TDrawIF &d) { d.MoveTo(1, 2); }, [](TDrawIF &d) { d.MoveTo(1, M(2)); },
          [](TDrawIF &d) { d.MoveTo(M(1), 2); }, [](TDrawIF &d) { d.MoveTo(M(1), M(2)); }},
         [](const Units &u) { return QStringList{call("MoveTo", {n(u.x(1)), n(u.y(2))})}; }},
        {"LineTo",
         true,
         {[](TDrawIF &d) { d.LineTo(1, 2); }, [](TDrawIF &d) { d.LineTo(1, M(2)); },
          [](TDrawIF &d) { d.LineTo(M(1), 2); }, [](TDrawIF &d) { d.LineTo(M(1), M(2)); }},
         [](const Units &u) { return QStringList{call("LineTo", {n(u.x(1)), n(u.y(2))})}; }},
        {"HLine",
         false,
         {[](TDrawIF &d) { d.HLine(1, 2, 3); }, [](TDrawIF &d) { d.HLine(1, M(2), 3); },
          [](TDrawIF &d) { d.HLine(M(1), 2, M(3)); }, [](TDrawIF &d) { d.HLine(M(1), M(2), M(3)); }},
         [=](const Units &u) {
             // HLine has no back-end call of its own and arrives as move, line and stroke. In mode
             // 0 it runs from 1001 to 1001 + 3 = 1004, otherwise from 10010 to 10040.
             return QStringList{call("MoveTo", {n(u.x(1)), n(u.y(2))}),
                                call("LineTo", {n(u.x(1) + u.length(3)), n(u.y(2))}), stroke};
         }},
        {"VLine",
         false,
         {[](TDrawIF &d) { d.VLine(1, 2, 3); }, [](TDrawIF &d) { d.VLine(1, M(2), M(3)); },
          [](TDrawIF &d) { d.VLine(M(1), 2, 3); }, [](TDrawIF &d) { d.VLine(M(1), M(2), M(3)); }},
         [=](const Units &u) {
             // The length goes to y here: 2002 to 2005 in mode 0, 20020 to 20050 otherwise.
             return QStringList{call("MoveTo", {n(u.x(1)), n(u.y(2))}),
                                call("LineTo", {n(u.x(1)), n(u.y(2) + u.length(3))}), stroke};
         }},
        {"BezierTo",
         true,
         {[](TDrawIF &d) { d.BezierTo(1, 2, 3, 4, 5, 6); },
          [](TDrawIF &d) { d.BezierTo(1, M(2), 3, M(4), 5, M(6)); },
          [](TDrawIF &d) { d.BezierTo(M(1), 2, M(3), 4, M(5), 6); },
          [](TDrawIF &d) { d.BezierTo(M(1), M(2), M(3), M(4), M(5), M(6)); }},
         [](const Units &u) {
             return QStringList{
                 call("BezierTo", {n(u.x(1)), n(u.y(2)), n(u.x(3)), n(u.y(4)), n(u.x(5)), n(u.y(6))})};
         }},
        {"Arc",
         false,
         {[](TDrawIF &d) { d.Arc(1, 2, 3, 4, 5, 6, 7, 8); },
          [](TDrawIF &d) { d.Arc(1, M(2), 3, M(4), 5, M(6), 7, M(8)); },
          [](TDrawIF &d) { d.Arc(M(1), 2, M(3), 4, M(5), 6, M(7), 8); },
          [](TDrawIF &d) { d.Arc(M(1), M(2), M(3), M(4), M(5), M(6), M(7), M(8)); }},
         [](const Units &u) {
             // All eight values are positions, so each takes the origin of its axis and none is
             // converted as a length.
             return QStringList{call("Arc", {n(u.x(1)), n(u.y(2)), n(u.x(3)), n(u.y(4)), n(u.x(5)), n(u.y(6)),
                                             n(u.x(7)), n(u.y(8))})};
         }},
        {"Circle",
         false,
         {[](TDrawIF &d) { d.Circle(1, 2, 3, true); }, [](TDrawIF &d) { d.Circle(1, M(2), 3, true); },
          [](TDrawIF &d) { d.Circle(M(1), 2, 3, true); }, [](TDrawIF &d) { d.Circle(M(1), M(2), M(3), true); }},
         [](const Units &u) {
             // The 3 is a length and gets no origin, although two positions come before it.
             return QStringList{call("Circle", {n(u.x(1)), n(u.y(2)), n(u.length(3)), QStringLiteral("true")})};
         }},
        {"Ellipse",
         false,
         {[](TDrawIF &d) { d.Ellipse(1, 2, 3, 4, false); }, [](TDrawIF &d) { d.Ellipse(1, M(2), 3, M(4), false); },
          [](TDrawIF &d) { d.Ellipse(M(1), 2, M(3), 4, false); },
          [](TDrawIF &d) { d.Ellipse(M(1), M(2), M(3), M(4), false); }},
         [](const Units &u) {
             return QStringList{call("Ellipse", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(u.length(4)),
                                                 QStringLiteral("false")})};
         }},
        {"Triangle",
         false,
         {[](TDrawIF &d) { d.Triangle(1, 2, 3, 4, true); }, [](TDrawIF &d) { d.Triangle(1, M(2), 3, 4, true); },
          [](TDrawIF &d) { d.Triangle(M(1), 2, 3, 4, true); },
          [](TDrawIF &d) { d.Triangle(M(1), M(2), M(3), M(4), true); }},
         [](const Units &u) {
             return QStringList{call("Triangle", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(u.length(4)),
                                                  QStringLiteral("true")})};
         }},
        {"Rectangle",
         false,
         {[](TDrawIF &d) { d.Rectangle(1, 2, 3, 4, false); }, [](TDrawIF &d) { d.Rectangle(1, M(2), 3, 4, false); },
          [](TDrawIF &d) { d.Rectangle(1, M(2), 3, M(4), false); },
          [](TDrawIF &d) { d.Rectangle(M(1), 2, 3, 4, false); },
          [](TDrawIF &d) { d.Rectangle(M(1), 2, M(3), 4, false); },
          [](TDrawIF &d) { d.Rectangle(M(1), M(2), M(3), M(4), false); }},
         [](const Units &u) {
             // The last two numbers are lengths, unlike those of FillRect, which are a second
             // corner and take the origin.
             return QStringList{call("Rectangle", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(u.length(4)),
                                                   QStringLiteral("false")})};
         }},
        {"RectangleByCorners",
         false,
         {[](TDrawIF &d) { d.RectangleByCorners(1, 2, 7, 9, true); },
          [](TDrawIF &d) { d.RectangleByCorners(1, M(2), 7, M(9), true); },
          [](TDrawIF &d) { d.RectangleByCorners(M(1), 2, M(7), 9, true); },
          [](TDrawIF &d) { d.RectangleByCorners(M(1), M(2), M(7), M(9), true); }},
         [](const Units &u) {
             // Arrives as a plain Rectangle. The origin cancels out in the differences: 1007 -
             // 1001 = 6 in mode 0, and 10070 - 10010 = 60 otherwise.
             return QStringList{call("Rectangle", {n(u.x(1)), n(u.y(2)), n(u.x(7) - u.x(1)), n(u.y(9) - u.y(2)),
                                                   QStringLiteral("true")})};
         }},
        {"TextOut",
         false,
         {[=](TDrawIF &d) { d.TextOut(1, 2, 20, t); }, [=](TDrawIF &d) { d.TextOut(1, M(2), 20, t); },
          [=](TDrawIF &d) { d.TextOut(M(1), 2, 20, t); }, [=](TDrawIF &d) { d.TextOut(M(1), M(2), 20, t); }},
         [](const Units &u) { return QStringList{call("TextOut", {n(u.x(1)), n(u.y(2)), n(20), "\"t\""})}; }},
        {"TextOutFit",
         false,
         {[=](TDrawIF &d) { d.TextOutFit(1, 2, 3, 9, t); }, [=](TDrawIF &d) { d.TextOutFit(1, M(2), 3, 9, t); },
          [=](TDrawIF &d) { d.TextOutFit(M(1), 2, M(3), 9, t); },
          [=](TDrawIF &d) { d.TextOutFit(M(1), M(2), M(3), 9, t); }},
         [](const Units &u) {
             // The 9 is an alignment and passes unchanged, while the width before it is converted.
             return QStringList{call("TextOutFit", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(9), "\"t\""})};
         }},
        {"TextBox",
         false,
         {[=](TDrawIF &d) { d.TextBox(1, 2, 3, 36, t); }, [=](TDrawIF &d) { d.TextBox(1, M(2), 3, 36, t); },
          [=](TDrawIF &d) { d.TextBox(M(1), 2, M(3), 36, t); },
          [=](TDrawIF &d) { d.TextBox(M(1), M(2), M(3), 36, t); }},
         [](const Units &u) {
             return QStringList{call("TextBox", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(36), "\"t\""})};
         }},
        {"DrawPicture",
         false,
         {[=](TDrawIF &d) { d.DrawPicture(1, 2, 3, 4, nullptr, 64, 48, file); },
          [=](TDrawIF &d) { d.DrawPicture(1, M(2), 3, M(4), nullptr, 64, 48, file); },
          [=](TDrawIF &d) { d.DrawPicture(M(1), 2, M(3), 4, nullptr, 64, 48, file); },
          [=](TDrawIF &d) { d.DrawPicture(M(1), M(2), M(3), M(4), nullptr, 64, 48, file); }},
         [](const Units &u) {
             // 64 and 48 go through as they are, in contrast to the lengths 3 and 4 before them.
             // The null image is logged as a fixed text.
             return QStringList{call("DrawPicture", {n(u.x(1)), n(u.y(2)), n(u.length(3)), n(u.length(4)),
                                                     "no image", n(64), n(48), "\"p.png\""})};
         }},
    };
}

} // namespace

TEST(DrawForms, EveryFormConvertsEachValueByItsRole)
{
    // The facades below are not handed this object, yet their calls end up in it, so it is set up
    // before them and outlives them.
    grundora::test::RecordingBackends backends;
    for (const int target : {2, 3}) {
        TDrawIF draw(target, 0);
        // Has to come before SetOrigin. An origin keeps the length it had at the scale in force
        // when it was set, so the scaled origins in Units hold only in this order.
        draw.SetScale(10);
        draw.SetOrigin(1000, 2000);
        const Units units{draw.GetUnitMode()};
        for (const Family &family : families()) {
            // Worked out once for the family, so that every form is held to the same lines.
            const QStringList expected = family.expected(units);
            for (std::size_t form = 0; form < family.forms.size(); ++form) {
                SCOPED_TRACE(QStringLiteral("target %1, %2 form %3").arg(target).arg(family.name).arg(form + 1)
                                 .toStdString());
                if (family.needsPath)
                    draw.MoveTo(0, 0);
                // Throws away the MoveTo above and whatever the flush of the round before has
                // logged.
                backends.takeCalls();
                family.forms[form](draw);
                EXPECT_EQ(backends.takeCalls(), expected);
                // Ends the path that a MoveTo, LineTo or BezierTo form leaves pending. Without
                // this the next form could log a StrokePath ahead of its own call and fail the
                // comparison.
                draw.FlushPath(false, false, false);
            }
        }
    }
}

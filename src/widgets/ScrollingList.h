#pragma once

class QAbstractItemView;
class QAbstractScrollArea;
class QListView;
class QString;

// How the app's lists scroll and look, the same on every screen that has one: moved by the pixel,
// dragged by a finger with momentum, never sideways, without a frame, with a thin scroll bar.
class ScrollingList final
{
public:
    ScrollingList() = delete;

    // Sets list up to scroll as the app's lists do, its rows not editable. listStyle holds the
    // style rules of the list itself; the scroll bar's track takes background.
    static void setUp(QAbstractItemView *list, const QString &listStyle, const QString &background);
    // A page that scrolls as the lists do (a help text): by a finger with momentum, never sideways,
    // without a frame, with the same scroll bar. areaStyle holds the style rules of the area itself.
    static void setUpArea(QAbstractScrollArea *area, const QString &areaStyle, const QString &background);
    // A list of equal cells side by side, wrapping into rows, over background: no selection, and the
    // row under the mouse is tracked so that it can be framed.
    static void setUpGrid(QListView *list, const QString &background);
    // A finger drags area's content with momentum (up and down, or sideways for a row); a mouse
    // keeps its plain clicks and wheel.
    static void setUpDragging(QAbstractScrollArea *area);
};

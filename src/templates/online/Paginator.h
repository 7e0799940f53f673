#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;
class QVariantAnimation;

// The gallery's page bar: a first-page button, a row of numbered page buttons that scrolls sideways,
// and a last-page button, centred in the full width of its container and a tenth of its height. The
// button of the current page is marked (bold, yellow); a tap on a page button marks it, scrolls it
// to the middle of the row and tells the listener the page.
class Paginator final : public QWidget
{
    Q_OBJECT

public:
    using ClickListener = std::function<void(int page)>;

    explicit Paginator(QWidget *parent = nullptr);

    // Appends maxPage page buttons, "1" to maxPage, currPage marked; buttons made before stay.
    void buildButtons(int maxPage, int currPage);
    void setClickListener(const ClickListener &listener) { m_listener = listener; }
    void removeClickListener() { m_listener = nullptr; }

    int currPage() const { return m_currPage; }
    int maxPage() const { return m_maxPage; }

    QPushButton *firstBtn() const { return m_firstBtn; }
    QPushButton *lastBtn() const { return m_lastBtn; }
    // The row of page buttons.
    QScrollArea *con() const { return m_con; }
    const QList<QPushButton *> &pageButtons() const { return m_pages; }
    static bool isMarked(const QPushButton *button);

    // A tap on the page button of number.
    void clickBtn(int number);
    // Scrolls the row to the page button of index (its number less 1), over 300 ms.
    void scrollTo(int index);
    bool isScrolling() const;

    // The scroll position that puts the middle of the index-th button's share of the row in the
    // middle of the visible row, cut toward zero; not held to the scrollable range.
    static int scrollTarget(int contentWidth, int buttons, int index, int visibleWidth);
    // A page button's size and its font's pixel size at a DPI class.
    struct ButtonLook
    {
        QSize size;
        int fontPixels = 0;
    };
    static ButtonLook pageButtonLook(int dpiClass);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mark(int number);
    void updateEnds();
    void fitToContainer();

    QPushButton *m_firstBtn = nullptr;
    QPushButton *m_lastBtn = nullptr;
    QScrollArea *m_con = nullptr;
    QWidget *m_row = nullptr;
    QList<QPushButton *> m_pages;
    QVariantAnimation *m_scroll = nullptr;
    QPointer<QWidget> m_container;
    ClickListener m_listener;
    int m_currPage = 0;
    int m_maxPage = 0;
};

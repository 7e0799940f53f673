#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class View;

// The bar at the top of the screen that every view shares: a navigation area (the back button), the
// title (or a control in its place) and an action area. It shows the active view's controls.
class ActionBar final : public QWidget
{
    Q_OBJECT

public:
    explicit ActionBar(QWidget *parent = nullptr);

    // Shows the controls of view, giving back those of the view shown before.
    void showContent(View *view);
    // Gives the borrowed controls back to their view, hidden.
    void releaseContent();

    QString titleText() const;
    View *shownView() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void borrow(QHBoxLayout *area, QWidget *control);

    void balanceSides(bool balance);

    QWidget *m_navigationSide = nullptr;
    QWidget *m_actionSide = nullptr;
    QHBoxLayout *m_navigationArea = nullptr;
    QHBoxLayout *m_titleArea = nullptr;
    QHBoxLayout *m_actionArea = nullptr;
    QLabel *m_title = nullptr;
    QPointer<View> m_view;
    QList<QPointer<QWidget>> m_borrowed;
};

#pragma once

#include "PopUpCloseEvent.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

class PopUpSkin;

// A pop-up opened over the screen of its owner, modal (the screen beneath takes no touches) or not.
// It closes with or without a commit and close data, which its closed() signal carries. Its skin
// draws it and fades it in and out; its content goes into the skin's content group.
class PopUpContainer : public QWidget
{
    Q_OBJECT

public:
    explicit PopUpContainer(QWidget *parent = nullptr);
    ~PopUpContainer() override;

    // Opens over the window that holds owner. Opening an open pop-up does nothing.
    void open(QWidget *owner, bool modal);
    // Starts closing; closed() follows once the fade has ended. Closing a closed pop-up does nothing.
    void close(bool commit = false, const QVariant &data = QVariant());

    bool isOpen() const { return m_open; }
    bool isModal() const { return m_modal; }
    QWidget *owner() const { return m_owner; }

    PopUpSkin *skin() const { return m_skin; }
    // Replaces the skin; the old one goes with its content.
    void setSkin(PopUpSkin *skin);
    QWidget *contentGroup() const;

    // The background colour style; none draws no layer behind the content.
    std::optional<QColor> backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::optional<QColor> colour);
    double backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(double alpha);

    // The most recently opened pop-up that is still open, or null.
    static PopUpContainer *topOpen();
    static QList<PopUpContainer *> openPopUps();

signals:
    void opened();
    void closed(const PopUpCloseEvent &event);

protected:
    // Where the pop-up goes in its window: the whole window unless a subclass says otherwise.
    virtual QRect placement(const QRect &window) const;
    // Places the pop-up again (the window or the owner moved).
    void updatePlacement();

    // Tab and Shift+Tab go round the controls of an open modal pop-up and never leave it.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishClosing();
    // Whether widget is this pop-up or lies inside it.
    bool holds(const QWidget *widget) const;
    // Keeps the keyboard focus inside the top modal pop-up of now's window, whatever moved it out.
    static void keepFocusIn(QWidget *now);

    PopUpSkin *m_skin = nullptr;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_homeParent;
    // Where the keyboard focus was when a modal pop-up opened; it goes back there on closing.
    QPointer<QWidget> m_focusBefore;
    bool m_open = false;
    bool m_closing = false;
    bool m_modal = false;
    PopUpCloseEvent m_closeEvent;
    std::optional<QColor> m_backgroundColor;
    double m_backgroundAlpha = 1.0;
};

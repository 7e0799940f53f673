#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class BackKeyEvent;
class ViewNavigator;

// One screen of the navigation stack. The navigator creates it from its registered name with the
// request record it was pushed with, and calls activate() every time it comes to the top. A view
// fills the shared action bar (title, navigation area, action area) or hides it.
class View : public QWidget
{
    Q_OBJECT

public:
    enum class Lifetime
    {
        KeptWhileCovered, // stays alive under the views above it and is shown again on the way back
        RebuiltWhenShown, // destroyed when covered and built anew from its request when shown again
    };

    explicit View(QWidget *parent = nullptr);

    // The name the view was registered and pushed under.
    QString viewName() const { return m_viewName; }
    ViewNavigator *navigator() const;
    bool isActive() const { return m_active; }

    // The request record: a QVariantMap, or an invalid QVariant when the view was pushed without one.
    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }
    bool hasData() const { return m_data.isValid(); }
    QVariantMap request() const { return m_data.toMap(); }

    Lifetime lifetime() const { return m_lifetime; }
    void setLifetime(Lifetime lifetime) { m_lifetime = lifetime; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // A control shown in the title's place (a search field); none shows the title text.
    QWidget *titleContent() const { return m_titleContent; }
    void setTitleContent(QWidget *content);
    QList<QWidget *> navigationContent() const;
    void setNavigationContent(const QList<QWidget *> &controls);
    QList<QWidget *> actionContent() const;
    void setActionContent(const QList<QWidget *> &controls);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    // The device's back key while this view is active; the default handler lets the navigator act.
    virtual void backKeyPressed(BackKeyEvent &event);

signals:
    void activated();
    void deactivated();
    // Title, title content, areas or visibility of the action bar changed.
    void actionBarChanged();

protected:
    // Runs each time the view comes to the top of the stack.
    virtual void activate() { }
    // Runs each time another view covers this one or it is popped.
    virtual void deactivate() { }

    void paintEvent(QPaintEvent *event) override;

private:
    friend class ViewNavigator;

    QString m_viewName;
    QPointer<ViewNavigator> m_navigator;
    QVariant m_data;
    Lifetime m_lifetime = Lifetime::KeptWhileCovered;
    bool m_active = false;
    QString m_title;
    QPointer<QWidget> m_titleContent;
    QList<QPointer<QWidget>> m_navigationContent;
    QList<QPointer<QWidget>> m_actionContent;
    bool m_actionBarVisible = true;
};

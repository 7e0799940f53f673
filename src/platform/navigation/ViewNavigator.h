#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QVariant>
#include <QWidget>

#include <functional>

class ActionBar;
class QStackedLayout;
class View;

// The stack of screens. A view is pushed by its registered name with a request record; pushing
// always makes a new view on top. Popping shows the view below again, rebuilt from its request when
// its lifetime says so. Every showing activates the view. The device's back key goes to the active
// view first; unless it cancels the default, the navigator pops (or asks to leave on the last view).
class ViewNavigator final : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<View *()>;
    // Builds its view straight into host, the widget the navigator shows views in, so that a view
    // that is costly to build is not moved into it afterwards.
    using HostedFactory = std::function<View *(QWidget *host)>;

    explicit ViewNavigator(QWidget *parent = nullptr);
    ~ViewNavigator() override;

    // Registers (or replaces) the factory of a view name.
    void registerView(const QString &name, Factory factory);
    void registerView(const QString &name, HostedFactory factory);
    bool isRegistered(const QString &name) const { return m_factories.contains(name); }

    // data is the request record (a QVariantMap), or an invalid QVariant for none.
    void pushView(const QString &name, const QVariant &data = QVariant());
    // Builds the view of a name ahead, hidden, laid out at the navigator's size, for the next push of
    // that name without a request: a view that is costly to build is made while the app waits for
    // something else, and its push only shows it.
    void prepareView(const QString &name);
    // Removes the top view; the last view stays.
    void popView();

    View *activeView() const;
    int length() const { return int(m_entries.size()); }
    // The names of the stacked views, bottom first.
    QStringList viewNames() const;
    // The live view at a stack index, or null while a rebuilt view is covered.
    View *viewAt(int index) const;
    ActionBar *actionBar() const { return m_actionBar; }

    // Delivers the device's back key.
    void backKeyPressed();

signals:
    void viewActivated(View *view);
    // The back key's default on the last view: leave the application.
    void exitRequested();

private:
    struct Entry
    {
        QString name;
        QVariant data;
        QPointer<View> view;
    };

    void run(std::function<void()> operation);
    View *create(Entry &entry);
    void activateTop();
    void deactivateTop();
    void destroy(View *view);
    void refreshActionBar();

    QHash<QString, HostedFactory> m_factories;
    QHash<QString, QPointer<View>> m_prepared;
    QList<Entry> m_entries;
    ActionBar *m_actionBar = nullptr;
    QStackedLayout *m_stack = nullptr;
    QQueue<std::function<void()>> m_pending;
    bool m_running = false;
};

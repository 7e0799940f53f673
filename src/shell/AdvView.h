#pragma once

#include "otherapps/AdvItem.h"
#include "platform/navigation/View.h"

#include <QList>

class AdvItemRenderer;
class BackButton;
class HttpClient;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
struct HttpReply;

// The list of the maker's other apps, read at every showing from the feed on the maker's server,
// without this app; when the feed cannot be had, the list that ships with the edition stands in. A
// tap on an app opens its page; two buttons rate this app and open the maker's web site.
class AdvView final : public View
{
    Q_OBJECT

public:
    AdvView();

    // The apps the list shows, in order.
    QList<AdvItem> items() const;

    BackButton *backButton() const { return m_backBtn; }
    QListView *appsList() const { return m_list; }
    AdvItemRenderer *renderer() const { return m_renderer; }
    QPushButton *rateButton() const { return m_rate; }
    QPushButton *siteButton() const { return m_site; }

    // The address the rate button opens, and that of the maker's site, in the running edition.
    static QString rateAddress();
    static QString siteAddress();

signals:
    // The list has been filled for the latest showing: from the feed, or from the built-in list.
    void listShown(bool fromFeed);

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void feedArrived(const HttpReply &reply, quint64 showing);
    void showItems(const QList<AdvItem> &items, bool fromFeed);
    void showBuiltInList();
    void openRow(const QModelIndex &index);

    BackButton *m_backBtn = nullptr;
    QListView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
    AdvItemRenderer *m_renderer = nullptr;
    QLabel *m_emptyNote = nullptr;
    QPushButton *m_rate = nullptr;
    QPushButton *m_site = nullptr;
    HttpClient *m_http = nullptr;
    quint64 m_showing = 0;
};

#pragma once

#include "platform/navigation/View.h"

#include <QPointer>

class BackButton;
class CatalogueRowRenderer;
class OneButtonAlert;
class QListView;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

// A list of the records of one catalogue: those of one category ({text: the category}) or those a
// search found ({search: the query}), with the back and the help button. The list is made anew from
// the request at every showing, never added to; a search without hits says so. What a row shows,
// what a tap on it opens and where the message of a fruitless search leads are each screen's own.
class CatalogueListView : public View
{
    Q_OBJECT

public:
    // The keys of the request a list opens with: the text searched for, or the category to show.
    static inline const QString searchKey = QStringLiteral("search");
    static inline const QString categoryKey = QStringLiteral("text");

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListView *symbolsList() const { return m_symbolsList; }
    // The message of a search without hits while it is open, else null.
    OneButtonAlert *nothingFoundAlert() const;

protected:
    // titleKey names the screen's title, which is also the list's name; the screen takes renderer
    // over and draws its rows with it.
    CatalogueListView(const QString &titleKey, CatalogueRowRenderer *renderer);

    CatalogueRowRenderer *rowRenderer() const { return m_renderer; }

    // The records of a category and those a search finds, as positions in the screen's catalogue.
    virtual QList<qsizetype> recordsOfCategory(const QString &category) const = 0;
    virtual QList<qsizetype> searchRecords(const QString &query) const = 0;
    // The row of the list for the record at a position in the catalogue.
    virtual QStandardItem *makeRow(qsizetype record) const = 0;
    // A tap on a row while the screen is active.
    virtual void rowTapped(const QModelIndex &index) = 0;
    // The message of a fruitless search has closed.
    virtual void nothingFoundClosed() = 0;

    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fitCells();
    void tapped(const QModelIndex &index);
    void showNothingFound();

    QString m_titleKey;
    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListView *m_symbolsList = nullptr;
    QStandardItemModel *m_model = nullptr;
    CatalogueRowRenderer *m_renderer = nullptr;
    QPointer<OneButtonAlert> m_alert;
};

#pragma once

#include "platform/pictures/PictureCache.h"

#include <QSet>
#include <QStyledItemDelegate>

// A row of the list of the maker's other apps, drawn as a card: the app's icon of 64 x 64 pixels,
// its name, its description beneath, and an arrow at the row's end. Icons load when their row is
// first drawn; iconLoaded() asks the list to draw again once one has come.
class AdvItemRenderer final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // What each item of the list holds besides its name (the display text).
    static constexpr int DescRole = Qt::UserRole + 1;
    static constexpr int IconRole = Qt::UserRole + 2;
    static constexpr int UrlRole = Qt::UserRole + 3;
    static constexpr int ICON_SIZE = 64;

    explicit AdvItemRenderer(QObject *parent = nullptr);

    // The icon of a source as far as it has loaded: null until then, and for one that failed.
    QImage icon(const QString &source) const;

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void iconLoaded();

private:
    void requestIcon(const QString &source) const;

    mutable PictureCache m_icons;
    mutable QSet<QString> m_requested;
    QImage m_arrow;
};

/*
 * Declares a painter that turns a page number into one 800 by 600 image, built from shared drawing
 * helpers. The page methods and the helpers pass along the same QPainter. Those that take `error`
 * can report a failure through it, while the static helpers report nothing and use no object
 * state.
 */
#pragma once

#include "EmojiPainter.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the flat illustrations of the help pages, one per page topic.
class HelpPainter
{
public:
    // Matches the six page methods declared below, so a new topic needs both another method and a
    // higher value here.
    static constexpr int Count = 6;
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    explicit HelpPainter(const EmojiPainter &emoji);

    // `page` runs from 1 to Count.
    QImage paint(int page, QString *error) const;

private:
    struct Board
    {
        QColor top;
        QColor bottom;
    };

    void howItWorks(QPainter *p, QString *error) const;
    void composing(QPainter *p, QString *error) const;
    void ownPictures(QPainter *p, QString *error) const;
    void ownAffirmations(QPainter *p, QString *error) const;
    void savingTemplate(QPainter *p, QString *error) const;
    void openingTemplate(QPainter *p, QString *error) const;

    static void backdrop(QPainter *p, const QColor &top, const QColor &bottom);
    static void board(QPainter *p, const QRectF &rect, const Board &colors, qreal radius = 14);
    // A small board as shown on a template card: a background and a few pictures.
    void miniBoard(QPainter *p, const QRectF &rect, int variant, QString *error) const;
    void emoji(
        QPainter *p, QPointF centre, qreal size, qreal angle, QStringView sequence, QString *error) const;
    static void text(QPainter *p, QPointF centre, qreal angle, const QString &family, int pixelSize,
        bool bold, bool italic, const QColor &color, const QString &line);
    static void selection(QPainter *p, const QRectF &rect);
    static void touch(QPainter *p, QPointF at);
    static void arrow(QPainter *p, QPointF from, QPointF to, qreal bend, const QColor &color);
    static void bars(QPainter *p, QRectF area, int count, const QColor &color);

    // Not owned: the EmojiPainter handed to the constructor must outlive this object, so a
    // temporary must not be passed there.
    const EmojiPainter &m_emoji;
};

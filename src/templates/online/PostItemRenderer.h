#pragma once

#include "Star.h"
#include "templates/gallery/GalleryBoard.h"

#include <QList>
#include <QWidget>

#include <functional>

class BitmapImage;
class ImageButton;
class PictureCache;
class QLabel;
class Star_small;

// A row of the online gallery: one published board with its picture, title, description, wish
// date, author, date of publication and rating in stars, and two buttons, one that opens the board
// in the editor and one that reviews it. A tap on the title opens the post's page in the browser.
// The list makes rows once, sized by the DPI class, and shows other boards in them as it scrolls.
class PostItemRenderer final : public QWidget
{
    Q_OBJECT

public:
    using RowFunction = std::function<void(PostItemRenderer *row)>;

    explicit PostItemRenderer(QWidget *parent = nullptr);

    // The row's height and its picture's width at a DPI class.
    static int rowHeight(int dpiClass);
    static int pictureWidth(int dpiClass);
    // The board pictures of every row as the rows show them, shared, so that a board shown again is
    // neither fetched nor scaled again.
    static PictureCache &imageCache();
    // The five stars of a rating, left to right: a full star for each whole one, a half star only
    // for an exact remaining half, the rest empty; a rating that is no number shows five empty.
    static QList<Star::State> starStates(const QString &rating);

    // Shows record; none leaves the row as it is.
    void setData(const GalleryBoard *record);
    const GalleryBoard &data() const { return m_record; }
    QString id() const { return m_record.id; }

    // Set by the screen for every row; each acts on the row whose button was tapped.
    RowFunction openTemplateFunction;
    RowFunction sendReviewFunction;

    BitmapImage *imageMap() const { return m_imageMap; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QLabel *dataLabel() const { return m_dataLabel; }
    QLabel *authorLabel() const { return m_authorLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    const QList<Star_small *> &stars() const { return m_stars; }
    ImageButton *openButton() const { return m_openBtn; }
    ImageButton *reviewButton() const { return m_reviewBtn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildStars(const QString &rating);
    void showPicture(const QString &source);
    void openPostPage();

    GalleryBoard m_record;
    // The address of the picture shown or on its way.
    QString m_pictureSource;
    BitmapImage *m_imageMap = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_dataLabel = nullptr;
    QLabel *m_authorLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QList<Star_small *> m_stars;
    ImageButton *m_openBtn = nullptr;
    ImageButton *m_reviewBtn = nullptr;
    bool m_namePressed = false;
};

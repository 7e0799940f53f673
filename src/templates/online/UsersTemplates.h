#pragma once

#include "platform/navigation/View.h"
#include "templates/gallery/GalleryBoard.h"
#include "templates/gallery/GalleryFailure.h"
#include "templates/gallery/GalleryPage.h"

#include <QList>
#include <QPointer>
#include <QString>

class BackButton;
class BusyIndicator;
class CalloutContainer;
class GalleryClient;
class OneButtonAlert;
class Paginator;
class PostItemRenderer;
class PostList;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class ReviewAlert;

// The online gallery: the boards users have published, a page at a time, newest or best rated
// first. A row's title opens the post's page, its review button a pop-up with stars and a comment,
// its open button the board in the editor as a new board. The screen stays alive while covered and
// reads its page anew at every showing; the page bar is built from the first page it reads.
class UsersTemplates final : public View
{
    Q_OBJECT

public:
    static inline const QString dateOrder = QStringLiteral("date");
    static inline const QString ratingOrder = QStringLiteral("rating");

    UsersTemplates();

    // The first test a review's entries fail, as the key of its message; empty when they pass.
    // Lengths in 16-bit text units: an author of 3 to 12, a comment of at most 155.
    static QString reviewProblem(const QString &author, const QString &comment);

    QString sorting() const { return m_sorting; }
    int selectedPage() const { return m_selectedPage; }
    int currPage() const { return m_currPage; }
    int allPages() const { return m_allPages; }
    bool firstTime() const { return m_firstTime; }
    // The boards of the page shown.
    const QList<GalleryBoard> &postsAC() const { return m_postsAC; }
    QString currId() const { return m_currId; }
    QString currNonce() const { return m_currNonce; }
    QString currTemplateId() const { return m_currTemplateId; }

    BackButton *backButton() const { return m_backBtn; }
    PostList *boardsList() const { return m_boardsList; }
    Paginator *paginator() const { return m_paginator; }
    QPushButton *sortBtn() const { return m_sortBtn; }
    CalloutContainer *sortMenu() const { return m_sortMenu; }
    QRadioButton *dateRadio() const { return m_dateRadio; }
    QRadioButton *ratiingRadio() const { return m_ratiingRadio; }
    BusyIndicator *indicator() const { return m_indicator; }
    ReviewAlert *alert5() const { return m_alert5; }
    OneButtonAlert *message() const { return m_message; }
    GalleryClient *client() const { return m_client; }

protected:
    void activate() override;
    void deactivate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void getData(bool shownBusy);
    void getResult(const GalleryResult<GalleryPage> &result);
    void pageChosen(int page);
    void dateRadio_clickHandler(QRadioButton *choice);
    void showSorting();
    void openReviewWnd(PostItemRenderer *row);
    void reviewOk();
    void sendReview(const QString &author, const QString &comment);
    void clearAlert();
    void openTemplate(PostItemRenderer *row);
    void select(PostItemRenderer *row);
    void busy();
    void done();
    void tell(const QString &titleKey, const QString &text);
    void placeIndicator();

    BackButton *m_backBtn = nullptr;
    PostList *m_boardsList = nullptr;
    Paginator *m_paginator = nullptr;
    QPushButton *m_sortBtn = nullptr;
    CalloutContainer *m_sortMenu = nullptr;
    QButtonGroup *m_sortingGroup = nullptr;
    QRadioButton *m_dateRadio = nullptr;
    QRadioButton *m_ratiingRadio = nullptr;
    BusyIndicator *m_indicator = nullptr;
    ReviewAlert *m_alert5 = nullptr;
    OneButtonAlert *m_message = nullptr;
    GalleryClient *m_client = nullptr;

    QString m_sorting = dateOrder;
    int m_selectedPage = 1;
    int m_currPage = 0;
    int m_allPages = 0;
    bool m_firstTime = true;
    QList<GalleryBoard> m_postsAC;
    QString m_currId;
    QString m_currNonce;
    QString m_currTemplateId;
    // Requests that the busy indicator stands for.
    int m_waiting = 0;
    // A board is on its way to the editor; a second tap waits for it.
    bool m_opening = false;
};

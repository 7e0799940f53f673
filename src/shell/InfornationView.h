#pragma once

#include "platform/navigation/View.h"

#include <QList>

class BackButton;
class QPushButton;

// The help topics: seven buttons, one for each help page, each named after its page's number. A tap
// opens the page; the back button goes back in every edition.
class InfornationView final : public View
{
    Q_OBJECT

public:
    static constexpr int PAGE_COUNT = 7;

    InfornationView();

    BackButton *backButton() const { return m_backBtn; }
    // The button of a page, 1 to PAGE_COUNT.
    QPushButton *topicButton(int page) const;
    QPushButton *newBoardBtn() const { return topicButton(2); }
    QPushButton *newTemplateBtn() const { return topicButton(6); }

protected:
    void activate() override;

private:
    void openPage(const QPushButton *button);

    BackButton *m_backBtn = nullptr;
    QList<QPushButton *> m_topics;
};

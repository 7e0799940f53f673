/*
 * Fills a view with a centred notice and puts a back button into its navigation content. The
 * notice is looked up once, at construction, while the title and the back button's label are
 * refreshed at each activation.
 */
#include "PlaceholderView.h"

#include "BackButton.h"
#include "ScreenHost.h"
#include "platform/device/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

PlaceholderView::PlaceholderView(const QString &titleKey) : m_titleKey(titleKey)
{
    m_back = new BackButton(this, BackButton::Action::Pop);
    // The back button goes to the navigation content, so the column below holds the notice alone.
    setNavigationContent({ m_back });
    auto *column = new QVBoxLayout(this);
    auto *notice = new QLabel(ScreenHost::textOf(u"PLACEHOLDER_TEXT"_s), this);
    notice->setObjectName(u"placeholderNotice"_s);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setFont(Theme::font(16));
    notice->setStyleSheet(u"color: #94A3B8;"_s);
    column->addWidget(notice);
}

void PlaceholderView::activate()
{
    setTitle(ScreenHost::textOf(m_titleKey));
    m_back->refreshLabel();
}

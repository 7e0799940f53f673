/*
 * Builds its widgets once in the constructor and fills in what can change on each showing: title,
 * picture, texts and the choice of template buttons. The picture's address comes from the request,
 * under the keys of SavedBoardPicture, and is read again whenever the preview, the template form
 * or the share screen needs it, so no member holds it. Which template buttons show depends on
 * currTemplate and listTemplates in Main. Both buttons end in openForm(), which settles whether
 * the form stores a new template or overwrites one. The congratulation opens over the screen in
 * activate() and is closed by deactivate().
 */
#include "SaveTemplateView.h"

#include "SaveFieldView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "shell/ExitView.h"
#include "shell/Main.h"
#include "shell/SavedBoardPicture.h"
#include "shell/ScreenNames.h"
#include "templates/ScreenParts.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton *templateButton(QWidget *parent, const QString &name, const QString &textKey, const QString &role)
{
    auto *button = new QPushButton(Main::text(textKey), parent);
    button->setObjectName(name);
    button->setProperty("role", role);
    button->setIcon(Theme::icon(u"save.png"_s));
    const int icon = DeviceScreen::scaled(26);
    button->setIconSize(QSize(icon, icon));
    button->setMinimumHeight(DeviceScreen::scaled(50));
    button->setMinimumWidth(DeviceScreen::scaled(210));
    button->setFont(Theme::font(15, true));
    return button;
}

} // namespace

SaveTemplateView::SaveTemplateView()
{
    setObjectName(ScreenNames::saveTemplateView);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 5);
    setActionContent({ m_helpBtn });

    m_preview = new BitmapImage(this);
    m_preview->setObjectName(u"preview"_s);
    m_preview->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    m_preview->setSmooth(true);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_preview->setMinimumSize(DeviceScreen::scaled(160), DeviceScreen::scaled(120));

    m_congLabel = new QLabel(this);
    m_congLabel->setObjectName(u"congLabel"_s);
    m_congLabel->setWordWrap(true);
    m_congLabel->setAlignment(Qt::AlignCenter);
    m_congLabel->setFont(Theme::font(16, true));
    m_congLabel->setStyleSheet(u"color: #F8FAFC;"_s);

    m_newBtn = templateButton(this, u"newBtn"_s, u"TEMPLATE_SAVE_NEW"_s, u"secondary"_s);
    m_oldBtn = templateButton(this, u"oldBtn"_s, u"TEMPLATE_SAVE_OLD"_s, u"primary"_s);
    connect(m_newBtn, &QPushButton::clicked, this, [this] { openForm(false); });
    connect(m_oldBtn, &QPushButton::clicked, this, [this] { openForm(true); });

    m_rateBtn = ScreenParts::pictureButton(this, u"rateBtn"_s, u"rate.png"_s, u"TEMPLATE_RATE"_s);
    m_shareBtn = ScreenParts::pictureButton(this, u"shareBtn"_s, u"share.png"_s, u"TEMPLATE_SHARE"_s);
    connect(m_rateBtn, &ImageButton::clicked, this, [] {
        Main *app = Main::instance();
        app->device().openUrl(app->isIosEdition() ? app->APP_URL : ExitView::rateAddress(app->APP_ID));
    });
    connect(m_shareBtn, &ImageButton::clicked, this, [this] {
        // The request is read at the click and these three entries alone go on; a key it lacks
        // arrives as an invalid QVariant.
        const QVariantMap saved = request();
        navigator()->pushView(ScreenNames::shareItView,
            QVariantMap { { SavedBoardPicture::urlKey, saved.value(SavedBoardPicture::urlKey) },
                { SavedBoardPicture::fileNameKey, saved.value(SavedBoardPicture::fileNameKey) },
                { SavedBoardPicture::nativePathKey, saved.value(SavedBoardPicture::nativePathKey) } });
    });

    m_congrat = new OneButtonAlert(this);
    m_congrat->setObjectName(u"congratulation"_s);

    // The picture above, the words and the buttons below it across the screen's width.
    const int gap = DeviceScreen::scaled(12);
    auto *screen = new QVBoxLayout(this);
    screen->setContentsMargins(gap, gap, gap, gap);
    screen->setSpacing(gap);
    screen->addWidget(m_preview, 1);
    // Three lines are reserved whatever the text's length, so a change between texts that fit in
    // them leaves the picture's height alone. The label's font must be set before this, since the
    // height is taken from its metrics.
    m_congLabel->setMinimumHeight(3 * QFontMetrics(m_congLabel->font()).lineSpacing());
    screen->addWidget(m_congLabel);
    auto *templates = new QHBoxLayout;
    templates->setSpacing(DeviceScreen::scaled(10));
    // A box layout leaves hidden widgets out, so with equal stretches at both ends a single
    // visible button still stands in the middle.
    templates->addStretch(1);
    templates->addWidget(m_newBtn);
    templates->addWidget(m_oldBtn);
    templates->addStretch(1);
    screen->addLayout(templates);
    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(DeviceScreen::scaled(18));
    pictures->addStretch(1);
    pictures->addWidget(m_rateBtn);
    pictures->addWidget(m_shareBtn);
    pictures->addStretch(1);
    screen->addLayout(pictures);
}

bool SaveTemplateView::checkTemplate(const QString &currTemplate, const QStringList &listTemplates)
{
    return listTemplates.contains(currTemplate);
}

// The empty test comes first, so a board without a template is settled before the list is looked
// at. With the list {a, b}, "" gives only oldBtn, "a" only newBtn and "c" both.
SaveTemplateView::Buttons SaveTemplateView::buttonsFor(
    const QString &currTemplate, const QStringList &listTemplates)
{
    if (currTemplate.isEmpty())
        return { false, true };
    if (checkTemplate(currTemplate, listTemplates))
        return { true, false };
    return { true, true };
}

void SaveTemplateView::activate()
{
    setTitle(Main::text(u"TITLE_SAVING"_s));
    m_backBtn->refreshLabel();
    m_congLabel->setText(
        Main::text(DeviceScreen::applicationDpi() == 160 ? u"RATE_THE_APP"_s : u"WND_CONGRAT_LABEL"_s));
    m_preview->setSource(request().value(SavedBoardPicture::urlKey).toString());

    const Main *app = Main::instance();
    // Read anew at each showing, so a change of currTemplate or of the list made while another
    // screen was in front shows on return.
    const Buttons shown = buttonsFor(app->currTemplate, app->listTemplates);
    m_newBtn->setVisible(shown.newBtn);
    m_oldBtn->setVisible(shown.oldBtn);

    m_congrat->setTitleText(Main::text(u"WND_CONGRAT"_s));
    m_congrat->setLabelText(Main::text(u"WND_CONGRAT_STORED"_s));
    m_congrat->setFirstBtnText(u"OK"_s);
    // The texts above are set even when the pop-up is already open; the test keeps it from being
    // opened a second time.
    if (!m_congrat->isOpen())
        m_congrat->open(this, true);
}

void SaveTemplateView::deactivate()
{
    if (m_congrat->isOpen())
        m_congrat->close();
}

void SaveTemplateView::openForm(bool overwrite)
{
    // buttonsFor() shows oldBtn for a board without a template too, so the flag alone can't
    // decide: with currTemplate "" and overwrite true, old becomes false and the form is asked for
    // a new template. With currTemplate "c" it stays true.
    const bool old = overwrite && !Main::instance()->currTemplate.isEmpty();
    navigator()->pushView(ScreenNames::saveFieldView,
        SaveFieldView::requestFor(request().value(SavedBoardPicture::urlKey).toString(), old));
}

/*
 * Saves the current board as a template, either as a new one from a form or over the one it was
 * opened from. The request's info value chooses the page and the path: the form waits for Save,
 * which tests the entries and runs createTable(), while the other page starts overwrite() as soon
 * as it is shown. Both paths hand the board to the store and learn the result in a callback, with
 * m_writing set in between. After a new template is written, written() leads on to the publish
 * screen or to a message and then home.
 */
#include "SaveFieldView.h"

#include "PublishRequest.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "templates/ScreenParts.h"
#include "templates/store/TemplateHeader.h"
#include "templates/store/TemplateStore.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"
#include "widgets/WideButton.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Taken from the application's clock rather than straight from the system, and turned into a date
// in local time.
QDate today()
{
    return QDateTime::fromMSecsSinceEpoch(Main::instance()->clock().nowMs()).date();
}

} // namespace

// The image goes along in both cases. The flag becomes the info value that activate() and
// save_clickHandler() test later.
QVariantMap SaveFieldView::requestFor(const QString &image, bool overwrite)
{
    return { { imageKey, image }, { infoKey, overwrite ? oldInfo : newInfo } };
}

SaveFieldView::SaveFieldView()
{
    setObjectName(ScreenNames::saveFieldView);
    m_store = new TemplateStore(*Main::instance()->conn, this);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 5);
    setActionContent({ m_helpBtn });

    m_states = new QStackedWidget(this);
    auto *form = new QWidget(m_states);
    form->setObjectName(u"formState"_s);
    m_nameMap = new QLineEdit(form);
    m_nameMap->setObjectName(u"nameMap"_s);
    m_nameMap->setAccessibleName(Main::text(u"TEMPLATE_NAME"_s));
    m_nameMap->setPlaceholderText(Main::text(u"TEMPLATE_NAME_PROMPT"_s));
    m_nameMap->setFont(Theme::font(16));
    m_descMap = new QPlainTextEdit(form);
    m_descMap->setObjectName(u"descMap"_s);
    m_descMap->setAccessibleName(Main::text(u"TEMPLATE_DESC"_s));
    m_descMap->setPlaceholderText(Main::text(u"TEMPLATE_DESC_PROMPT"_s));
    m_descMap->setFont(Theme::font(15));
    m_descMap->setTabChangesFocus(true);
    m_descMap->setFixedHeight(DeviceScreen::scaled(84));

    // A wish date from today on; a year ahead to begin with.
    m_dt = new QDateEdit(form);
    m_dt->setObjectName(u"dt"_s);
    m_dt->setAccessibleName(Main::text(u"TEMPLATE_DATE"_s));
    m_dt->setCalendarPopup(true);
    m_dt->setDisplayFormat(u"d MMMM yyyy"_s);
    m_dt->setLocale(QLocale(QLocale::English));
    m_dt->setFont(Theme::font(15));
    m_dt->setMinimumHeight(DeviceScreen::scaled(36));
    m_dt->setDateRange(today(), today().addYears(50));
    // A day that the next year lacks moves back to the last valid one: 29 February 2024 gives 28
    // February 2025.
    m_dt->setDate(today().addYears(1));
    m_dateText = new QLabel(form);
    m_dateText->setObjectName(u"dateText"_s);
    m_dateText->setFont(Theme::font(15, true));
    m_dateText->setStyleSheet(u"color: #5EEAD4;"_s);
    // This label's text is also what the publish screen receives as the date, so it has to follow
    // every change.
    const auto showDate = [this] { m_dateText->setText(dateFormatter(m_dt->date())); };
    connect(m_dt, &QDateEdit::dateChanged, this, showDate);
    // The date was set before the connection existed, so the first text needs a call by hand.
    showDate();

    m_publishBtn = new QCheckBox(Main::text(u"TEMPLATE_PUBLISH"_s), form);
    m_publishBtn->setObjectName(u"publishBtn"_s);
    m_publishBtn->setFont(Theme::font(15));
    m_publishBtn->setStyleSheet(u"color: #F1F5F9;"_s);
    m_saveBtn = WideButton::make(
        form, u"saveBtn"_s, u"TEMPLATE_SAVE"_s, WideButton::Role::Primary, u"save.png"_s, 26);
    // The button of the other page is connected to the same slot, which tells the two apart by the
    // request and not by the sender.
    connect(m_saveBtn, &QPushButton::clicked, this, &SaveFieldView::save_clickHandler);

    auto *fields = new QVBoxLayout(form);
    const int gap = DeviceScreen::scaled(8);
    fields->setSpacing(gap);
    fields->addWidget(ScreenParts::caption(form, u"TEMPLATE_NAME"_s));
    fields->addWidget(m_nameMap);
    fields->addWidget(ScreenParts::caption(form, u"TEMPLATE_DESC"_s));
    fields->addWidget(m_descMap);
    fields->addWidget(ScreenParts::caption(form, u"TEMPLATE_DATE"_s));
    auto *date = new QHBoxLayout;
    date->addWidget(m_dt, 1);
    date->addWidget(m_dateText, 1);
    fields->addLayout(date);
    fields->addSpacing(gap);
    fields->addWidget(m_publishBtn);
    fields->addSpacing(gap);
    fields->addWidget(m_saveBtn);
    fields->addStretch(1);

    auto *old = new QWidget(m_states);
    old->setObjectName(u"oldState"_s);
    m_oldLabel = new QLabel(old);
    m_oldLabel->setObjectName(u"oldLabel"_s);
    m_oldLabel->setWordWrap(true);
    m_oldLabel->setAlignment(Qt::AlignCenter);
    m_oldLabel->setFont(Theme::font(17, true));
    m_oldLabel->setStyleSheet(u"color: #F8FAFC;"_s);
    m_returnBtn = WideButton::make(
        old, u"returnBtn"_s, u"TEMPLATE_BACK_TO_BOARD"_s, WideButton::Role::Primary, u"back.png"_s, 26);
    connect(m_returnBtn, &QPushButton::clicked, this, &SaveFieldView::save_clickHandler);
    auto *oldColumn = new QVBoxLayout(old);
    oldColumn->setSpacing(DeviceScreen::scaled(18));
    oldColumn->addStretch(1);
    oldColumn->addWidget(m_oldLabel);
    oldColumn->addWidget(m_returnBtn, 0, Qt::AlignHCenter);
    oldColumn->addStretch(2);

    // The order matters: state() and activate() take index 0 for the form and index 1 for the
    // overwrite page.
    m_states->addWidget(form);
    m_states->addWidget(old);
    auto *screen = new QVBoxLayout(this);
    const int margin = DeviceScreen::scaled(16);
    screen->setContentsMargins(margin, margin, margin, margin);
    auto *centred = new QHBoxLayout;
    m_states->setMaximumWidth(DeviceScreen::scaled(520));
    centred->addWidget(m_states);
    screen->addLayout(centred);

    m_message = new OneButtonAlert(this);
    m_message->setObjectName(u"message"_s);
    connect(m_message, &PopUpContainer::closed, this, [this] {
        // Reading the flag also clears it, so just the message after a successful save leads home.
        // Closing an error message leaves the user on the form.
        if (std::exchange(m_homeAfterMessage, false))
            navigator()->pushView(ScreenNames::firstView);
    });
}

// Returns the text key of the first test that fails, or an empty string if all pass. The name is
// tested before the description, so when both are too long only the name is reported.
QString SaveFieldView::entriesProblem(const QString &name, const QString &desc)
{
    if (name.size() > TemplateHeader::longestName)
        return u"TOO_LONG_NAME"_s;
    if (name.size() < TemplateHeader::shortestName)
        return u"TOO_SHORT_NAME"_s;
    if (desc.size() > TemplateHeader::longestDesc)
        return u"TOO_LONG_DESC"_s;
    return {};
}

// Fixed to English whatever the device's language, with the same pattern as the date field: 7
// March 2025 reads "7 March 2025" in both places.
QString SaveFieldView::dateFormatter(const QDate &date)
{
    return QLocale(QLocale::English).toString(date, u"d MMMM yyyy"_s);
}

QString SaveFieldView::state() const
{
    return m_states->currentIndex() == 0 ? newInfo : oldInfo;
}

void SaveFieldView::activate()
{
    setTitle(Main::text(u"TITLE_SAVE_TEMPLATE"_s));
    m_backBtn->refreshLabel();
    // A request without the info value counts as new and shows the form.
    const bool old = request().value(infoKey).toString() == oldInfo;
    m_states->setCurrentIndex(old ? 1 : 0);
    // The page must be switched first, as overwrite() reports its progress in that page's label.
    if (old)
        overwrite();
}

void SaveFieldView::save_clickHandler()
{
    // On the overwrite page the button only goes back to the board. This comes before the
    // m_writing test, so it works even while the write is still running.
    if (request().value(infoKey).toString() == oldInfo) {
        navigator()->pushView(ScreenNames::transformView);
        return;
    }
    // One write at a time: a second tap while one runs does nothing more.
    if (m_writing)
        return;
    const QString problem = entriesProblem(m_nameMap->text(), m_descMap->toPlainText());
    if (!problem.isEmpty()) {
        showMessage(u"ALERT"_s, problem);
        return;
    }
    createTable();
}

void SaveFieldView::createTable()
{
    const Main *app = Main::instance();
    // The entries are copied into the header here, while the image comes from the request that
    // opened the screen.
    const TemplateStore::NewTemplate header { m_nameMap->text(), m_descMap->toPlainText(),
        dateFormatter(m_dt->date()), request().value(imageKey).toString() };
    // Set before the store is called, since written() clears it. The other way round, an answer
    // that came at once would leave the flag set and Save dead.
    m_writing = true;
    openWait();
    m_store->createTable(header, app->objects, { app->options().row().bgImage, app->options().row().bgColor },
        this, [this](bool ok) { written(ok); });
}

void SaveFieldView::written(bool ok)
{
    m_writing = false;
    // Taken down before the result is looked at, so it is gone on all three ways out of this
    // method.
    closeWait();
    if (!ok) {
        // Nothing was stored; the entries stay for another try.
        showMessage(u"ERROR"_s, u"TEMPLATE_SAVE_ERROR"_s);
        return;
    }
    // With the box ticked, no congratulation is shown here; the publish screen opens with the same
    // date, name and description that were just saved.
    if (m_publishBtn->isChecked()) {
        navigator()->pushView(ScreenNames::publishView,
            QVariantMap { { PublishRequest::dateKey, m_dateText->text() },
                { PublishRequest::titleKey, m_nameMap->text() },
                { PublishRequest::descKey, m_descMap->toPlainText() } });
        return;
    }
    // Has to be set before the message opens, because the handler for its closing reads it.
    m_homeAfterMessage = true;
    showMessage(u"WND_CONGRAT"_s, u"WND_CONGRAT_SAVED"_s);
}

// Runs without a tap and without the wait pop-up; the label tells how it goes. The store call gets
// the name of the current template together with the board's elements and background, so it writes
// as well as removes.
void SaveFieldView::overwrite()
{
    const Main *app = Main::instance();
    m_oldLabel->setText(Main::text(u"TEMPLATE_SAVING"_s));
    // Keeps Save on the form idle too, should the screen be shown for a new template before this
    // write ends.
    m_writing = true;
    m_store->deleteTable(app->currTemplate, request().value(imageKey).toString(), app->objects,
        { app->options().row().bgImage, app->options().row().bgColor }, this, [this](bool ok) {
            m_writing = false;
            m_oldLabel->setText(Main::text(ok ? u"TEMPLATE_OVERWRITTEN"_s : u"TEMPLATE_OVERWRITE_ERROR"_s));
            // The label already carries the error; the pop-up repeats it so that it is not missed.
            if (!ok)
                showMessage(u"ERROR"_s, u"TEMPLATE_OVERWRITE_ERROR"_s);
        });
}

// Both arguments are keys and are looked up here, so callers must not pass translated text.
void SaveFieldView::showMessage(const QString &titleKey, const QString &textKey)
{
    ScreenParts::tell(m_message, this, Main::text(titleKey), Main::text(textKey));
}

void SaveFieldView::openWait()
{
    // A pop-up that is already there is kept, as a second one would replace the pointer and leave
    // the first with nobody to close it.
    if (m_wait)
        return;
    m_wait = new WaitAlert(this);
    m_wait->open(this, true);
}

void SaveFieldView::closeWait()
{
    if (!m_wait)
        return;
    m_wait->close();
    // Left to the event loop, so that the pop-up is not destroyed while its own closing is still
    // in progress.
    m_wait->deleteLater();
}

/*
 * Runs recording, preview and saving as one chain of signals and callbacks on a single screen. A
 * save passes from saveBtn_clickHandler through renderTick, finishRender, the encoder, encoded,
 * store and stored to openNaming, and a failure on that way ends in saveFailed. Nothing stores the
 * current state: state() derives it from the flags, the take and the naming pop-up, so code that
 * changes one of these calls showState() afterwards to bring the buttons and the hint into line.
 * Only the file write leaves the interface thread.
 */
#include "RecordView.h"

#include "OnOffSwitch.h"
#include "RecordNameAlert.h"
#include "SingleVU.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/SkinnableContainer.h"
#include "platform/sound/Echo.h"
#include "platform/sound/Microphone.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/PcmPlayer.h"
#include "platform/sound/PcmRender.h"
#include "platform/sound/StereoConverter.h"
#include "platform/sound/VoiceRecordName.h"
#include "platform/sound/WavWriter.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/MyBorderSkin.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString startRecordPicture = u"icons/start_record.png"_s;
const QString stopRecordPicture = u"icons/stop_record.png"_s;
const QString playPicture = u"icons/play_sound.png"_s;
const QString stopPlayPicture = u"icons/stop_sound.png"_s;

// The button's spoken name and the caption beneath it.
void setCaption(ImageButton *button, const QString &key)
{
    const QString text = Main::text(key);
    button->setLabelText(text);
    // The caption is looked up by name under the button's parent, the tile made by buttonTile.
    // Where no such label is found, only the spoken name changes.
    if (auto *caption = button->parentWidget()->findChild<QLabel *>(button->objectName() + u"Label"_s))
        caption->setText(text);
}

void showPicture(ImageButton *button, const QString &picture)
{
    // showState runs often and mostly finds the right picture in place, so the source is set only
    // when it differs.
    if (BitmapImage *display = button->imageDisplay(); display && display->source() != picture)
        display->setSource(picture);
}

} // namespace

RecordView::RecordView()
{
    setObjectName(ScreenNames::recordView);
    // Not held while covered: every showing is a fresh screen with a new microphone and player.
    setLifetime(Lifetime::RebuiltWhenShown);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    m_recorder = Main::instance()->device().makeMicrophone(this);
    connect(m_recorder, &Microphone::dataArrived, this, &RecordView::microphoneData);
    connect(m_recorder, &Microphone::takeDelivered, this, &RecordView::takeDelivered);
    m_player = new PcmPlayer(this);
    connect(m_player, &PcmPlayer::ended, this, &RecordView::previewEnded);
    m_encoder = new Mp3Encoder(this);
    connect(m_encoder, &Mp3Encoder::completed, this, &RecordView::encoded);
    connect(m_encoder, &Mp3Encoder::failed, this, &RecordView::saveFailed);
    m_innerTimer = new QTimer(this);
    m_innerTimer->setInterval(10);
    // Ticks keep their pace, so that a long take renders in as many ticks as it has chunks.
    m_innerTimer->setTimerType(Qt::PreciseTimer);
    connect(m_innerTimer, &QTimer::timeout, this, &RecordView::renderTick);

    const QSize screen = DeviceScreen::resolution();
    const bool landscape = screen.width() > screen.height();
    auto *layout = new QBoxLayout(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    const int gap = DeviceScreen::scaled(14);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);

    m_con = new SkinnableContainer(this);
    m_con->setObjectName(u"con"_s);
    m_con->setSkin(new MyBorderSkin(m_con));
    auto *meterBox = new QVBoxLayout(m_con->contentGroup());
    const int inner = DeviceScreen::scaled(12);
    meterBox->setContentsMargins(inner, inner, inner, inner);
    m_prob = new SingleVU(m_con->contentGroup());
    // The meter takes half the screen's width, and its height is capped at half the screen's. On
    // 1280 by 600 the width is 640, which asks for a height of 384 and gets 300; the face then
    // shrinks to fit inside.
    m_prob->setFixedSize(
        screen.width() / 2, std::min(screen.height() / 2, m_prob->heightForWidth(screen.width() / 2)));
    m_prob->pointer()->setRotation(0);
    meterBox->addWidget(m_prob, 0, Qt::AlignCenter);
    layout->addWidget(m_con, 0, Qt::AlignCenter);

    auto *controls = new QVBoxLayout;
    controls->setSpacing(DeviceScreen::scaled(12));
    m_hint = new QLabel(this);
    m_hint->setObjectName(u"hint"_s);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFont(Theme::font(15));
    m_hint->setStyleSheet(u"color: #CBD5E1;"_s);
    controls->addStretch(1);
    controls->addWidget(m_hint);

    const auto pictureButton = [this](const QString &name, const QString &picture) {
        auto *button = new ImageButton(this);
        button->setObjectName(name);
        button->setAudio(true);
        button->setSource(picture);
        return button;
    };
    m_recordBtn = pictureButton(u"recordBtn"_s, startRecordPicture);
    m_playBtn = pictureButton(u"playBtn"_s, playPicture);
    m_saveBtn = pictureButton(u"saveBtn"_s, u"icons/save.png"_s);
    connect(m_recordBtn, &ImageButton::clicked, this, &RecordView::recordBtn_clickHandler);
    connect(m_playBtn, &ImageButton::clicked, this, &RecordView::playBtn_clickHandler);
    connect(m_saveBtn, &ImageButton::clicked, this, &RecordView::saveBtn_clickHandler);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(DeviceScreen::scaled(10));
    buttons->addWidget(buttonTile(m_recordBtn, u"RECORD_START"_s), 1);
    buttons->addWidget(buttonTile(m_playBtn, u"RECORD_PLAY"_s), 1);
    buttons->addWidget(buttonTile(m_saveBtn, u"RECORD_SAVE"_s), 1);
    controls->addLayout(buttons);

    m_echoSwitch = new OnOffSwitch(this);
    m_echoSwitch->setObjectName(u"echoSwitch"_s);
    m_echoSwitch->setAccessibleName(Main::text(u"RECORD_ECHO"_s));
    auto *echoLabel = new QLabel(Main::text(u"RECORD_ECHO"_s), this);
    echoLabel->setFont(Theme::font(16, true));
    echoLabel->setStyleSheet(u"color: white;"_s);
    echoLabel->setBuddy(m_echoSwitch);
    auto *echoRow = new QHBoxLayout;
    echoRow->setSpacing(DeviceScreen::scaled(10));
    echoRow->addStretch(1);
    echoRow->addWidget(echoLabel);
    echoRow->addWidget(m_echoSwitch);
    echoRow->addStretch(1);
    controls->addLayout(echoRow);
    controls->addStretch(1);
    layout->addLayout(controls, 1);

    m_alert1 = new RecordNameAlert(this);
    // Cancelling the name adds no row. The written file and the take both stay, so the screen goes
    // back to Recorded.
    connect(m_alert1, &RecordNameAlert::cancelled, this, [this] {
        m_alert1->close();
        showState();
    });
    connect(m_alert1, &RecordNameAlert::confirmed, this, &RecordView::nameConfirmed);
    // Has to come after m_alert1 is made, since state() asks the pop-up whether it is open.
    showState();
}

// Defined here because the header only declares Mixer, and the unique_ptr m_ap needs the complete
// type to delete it.
RecordView::~RecordView() = default;

// The button needs its object name before this call, because the caption's name is made from it:
// recordBtn gives recordBtnLabel, which setCaption searches for later. The tile becomes the
// button's parent.
QWidget *RecordView::buttonTile(ImageButton *button, const QString &labelKey)
{
    const QString label = Main::text(labelKey);
    button->setLabelText(label);
    auto *tile = new QWidget(this);
    button->setParent(tile);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DeviceScreen::scaled(4));
    column->addWidget(button, 0, Qt::AlignHCenter);
    auto *caption = new QLabel(label, tile);
    caption->setObjectName(button->objectName() + u"Label"_s);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(Theme::font(13));
    caption->setStyleSheet(u"color: #CBD5E1;"_s);
    column->addWidget(caption);
    return tile;
}

// The order of the tests decides where several hold at once. A take is still there while it is
// saved, played or named, and an earlier one stays in m_src while a new one is recorded, so m_src
// is looked at last. Naming comes first, as the pop-up covers the rest.
RecordView::State RecordView::state() const
{
    if (m_alert1->isOpen())
        return State::Naming;
    if (m_saving)
        return State::Saving;
    if (m_isRecording)
        return State::Recording;
    if (m_isPlaying)
        return State::Previewing;
    return m_src ? State::Recorded : State::Empty;
}

// Each source owns the one it reads from, so the caller gets the whole chain in one pointer. The
// copy of the take lets a new recording replace m_src without touching a preview that still plays.
std::unique_ptr<SoundSource> RecordView::previewChain(const Sound &take, bool echo)
{
    std::unique_ptr<SoundSource> source = std::make_unique<Sound>(take);
    if (echo)
        source = std::make_unique<Echo>(std::move(source), previewEchoPeriod);
    return std::make_unique<StereoConverter>(std::move(source));
}

// Unlike the preview, a take without echo goes to the mixer as it is, with no StereoConverter
// between them.
std::unique_ptr<Mixer> RecordView::saveChain(const Sound &take, bool echo)
{
    std::unique_ptr<SoundSource> source = std::make_unique<Sound>(take);
    if (echo)
        source = std::make_unique<StereoConverter>(std::make_unique<Echo>(std::move(source), saveEchoPeriod));
    return std::make_unique<Mixer>(std::move(source));
}

void RecordView::activate()
{
    setTitle(Main::text(u"TITLE_RECORD_AFF"_s));
    m_backBtn->refreshLabel();
}

// Nothing is heard or captured once the screen has gone, whichever way it went.
void RecordView::deactivate()
{
    if (m_isRecording)
        m_recorder->stop();
    m_player->stop();
    m_isPlaying = false;
}

void RecordView::recordBtn_clickHandler()
{
    if (!m_isRecording) {
        // The flag is set only after start() has succeeded, so a refused microphone leaves the
        // screen in the state it was in.
        if (!m_recorder->start()) {
            showMessage(u"ALERT"_s, u"RECORD_NO_MICROPHONE"_s);
            return;
        }
        m_isRecording = true;
    } else {
        // The take comes in before stop() returns.
        m_recorder->stop();
        m_isRecording = false;
    }
    // takeDelivered has already called showState() from inside stop(), but m_isRecording was still
    // true then and kept Play and Save disabled. This second call, after the flag is cleared, is
    // what enables them.
    showState();
}

void RecordView::microphoneData()
{
    // The activity level is used directly as the needle's angle in degrees: a level of 40 turns it
    // by 40. Data that arrives outside a recording leaves the needle where it is.
    if (m_isRecording)
        m_prob->pointer()->setRotation(m_recorder->activityLevel());
}

void RecordView::takeDelivered(const QByteArray &wav)
{
    // m_src and m_ap are set together, so there is a chain to save exactly when there is a take. A
    // WAV that yields no sound empties both, and the earlier take goes with them.
    m_src = Sound::fromWav(wav);
    // The save's chain takes the echo as the switch stands when the take ends.
    m_ap = m_src ? saveChain(*m_src, m_echoSwitch->isChecked()) : nullptr;
    showState();
}

void RecordView::playBtn_clickHandler()
{
    if (m_isPlaying) {
        m_player->stop();
        m_isPlaying = false;
    } else if (m_src) {
        // The preview takes the echo as the switch stands now, on a chain of its own.
        if (!m_player->play(previewChain(*m_src, m_echoSwitch->isChecked()))) {
            showMessage(u"ALERT"_s, u"RECORD_PLAY_ERROR"_s);
            return;
        }
        // Reached only when the player has accepted the chain. After a failed start the flag stays
        // false and the button keeps its play picture.
        m_isPlaying = true;
    }
    showState();
}

void RecordView::previewEnded()
{
    m_isPlaying = false;
    showState();
}

void RecordView::saveBtn_clickHandler()
{
    // A second press during a save would clear the buffers and rewind the chain under the running
    // render, so it is ignored until closeWait() clears m_saving.
    if (!m_ap || m_saving)
        return;
    m_saving = true;
    m_wait = new WaitAlert(this);
    m_wait->open(this, true);
    // Every save renders the latest take alone, from its beginning.
    m_myWavData.clear();
    m_myWavFile.clear();
    m_ap->reset();
    // The whole render in one piece, so that growing it never holds two copies.
    m_myWavData.reserve(qsizetype(PcmRender::byteLength(m_ap->frameCount())) + 1);
    m_innerTimer->start();
    showState();
}

void RecordView::renderTick()
{
    // One chunk is rendered per tick, and the event loop runs in between, which keeps the wait
    // layer alive. At 10 ms a tick, a take of 300 chunks needs at least about 3 s. A true result
    // means the last chunk is in the buffer.
    if (PcmRender::renderChunk(*m_ap, m_myWavData))
        finishRender();
}

void RecordView::finishRender()
{
    // The timer stops first, or the next tick would go on rendering a chain that has ended.
    m_innerTimer->stop();
    // The padding comes before the header, because the header is made from the final data size.
    // The extra byte reserved in saveBtn_clickHandler leaves room for it.
    WavWriter::padToEvenLength(m_myWavData);
    const QByteArray header = WavWriter::header(m_myWavData.size());
    // An empty header counts as a failed save, and the encoder is not started.
    if (header.isEmpty()) {
        saveFailed();
        return;
    }
    m_myWavFile.reserve(header.size() + m_myWavData.size());
    m_myWavFile.append(header);
    m_myWavFile.append(m_myWavData);
    m_encoder->start(m_myWavFile);
}

void RecordView::encoded(const QByteArray &mp3)
{
    // The names the record must not take: the files of the folder and those the rows name.
    Main::instance()->records().read(this, [this, mp3](bool ok) {
        // Without the rows the names already taken are unknown, so the save fails here before a
        // file is written.
        if (!ok) {
            saveFailed();
            return;
        }
        QStringList urls;
        for (const QVariantMap &row : Main::instance()->records().rows())
            urls.append(row.value(RecordsStore::urlKey).toString());
        store(mp3, urls);
    });
}

void RecordView::store(const QByteArray &mp3, const QStringList &urls)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Main::instance()->clock().nowMs(), Qt::UTC);
    const QString relative
        = VoiceRecordName::relativePath(VoiceRecordName::stamp(now), VoiceRecordName::takenPaths(urls));
    const std::optional<QString> path = Storage::storagePath(relative);
    // mkpath also succeeds when the folder is already there, so only a folder that can't be made
    // or a path that can't be resolved ends the save.
    if (!QDir().mkpath(VoiceRecordName::folder()) || !path) {
        saveFailed();
        return;
    }
    // The write and its sync to the disk run beside the interface, which a slow disk would hold.
    QThreadPool::globalInstance()->start([screen = QPointer<RecordView>(this), file = *path, mp3, relative] {
        const bool written = FileWriter::writeFile(file, mp3);
        // The result goes back through the application object, so the lambda runs on the interface
        // thread. The screen is deleted on that thread too, so it can't vanish between the check
        // and the call. If it has gone by then, the pointer is null and the result is dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [screen, written, relative] {
                if (screen)
                    screen->stored(written, relative);
            },
            Qt::QueuedConnection);
    });
}

void RecordView::stored(bool written, const QString &relative)
{
    if (!written) {
        saveFailed();
        return;
    }
    // Set only after a successful write, so the address that nameConfirmed adds to the table
    // belongs to a file that was written.
    m_recordURL = StorageUrl::fromRelativePath(relative);
    closeWait();
    openNaming();
}

// Nothing was stored: the user learns so, and the take stays to be saved again.
void RecordView::saveFailed()
{
    // A failure can come from any step of the save, so both the timer and the encoder are halted
    // whichever of them was running. m_src and m_ap are left alone, and closeWait() clears
    // m_saving, so the Save button works again.
    m_innerTimer->stop();
    m_encoder->cancel();
    closeWait();
    showState();
    showMessage(u"ERROR"_s, u"RECORD_SAVE_ERROR"_s);
}

void RecordView::closeWait()
{
    // Clearing the flag ends the Saving state. The wait layer is deleted later, from the event
    // loop; m_wait then becomes null by itself, and the next save makes a new layer.
    m_saving = false;
    if (m_wait) {
        m_wait->close();
        m_wait->deleteLater();
    }
}

void RecordView::openNaming()
{
    // The pop-up is reused for each save on this screen, so the name typed last time has to be
    // cleared.
    m_alert1->recordName()->clear();
    m_alert1->okButton()->setEnabled(true);
    m_alert1->open(this, false);
    showState();
}

void RecordView::nameConfirmed(const QString &name)
{
    // The pop-up stays open while the row is being added, so a second confirmation could add the
    // same file twice. m_inserting blocks that until the answer arrives, and a confirmation that
    // comes after the pop-up has closed is dropped.
    if (m_inserting || !m_alert1->isOpen())
        return;
    m_inserting = true;
    m_alert1->okButton()->setEnabled(false);
    Main::instance()->records().add(name, m_recordURL, this, [this](bool ok) {
        m_inserting = false;
        m_alert1->okButton()->setEnabled(true);
        if (!ok) {
            // The pop-up stays, so the name can be confirmed again; the file stays too.
            showMessage(u"ERROR"_s, u"RECORD_SAVE_ERROR"_s);
            return;
        }
        m_alert1->close();
        navigator()->pushView(ScreenNames::recordsList);
    });
}

void RecordView::showState()
{
    const State now = state();
    showPicture(m_recordBtn, m_isRecording ? stopRecordPicture : startRecordPicture);
    showPicture(m_playBtn, m_isPlaying ? stopPlayPicture : playPicture);
    setCaption(m_recordBtn, m_isRecording ? u"RECORD_STOP"_s : u"RECORD_START"_s);
    setCaption(m_playBtn, m_isPlaying ? u"RECORD_PLAY_STOP"_s : u"RECORD_PLAY"_s);
    const bool hasTake = m_src.has_value();
    // Having a take is not enough: while a new one is recorded, m_src still holds the one before,
    // which must not be played or saved then.
    m_playBtn->setEnabled(hasTake && !m_isRecording);
    m_saveBtn->setEnabled(hasTake && !m_isRecording);
    // Previewing, Saving and Naming show the same hint as Recorded, because a take exists in all
    // of them.
    m_hint->setText(Main::text(now == State::Recording ? u"RECORD_HINT_RECORDING"_s
            : hasTake                                  ? u"RECORD_HINT_RECORDED"_s
                                                       : u"RECORD_HINT_EMPTY"_s));
}

void RecordView::showMessage(const QString &titleKey, const QString &textKey)
{
    OneButtonAlert::tell(this, Main::text(titleKey), Main::text(textKey));
}

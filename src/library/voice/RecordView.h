#pragma once

#include "platform/navigation/View.h"
#include "platform/sound/Sound.h"
#include "widgets/WaitAlert.h"

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <optional>

class BackButton;
class ImageButton;
class Microphone;
class Mixer;
class Mp3Encoder;
class OnOffSwitch;
class PcmPlayer;
class QLabel;
class QTimer;
class RecordNameAlert;
class SingleVU;
class SkinnableContainer;

// The voice recorder: records a take with the microphone while the meter follows its level, plays
// it back with or without an echo, and saves it: the take (with the save's echo when the switch was
// on at the end of the take) is rendered chunk by chunk on a timer, encoded as MP3 in steps and
// written into the storage's "records/" folder; the user names it, and the record is added to the
// table and the list of records opens. The screen is built anew each time it is shown.
class RecordView final : public View
{
    Q_OBJECT

public:
    enum class State
    {
        Empty, // no take yet
        Recording,
        Recorded, // a take to play or save
        Previewing, // the take plays
        Saving, // rendering, encoding and writing behind the wait layer
        Naming, // the record is written and waits for its name
    };

    static constexpr double saveEchoPeriod = 1.4;
    static constexpr double previewEchoPeriod = 1.5;

    RecordView();
    ~RecordView() override;

    State state() const;

    // The preview of take: its own copy of it, through the echo of 1.5 s when echo is on, spread to
    // stereo.
    static std::unique_ptr<SoundSource> previewChain(const Sound &take, bool echo);
    // The mix a save renders: take alone, or through the echo of 1.4 s and spread to stereo.
    static std::unique_ptr<Mixer> saveChain(const Sound &take, bool echo);

    BackButton *backButton() const { return m_backBtn; }
    ImageButton *recordButton() const { return m_recordBtn; }
    ImageButton *playButton() const { return m_playBtn; }
    ImageButton *saveButton() const { return m_saveBtn; }
    OnOffSwitch *echoSwitch() const { return m_echoSwitch; }
    SingleVU *meter() const { return m_prob; }
    RecordNameAlert *namingPopUp() const { return m_alert1; }
    WaitAlert *waitAlert() const { return m_wait; }
    Microphone *recorder() const { return m_recorder; }
    PcmPlayer *player() const { return m_player; }
    bool isRecording() const { return m_isRecording; }
    bool isPlaying() const { return m_isPlaying; }
    // The latest take, none before the first.
    const std::optional<Sound> &take() const { return m_src; }
    // The rendered PCM and the WAV made from it by the last save.
    const QByteArray &wavData() const { return m_myWavData; }
    const QByteArray &wavFile() const { return m_myWavFile; }
    // The storage URL of the file the last save wrote.
    QString recordURL() const { return m_recordURL; }

protected:
    void activate() override;
    void deactivate() override;

private:
    void recordBtn_clickHandler();
    void playBtn_clickHandler();
    void saveBtn_clickHandler();
    void microphoneData();
    void takeDelivered(const QByteArray &wav);
    void previewEnded();
    void renderTick();
    void finishRender();
    void encoded(const QByteArray &mp3);
    void store(const QByteArray &mp3, const QStringList &urls);
    void stored(bool written, const QString &relative);
    void saveFailed();
    void closeWait();
    void openNaming();
    void nameConfirmed(const QString &name);
    void showState();
    void showMessage(const QString &titleKey, const QString &textKey);
    QWidget *buttonTile(ImageButton *button, const QString &labelKey);

    BackButton *m_backBtn = nullptr;
    ImageButton *m_recordBtn = nullptr;
    ImageButton *m_playBtn = nullptr;
    ImageButton *m_saveBtn = nullptr;
    OnOffSwitch *m_echoSwitch = nullptr;
    SkinnableContainer *m_con = nullptr;
    SingleVU *m_prob = nullptr;
    QLabel *m_hint = nullptr;
    RecordNameAlert *m_alert1 = nullptr;
    QPointer<WaitAlert> m_wait;

    Microphone *m_recorder = nullptr;
    PcmPlayer *m_player = nullptr;
    Mp3Encoder *m_encoder = nullptr;
    QTimer *m_innerTimer = nullptr;
    std::optional<Sound> m_src;
    std::unique_ptr<Mixer> m_ap;
    bool m_isRecording = false;
    bool m_isPlaying = false;
    bool m_saving = false;
    bool m_inserting = false;
    QByteArray m_myWavData;
    QByteArray m_myWavFile;
    QString m_recordURL;
};

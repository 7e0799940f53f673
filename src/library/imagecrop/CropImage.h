#pragma once

#include "platform/device/DeviceServices.h"
#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

class BackButton;
class BrushCallout;
class CropBox;
class CropPaintLayer;
class CropPicture;
class ImageButton;
class QLabel;
class QTimer;
class WaitAlert;

// The crop editor: turns a picture from the gallery, a picture file or a web address into an own
// symbol. The user frames a rectangle with the crop box ("sq") or paints over the part to keep
// ("cl"); saving writes the cut-out into the storage, adds its row to the own symbols and puts it
// on the board in a new editor screen. The screen covers the whole screen, and is built anew each
// time it comes to the top, reading its request again.
class CropImage final : public View
{
    Q_OBJECT

public:
    // The request: "info" holds cameraRoll (the gallery opens at once), or an address to load.
    static inline const QString infoKey = QStringLiteral("info");
    static inline const QString cameraRoll = QStringLiteral("cameraroll");
    static QVariantMap cropRequest(const QString &info);

    static inline const QString rectangleMode = QStringLiteral("sq");
    static inline const QString paintedMode = QStringLiteral("cl");
    // The name under which cropLoaded() is told as an event.
    static inline const QString LOADED = QStringLiteral("imagecrop.loaded");

    static constexpr QRgb brushColor = 0x33CC00;
    // The side of a new crop rectangle, and the smallest a resize may give.
    static constexpr int startingCropSide = 160;
    static constexpr int smallestCropSide = 60;
    // The JPEG quality of a rectangle cut.
    static constexpr int jpegQuality = 85;
    // The pause between opening the wait pop-up and the saving work.
    static constexpr int saveDelayMs = 300;

    // The width of the strokes a screen starts with: 20 at DPI class 160, 35 at 240 and 320.
    static qreal startingBrushSize(int dpiClass);
    // The vertical gap of the screen's layout: DPI class / 10 + 0.5, the fraction cut off.
    static int vertGap(int dpiClass);
    // The folder the file dialog starts in: "Pictures" in home, else "My Pictures", else home.
    static QString pickerFolder(const QString &home);
    // The file dialog of the picker: "Choose a picture", one filter "JPEGs" of "*.jpg;*.jpeg".
    static DeviceServices::FileChoice fileChoice(const QString &home);
    // Whether the platform reported a pointer position: it reports none as 107374182 in either
    // stage coordinate (its absolute value, the fraction cut off).
    static bool hasPointer(const QPointF &stagePosition);

    CropImage();
    ~CropImage() override;

    QString mode() const { return m_mode; }
    qreal brushSize() const { return m_brushSize; }
    bool brushMode() const { return m_brushMode; }
    // The crop box of the rectangle mode, or null.
    CropBox *cropBox() const;
    CropPicture *img() const { return m_img; }
    CropPaintLayer *con() const { return m_con; }
    // Whether the gallery picker has been opened on this screen.
    bool roll() const { return m_roll; }
    // Whether a press now begins a stroke.
    bool followsPointer() const { return m_following; }

    BackButton *backButton() const { return m_backBtn; }
    ImageButton *openButton() const { return m_openBtn; }
    ImageButton *modeButton() const { return m_modeBtn; }
    ImageButton *optButton() const { return m_optBtn; }
    ImageButton *saveButton() const { return m_saveBtn; }
    BrushCallout *brushCallout() const { return m_brushCallout; }
    QLabel *hint() const { return m_hint; }

signals:
    // A crop box has been set up ("imagecrop.loaded").
    void cropLoaded();

protected:
    void activate() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void openPicker();
    void loadFromWeb(const QString &address);
    void onImageLoaded(const QImage &picture);
    void runBox();
    void runDraw();
    void changeMode();
    void setMode(const QString &mode);
    void showModeControls();
    void onCropChanged();
    void save_clickHandler();
    void saveWork();
    void saveToDB(const QString &url);
    // The cut-out of the current mode, or a null picture when there is nothing to cut.
    QImage cutOut() const;
    void finishSaving();
    void tell(const QString &titleKey, const QString &textKey);
    void showHint();
    void placeControls();
    QSize stageSize() const;

    QString m_mode;
    // The mode a newly shown picture starts in: the crop area chosen in the options.
    QString m_startMode;
    qreal m_brushSize = 20;
    bool m_brushMode = true;
    bool m_roll = false;
    bool m_following = false;
    bool m_loading = false;
    bool m_saving = false;
    quint64 m_loads = 0;
    QPointer<CropBox> m_cropBox;
    CropPicture *m_img = nullptr;
    CropPaintLayer *m_con = nullptr;
    QLabel *m_hint = nullptr;
    BackButton *m_backBtn = nullptr;
    ImageButton *m_openBtn = nullptr;
    ImageButton *m_modeBtn = nullptr;
    ImageButton *m_optBtn = nullptr;
    ImageButton *m_saveBtn = nullptr;
    BrushCallout *m_brushCallout = nullptr;
    QPointer<WaitAlert> m_wait;
    QTimer *m_saveDelay = nullptr;
};

#include "CropImage.h"

#include "BrushCallout.h"
#include "CropBox.h"
#include "CropPaintLayer.h"
#include "CropPicture.h"
#include "CutOut.h"
#include "OwnSymbolFile.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pictures of the mode button: what a tap on it switches to.
const QString toPaintedIcon = u"icons/221-ball_cyan.png"_s;
const QString toRectangleIcon = u"icons/220-rect_cyan.png"_s;

// A stage coordinate the platform gives when it has no pointer position.
constexpr qint64 noPointer = 107374182;

ImageButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, const QString &labelKey)
{
    auto *control = new ImageButton(parent);
    control->setObjectName(name);
    control->setSource(icon);
    control->setLabelText(Main::text(labelKey));
    control->setFixedSize(control->sizeHint());
    return control;
}

} // namespace

QVariantMap CropImage::cropRequest(const QString &info)
{
    return { { infoKey, info } };
}

qreal CropImage::startingBrushSize(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 20, 35, 35);
}

int CropImage::vertGap(int dpiClass)
{
    return int(dpiClass / 10.0 + 0.5);
}

QString CropImage::pickerFolder(const QString &home)
{
    for (const QString &folder : { u"Pictures"_s, u"My Pictures"_s }) {
        const QString path = QDir(home).filePath(folder);
        if (QFileInfo(path).isDir())
            return path;
    }
    return home;
}

DeviceServices::FileChoice CropImage::fileChoice(const QString &home)
{
    return { u"Choose a picture"_s, u"JPEGs"_s, u"*.jpg;*.jpeg"_s, pickerFolder(home) };
}

bool CropImage::hasPointer(const QPointF &stagePosition)
{
    const auto reported = [](qreal coordinate) { return qint64(std::trunc(std::abs(coordinate))); };
    return reported(stagePosition.x()) != noPointer && reported(stagePosition.y()) != noPointer;
}

CropImage::CropImage()
{
    setObjectName(ScreenNames::cropImage);
    setActionBarVisible(false);
    setLifetime(Lifetime::RebuiltWhenShown);

    const QString chosen = Main::instance()->options().row().crop;
    m_startMode = chosen == paintedMode ? paintedMode : rectangleMode;
    m_mode = m_startMode;
    m_brushSize = startingBrushSize(DeviceScreen::applicationDpi());

    m_img = new CropPicture(this);
    m_con = new CropPaintLayer(this);

    m_hint = new QLabel(this);
    m_hint->setObjectName(u"hint"_s);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setFont(Theme::font(17));
    m_hint->setStyleSheet(u"color: #CBD5E1;"_s);
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    m_backBtn->setStyleSheet(
        u"QPushButton { background: rgba(15, 23, 42, 0.8); color: white; border: 1px solid #475569; }"_s);
    m_openBtn = pictureButton(this, u"openBtn"_s, u"icons/open_picture.png"_s, u"CROP_OPEN"_s);
    m_modeBtn = pictureButton(this, u"modeBtn"_s, toPaintedIcon, u"CROP_TO_PAINTED"_s);
    m_optBtn = pictureButton(this, u"optBtn"_s, u"icons/brush.png"_s, u"CROP_BRUSH"_s);
    m_saveBtn = pictureButton(this, u"saveBtn"_s, u"icons/save.png"_s, u"CROP_SAVE"_s);
    connect(m_openBtn, &ImageButton::clicked, this, [this] {
        if (isActive() && !m_saving)
            openPicker();
    });
    connect(m_modeBtn, &ImageButton::clicked, this, [this] {
        if (!m_saving)
            changeMode();
    });
    connect(m_saveBtn, &ImageButton::clicked, this, &CropImage::save_clickHandler);

    m_brushCallout = new BrushCallout(this);
    connect(m_optBtn, &ImageButton::clicked, this, [this] {
        m_brushCallout->showValues(m_brushSize, m_brushMode);
        m_brushCallout->open(m_optBtn, true);
    });
    connect(
        m_brushCallout, &BrushCallout::brushSizeChanged, this, [this](qreal size) { m_brushSize = size; });
    connect(m_brushCallout, &BrushCallout::brushModeChanged, this, [this](bool draw) { m_brushMode = draw; });

    m_saveDelay = new QTimer(this);
    m_saveDelay->setSingleShot(true);
    m_saveDelay->setInterval(saveDelayMs);
    connect(m_saveDelay, &QTimer::timeout, this, &CropImage::saveWork);
}

CropImage::~CropImage() = default;

CropBox *CropImage::cropBox() const
{
    return m_cropBox;
}

void CropImage::activate()
{
    m_backBtn->refreshLabel();
    placeControls();
    showModeControls();
    // The rectangle waits for a picture to frame; the painting starts at once.
    if (m_mode == paintedMode)
        runDraw();
    showHint();
    const QVariantMap request = this->request();
    if (!request.contains(infoKey))
        return;
    const QString info = request.value(infoKey).toString();
    if (info == cameraRoll)
        openPicker();
    else
        loadFromWeb(info);
}

// The first picker of a screen is the gallery, when the device has one; every later one is the file
// dialog. On the other mobile system the gallery opens each time.
void CropImage::openPicker()
{
    Main *app = Main::instance();
    DeviceServices &device = app->device();
    const auto picked = [this](const QString &path) {
        // A picked item without a file is ignored.
        if (!path.isEmpty())
            loadFromWeb(QUrl::fromLocalFile(path).toString());
    };
    if (device.offersGalleryPicker() && (app->isIosEdition() || !m_roll)) {
        m_roll = true;
        device.pickFromGallery(m_openBtn, Main::text(u"GALLERY_PICK"_s), this, picked);
        return;
    }
    device.chooseFile(m_openBtn, fileChoice(QDir::homePath()), this, picked);
}

// Web and file addresses only: any other text names a picture that cannot be loaded. A picture
// that cannot be fetched or decoded leaves the screen as it was; the load asked for last wins.
void CropImage::loadFromWeb(const QString &address)
{
    if (!PictureLoader::isPictureAddress(address))
        return;
    const quint64 load = ++m_loads;
    m_loading = true;
    showHint();
    PictureLoader::shared().load(address, nullptr, this, [this, load](const QImage &picture) {
        if (load != m_loads)
            return;
        m_loading = false;
        if (picture.isNull()) {
            showHint();
            return;
        }
        onImageLoaded(picture);
    });
}

// A newly shown picture starts afresh in the mode chosen in the options; any painting is gone.
void CropImage::onImageLoaded(const QImage &picture)
{
    // A picture that arrives while the cut-out is being saved comes too late for this screen.
    if (m_saving)
        return;
    m_img->setPicture(picture);
    showHint();
    setMode(m_startMode);
}

void CropImage::changeMode()
{
    setMode(m_mode == paintedMode ? rectangleMode : paintedMode);
}

// A switch never brings back an earlier rectangle or painting: each set-up starts afresh.
void CropImage::setMode(const QString &mode)
{
    m_mode = mode;
    showModeControls();
    if (mode == paintedMode)
        runDraw();
    else
        runBox();
    placeControls();
}

void CropImage::showModeControls()
{
    const bool painted = m_mode == paintedMode;
    m_modeBtn->setSource(painted ? toRectangleIcon : toPaintedIcon);
    m_modeBtn->setLabelText(Main::text(painted ? u"CROP_TO_RECTANGLE"_s : u"CROP_TO_PAINTED"_s));
    m_optBtn->setVisible(painted);
    if (!painted)
        m_brushCallout->close();
}

void CropImage::runBox()
{
    m_con->clear();
    m_following = false;
    delete m_cropBox;
    const QSize stage = stageSize();
    auto *box = new CropBox(DeviceScreen::applicationDpi(), this);
    box->setObjectName(u"cropBox"_s);
    box->setAccessibleName(Main::text(u"CROP_FRAME"_s));
    box->setGeometry(QRect(QPoint(0, 0), stage));
    box->show();
    m_cropBox = box;
    for (QWidget *control : { static_cast<QWidget *>(m_backBtn), static_cast<QWidget *>(m_openBtn),
             static_cast<QWidget *>(m_modeBtn), static_cast<QWidget *>(m_optBtn),
             static_cast<QWidget *>(m_saveBtn) })
        control->raise();
    emit cropLoaded();
    connect(box, &CropBox::cropChanged, this, &CropImage::onCropChanged);
    box->setCropWidth(startingCropSide);
    box->setCropHeight(startingCropSide);
    box->setCropMinWidth(smallestCropSide);
    box->setCropMinHeight(smallestCropSide);
    box->setCropMaxWidth(stage.width());
    box->setCropMaxHeight(stage.height());
    box->setCropX(stage.width() / 2.0 - startingCropSide / 2.0);
    box->setCropY(stage.height() / 2.0 - startingCropSide / 2.0);
}

void CropImage::runDraw()
{
    delete m_cropBox;
    m_con->start();
    m_following = true;
}

void CropImage::onCropChanged()
{
    if (m_cropBox)
        placeControls();
}

void CropImage::placeControls()
{
    m_img->setGeometry(rect());
    m_con->setGeometry(rect());
    const int gap = vertGap(DeviceScreen::applicationDpi());
    m_backBtn->adjustSize();
    m_backBtn->move(gap, gap + (m_openBtn->height() - m_backBtn->height()) / 2);
    int right = width() - gap;
    for (ImageButton *control : { m_openBtn, m_modeBtn, m_optBtn }) {
        control->move(right - control->width(), gap);
        right -= control->width() + gap;
    }
    QPoint save(width() / 2 - m_saveBtn->width() / 2, height() - gap - m_saveBtn->height());
    if (m_cropBox && m_mode == rectangleMode) {
        // Centred 5 pixels below the rectangle, kept on the screen when the rectangle nears its foot.
        const QRectF crop = m_cropBox->cropRect();
        save = QPoint(qRound(crop.x() + crop.width() / 2 - m_saveBtn->width() / 2.0),
            qRound(crop.y() + crop.height() + 5));
        save.setX(qBound(0, save.x(), qMax(0, width() - m_saveBtn->width())));
        save.setY(qBound(0, save.y(), qMax(0, height() - m_saveBtn->height())));
    }
    m_saveBtn->move(save);
    const int margin = gap * 3;
    m_hint->setGeometry(margin, height() / 3, qMax(1, width() - 2 * margin), height() / 3);
}

void CropImage::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    placeControls();
}

void CropImage::showHint()
{
    m_hint->setText(Main::text(m_loading ? u"CROP_LOADING"_s : u"CROP_HINT"_s));
    m_hint->setVisible(!m_img->hasPicture());
}

QSize CropImage::stageSize() const
{
    const Main *app = Main::instance();
    if (app->wStage && app->hStage)
        return QSize(int(*app->wStage), int(*app->hStage));
    return size();
}

void CropImage::mousePressEvent(QMouseEvent *event)
{
    if (!m_following || event->button() != Qt::LeftButton) {
        View::mousePressEvent(event);
        return;
    }
    m_con->beginStroke(event->position(), m_brushSize, QColor::fromRgb(brushColor), !m_brushMode);
    event->accept();
}

void CropImage::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_following || !m_con->isStroking() || !hasPointer(event->scenePosition())) {
        View::mouseMoveEvent(event);
        return;
    }
    m_con->extendStroke(event->position());
    event->accept();
}

void CropImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_con->endStroke();
    View::mouseReleaseEvent(event);
}

void CropImage::save_clickHandler()
{
    if (m_saving || !isActive())
        return;
    // Nothing is written without a picture, or in the painted mode without paint.
    if (!m_img->hasPicture()) {
        tell(u"ALERT"_s, u"CROP_NO_PICTURE"_s);
        return;
    }
    if (m_mode == paintedMode ? !m_con->hasPaint() : !m_cropBox) {
        tell(u"ALERT"_s, u"CROP_NO_PAINT"_s);
        return;
    }
    m_saving = true;
    m_following = false;
    m_con->endStroke();
    m_wait = new WaitAlert(this);
    m_wait->open(this, true);
    // The pause lets the wait pop-up show before the work, which holds the interface while it runs.
    m_saveDelay->start();
}

QImage CropImage::cutOut() const
{
    if (m_mode == paintedMode)
        return CutOut::paintedCut(m_img->shown(), m_con->mask(), m_con->paintBounds());
    if (!m_cropBox)
        return {};
    const QRectF cut = CutOut::rectangleCut(m_cropBox->cropRect());
    if (cut.isEmpty())
        return {};
    return CutOut::crops(cut.x(), cut.y(), int(cut.width()), int(cut.height()), m_img->shown());
}

void CropImage::saveWork()
{
    const QImage cut = cutOut();
    if (cut.isNull()) {
        // Every stroke was erased again, or lay beside the picture.
        finishSaving();
        tell(u"ALERT"_s, u"CROP_NO_PAINT"_s);
        return;
    }
    const bool rectangle = m_mode == rectangleMode;
    const QByteArray bytes
        = OwnSymbolFile::encode(cut, rectangle ? "JPEG" : "PNG", rectangle ? jpegQuality : -1);
    QString error = u"the cut-out could not be encoded"_s;
    const std::optional<QString> url = bytes.isEmpty()
        ? std::nullopt
        : OwnSymbolFile::write(bytes, rectangle ? u".jpg"_s : u".png"_s, &error);
    if (!url) {
        // Nothing half-written stays behind and no row names it; the user can free space and save again.
        qWarning("quentaro: an own symbol could not be saved: %s", qPrintable(error));
        finishSaving();
        tell(u"ERROR"_s, u"CROP_SAVE_ERROR"_s);
        return;
    }
    saveToDB(*url);
    finishSaving();
    navigator()->pushView(ScreenNames::transformView, EditorRequest::addOwnSymbol(*url));
}

// The row is added for the own symbols' list; nobody waits for it, and a failure shows nowhere: the
// editor still gets the symbol.
void CropImage::saveToDB(const QString &url)
{
    Main *app = Main::instance();
    app->ownSymbols().add(url, app, [](bool) {});
}

void CropImage::finishSaving()
{
    if (m_wait) {
        m_wait->close();
        m_wait->deleteLater();
    }
    m_saving = false;
    m_following = m_mode == paintedMode;
}

void CropImage::tell(const QString &titleKey, const QString &textKey)
{
    OneButtonAlert::tell(this, Main::text(titleKey), Main::text(textKey));
}

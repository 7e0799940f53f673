/*
 * Runs the board editor's screen: tool bar, pop-ups, scene and the transform tool on the selected
 * element. Editor screens share the elements through the objects list in Main: activate() takes
 * them into this screen's scene, and only then does dispatch() act on the request the screen was
 * opened with. A press on an element goes through imgClick() or lblClick() to select(), which
 * attaches the tool and starts a move with the same press. m_selected and m_inArea hold guarded
 * pointers, because another editor screen may delete or take over an element. Saving runs from a
 * timer, so that the wait pop-up can appear first.
 */
#include "TransformView.h"

#include "BoardGuides.h"
#include "BoardPicture.h"
#include "BoardRules.h"
#include "ColorPicker.h"
#include "CustomUITransformTool.h"
#include "DailyCheck.h"
#include "DesignAreaView.h"
#include "DesignScene.h"
#include "EffectsCallout.h"
#include "FilteredElement.h"
#include "MyAudio.h"
#include "MyImage.h"
#include "MyTextAreaMXML.h"
#include "RGuideLine.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/storage/UniqueId.h"
#include "platform/text/ColorText.h"
#include "shell/AddMenu.h"
#include "shell/EditorRequest.h"
#include "shell/ElementDescriptor.h"
#include "shell/Main.h"
#include "shell/SavedBoardPicture.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QBoxLayout>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Above every element of a board, however often they were brought to the front.
constexpr double guidesDepth = 1e15;
// Twice guidesDepth, so that the tool lies over the guide lines as well as over the elements.
constexpr double toolDepth = 2e15;

// Backgrounds have a cache apart from MyImage::s_c(), so loading one puts nothing into the cache
// of the picture elements. The static is built on first use and shared by the editor screens.
PictureCache &backgroundPictures()
{
    static PictureCache cache(48 * 1024 * 1024);
    return cache;
}

// The player of every editor screen, living as long as the application object: a record plays on
// when the screen that started it goes, and whichever editor screen holds its element can stop it.
SoundPlayer *boardPlayer()
{
    // The guarded pointer turns null when the application object takes the player down with it, so
    // a later call builds a new player instead of returning a dead one.
    static QPointer<SoundPlayer> player;
    if (!player)
        player = new SoundPlayer(Main::instance());
    return player;
}

// A picture button of the editor, named for tests and spoken by screen readers.
ImageButton *toolButton(QWidget *parent, const QString &name, const QString &icon, const QString &labelKey)
{
    auto *control = new ImageButton(parent);
    control->setObjectName(name);
    control->setSource(u"icons/"_s + icon);
    control->setLabelText(Main::text(labelKey));
    // The size is fixed from the hint as it stands once the icon and label are set. A later change
    // of icon, as showLockState() makes on the lock button, leaves the button's size alone.
    control->setFixedSize(control->sizeHint());
    return control;
}

// A new or restyled element fades in. It never starts fully transparent: such an item takes no
// touches, and the element must follow a finger from the moment it shows.
void playAppear(BoardElement *element)
{
    // The element is also the animation's parent, so deleting the element in mid-fade ends the
    // animation with it. Otherwise the animation deletes itself when it stops.
    auto *appear = new QPropertyAnimation(element, "opacity", element);
    appear->setDuration(220);
    appear->setStartValue(0.3);
    appear->setEndValue(1.0);
    appear->setEasingCurve(QEasingCurve::OutCubic);
    appear->start(QAbstractAnimation::DeleteWhenStopped);
}

// A message with an OK button over a screen, gone once it is closed.
void showMessage(QWidget *over, const QString &titleKey, const QString &textKey)
{
    OneButtonAlert::tell(over, Main::text(titleKey), Main::text(textKey));
}

} // namespace

// Builds the scene, the tool, the guides, the pop-ups and the save timer once; the board's own
// elements come in later, through activate(). The three pop-ups must exist before the first tap or
// activation, since closeCallouts() uses them without a null check.
TransformView::TransformView()
{
    setObjectName(ScreenNames::transformView);
    setActionBarVisible(false);

    m_scene = new DesignScene(this);
    m_designArea = new DesignAreaView(m_scene, this);
    // A tap on the empty board takes the focus from whichever child widget has it and drops the
    // selection.
    connect(m_scene, &DesignScene::emptyTapped, this, [this] {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        deselect();
    });

    m_tool = new CustomUITransformTool;
    m_tool->setZValue(toolDepth);
    m_scene->addItem(m_tool);
    connect(m_tool, &TransformTool::guidelineNotice, this, &TransformView::onGuidelineNotice);
    connect(m_tool, &CustomUITransformTool::deleteTarget, this, &TransformView::tool_deleteTargetHandler);
    // A press that the tool takes on its target is handled like a press on the element itself. The
    // text cast comes first: a text passed to imgClick() would fail the picture cast there, be
    // treated as a voice element and lose its options button.
    connect(m_tool, &TransformTool::targetPressed, this, [this](const QPointF &scenePos) {
        if (auto *text = qobject_cast<MyTextAreaMXML *>(m_selected.data()))
            lblClick(text, scenePos);
        else if (m_selected)
            imgClick(m_selected, scenePos);
    });
    connect(m_tool, &TransformTool::targetDoubleClicked, this, [this] {
        if (qobject_cast<MyTextAreaMXML *>(m_selected.data()))
            editText();
    });

    QPen guidePen(QColor(0xFB, 0x71, 0x85), 1.5);
    // A cosmetic pen keeps its width in pixels however the view is scaled.
    guidePen.setCosmetic(true);
    m_vGuide = new QGraphicsLineItem;
    m_hGuide = new QGraphicsLineItem;
    for (QGraphicsLineItem *guide : { m_vGuide, m_hGuide }) {
        guide->setPen(guidePen);
        guide->setZValue(guidesDepth);
        // The guides lie above the elements, so they must refuse mouse buttons or they would catch
        // presses meant for what is beneath them.
        guide->setAcceptedMouseButtons(Qt::NoButton);
        guide->hide();
        m_scene->addItem(guide);
    }
    m_rotateGuideGroup = new QGraphicsItemGroup;
    m_rotateGuideGroup->setZValue(guidesDepth);
    m_rotateGuideGroup->setAcceptedMouseButtons(Qt::NoButton);
    m_scene->addItem(m_rotateGuideGroup);

    buildToolbar();
    buildItemsCallout();
    buildOptionsCallout();
    m_filterWnd = new EffectsCallout(this);

    m_player = boardPlayer();
    // The player is shared, so its end signal reaches each editor screen that is alive, not just
    // the one that started the record.
    connect(m_player, &SoundPlayer::ended, this, &TransformView::onLoadSong);
    m_daily = new DailyCheck(Main::instance()->clock(), this);

    m_saveTimer = new QTimer(this);
    // The timer is not single-shot; timerTick() stops it first, or the save would run again every
    // 300 milliseconds.
    m_saveTimer->setInterval(300);
    connect(m_saveTimer, &QTimer::timeout, this, &TransformView::timerTick);
}

// Removing an element from the scene hands its ownership back and keeps it alive for the next
// editor screen. An element left behind would be deleted together with the scene. Elements that
// another screen has already taken are no longer in this scene and are not touched.
TransformView::~TransformView()
{
    // The check of this screen's last activation still runs when the user has left it.
    m_daily->outliveScreen();
    // The elements belong to the board, which outlives this screen: they leave its scene first.
    for (QGraphicsItem *item : m_scene->items()) {
        if (auto *element = dynamic_cast<BoardElement *>(item); element && !element->parentItem())
            m_scene->removeItem(element);
    }
}

void TransformView::buildToolbar()
{
    // The gaps are a tenth and a twentieth of an inch, rounded to whole pixels: at 320 dots per
    // inch they are 32 and 16.
    const int vertGap = int(DeviceScreen::applicationDpi() / 10.0 + 0.5);
    const int gorGap = int(DeviceScreen::applicationDpi() / 20.0 + 0.5);
    m_homeButton = toolButton(this, u"homeBtn"_s, u"home.png"_s, u"EDITOR_HOME"_s);
    m_itemsButton = toolButton(this, u"itemsButton"_s, u"items.png"_s, u"EDITOR_ADD"_s);
    m_saveButton = toolButton(this, u"saveBtn"_s, u"save.png"_s, u"EDITOR_SAVE"_s);
    m_optionButton = toolButton(this, u"optionButton"_s, u"options_item.png"_s, u"EDITOR_OPTIONS"_s);
    // Hidden until imgClick() or lblClick() selects an element that has options.
    m_optionButton->hide();

    connect(m_homeButton, &ImageButton::clicked, this, &TransformView::gotoMain_clickHandler);
    connect(m_itemsButton, &ImageButton::clicked, this, [this] {
        closeCallouts();
        m_itemsWnd->open(m_itemsButton, false);
    });
    connect(m_optionButton, &ImageButton::clicked, this, &TransformView::showOptCallout);
    connect(m_saveButton, &ImageButton::clicked, this, &TransformView::startSaving);

    // The tool bar runs down the right edge on a landscape screen and along the bottom otherwise.
    const bool landscape = DeviceScreen::resolution().width() >= DeviceScreen::resolution().height();
    // The direction is chosen once, when the screen is built, and a square screen counts as
    // landscape. The bar's own layout runs across the screen's layout: buttons from top to bottom
    // go with a bar at the right, buttons from left to right with a bar at the bottom.
    auto *bar = new QWidget(this);
    bar->setObjectName(u"toolBar"_s);
    bar->setStyleSheet(u"#toolBar { background: #0F172A; }"_s);
    auto *buttons = new QBoxLayout(landscape ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, bar);
    buttons->setContentsMargins(gorGap, vertGap, gorGap, vertGap);
    buttons->setSpacing(vertGap);
    buttons->addWidget(m_homeButton, 0, Qt::AlignCenter);
    // The stretch pushes the home button to one end and the other three to the opposite end.
    buttons->addStretch(1);
    buttons->addWidget(m_optionButton, 0, Qt::AlignCenter);
    buttons->addWidget(m_itemsButton, 0, Qt::AlignCenter);
    buttons->addWidget(m_saveButton, 0, Qt::AlignCenter);

    auto *screen = new QBoxLayout(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    screen->setContentsMargins(0, 0, 0, 0);
    screen->setSpacing(0);
    // The stretch factor gives the design area the room that the bar leaves.
    screen->addWidget(m_designArea, 1);
    screen->addWidget(bar);
}

void TransformView::buildItemsCallout()
{
    m_itemsWnd = new CalloutContainer(this);
    m_itemsWnd->setObjectName(u"itemsWnd"_s);
    m_itemsWnd->setPosition(CalloutContainer::Horizontal::Before, CalloutContainer::Vertical::End);
    auto *grid = new QGridLayout(m_itemsWnd->contentGroup());
    const int gap = DeviceScreen::scaled(8);
    grid->setSpacing(gap);
    grid->setContentsMargins(gap, gap, gap, gap);
    // The order here is the order on the pop-up, three entries to a line. An entry takes two grid
    // rows, the button and its caption below: index 4 puts its button in row 2, column 1 and the
    // caption in row 3, column 1.
    static const std::array<std::pair<AddMenu::Choice, QString>, 6> buttons { {
        { AddMenu::Choice::Symbols, u"symbolsItemBtn"_s },
        { AddMenu::Choice::MySymbols, u"mySymbolsItemBtn"_s },
        { AddMenu::Choice::Affirmations, u"affItemBtn"_s },
        { AddMenu::Choice::MyAffirmations, u"myAffItemBtn"_s },
        { AddMenu::Choice::Voice, u"voiceItemBtn"_s },
        { AddMenu::Choice::Background, u"bgItemBtn"_s },
    } };
    int index = 0;
    for (const auto &[choice, name] : buttons) {
        const AddMenu::Entry entry = AddMenu::entry(choice);
        ImageButton *control = toolButton(m_itemsWnd->contentGroup(), name, entry.icon, entry.captionKey);
        auto *caption = new QLabel(Main::text(entry.captionKey), m_itemsWnd->contentGroup());
        caption->setAlignment(Qt::AlignHCenter);
        caption->setFont(Theme::font(12));
        caption->setStyleSheet(u"color: #E2E8F0;"_s);
        grid->addWidget(control, (index / 3) * 2, index % 3, Qt::AlignHCenter);
        grid->addWidget(caption, (index / 3) * 2 + 1, index % 3, Qt::AlignHCenter);
        // The entry is captured by copy, because the loop's variable is gone by the time the
        // button is clicked.
        connect(control, &ImageButton::clicked, this, [this, entry] {
            m_itemsWnd->close();
            navigator()->pushView(entry.screen, entry.request);
        });
        ++index;
    }
}

void TransformView::buildOptionsCallout()
{
    m_optionsWnd = new CalloutContainer(this);
    m_optionsWnd->setObjectName(u"optionsWnd"_s);
    m_optionsWnd->setPosition(CalloutContainer::Horizontal::Before, CalloutContainer::Vertical::Middle);
    auto *optCon = new QWidget(m_optionsWnd->contentGroup());
    optCon->setObjectName(u"optCon"_s);
    (new QVBoxLayout(m_optionsWnd->contentGroup()))->addWidget(optCon);
    auto *row = new QHBoxLayout(optCon);
    const int gap = DeviceScreen::scaled(6);
    row->setSpacing(gap);
    row->setContentsMargins(gap, gap, gap, gap);
    m_editBtn = toolButton(optCon, u"editBtn"_s, u"edit.png"_s, u"EDITOR_EDIT"_s);
    m_cloneBtn = toolButton(optCon, u"cloneBtn"_s, u"clone.png"_s, u"EDITOR_CLONE"_s);
    m_filtersBtn = toolButton(optCon, u"filtersBtn"_s, u"filters.png"_s, u"EDITOR_EFFECTS"_s);
    m_lockBtn = toolButton(optCon, u"lockBtn"_s, u"unlock.png"_s, u"EDITOR_LOCK"_s);
    row->addWidget(m_editBtn);
    row->addWidget(m_cloneBtn);
    row->addWidget(m_filtersBtn);
    row->addWidget(m_lockBtn);

    // This button, like the next two, closes the pop-up before it acts. The lock button does not:
    // its pop-up stays open and shows the changed icon.
    connect(m_editBtn, &ImageButton::clicked, this, [this] {
        m_optionsWnd->close();
        editText();
    });
    connect(m_cloneBtn, &ImageButton::clicked, this, [this] {
        m_optionsWnd->close();
        cloneSelected();
    });
    connect(m_filtersBtn, &ImageButton::clicked, this, [this] {
        m_optionsWnd->close();
        openEffects();
    });
    connect(m_lockBtn, &ImageButton::clicked, this, &TransformView::lockItem);
}

BoardElement *TransformView::selected() const
{
    return m_selected;
}

// The viewport's size is used rather than the view's, so a frame or scroll bar around the board
// does not count.
QSizeF TransformView::areaSize() const
{
    return m_designArea->viewport()->size();
}

// m_inArea can still list elements that were deleted or that now stand in another screen's scene.
// Both are filtered out here, so callers should use this list rather than m_inArea itself. The
// order is that in which elements came into the area.
QList<BoardElement *> TransformView::elementsInArea() const
{
    QList<BoardElement *> elements;
    for (const QPointer<BoardElement> &element : m_inArea) {
        if (element && element->scene() == m_scene)
            elements.append(element);
    }
    return elements;
}

// Runs whenever the screen becomes the active one, and its order matters. The layout comes first
// because sizes are read from it. The shared elements are adopted before dispatch(), since
// restyle() finds its text only among the elements in this area, and elements that dispatch() adds
// should not pass through adopt() in the same activation.
void TransformView::activate()
{
    // Placements need the design area's final size.
    layout()->activate();
    m_scene->setSceneRect(QRectF(QPointF(0, 0), areaSize()));
    m_tool->setBounds(m_scene->sceneRect());

    Main *app = Main::instance();
    const OptionsStore::Row &options = app->options().row();
    // Only the exact text "yes" turns the guides on; an empty or different value leaves them off.
    useGuides = options.useGuides == u"yes";
    bgImage = options.bgImage;
    if (bgImage.isEmpty()) {
        m_scene->setBackgroundPicture(QImage());
    } else {
        // The name is captured so that a late picture can be told from a current one: if a.png is
        // still loading when the options change to b.png, the callback for a.png finds another
        // name in bgImage and does nothing.
        const QString shown = bgImage;
        PictureLoader::shared().load(
            shown, &backgroundPictures(), this, [this, shown](const QImage &picture) {
                if (shown == bgImage)
                    m_scene->setBackgroundPicture(picture);
            });
    }
    backgroundcolorString = options.bgColor;
    // The mask keeps the red, green and blue bytes and drops what lies above them: 0xFF112233
    // becomes 0x112233.
    backgroundcolorInt = BoardRules::colorOf(backgroundcolorString) & 0xFFFFFF;
    m_scene->setBackgroundColor(backgroundcolorInt);

    // An element selected here may have been deleted on another editor screen meanwhile.
    if (!m_selected)
        deselect();
    m_daily->start();
    // The guidelines stand on the board this screen has just taken back: while another editor
    // screen held it, its pictures were not in this one's design area.
    addAllObjects();
    // The take-over has unlocked the element that may still be selected here.
    if (auto *kept = qobject_cast<FilteredElement *>(m_selected.data()))
        showLockState(kept->blocked);
    updateGuides();
    dispatch();
}

// Turns the screen's data into one action. The request is copied into a map first, so it stays
// usable until the data is cleared at the end. With no request the method returns early and leaves
// the data alone.
void TransformView::dispatch()
{
    const QVariantMap request = data().toMap();
    switch (EditorRequest::formOf(data())) {
    case EditorRequest::Form::None:
        return;
    case EditorRequest::Form::AddVoice:
        insertSound(request);
        break;
    case EditorRequest::Form::OpenTemplate:
        startNew();
        break;
    case EditorRequest::Form::AddOwnSymbol:
        createNewSymbol(request.value(EditorRequest::ownSymbolKey).toString(), u"my"_s);
        break;
    case EditorRequest::Form::AddDailySymbol:
        createWeb(request, u"my"_s);
        break;
    case EditorRequest::Form::AddCatalogueSymbol:
        createNewSymbol(request.value(EditorRequest::symbolKey).toString(), u"global"_s);
        break;
    case EditorRequest::Form::TextStyle:
        if (TextStyleRecord::isNew(request))
            addNewAff(request);
        else
            restyle(request);
        break;
    }
    // Acted on once: a return to this screen adds nothing again.
    setData(QVariant());
}

// Puts a new element on the board. The scene and m_inArea make it part of this screen; the objects
// list in Main lets any later editor screen adopt it. The origin is the caller's, while the depth
// and the name are given here. Names need the fresh id because restyle() finds a text by its name.
void TransformView::place(BoardElement *element, const QPointF &origin, const QString &namePrefix)
{
    Main *app = Main::instance();
    m_scene->addItem(element);
    m_inArea.append(element);
    element->setPos(origin);
    bringToFront(element);
    element->setName(namePrefix + UniqueId::fresh());
    attachHandlers(element);
    app->objects.append(element);
    playAppear(element);
}

MyAudio *TransformView::insertSound(const QVariantMap &request)
{
    auto *voice = new MyAudio;
    voice->pathToSound = request.value(EditorRequest::audioKey).toString();
    voice->setNameSound(request.value(EditorRequest::audioNameKey).toString());
    place(voice, BoardRules::pictureOrigin(areaSize()), u"audio"_s);
    return voice;
}

MyImage *TransformView::createNewSymbol(const QString &source, const QString &typeSymbol)
{
    auto *picture = new MyImage;
    picture->typeSymbol = typeSymbol;
    place(picture, BoardRules::pictureOrigin(areaSize()), u"img"_s);
    // Loading starts after the element is placed. The picture's natural size is known only once it
    // has loaded, so the origin above is worked out from the area alone.
    picture->setSource(source);
    return picture;
}

void TransformView::createWeb(const QVariantMap &request, const QString &typeSymbol)
{
    auto *picture = new MyImage;
    picture->typeSymbol = typeSymbol;
    // Unlike a catalogue picture, the daily one comes with a width and height in the request, and
    // these enter into its place. A missing value reads as 0.
    const QPointF origin
        = BoardRules::dailyPictureOrigin(areaSize(), request.value(EditorRequest::dailyWidthKey).toDouble(),
            request.value(EditorRequest::dailyHeightKey).toDouble());
    place(picture, origin, u"img"_s);
    // The daily picture's address is a server's: it is loaded from the web only.
    picture->setSource(
        PictureLoader::webAddressOnly(request.value(EditorRequest::dailySymbolKey).toString()));

    // The caption lies above its picture and shows the text element's own style.
    QVariantMap caption;
    TextStyleRecord::setText(caption, request.value(EditorRequest::dailyTextKey).toString());
    // The letter size is a twentieth of the area's height: 30 on an area 600 high.
    caption.insert(TextStyleRecord::sizeKey, areaSize().height() * 0.05);
    // Adding the caption after the picture is what puts it on top: place() gives the later element
    // the greater depth.
    addNewAff(caption);
}

MyTextAreaMXML *TransformView::addNewAff(const QVariantMap &record)
{
    auto *text = new MyTextAreaMXML;
    // A new text takes the record's size even when the record names none.
    TextStyle base = text->textStyle();
    base.size = 0;
    const TextStyle style = TextStyleRecord::style(record, base);
    text->setTextStyle(style);
    text->setText(TextStyleRecord::text(record));
    // The width depends on the number of characters and the letter size, so the style and the text
    // must be set before this point. Setting the width then makes the element measure its height.
    const double width
        = BoardRules::textWidth(text->text().size(), style.size, DeviceScreen::applicationDpi());
    text->setWidth(width);
    // Not laid out yet, the new text has no height: its top edge lies on the middle line.
    place(text, BoardRules::textOrigin(areaSize(), width, 0), u"ta"_s);
    text->updateStyle();
    return text;
}

// Brings a changed style and text back to the element whose name is the record's uid. If no text
// in this area has that name, for example because it was deleted meanwhile, nothing happens.
void TransformView::restyle(const QVariantMap &record)
{
    const QString uid = TextStyleRecord::uid(record);
    MyTextAreaMXML *text = nullptr;
    for (BoardElement *element : elementsInArea()) {
        if (element->kind() == BoardElement::Kind::Text && element->name() == uid) {
            text = static_cast<MyTextAreaMXML *>(element);
            break;
        }
    }
    if (!text)
        return;
    // The record's style replaces the whole style: what it lacks is empty, not kept.
    text->setTextStyle(TextStyleRecord::style(record));
    // A record with an empty or missing effect type leaves the four effect fields as they were,
    // unlike the style above, which is replaced as a whole.
    if (const QString type = record.value(TextStyleRecord::effectTypeKey).toString(); !type.isEmpty()) {
        text->filtertype = type;
        text->filtercolor
            = quint32(BoardRules::wholeNumber(record.value(TextStyleRecord::effectColorKey).toDouble()));
        text->filtersize = record.value(TextStyleRecord::effectSizeKey).toDouble();
        text->filternok = record.value(TextStyleRecord::effectKnockoutKey).toBool();
    }
    text->blocked = false;
    text->setText(TextStyleRecord::text(record));
    // The mirror must follow the new style here. The element fills it by itself only once, on
    // entering its first scene, and the next adopt() rebuilds the style from the mirror: a stale
    // one would bring the old look back.
    text->updateStyle();
    playAppear(text);
}

void TransformView::attachHandlers(BoardElement *element)
{
    // Every handler hangs on this screen, so that taking the element over again, here or on another
    // editor screen, replaces them all rather than adding to them.
    element->setOwner(this);
    // Removes the connections from the element to this screen before new ones are made. Without
    // this, an element adopted on a second activation would answer one press twice.
    disconnect(element, nullptr, this, nullptr);
    // Moves and releases reach the tool only while this element is its target, so a finger on
    // another element cannot drag the selected one.
    connect(element, &BoardElement::dragged, this, [this, element](const QPointF &scenePos) {
        if (m_tool->targetItem() == element)
            m_tool->dragTo(scenePos);
    });
    connect(element, &BoardElement::released, this, [this, element](const QPointF &) {
        if (m_tool->targetItem() == element)
            m_tool->finishDrag();
    });
    // The casts below rely on kind() telling the true class. Pictures and voice elements share
    // imgClick(), which tells them apart itself.
    switch (element->kind()) {
    case BoardElement::Kind::Picture:
        connect(element, &BoardElement::pressed, this,
            [this, element](const QPointF &scenePos) { imgClick(element, scenePos); });
        break;
    case BoardElement::Kind::Text: {
        auto *text = static_cast<MyTextAreaMXML *>(element);
        connect(element, &BoardElement::pressed, this,
            [this, text](const QPointF &scenePos) { lblClick(text, scenePos); });
        connect(element, &BoardElement::doubleTapped, this, [this] { editText(); });
        break;
    }
    case BoardElement::Kind::Voice: {
        auto *voice = static_cast<MyAudio *>(element);
        connect(element, &BoardElement::pressed, this,
            [this, element](const QPointF &scenePos) { imgClick(element, scenePos); });
        connect(voice, &MyAudio::playSound, this, &TransformView::playaudio);
        break;
    }
    }
}

// Takes over an element that may stand in another editor screen's scene. It runs on each
// activation for the elements already here too, so it must be repeatable: the scene and m_inArea
// change only if the element really moves, while the effect, text style, lock and handlers are set
// anew in either case.
void TransformView::adopt(BoardElement *element)
{
    if (element->scene() != m_scene) {
        if (QGraphicsScene *previous = element->scene())
            previous->removeItem(element);
        m_scene->addItem(element);
        // The element may have been here before and gone to another screen since; its old entry is
        // removed so that it is not listed twice.
        m_inArea.removeAll(element);
        m_inArea.append(element);
    }
    EffectsCallout::showEffectOf(element);
    // The style is rebuilt from the mirror fields, so a fraction in the letter size is lost: 23.9
    // is mirrored as 23 and comes back as 23.
    if (auto *text = qobject_cast<MyTextAreaMXML *>(element))
        text->setTextStyle(TextStyle { text->fontValue, text->fontWeight, text->fontStyle,
            double(text->sizeValue), BoardRules::colorOf(text->colorStringValue) });
    if (auto *filtered = qobject_cast<FilteredElement *>(element))
        filtered->blocked = false;
    attachHandlers(element);
}

void TransformView::addAllObjects()
{
    for (BoardElement *element : std::as_const(Main::instance()->objects))
        adopt(element);
}

// Rebuilds a board from the records in Main's links. It does not use place(): position, size, turn
// and depth come from the record, and nothing fades in. A record of an unknown type is skipped and
// the rest still load.
void TransformView::startNew()
{
    using Keys = ElementDescriptor;
    Main *app = Main::instance();
    const QString voiceTag = BoardElement::typeTag(BoardElement::Kind::Voice);
    for (const QVariantMap &record : std::as_const(app->links)) {
        const QString type = record.value(Keys::typeKey).toString();
        BoardElement *element = nullptr;
        if (type == BoardElement::typeTag(BoardElement::Kind::Text)) {
            auto *text = new MyTextAreaMXML;
            text->setTextStyle(TextStyle { record.value(TextStyleRecord::familyKey).toString(),
                record.value(TextStyleRecord::weightKey).toString(),
                record.value(TextStyleRecord::styleKey).toString(),
                record.value(TextStyleRecord::sizeKey).toDouble(),
                BoardRules::colorOf(record.value(Keys::colorKey)) });
            text->setText(record.value(Keys::textKey).toString());
            element = text;
        } else if (type == BoardElement::typeTag(BoardElement::Kind::Picture)) {
            auto *picture = new MyImage;
            picture->typeSymbol = record.value(Keys::symbolTypeKey).toString();
            element = picture;
        } else if (type == voiceTag) {
            auto *voice = new MyAudio;
            voice->pathToSound = record.value(Keys::soundPathKey).toString();
            voice->setNameSound(record.value(Keys::soundNameKey).toString());
            element = voice;
        } else {
            continue;
        }
        element->setPos(record.value(Keys::xKey).toDouble(), record.value(Keys::yKey).toDouble());
        // The recorded size is set before a picture's source below, so that the loaded picture
        // fills this box instead of giving the element its natural size.
        element->setSize(
            QSizeF(record.value(Keys::widthKey).toDouble(), record.value(Keys::heightKey).toDouble()));
        element->setRotation(record.value(Keys::rotationKey).toDouble());
        element->setDepth(record.value(Keys::depthKey).toDouble());
        // A voice element keeps the name a new one gets; the others keep theirs.
        element->setName(
            type == voiceTag ? u"audio"_s + UniqueId::fresh() : record.value(Keys::nameKey).toString());
        if (auto *filtered = qobject_cast<FilteredElement *>(element)) {
            // A record without an effect type means "none", while one that is present but empty is
            // kept as it is.
            filtered->filtertype = record.contains(TextStyleRecord::effectTypeKey)
                ? record.value(TextStyleRecord::effectTypeKey).toString()
                : u"none"_s;
            filtered->filtercolor
                = quint32(BoardRules::wholeNumber(record.value(TextStyleRecord::effectColorKey).toDouble()));
            filtered->filtersize = record.value(TextStyleRecord::effectSizeKey).toDouble();
            // Knockout is on only for the text "true", never for a Boolean.
            const QVariant nok = record.value(TextStyleRecord::effectKnockoutKey);
            filtered->filternok = nok.typeId() == QMetaType::QString && nok.toString() == u"true";
        }
        if (auto *picture = qobject_cast<MyImage *>(element))
            picture->setSource(record.value(Keys::sourceKey).toString());
        m_scene->addItem(element);
        m_inArea.append(element);
        attachHandlers(element);
        EffectsCallout::showEffectOf(element);
        if (auto *text = qobject_cast<MyTextAreaMXML *>(element))
            text->updateStyle();
        app->objects.append(element);
    }
    // One rebuild after the loop is enough, as the guides depend on the whole set of elements.
    updateGuides();
}

// The counter lives in Main, so depths keep rising across editor screens: with a count of 7 it
// becomes 8 and so does the element's depth, above whatever took 7.
void TransformView::bringToFront(BoardElement *element)
{
    Main *app = Main::instance();
    app->setDepthCount(app->depthCount() + 1);
    element->setDepth(app->depthCount());
}

// Changes the button's icon only. Callers pass the state they have just read or set, because the
// button keeps none of its own.
void TransformView::showLockState(bool locked)
{
    m_lockBtn->imageDisplay()->setSource(locked ? u"icons/609-lock.png"_s : u"icons/unlock.png"_s);
}

// Handles a press on a picture or a voice element. A locked picture keeps its depth but is still
// selected, since unlocking goes through the options of the selected element.
void TransformView::imgClick(BoardElement *element, const QPointF &scenePos)
{
    if (auto *picture = qobject_cast<MyImage *>(element)) {
        if (!picture->blocked)
            bringToFront(picture);
        showLockState(picture->blocked);
        select(picture, scenePos);
        m_optionButton->show();
        return;
    }
    // A voice element has no lock and no options.
    bringToFront(element);
    select(element, scenePos);
    m_optionButton->hide();
}

void TransformView::lblClick(MyTextAreaMXML *element, const QPointF &scenePos)
{
    closeCallouts();
    // Read before select(), which overwrites m_selected.
    const bool wasSelected = m_selected == element;
    if (!element->blocked)
        bringToFront(element);
    showLockState(element->blocked);
    select(element, scenePos);
    if (!wasSelected)
        m_optionButton->show();
}

// Makes an element the tool's target. For the element already selected only the pop-ups close: the
// tool is neither attached again nor told to start a new move.
void TransformView::select(BoardElement *element, const QPointF &scenePos)
{
    closeCallouts();
    if (m_selected == element)
        return;
    // The selection is set first because updateGuides() reads it. The move starts last, when the
    // tool has its target and guidelines, so that the press that selects an element can also drag
    // it.
    m_selected = element;
    m_tool->attach(element);
    m_tool->show();
    updateGuides();
    m_tool->startMove(scenePos);
}

// Also clears up after a selected element was deleted elsewhere: m_selected is null by then, but
// the tool and the options button may still show. Calling it with nothing selected is allowed.
void TransformView::deselect()
{
    closeCallouts();
    m_tool->attach(nullptr);
    m_tool->hide();
    m_optionButton->hide();
    m_selected = nullptr;
}

void TransformView::closeCallouts()
{
    m_itemsWnd->close();
    m_optionsWnd->close();
    m_filterWnd->close();
}

// Must run again whenever the selection or the set of elements changes, since both go into the
// guides. With guides switched off an empty list is set, so that earlier ones do not linger in the
// tool.
void TransformView::updateGuides()
{
    if (!useGuides) {
        m_tool->setGuidelines({});
        return;
    }
    m_tool->setGuidelines(BoardGuides::build(elementsInArea(), m_selected));
}

// Redraws the guides from scratch at each notice: a direction without an active guide has its line
// hidden, and a notice with no guides hides both lines and removes the rays.
void TransformView::onGuidelineNotice(TransformTool::DragKind kind, const std::optional<ActiveGuides> &active)
{
    const QRectF area = m_scene->sceneRect();
    if (active && active->vertical) {
        // The value of a vertical guide is an x coordinate: 200 gives a line from top to bottom of
        // the area at x = 200.
        m_vGuide->setLine(active->vertical->value, area.top(), active->vertical->value, area.bottom());
        m_vGuide->show();
    } else {
        m_vGuide->hide();
    }
    if (active && active->horizontal) {
        m_hGuide->setLine(area.left(), active->horizontal->value, area.right(), active->horizontal->value);
        m_hGuide->show();
    } else {
        m_hGuide->hide();
    }
    // Old rays go before the early return below, so none outlasts the turn that drew it.
    qDeleteAll(m_rotateGuideGroup->childItems());
    if (kind != TransformTool::DragKind::Rotate || !active)
        return;
    const auto addRay = [this](const QGraphicsItem *element) {
        auto *ray = new RGuideLine;
        ray->update(element, m_rotateGuideGroup);
        // Joining the group makes the ray its child, which is how the deletion above finds and
        // frees it at the next notice.
        m_rotateGuideGroup->addToGroup(ray);
    };
    // The selected element gets its own ray besides those of the elements it lines up with: two
    // exact rotation guides with items make three rays in all. Exact guides of other kinds are
    // passed over.
    if (active->rotation && m_selected)
        addRay(m_selected);
    for (const Guideline &guide : active->exact) {
        if (guide.kind == Guideline::Kind::Rotation && guide.item)
            addRay(guide.item);
    }
}

// Opens the options for the current selection. Edit is offered for a text and clone for anything
// else; in practice that is a picture, because imgClick() hides the options button for a voice
// element.
void TransformView::showOptCallout()
{
    m_itemsWnd->close();
    m_filterWnd->close();
    const bool text = qobject_cast<MyTextAreaMXML *>(m_selected.data()) != nullptr;
    m_editBtn->setVisible(text);
    m_cloneBtn->setVisible(!text);
    m_optionsWnd->open(m_optionButton, false);
}

// Flips the lock of the selected element, if it has one. While locked, a press no longer brings
// the element to the front. The lock lasts until this method flips it back, or until restyle() or
// adopt() clears it, which the next activation does.
void TransformView::lockItem()
{
    auto *element = qobject_cast<FilteredElement *>(m_selected.data());
    if (!element)
        return;
    element->blocked = !element->blocked;
    showLockState(element->blocked);
}

void TransformView::cloneSelected()
{
    // Only the source and typeSymbol are carried over. The copy starts at the usual place, in its
    // natural size and without a turn, and the original stays selected.
    if (auto *picture = qobject_cast<MyImage *>(m_selected.data()))
        createNewSymbol(picture->source(), picture->typeSymbol);
}

void TransformView::editText()
{
    auto *text = qobject_cast<MyTextAreaMXML *>(m_selected.data());
    if (!text)
        return;
    // The record below is made from the mirror, so the mirror is refreshed first. The font screen
    // therefore gets a whole letter size, 23 for a text of 23.9.
    text->updateStyle();
    const TextStyle style { text->fontValue, text->fontWeight, text->fontStyle, double(text->sizeValue),
        BoardRules::colorOf(text->colorStringValue) };
    const QVariantMap record = TextStyleRecord::forElement(text->name(), text->text(), style,
        { text->filtertype, text->filtercolor, text->filtersize, text->filternok });
    navigator()->pushView(ScreenNames::fontView, record);
}

void TransformView::tool_deleteTargetHandler()
{
    // The pointer is kept in a local variable because deselect() clears m_selected.
    BoardElement *element = m_selected;
    if (!element)
        return;
    // The order protects shared state: the tool lets go of the element, then both lists drop it,
    // and only then is it deleted. An entry left in Main's objects would be followed by adopt() on
    // the next activation.
    deselect();
    Main::instance()->objects.removeAll(element);
    m_inArea.removeAll(element);
    delete element;
}

// Does nothing for a selection without effects, such as none at all. The other two pop-ups close
// first, so that the effects open alone beside the options button.
void TransformView::openEffects()
{
    auto *element = qobject_cast<FilteredElement *>(m_selected.data());
    if (!element)
        return;
    m_itemsWnd->close();
    m_optionsWnd->close();
    m_filterWnd->edit(element, m_optionButton);
}

void TransformView::cancelEffects()
{
    m_filterWnd->clear();
}

// The event's data serves two ends: the exact text "stop" halts the player, and anything else is
// taken as the address to play.
void TransformView::playaudio(const PlaySoundEvent &event)
{
    if (event.data() == u"stop")
        m_player->stop();
    else
        m_player->play(event.data());
}

// Runs when a record has played to its end. The selected element, if it is a voice element, puts
// its button back to the stopped look; on a screen with another selection only the player is
// stopped.
void TransformView::onLoadSong()
{
    m_player->stop();
    if (auto *voice = qobject_cast<MyAudio *>(m_selected.data()))
        voice->showStopped();
}

// Only prepares the save: the work itself is in timerTick(), one timer interval later.
void TransformView::startSaving()
{
    closeCallouts();
    m_wait = new WaitAlert(this);
    m_wait->open(this, true);
    // The pause lets the wait pop-up show before the work, which holds the interface while it runs.
    m_saveTimer->start();
}

// Renders and stores the board in one go. Whatever is changed for the picture's sake, the hidden
// voice elements and the wait pop-up, is put back before the result is checked, so a failed save
// leaves the screen usable.
void TransformView::timerTick()
{
    m_saveTimer->stop();
    // Deselecting hides the tool, which is an item of the scene and would otherwise be drawn into
    // the picture.
    deselect();
    // Voice records are no part of the picture.
    const QList<BoardElement *> elements = elementsInArea();
    QList<BoardElement *> voices;
    for (BoardElement *element : elements) {
        // Only elements that were visible are hidden and remembered, so one hidden for another
        // reason is not shown afterwards.
        if (element->kind() == BoardElement::Kind::Voice && element->isVisible()) {
            element->hide();
            voices.append(element);
        }
    }
    const QSizeF area = areaSize();
    const QImage picture = BoardPicture::render(*m_scene, area.width(), area.height());
    const QByteArray file = BoardPicture::encode(picture);
    Main *app = Main::instance();
    const bool toGallery = app->device().canAddToGallery();
    // The navigator is taken now and captured in place of this screen, which may be gone when the
    // gallery's answer arrives.
    ViewNavigator *stack = navigator();
    // The gallery's copy is written beside the board's file and may fail later, on a disk of its
    // own; the user then learns it over whichever screen is on top.
    const std::optional<QVariantMap> saved
        = BoardPicture::save(picture, file, toGallery ? &app->device() : nullptr, stack, [stack](bool added) {
              if (!added)
                  showMessage(stack->activeView(), u"ALERT"_s, u"SAVE_BOARD_ERROR"_s);
          });
    for (BoardElement *voice : std::as_const(voices))
        voice->show();
    if (m_wait) {
        m_wait->close();
        m_wait->deleteLater();
    }
    if (!saved) {
        // Nothing is lost: the board stays as it is, and the user learns why nothing happened.
        showMessage(this, u"ERROR"_s, u"SAVE_FILE_ERROR"_s);
        return;
    }
    // The picture is handed to Main only after a successful save, and before the after-save screen
    // is pushed.
    app->bd = picture;
    navigator()->pushView(ScreenNames::saveTemplateView, *saved);
    // With a gallery, the callback above reports a copy that failed. Without one, the same message
    // is given here at once.
    if (toGallery)
        return;
    // Shown over the after-save screen, which is on top by now.
    showMessage(navigator()->activeView(), u"ALERT"_s, u"SAVE_BOARD_ERROR"_s);
}

void TransformView::gotoMain_clickHandler()
{
    TwoButtonAlert *question = TwoButtonAlert::ask(this, Main::text(u"ALERT"_s), Main::text(u"GOTO_MAIN"_s));
    connect(question, &PopUpContainer::closed, this, [this](const PopUpCloseEvent &event) {
        closeCallouts();
        // Only the answer "second" leaves the board; closing the question in any other way keeps
        // everything.
        if (event.answer() != u"second")
            return;
        // The tool lets go of its target before the elements are cleared.
        deselect();
        Main::instance()->clearObjects();
        navigator()->pushView(ScreenNames::firstView);
    });
}

#pragma once

#include "platform/navigation/View.h"
#include "platform/transform/Guideline.h"
#include "platform/transform/TransformTool.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

class BoardElement;
class CalloutContainer;
class DailyCheck;
class CustomUITransformTool;
class DesignScene;
class EffectsCallout;
class ImageButton;
class MyAudio;
class MyImage;
class MyTextAreaMXML;
class PlaySoundEvent;
class QGraphicsItemGroup;
class QGraphicsLineItem;
class QGraphicsView;
class SoundPlayer;
class QTimer;
class WaitAlert;

// The work area on which a board is composed, and the hub of the app. Every screen that supplies an
// element opens a new editor screen with a request; each activation takes the board over, then acts
// on the request once. Elements are selected with a touch and dragged at once; the handles move,
// turn, resize and delete the selected one while it snaps to the guidelines of the other pictures.
class TransformView final : public View
{
    Q_OBJECT

public:
    TransformView();
    ~TransformView() override;

    // The design area's size: the reference of every placement.
    QSizeF areaSize() const;
    QGraphicsView *designArea() const { return m_designArea; }
    DesignScene *scene() const { return m_scene; }
    CustomUITransformTool *tool() const { return m_tool; }
    BoardElement *selected() const;
    // The elements of the design area in the order they were added to it.
    QList<BoardElement *> elementsInArea() const;

    // Guidelines on, the background as shown.
    bool useGuides = false;
    QString bgImage;
    QString backgroundcolorString = QStringLiteral("0xFFFFFF");
    quint32 backgroundcolorInt = 0xFFFFFF;

    // Adding elements.
    MyAudio *insertSound(const QVariantMap &request);
    MyImage *createNewSymbol(const QString &source, const QString &typeSymbol);
    void createWeb(const QVariantMap &request, const QString &typeSymbol);
    MyTextAreaMXML *addNewAff(const QVariantMap &record);
    // Takes the board's elements over; builds a stored board from its descriptors.
    void addAllObjects();
    void startNew();

    // Selection.
    void imgClick(BoardElement *element, const QPointF &scenePos);
    void lblClick(MyTextAreaMXML *element, const QPointF &scenePos);
    void deselect();
    void updateGuides();
    void editText();
    void lockItem();
    void cloneSelected();

    // The effects callout on the selected picture or text, and clearing its effect.
    void openEffects();
    void cancelEffects();

    // Voice playback: a play request from a voice element, and the end of a playback. Every editor
    // screen plays through one player, which outlives them.
    void playaudio(const PlaySoundEvent &event);
    void onLoadSong();
    SoundPlayer *player() const { return m_player; }
    DailyCheck *dailyCheck() const { return m_daily; }

    // Saving the board as a picture: the wait pop-up opens at once, the work follows 300 ms later.
    void startSaving();
    void timerTick();

    // The way home.
    void gotoMain_clickHandler();

    QGraphicsLineItem *vGuide() const { return m_vGuide; }
    QGraphicsLineItem *hGuide() const { return m_hGuide; }
    QGraphicsItemGroup *rotateGuideGroup() const { return m_rotateGuideGroup; }
    ImageButton *optionButton() const { return m_optionButton; }
    ImageButton *homeButton() const { return m_homeButton; }
    ImageButton *itemsButton() const { return m_itemsButton; }
    ImageButton *saveButton() const { return m_saveButton; }
    CalloutContainer *itemsWnd() const { return m_itemsWnd; }
    CalloutContainer *optionsWnd() const { return m_optionsWnd; }
    ImageButton *lockButton() const { return m_lockBtn; }
    ImageButton *editButton() const { return m_editBtn; }
    ImageButton *cloneButton() const { return m_cloneBtn; }
    ImageButton *filtersButton() const { return m_filtersBtn; }
    EffectsCallout *filterWnd() const { return m_filterWnd; }

protected:
    void activate() override;

private:
    void buildToolbar();
    void buildItemsCallout();
    void buildOptionsCallout();
    void showOptCallout();
    void closeCallouts();

    void dispatch();
    void restyle(const QVariantMap &record);
    // The steps every new element goes through.
    void place(BoardElement *element, const QPointF &origin, const QString &namePrefix);
    void attachHandlers(BoardElement *element);
    void adopt(BoardElement *element);
    void bringToFront(BoardElement *element);
    void select(BoardElement *element, const QPointF &scenePos);
    void showLockState(bool locked);
    void onGuidelineNotice(TransformTool::DragKind kind, const std::optional<ActiveGuides> &active);
    void tool_deleteTargetHandler();

    QGraphicsView *m_designArea = nullptr;
    DesignScene *m_scene = nullptr;
    CustomUITransformTool *m_tool = nullptr;
    QGraphicsLineItem *m_vGuide = nullptr;
    QGraphicsLineItem *m_hGuide = nullptr;
    QGraphicsItemGroup *m_rotateGuideGroup = nullptr;
    QList<QPointer<BoardElement>> m_inArea;
    QPointer<BoardElement> m_selected;
    QTimer *m_saveTimer = nullptr;
    QPointer<WaitAlert> m_wait;

    ImageButton *m_homeButton = nullptr;
    ImageButton *m_itemsButton = nullptr;
    ImageButton *m_saveButton = nullptr;
    ImageButton *m_optionButton = nullptr;
    CalloutContainer *m_itemsWnd = nullptr;
    CalloutContainer *m_optionsWnd = nullptr;
    ImageButton *m_editBtn = nullptr;
    ImageButton *m_cloneBtn = nullptr;
    ImageButton *m_filtersBtn = nullptr;
    ImageButton *m_lockBtn = nullptr;

    EffectsCallout *m_filterWnd = nullptr;

    SoundPlayer *m_player = nullptr;
    DailyCheck *m_daily = nullptr;
};

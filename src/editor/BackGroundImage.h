#pragma once

#include "platform/navigation/View.h"

#include <QStringList>

class BackButton;
class BackgroundItemRenderer;
class ColorPicker;
class QListView;
class QPushButton;
class QStandardItemModel;
class QTimer;

// The background chooser: the 17 pictures that ship with the app, and a plain colour. A tap on a
// picture, or the save-colour button, writes the choice to the options row and to the application
// object, then opens the editor again over the new background.
class BackGroundImage final : public View
{
    Q_OBJECT

public:
    static constexpr int PictureCount = 17;

    BackGroundImage();

    // The sources of the list, 1 to 17, under a language folder: "en/bg/1.jpg" ...
    static QStringList pictureSources(const QString &localeDir);

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListView *bgList() const { return m_bgList; }
    BackgroundItemRenderer *renderer() const { return m_renderer; }
    ColorPicker *bgColorPicker() const { return m_bgColorPicker; }
    QPushButton *saveColorButton() const { return m_saveColorBtn; }

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fitCells();
    void drawAhead();
    void pictureChosen(const QString &source);
    void colorSaved();
    void saveFailed();

    bool m_saving = false;
    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListView *m_bgList = nullptr;
    QStandardItemModel *m_model = nullptr;
    BackgroundItemRenderer *m_renderer = nullptr;
    ColorPicker *m_bgColorPicker = nullptr;
    QPushButton *m_saveColorBtn = nullptr;
    // Makes the next row's drawing once the interface is idle.
    QTimer *m_drawAhead = nullptr;
};

#pragma once

#include <QWidget>

class SplashScreen;
class ViewNavigator;

// The window that stands for the device screen: its size is the screen's resolution. It holds the
// view navigator, the splash over it while the app starts, and the pop-ups over both.
class MainWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(const QSize &screenSize);

    ViewNavigator *navigator() const { return m_navigator; }
    SplashScreen *splash() const { return m_splash; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ViewNavigator *m_navigator = nullptr;
    SplashScreen *m_splash = nullptr;
};

#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

// The splash picture over the whole window while the app starts: letterboxed on black, shown for at
// least a minimum time however fast start-up is.
class SplashScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent);

    // Shows the picture of file over the parent from now on, for at least minimumMs.
    void start(const QString &file, int minimumMs);
    // Start-up is done: the splash goes as soon as its minimum time has passed, at once when it is
    // not showing.
    void dismiss();

signals:
    // The splash has gone.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    QImage m_picture;
    QElapsedTimer m_shown;
    int m_minimumMs = 0;
    bool m_dismissed = false;
};

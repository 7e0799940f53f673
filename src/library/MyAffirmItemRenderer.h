#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A row of the own affirmations: the text in its label and, beside it, the delete image. The owning
// screen gives every row its removeItemFunction, which a tap on the delete image calls with the row.
// The row is as high as the delete image is wide: 100 pixels at DPI class 320, 80 at 240, 40 at 160
// and any other.
class MyAffirmItemRenderer final : public QWidget
{
    Q_OBJECT

public:
    using RemoveItemFunction = std::function<void(MyAffirmItemRenderer *row)>;

    MyAffirmItemRenderer(const QString &text, QWidget *parent = nullptr);

    static int rowHeight(int dpiClass);

    QString text() const { return m_text; }
    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *deleteButton() const { return m_deleteButton; }

    RemoveItemFunction removeItemFunction;

    // A row whose deletion is being asked about is framed, so the user sees which one it is.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_text;
    bool m_marked = false;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_deleteButton = nullptr;
};

#pragma once

#include "widgets/DeletableRow.h"

#include <QWidget>

class QLabel;

// A row of the own affirmations: the text in its label and, beside it, the delete image. The owning
// screen gives every row its removeItemFunction, which a tap on the delete image calls with the row.
// The row is as high as the delete image is wide: 100 pixels at DPI class 320, 80 at 240, 40 at 160
// and any other.
class MyAffirmItemRenderer final : public QWidget, public DeletableRow
{
    Q_OBJECT

public:
    MyAffirmItemRenderer(const QString &text, QWidget *parent = nullptr);

    static int rowHeight(int dpiClass);

    QString text() const { return m_text; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QString m_text;
    QLabel *m_textLabel = nullptr;
};

#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;

// The skin of a plain container: draws behind the container's content, which goes into its content
// group. States "normal" and "disabled"; a disabled container is drawn at alpha 0.5.
class ContainerSkin : public QWidget
{
    Q_OBJECT

public:
    explicit ContainerSkin(QWidget *host);

    QWidget *contentGroup() const { return m_contentGroup; }
    QString currentState() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_contentGroup = nullptr;
    QGraphicsOpacityEffect *m_dimmed = nullptr;
};

// A plain container whose look comes from its skin.
class SkinnableContainer : public QWidget
{
    Q_OBJECT

public:
    explicit SkinnableContainer(QWidget *parent = nullptr);

    ContainerSkin *skin() const { return m_skin; }
    // Replaces the skin (the default one draws nothing); content set afterwards goes into its group.
    void setSkin(ContainerSkin *skin);
    QWidget *contentGroup() const { return m_skin->contentGroup(); }

private:
    ContainerSkin *m_skin = nullptr;
};

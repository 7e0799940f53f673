#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

class BackButton;
class MySymbolsItemRenderer;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TwoButtonAlert;

// The user's own symbols (table usersymbols), newest first: the pictures cut out in the crop
// editor. A tap on one puts it on the board; each row's delete cross removes every row of that
// picture after a question, leaving its file for the boards that show it; two buttons lead to a new
// symbol, from the gallery or from a web address. The screen stays alive while covered and reads the
// table afresh on every showing; with no rows it offers to make the first one.
class MySymbolsView final : public View
{
    Q_OBJECT

public:
    // What each item of the list holds: the row's id and its source.
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int SourceRole = Qt::UserRole + 2;

    MySymbolsView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListWidget *symbolsList() const { return m_symbolsList; }
    QPushButton *galleryButton() const { return m_galleryBtn; }
    QPushButton *webButton() const { return m_webBtn; }
    MySymbolsItemRenderer *row(int index) const;
    // A delete has been asked for and neither cancelled nor completed; row taps open nothing meanwhile.
    bool deletedRaw() const { return m_deletedRaw; }
    // The question open now (the creation or the delete question), else null.
    TwoButtonAlert *question() const;

    // The rows of a listing as the screen shows them: {id, source} by id as a number, highest first.
    static QList<QVariantMap> symbolsArray(QList<QVariantMap> rows);

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRows();
    void listed(bool ok);
    void showRows(const QList<QVariantMap> &rows);
    int rowWidth() const;
    void fitRows();
    void rowTapped(QListWidgetItem *item);
    void deletePlace_handler(MySymbolsItemRenderer *row);
    void askCreation();
    void openCropEditor();
    TwoButtonAlert *ask(const QString &titleKey, const QString &textKey);

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListWidget *m_symbolsList = nullptr;
    QLabel *m_emptyNote = nullptr;
    QPushButton *m_galleryBtn = nullptr;
    QPushButton *m_webBtn = nullptr;
    QPointer<TwoButtonAlert> m_question;
    bool m_deletedRaw = false;
};

#pragma once

#include "platform/navigation/View.h"

#include <QDate>
#include <QPointer>
#include <QVariantMap>

class BackButton;
class OneButtonAlert;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class TemplateStore;
class WaitAlert;

// The template form. Opened for a new template ("new"), it asks for a name, a description and a
// wish date, and whether to publish the board too; once the entries pass their tests it stores the
// board as a new template, then opens the publish screen or congratulates and goes home. Opened to
// save the template the board came from ("old"), it overwrites that template at once and offers the
// way back to the board. The entries stay between showings.
class SaveFieldView final : public View
{
    Q_OBJECT

public:
    // The request: the board picture to keep with the template, and which of the two it is.
    static inline const QString imageKey = QStringLiteral("image");
    static inline const QString infoKey = QStringLiteral("info");
    static inline const QString newInfo = QStringLiteral("new");
    static inline const QString oldInfo = QStringLiteral("old");
    static QVariantMap requestFor(const QString &image, bool overwrite);

    SaveFieldView();

    // The first test the entries fail, as the key of its message; empty when they pass. Lengths in
    // 16-bit text units, nothing trimmed: a name of 3 to 55, a description of at most 155.
    static QString entriesProblem(const QString &name, const QString &desc);
    // The wish date as the template stores it and the form shows it.
    static QString dateFormatter(const QDate &date);

    // "new" or "old".
    QString state() const;
    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QLineEdit *nameMap() const { return m_nameMap; }
    QPlainTextEdit *descMap() const { return m_descMap; }
    QDateEdit *dt() const { return m_dt; }
    QLabel *dateText() const { return m_dateText; }
    QCheckBox *publishBtn() const { return m_publishBtn; }
    QPushButton *saveButton() const { return m_saveBtn; }
    QLabel *oldLabel() const { return m_oldLabel; }
    QPushButton *returnButton() const { return m_returnBtn; }
    OneButtonAlert *message() const { return m_message; }
    TemplateStore *store() const { return m_store; }
    // A write of this screen is on its way.
    bool isWriting() const { return m_writing; }

protected:
    void activate() override;

private:
    void save_clickHandler();
    void createTable();
    void overwrite();
    void written(bool ok);
    void showMessage(const QString &titleKey, const QString &textKey);
    void openWait();
    void closeWait();

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QStackedWidget *m_states = nullptr;
    QLineEdit *m_nameMap = nullptr;
    QPlainTextEdit *m_descMap = nullptr;
    QDateEdit *m_dt = nullptr;
    QLabel *m_dateText = nullptr;
    QCheckBox *m_publishBtn = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QLabel *m_oldLabel = nullptr;
    QPushButton *m_returnBtn = nullptr;
    OneButtonAlert *m_message = nullptr;
    QPointer<WaitAlert> m_wait;
    TemplateStore *m_store = nullptr;
    bool m_writing = false;
    // The message's close leads to the main menu (the congratulation).
    bool m_homeAfterMessage = false;
};

#include "RecordsList.h"

#include "MyVoiceItemRenderer.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/sound/VoiceRecordName.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/WideButton.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RecordsList::RecordsList()
    : OwnListView(ScreenNames::recordsList, std::nullopt, 1,
        { .title = u"TITLE_RECORDS"_s,
            .creationTitle = u"WND_NEW_RECORD"_s,
            .creationText = u"WND_NEW_RECORD_TEXT"_s,
            .deleteTitle = u"WND_RECORD_DELET"_s,
            .deleteText = u"WND_RECORD_DELET_TEXT"_s,
            .emptyNote = u"RECORDS_EMPTY"_s },
        { .idKey = RecordsStore::idKey, .valueKey = RecordsStore::urlKey, .newestFirst = false })
{
    recordsList()->setObjectName(u"recordsList"_s);

    m_newRecord = WideButton::make(
        this, u"newRecord"_s, u"RECORD_NEW"_s, WideButton::Role::Primary, u"add_voice.png"_s, 30);
    connect(m_newRecord, &QPushButton::clicked, this, [this] {
        if (isActive())
            openRecorder();
    });
    column()->addWidget(m_newRecord);
}

MyVoiceItemRenderer *RecordsList::row(int index) const
{
    return qobject_cast<MyVoiceItemRenderer *>(recordsList()->itemWidget(recordsList()->item(index)));
}

QString RecordsList::deleteQuestion(const QString &name)
{
    return Main::text(u"WND_RECORD_DELET_TEXT"_s) + name + u'?';
}

// The table in its own order, which is the order the records were stored in.
void RecordsList::readRows(const Done &done)
{
    Main::instance()->records().read(this, done);
}

QList<QVariantMap> RecordsList::rows() const
{
    return Main::instance()->records().rows();
}

// Only a file of the records folder goes with its row: a row that names any other file, of the
// storage or outside it, never has that file deleted. The file goes once the row is gone, so that a
// delete the database refuses (on a full disk, for one) leaves a record that still plays.
void RecordsList::removeRow(const QVariantMap &row, const Done &done)
{
    const std::optional<QString> file = VoiceRecordName::filePath(row.value(RecordsStore::urlKey).toString());
    Main::instance()->records().remove(row.value(RecordsStore::idKey), this, [file, done](bool ok) {
        if (ok && file && QFileInfo(*file).isFile())
            QFile::remove(*file);
        done(ok);
    });
}

QWidget *RecordsList::rowWidget(const QVariantMap &row)
{
    auto *renderer = new MyVoiceItemRenderer;
    renderer->setData(row);
    renderer->removeItemFunction = [this](QWidget *tapped) { deletePlace_handler(tapped); };
    return renderer;
}

void RecordsList::openRow(const QVariantMap &row)
{
    navigator()->pushView(ScreenNames::transformView,
        EditorRequest::addVoice(
            row.value(RecordsStore::urlKey).toString(), row.value(RecordsStore::nameKey).toString()));
}

QString RecordsList::deleteQuestionText(const QVariantMap &row) const
{
    return deleteQuestion(row.value(RecordsStore::nameKey).toString());
}

void RecordsList::createFirst()
{
    if (isActive())
        openRecorder();
}

void RecordsList::declineFirst()
{
    if (isActive())
        navigator()->popView();
}

void RecordsList::openRecorder()
{
    navigator()->pushView(ScreenNames::recordView);
}

#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AppFixture;

// What the template tests share: waiting for a store's answer, and the rows of the app's main
// database as another program reads them.
namespace TemplateTesting {

// Waits for one answer of a store; none when it never came.
template<typename Value> class Answer final
{
public:
    std::function<void(Value)> done()
    {
        return [state = m_state](Value value) { state->emplace(std::move(value)); };
    }
    std::optional<Value> wait() const;

private:
    std::shared_ptr<std::optional<Value>> m_state = std::make_shared<std::optional<Value>>();
};

bool waitFor(const std::function<bool()> &condition);

template<typename Value> std::optional<Value> Answer<Value>::wait() const
{
    if (!waitFor([state = m_state] { return state->has_value(); }))
        return std::nullopt;
    return *m_state;
}

// The rows a statement selects, each a map of column to value.
QList<QVariantMap> rows(const QString &select);
// The tables of the main database.
QStringList tables();
// Inserts a header row of the given id and kind, with a table of that uid holding the given element
// rows (columns of the element table, id left to the database).
void insertTemplate(int id, int global, const QString &uid, const QString &name,
    const QList<QVariantMap> &elements = {}, const QString &image = QString(),
    const QString &bgimage = QString());

} // namespace TemplateTesting

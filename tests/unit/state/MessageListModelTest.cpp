#include "MessageListModel.h"
#include "AppState.h"

#include "DevService.h"
#include "RunTask.h"
#include "StateHarness.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

QJsonArray rawHistory(int count) {
    QJsonArray messages;
    for (int i = count - 1; i >= 0; --i) {
        messages.append(QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                    {QStringLiteral("content"), QStringLiteral("m%1").arg(i)}});
    }
    return messages;
}

using Rows = QList<QPair<int, int>>;

// Records the first and last row of each insertion or removal.
Rows ranges(const QSignalSpy &spy) {
    Rows rows;
    for (const QList<QVariant> &arguments : spy) {
        rows.append({arguments.at(1).toInt(), arguments.at(2).toInt()});
    }
    return rows;
}

} // namespace

// The list view's model announces exactly which rows came and went, and shows AppState's window.
class MessageListModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DevService> m_service;

    struct Watched {
        StateHarness harness;
        std::unique_ptr<AppState> state;
        MessageListModel *model = nullptr;
        std::unique_ptr<QAbstractItemModelTester> tester;
        std::unique_ptr<QSignalSpy> inserted, removed, resets;

        void clearSpies() const {
            inserted->clear();
            removed->clear();
            resets->clear();
        }
        // The model's rows against AppState's window, role by role.
        bool showsTheWindow() const {
            const QList<Message> window = state->visibleMessages();
            if (model->rowCount() != window.size()) {
                return false;
            }
            for (int row = 0; row < window.size(); ++row) {
                const QModelIndex index = model->index(row);
                if (index.data(MessageListModel::IdRole).toString() != window[row].id.toString(QUuid::WithoutBraces) ||
                    index.data(MessageListModel::RoleRole).toString() != Message::roleText(window[row].role) ||
                    index.data(MessageListModel::ContentRole).toString() != window[row].content) {
                    return false;
                }
            }
            return true;
        }
    };

    std::unique_ptr<Watched> watchedState(int historySize) {
        auto w = std::make_unique<Watched>();
        if (!m_service->setState({{QStringLiteral("history"), rawHistory(historySize)}})) {
            return nullptr;
        }
        w->harness.serverURL = m_service->origin();
        w->harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), DevService::defaultKey());
        w->state = w->harness.make();
        if (!runTask(w->state->loadHistory())) {
            return nullptr;
        }
        w->model = w->state->visibleMessagesModel();
        w->tester = std::make_unique<QAbstractItemModelTester>(w->model,
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        w->inserted = std::make_unique<QSignalSpy>(w->model, &QAbstractItemModel::rowsInserted);
        w->removed = std::make_unique<QSignalSpy>(w->model, &QAbstractItemModel::rowsRemoved);
        w->resets = std::make_unique<QSignalSpy>(w->model, &QAbstractItemModel::modelReset);
        return w;
    }

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    void init() { QVERIFY(m_service->reset()); }

    void namesItsRoles() {
        const auto w = watchedState(1);
        QVERIFY(w);
        const QHash<int, QByteArray> names = w->model->roleNames();
        QCOMPARE(names.value(MessageListModel::IdRole), QByteArray("id"));
        QCOMPARE(names.value(MessageListModel::RoleRole), QByteArray("role"));
        QCOMPARE(names.value(MessageListModel::ContentRole), QByteArray("content"));
        QVERIFY(w->showsTheWindow());
    }

    void aGrowingWindowAddsRowsAtTheTop() {
        const auto w = watchedState(60);
        QVERIFY(w);
        QCOMPARE(w->model->rowCount(), 20);

        w->state->setVisibleMessageCount(40);
        QCOMPARE(ranges(*w->inserted), (Rows{{0, 19}}));
        QVERIFY(w->showsTheWindow());

        w->clearSpies();
        w->state->setVisibleMessageCount(80); // only 20 more exist
        QCOMPARE(ranges(*w->inserted), (Rows{{0, 19}}));
        QCOMPARE(w->model->rowCount(), 60);
        QVERIFY(w->showsTheWindow());

        w->clearSpies();
        w->state->setVisibleMessageCount(20);
        QCOMPARE(ranges(*w->removed), (Rows{{0, 39}}));
        QVERIFY(w->inserted->isEmpty());
        QVERIFY(w->resets->isEmpty());
        QVERIFY(w->showsTheWindow());
    }

    void aMessageSlidesAFullWindow() {
        const auto w = watchedState(60);
        QVERIFY(w);

        QVERIFY(runTask(w->state->sendMessage(QStringLiteral("Hi"))));

        // Each of the two new messages pushes the oldest shown one out.
        QCOMPARE(ranges(*w->removed), (Rows{{0, 0}, {0, 0}}));
        QCOMPARE(ranges(*w->inserted), (Rows{{19, 19}, {19, 19}}));
        QVERIFY(w->resets->isEmpty());
        QCOMPARE(w->model->rowCount(), 20);
        QCOMPARE(w->model->index(18).data(MessageListModel::ContentRole).toString(), QStringLiteral("Hi"));
        QVERIFY(w->showsTheWindow());
    }

    void aMessageJoinsAWindowWithRoom() {
        const auto w = watchedState(5);
        QVERIFY(w);

        QVERIFY(runTask(w->state->sendMessage(QStringLiteral("Hi"))));

        QCOMPARE(ranges(*w->inserted), (Rows{{5, 5}, {6, 6}}));
        QVERIFY(w->removed->isEmpty());
        QVERIFY(w->resets->isEmpty());
        QVERIFY(w->showsTheWindow());
    }

    void aNewHistoryResetsTheModel() {
        const auto w = watchedState(60);
        QVERIFY(w);
        w->state->setVisibleMessageCount(60);
        w->clearSpies();

        QVERIFY(runTask(w->state->loadHistory()));

        QCOMPARE(w->resets->count(), 1);
        QVERIFY(w->inserted->isEmpty());
        QVERIFY(w->removed->isEmpty());
        QCOMPARE(w->model->rowCount(), 20);
        QVERIFY(w->showsTheWindow());
    }
};

QTEST_GUILESS_MAIN(MessageListModelTest)
#include "MessageListModelTest.moc"

#pragma once

// A second workstation racing the module: a session of its own on the test's clone
// (the plant's login, as the module logs in), on a thread of its own. It runs its
// statements in one transaction and holds it open until a session of the clone waits
// on one of its locks (the module, blocked in the middle of its work), then commits, so
// that the module meets what the other workstation committed. Ten seconds without a
// waiter and it commits all the same (the test then sees the module did not wait).

#include <QStringList>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace db {
class Database;
}

namespace testsupport {

class TestDatabase;

// True once a session of the clone waits on a lock; false after `ms` without one.
bool EsperaSessaoBloqueada(const TestDatabase& base, int ms = 10000);

class SegundaEstacao {
public:
    // Returns once the statements ran and their transaction is held open.
    SegundaEstacao(const TestDatabase& base, const QStringList& sql);
    ~SegundaEstacao();
    SegundaEstacao(const SegundaEstacao&) = delete;
    SegundaEstacao& operator=(const SegundaEstacao&) = delete;

    // Waits for the commit; the error the workstation met, empty when none.
    std::string Termina();

private:
    const TestDatabase& base_;
    std::unique_ptr<db::Database> sessao_;
    std::thread fio_;
    std::atomic<bool> segurando_{false};
    std::string erro_;
};

}  // namespace testsupport

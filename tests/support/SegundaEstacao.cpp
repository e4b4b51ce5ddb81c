#include "tests/support/SegundaEstacao.h"

#include <QElapsedTimer>
#include <QThread>

#include <exception>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

bool EsperaSessaoBloqueada(const TestDatabase& base, int ms) {
    // A row lock waited for is a transaction-id lock, which names no database: the
    // waiting session is found by its own.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms) {
        if (base.scalar(QStringLiteral("select count(*) from pg_locks where not granted and pid in"
                                       " (select pid from pg_stat_activity where datname = current_database())"))
                .toLongLong() > 0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

SegundaEstacao::SegundaEstacao(const TestDatabase& base, const QStringList& sql)
    : base_(base), sessao_(base.openSession(QStringLiteral("SegundaEstacao"))) {
    fio_ = std::thread([this, sql] {
        try {
            sessao_->StartTransaction();
            for (const QString& s : sql) {
                db::Query q(*sessao_);
                q.SQL = {s};
                q.ExecSQL();
            }
            segurando_ = true;
            EsperaSessaoBloqueada(base_);
            sessao_->Commit();
        } catch (const std::exception& e) {
            erro_ = e.what();
            segurando_ = true;
        }
    });
    while (!segurando_) QThread::msleep(5);
}

SegundaEstacao::~SegundaEstacao() {
    if (fio_.joinable()) fio_.join();
}

std::string SegundaEstacao::Termina() {
    if (fio_.joinable()) fio_.join();
    return erro_;
}

}  // namespace testsupport

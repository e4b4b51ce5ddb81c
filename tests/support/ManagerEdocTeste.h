#pragma once

// The stand-in e-doc manager (host/EdocManagerFake) started for a test on 127.0.0.1 at
// a free port, with the cookie credentials of the demo's NF-e parameters, and every
// company's NF-e and point-of-sale parameters of the test's database pointed at it. Its certificate
// expires a year from today unless the test says otherwise.

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "host/EdocManagerFake.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

class ManagerEdocTeste {
public:
    explicit ManagerEdocTeste(const TestDatabase& base, const QString& delimitador = QStringLiteral("|"));
    // A second instance for the SAT device of a point of sale: the point's SAT_IP and
    // SAT_PORTA and the company's SAT delimiter point at it (the e-doc settings stay).
    struct SAT {
        double sequencialPdv;
    };
    ManagerEdocTeste(const TestDatabase& base, SAT sat, const QString& delimitador);

    edocfake::FakeEdocManager& operator*() { return *manager_; }
    edocfake::FakeEdocManager* operator->() { return manager_.get(); }

    // The requests received for that path (without the query), in order.
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) const;

private:
    std::unique_ptr<edocfake::FakeEdocManager> manager_;
};

}  // namespace testsupport

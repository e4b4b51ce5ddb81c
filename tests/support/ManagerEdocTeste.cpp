#include "tests/support/ManagerEdocTeste.h"

#include <QDateTime>

namespace testsupport {

ManagerEdocTeste::ManagerEdocTeste(const TestDatabase& base, const QString& delimitador) {
    edocfake::FakeEdocManager::Opcoes opcoes;
    opcoes.delimitador = delimitador;
    opcoes.usuario = QStringLiteral("faturamento.demo");
    opcoes.senha = QStringLiteral("demo-edoc-senha");
    manager_ = std::make_unique<edocfake::FakeEdocManager>(std::move(opcoes));
    manager_->defineVencimentoCertificado(
        QDateTime::currentDateTime().addDays(365).toString(QStringLiteral("dd/MM/yyyy 23:59:59")));
    base.exec(QStringLiteral("update orbex_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = %1,"
                             " edoc_usuario = 'faturamento.demo', edoc_senha = 'demo-edoc-senha',"
                             " edoc_delimitador = '%2'")
                  .arg(manager_->porta())
                  .arg(delimitador));
    // The points of sale of the test's plant reach the same manager.
    base.exec(QStringLiteral("update orbex_pdv.parametros set edoc_host = '127.0.0.1', edoc_porta = %1,"
                             " edoc_usuario = 'faturamento.demo', edoc_senha = 'demo-edoc-senha',"
                             " edoc_delimitador = '%2'")
                  .arg(manager_->porta())
                  .arg(delimitador));
}

ManagerEdocTeste::ManagerEdocTeste(const TestDatabase& base, SAT sat, const QString& delimitador) {
    edocfake::FakeEdocManager::Opcoes opcoes;
    opcoes.delimitador = delimitador;
    opcoes.usuario = QStringLiteral("faturamento.demo");
    opcoes.senha = QStringLiteral("demo-edoc-senha");
    manager_ = std::make_unique<edocfake::FakeEdocManager>(std::move(opcoes));
    base.exec(QStringLiteral("update orbex_pdv.pdv set sat_ip = '127.0.0.1', sat_porta = %1 where sequencial_pdv = %2")
                  .arg(manager_->porta())
                  .arg(sat.sequencialPdv, 0, 'f', 0));
    base.exec(QStringLiteral("update orbex_pdv.parametros set sat_delimitador = '%1'"
                             " where codigo_empresa = (select codigo_empresa from orbex_pdv.pdv where sequencial_pdv = %2)")
                  .arg(delimitador)
                  .arg(sat.sequencialPdv, 0, 'f', 0));
}

std::vector<edocfake::Pedido> ManagerEdocTeste::pedidosA(const std::string& caminho) const {
    std::vector<edocfake::Pedido> lista;
    for (const auto& p : manager_->pedidos())
        if (p.caminho == caminho) lista.push_back(p);
    return lista;
}

}  // namespace testsupport

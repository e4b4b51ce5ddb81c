// The demo's stand-in for the e-doc manager (host/EdocManagerFake): the
// taxpayer-registration query from a registry file, so that the demo plant's company
// farmers can be looked up without the state service, and the console's requests
// (communication check, mode, status, certificate's expiry, consults, prints) for the
// plant's documents it is told of. scripts/run-demo.sh writes the registry and the
// documents from the demo database and starts this program beside the host.
//
//   orbex_edoc_manager --porta N --cadastros FILE [--documentos FILE]
//
// The registry has one registration a line, fields separated by tabs (see
// LeCadastros). The documents file has one document a line, tab-separated: access key,
// the manager's situation word, cStat, reason, protocol, authorisation date, number,
// series. The basic-authentication credentials of the lookup and the cookie's group,
// user and password of the console's paths come from the environment
// (ORBEX_EDOC_USUARIO, ORBEX_EDOC_SENHA, ORBEX_EDOC_GRUPO), never from the command line.
// Each request is written to the standard output with the cookie's password masked.

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "host/EdocManagerFake.h"

namespace {

void leDocumentos(const QString& arquivo, edocfake::FakeEdocManager& manager) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() < 8 || c[0].isEmpty()) continue;
        edocfake::Documento d;
        d.chave = c[0];
        d.situacao = c[1];
        d.cstat = c[2];
        d.motivo = c[3];
        d.protocolo = c[4];
        d.dtAutorizacao = c[5];
        d.numero = c[6];
        d.serie = c[7];
        d.xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe></nfeProc>").arg(d.chave);
        manager.guardaDocumento(d);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto valor = [&](const QString& nome) {
        const qsizetype i = args.indexOf(nome);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const int porta = valor(QStringLiteral("--porta")).toInt();
    if (porta <= 0 || valor(QStringLiteral("--cadastros")).isEmpty()) {
        std::fprintf(stderr, "uso: orbex_edoc_manager --porta N --cadastros ARQUIVO [--documentos ARQUIVO]\n");
        return 2;
    }
    try {
        edocfake::FakeEdocManager::Opcoes opcoes;
        opcoes.porta = porta;
        opcoes.cadastros = edocfake::LeCadastros(valor(QStringLiteral("--cadastros")));
        opcoes.usuarioCadastro = qEnvironmentVariable("ORBEX_EDOC_USUARIO");
        opcoes.senhaCadastro = qEnvironmentVariable("ORBEX_EDOC_SENHA");
        opcoes.usuario = opcoes.usuarioCadastro;
        opcoes.senha = opcoes.senhaCadastro;
        opcoes.grupo = qEnvironmentVariable("ORBEX_EDOC_GRUPO");
        opcoes.aoReceber = [](const edocfake::Pedido& pedido) {
            QString cookie = QString::fromStdString(pedido.cabecalho("Cookie"));
            const qsizetype senha = cookie.indexOf(QStringLiteral("&senha="));
            if (senha >= 0) cookie = cookie.left(senha) + QStringLiteral("&senha=***;");
            std::fprintf(stdout, "%s %s [%s]\n", pedido.metodo.c_str(), pedido.alvo.c_str(), qPrintable(cookie));
            std::fflush(stdout);
        };
        const auto cadastros = opcoes.cadastros.size();
        edocfake::FakeEdocManager manager(std::move(opcoes));
        manager.defineVencimentoCertificado(
            QDateTime::currentDateTime().addDays(200).toString(QStringLiteral("dd/MM/yyyy 23:59:59")));
        if (!valor(QStringLiteral("--documentos")).isEmpty()) leDocumentos(valor(QStringLiteral("--documentos")), manager);
        std::fprintf(stdout, "manager eDoc de demonstração em %s (%lld cadastros)\n", manager.endereco().c_str(),
                     static_cast<long long>(cadastros));
        std::fflush(stdout);
        manager.aguarda();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orbex_edoc_manager: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The demo's stand-in for the e-doc manager: answers the taxpayer-registration
// query (GET /ManagerAPIWeb/nfe/conscad) on 127.0.0.1 from a registry file, so
// that the demo plant's company farmers can be looked up without the state
// service. scripts/run-demo.sh writes the registry from the demo database and
// starts this program beside the host.
//
//   orbex_edoc_manager --porta N --cadastros FILE
//
// FILE has one registration a line, fields separated by tabs: CNPJ, UF, IE, cSit,
// name, trade name, street, number, district, IBGE city code, city, postal code.
// The basic-authentication credentials it accepts come from the environment
// (ORBEX_EDOC_USUARIO, ORBEX_EDOC_SENHA), never from the command line.
// A CNPJ missing from the registry gets the service's "not registered" status.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <httplib.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

struct Cadastro {
    QString uf, ie, cSit, nome, fantasia, logradouro, numero, bairro, cMun, xMun, cep;
};

QString somenteDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

QString escapaXml(QString texto)
{
    texto.replace(u'&', QStringLiteral("&amp;"));
    texto.replace(u'<', QStringLiteral("&lt;"));
    texto.replace(u'>', QStringLiteral("&gt;"));
    return texto;
}

QString tag(const char* nome, const QString& valor)
{
    const QString n = QString::fromLatin1(nome);
    return u'<' + n + u'>' + escapaXml(valor) + QStringLiteral("</") + n + u'>';
}

QString retorno(const QString& cStat, const QString& xMotivo, const QString& uf, const QString& cnpj,
                const QString& blocos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>ORBEX_DEMO</verAplic>") +
           tag("cStat", cStat) + tag("xMotivo", xMotivo) + tag("UF", uf) + tag("CNPJ", cnpj) + blocos +
           QStringLiteral("</infCons></retConsCad>");
}

QString infCad(const QString& cnpj, const Cadastro& c)
{
    return QStringLiteral("<infCad>") + tag("IE", c.ie) + tag("CNPJ", cnpj) + tag("UF", c.uf) + tag("cSit", c.cSit) +
           tag("xNome", c.nome) + tag("xFant", c.fantasia) +
           tag("xRegApur", QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO")) +
           tag("CNAE", QStringLiteral("151201")) +
           QStringLiteral("<ender>") + tag("xLgr", c.logradouro) + tag("nro", c.numero) + tag("xBairro", c.bairro) +
           tag("cMun", c.cMun) + tag("xMun", c.xMun) + tag("CEP", somenteDigitos(c.cep)) +
           QStringLiteral("</ender></infCad>");
}

QHash<QString, Cadastro> leCadastros(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    QHash<QString, Cadastro> cadastros;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList campos = in.readLine().split(u'\t');
        if (campos.size() < 12)
            continue;
        cadastros.insert(somenteDigitos(campos[0]), Cadastro{campos[1], campos[2], campos[3], campos[4], campos[5],
                                                             campos[6], campos[7], campos[8], campos[9], campos[10],
                                                             campos[11]});
    }
    return cadastros;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto valor = [&](const QString& nome) {
        const qsizetype i = args.indexOf(nome);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const int porta = valor(QStringLiteral("--porta")).toInt();
    if (porta <= 0 || valor(QStringLiteral("--cadastros")).isEmpty()) {
        std::fprintf(stderr, "uso: orbex_edoc_manager --porta N --cadastros ARQUIVO\n");
        return 2;
    }

    QHash<QString, Cadastro> cadastros;
    try {
        cadastros = leCadastros(valor(QStringLiteral("--cadastros")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orbex_edoc_manager: %s\n", e.what());
        return 1;
    }
    const QByteArray autorizacao =
        "Basic " + (qgetenv("ORBEX_EDOC_USUARIO") + ':' + qgetenv("ORBEX_EDOC_SENHA")).toBase64();

    httplib::Server server;
    server.Get("/ManagerAPIWeb/nfe/conscad", [&](const httplib::Request& req, httplib::Response& res) {
        if (QByteArray::fromStdString(req.get_header_value("Authorization")) != autorizacao) {
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"ManagerAPIWeb\"");
            return;
        }
        const QString cnpj = QString::fromStdString(req.get_param_value("CNPJConsCad"));
        const QString uf = QString::fromStdString(req.get_param_value("UF"));
        QString corpo;
        if (cnpj.isEmpty() || uf.isEmpty()) {
            corpo = QStringLiteral("EspdManNFeException|Informe o CNPJ e a UF da consulta;");
        } else if (const auto c = cadastros.constFind(somenteDigitos(cnpj)); c != cadastros.constEnd()) {
            corpo = retorno(QStringLiteral("111"), QStringLiteral("Consulta cadastro com uma ocorrência"), uf, cnpj,
                            infCad(somenteDigitos(cnpj), *c));
        } else {
            corpo = retorno(QStringLiteral("259"),
                            QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"), uf,
                            cnpj, {});
        }
        res.set_content(corpo.toStdString(), "application/xml; charset=utf-8");
    });

    if (!server.bind_to_port("127.0.0.1", porta)) {
        std::fprintf(stderr, "orbex_edoc_manager: a porta %d de 127.0.0.1 está ocupada\n", porta);
        return 1;
    }
    std::fprintf(stdout, "manager eDoc de demonstração em http://127.0.0.1:%d (%lld cadastros)\n", porta,
                 static_cast<long long>(cadastros.size()));
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}

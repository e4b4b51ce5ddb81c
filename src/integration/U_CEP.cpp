#include "src/integration/U_CEP.h"

#include <stdexcept>

#include <QCryptographicHash>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/frame/U_ORBEX_Texto.h"

namespace {

// One agreed value: exactly `digitos` decimal digits.
QString cepValorAcordado(const char* variavel, const QString& chave, qsizetype digitos, const char* descricao)
{
    const QString valor = TextoConfigurado(variavel, chave);
    bool soDigitos = valor.size() == digitos;
    for (const QChar c : valor)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (!soDigitos)
        throw std::runtime_error(QStringLiteral("%1 do serviço de CEP não está configurado ou não tem %2 dígito(s) "
                                                "(%3 ou [cep] %4 do arquivo de configuração).")
                                     .arg(QString::fromUtf8(descricao))
                                     .arg(digitos)
                                     .arg(QString::fromLatin1(variavel), chave.section(u'/', 1))
                                     .toStdString());
    return valor;
}

}  // namespace

TAutenticacaoCEP AutenticacaoCEPConfigurada()
{
    return {cepValorAcordado("ORBEX_CEP_PREFIXO", QStringLiteral("cep/prefixo"), 2, "O prefixo de autenticação"),
            cepValorAcordado("ORBEX_CEP_SUFIXO", QStringLiteral("cep/sufixo"), 7, "O sufixo de autenticação"),
            cepValorAcordado("ORBEX_CEP_CODIGO_SERVICO", QStringLiteral("cep/codigo_servico"), 1,
                             "O código de serviço")};
}

QString GerarHashAutenticacao(const QString& Texto, const TAutenticacaoCEP& Autenticacao)
{
    const QByteArray bytes = (Autenticacao.Prefixo + Texto + Autenticacao.Sufixo).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper();
}

QString GerarHashAutenticacao(const QString& Texto)
{
    return GerarHashAutenticacao(Texto, AutenticacaoCEPConfigurada());
}

QString IdentificacaoCliente()
{
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT UPPER(SUBSTR(ORBEX.SYS_CONTEXT('USERENV', 'DB_NAME'), 1, 100)) BANCO,"),
        QStringLiteral("       SUBSTR(ORBEX.SO_NUMERO(E.CGC), 1, 100) CNPJ"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = ORBEX.PKG_ORBEX__GET_EMPRESA()"),
    };
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.FieldByName(QStringLiteral("BANCO")).AsString() + q.FieldByName(QStringLiteral("CNPJ")).AsString();
}

QString InformacaoSessao()
{
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT 'SR:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'SERVER_HOST'), '') ||"),
        QStringLiteral("       ' CL:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'HOST'), '') ||"),
        QStringLiteral("       ' DB:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'DB_NAME'), '') ||"),
        QStringLiteral("       ' U:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'OS_USER'), '') ||"),
        QStringLiteral("       ' UC:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'SESSION_USER'), '') INFO"),
    };
    q.Open();
    return q.FieldByName(QStringLiteral("INFO")).AsString();
}

QString HashAutenticacaoCEP()
{
    const TAutenticacaoCEP autenticacao = AutenticacaoCEPConfigurada();
    return GerarHashAutenticacao(IdentificacaoCliente() + autenticacao.CodigoServico, autenticacao);
}

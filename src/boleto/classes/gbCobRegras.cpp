#include "src/boleto/classes/gbCobRegras.h"

#include <utility>

#include "src/frame/Rotinas.h"

QString gbDir0(const QString& x, int n) { return AjustarTexto(x, n, false, u'0'); }
QString gbDirBrancos(const QString& x, int n) { return AjustarTexto(x, n, false, u' '); }
QString gbEsq(const QString& x, int n) { return AjustarTexto(x, n, true, u' '); }
QString gbEsq0(const QString& x, int n) { return AjustarTexto(x, n, true, u'0'); }

int gbResto11(const QString& x, int pesoMaximo) { return Modulo11Resto(x, pesoMaximo, false); }

QString gbAnoAtual2() { return QString::number(DataAtualBoleto().year() % 100).rightJustified(2, u'0'); }

QString gbAparado(const QString& x) { return TrimTexto(x); }

void gbUsoSePreenchido(const QString& uso, QString& AUsoBanco)
{
    if (!TrimTexto(uso).isEmpty())
        AUsoBanco = gbDir0(uso, 7);
}

QString DigitoRegraBradesco(const QString& x)
{
    const int r = gbResto11(x, 7);
    if (r == 1)
        return QStringLiteral("P");
    return QString::number(r == 0 ? 0 : 11 - r);
}

QString DigitoModulo11Safra(const QString& x)
{
    const int r = gbResto11(x, 9);
    return QString::number(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

int DigitoModulo10Pesos1973(const QString& x)
{
    static const QString pesos = QStringLiteral("019731973197319731973");
    int soma = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const int peso = i < pesos.size() ? pesos[i].unicode() - u'0' : 0;
        soma += ValorDigito(x[i]) * peso;
    }
    return soma % 10;
}

QString CalcularDigito756(const QString& agencia, const QString& cedente, const QString& digitoCedente,
                          const QString& nossoNumero)
{
    if (nossoNumero == QLatin1String("."))
        return nossoNumero;
    static constexpr int pesos[4] = {3, 1, 9, 7};
    const QString x = gbDir0(agencia, 4) + gbDir0(gbDir0(cedente, 9) + gbDir0(digitoCedente, 1), 10) +
                      gbDir0(nossoNumero, 7);
    int soma = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        soma += ValorDigito(x[i]) * pesos[i % 4];
    const int r = soma % 11;
    return QString::number(r > 1 ? 11 - r : 0);
}

// Products above 9 count as the product minus 9, which for one digit times 2 is the
// sum of its two digits: the common modulo 10.
QString DigitoModulo10Asbace(const QString& chave) { return DigitoModulo10(chave); }

QString DigitoModulo11Asbace(const QString& chave, QString& digito1)
{
    int r = gbResto11(chave + digito1, 7);
    // Raising the first digit by one changes the remainder by 2 (mod 11), so at most one
    // raise is ever needed.
    while (r == 1) {
        digito1 = QString::number((digito1.toInt() + 1) % 10);
        r = gbResto11(chave + digito1, 7);
    }
    return QString::number(r > 1 ? 11 - r : 0);
}

QString DigitosChaveAsbace(const QString& chave)
{
    QString d1 = DigitoModulo10Asbace(chave);
    const QString d2 = DigitoModulo11Asbace(chave, d1);
    return d1 + d2;
}

TgbBancoBase::TgbBancoBase(Arquivos arquivos, QString codigoArquivos, QString nomeArquivos, bool retornoDizRemessa)
    : arquivos_(arquivos),
      codigoArquivos_(std::move(codigoArquivos)),
      nomeArquivos_(std::move(nomeArquivos)),
      retornoDizRemessa_(retornoDizRemessa)
{
}

bool TgbBancoBase::GerarRemessa(TgbCobranca&, QStringList&) const
{
    if (arquivos_ == Arquivos::Indisponiveis)
        throw EgbCobranca(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                              .arg(codigoArquivos_, nomeArquivos_));
    return false;
}

bool TgbBancoBase::LerRetorno(TgbCobranca&, QStringList&) const
{
    if (arquivos_ == Arquivos::Indisponiveis)
        throw EgbCobranca(QStringLiteral("Processamento de arquivo %1 não está disponível para o banco %2 - %3")
                              .arg(retornoDizRemessa_ ? QStringLiteral("remessa") : QStringLiteral("retorno"),
                                   codigoArquivos_, nomeArquivos_));
    return false;
}

QString gbDigitoBradesco(const TgbTitulo& t) { return DigitoRegraBradesco(gbDir0(t.Carteira, 2) + gbDir0(t.NossoNumero, 11)); }

QString gbCampoLivreBradesco(const TgbTitulo& t, const QString& codigo7)
{
    return gbDir0(t.Cedente.ContaBancaria.CodigoAgencia, 4) + gbDir0(t.Carteira, 2) + gbDir0(t.NossoNumero, 11) +
           gbDir0(codigo7, 7) + u'0';
}

QString gbAgenciaCedenteBradesco(const TgbTitulo& t, bool comDigitoAgencia)
{
    const auto& conta = t.Cedente.ContaBancaria;
    const QString& ced = t.Cedente.CodigoCedente;
    const int n = ced.size() < 8 ? 7 : int(ced.size());
    return gbDir0(conta.CodigoAgencia, 4) + (comDigitoAgencia ? u'-' + conta.DigitoAgencia : QString()) + u'/' +
           gbDir0(ced, n) + u'-' + t.Cedente.DigitoCodigoCedente;
}

QString gbDigitoReal(const TgbTitulo& t)
{
    const auto& c = t.Cedente.ContaBancaria;
    return DigitoModulo10(gbDir0(t.NossoNumero, 15) + gbDir0(c.CodigoAgencia, 4) + gbDir0(c.NumeroConta, 7));
}

QString TgbBancoConvenio::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    return DigitoModulo10(gbDir0(t.Cedente.ContaBancaria.CodigoAgencia, 4) + gbDir0(t.Carteira, 3) +
                          gbDir0(t.NossoNumero, 10));
}

QString TgbBancoConvenio::GetCampoLivreCodigoBarra(const TgbTitulo& t) const
{
    return gbDir0(t.Cedente.ContaBancaria.CodigoAgencia, 4) + gbDir0(t.Carteira, 3) + gbDir0(t.Cedente.CodigoConvenio, 7) +
           gbDir0(t.NossoNumero, 10) + CalcularDigitoNossoNumero(t);
}

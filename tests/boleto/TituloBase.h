#pragma once

// The base title of the boleto tests and pictures: one bank account and one title whose
// bank texts and digits the bank tables work out by hand.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "src/boleto/classes/gbCobranca.h"

namespace boleto_teste {

// Agency 1234-5, post 07, account 123456-7, assignor 7654321-8, agreement 1234567,
// nosso número 123456789, portfolio 9, due 10/01/2024, R$ 100,00.
inline void tituloBase(TgbTitulo& t, const char* banco)
{
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QString::fromUtf8(banco));
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.PostoAgencia = QStringLiteral("07");
    c.NumeroConta = QStringLiteral("123456");
    c.DigitoConta = QStringLiteral("7");
    c.TipoConta = QStringLiteral("01");
    c.TipoContrato = QStringLiteral("02");
    c.NumeroContrato = QStringLiteral("123");
    c.DigitoContrato = QStringLiteral("4");
    c.UsoBanco = QStringLiteral(" CIP ");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Cedente.CodigoEmpresaBanco = QStringLiteral("5555");
    t.NossoNumero = QStringLiteral("123456789");
    t.Carteira = QStringLiteral("9");
    t.Parcela = QStringLiteral("1");
    t.DataVencimento = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
    t.ValorDocumento = Currency(100.0);
}

// The base title with a beneficiary, a payer and instructions, as a printed page shows them.
inline void tituloPagina(TgbTitulo& t, const char* banco)
{
    tituloBase(t, banco);
    const auto u8 = [](const char* texto) { return QString::fromUtf8(texto); };
    t.Cedente.Nome = u8("Frigorífico Boa Carne Ltda");
    t.NumeroDocumento = QStringLiteral("4711");
    t.LocalPagamento = u8("Pagável em qualquer banco até o vencimento");
    t.DataDocumento = QDateTime(QDate(2023, 12, 11), QTime(0, 0));
    t.Sacado.Nome = u8("Pecuária Três Irmãos Ltda");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.Endereco.Rua = u8("Rua das Palmeiras");
    t.Sacado.Endereco.Numero = QStringLiteral("100");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = u8("Goiânia");
    t.Sacado.Endereco.setEstado(QStringLiteral("GO"));
    t.Sacado.Endereco.setCEP(QStringLiteral("74000100"));
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorMoraJuros = Currency(0.33);
    t.DataMoraJuros = QDateTime(QDate(2024, 1, 11), QTime(0, 0));
    t.Instrucoes = QStringList{u8("Não receber após 30 dias do vencimento")};
    t.ImprimeFichaRegistro = tSim;
}

}  // namespace boleto_teste

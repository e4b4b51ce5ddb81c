// Pictures of one boleto page of each layout (scripts/screenshots.sh): the general
// layout for a bank with a logo (341) and for one without (237), and the layouts of
// banks 104, 021 and 399 without registration. No database.
// Usage: boleto_paginas FOLDER

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/report/ReportRender.h"
#include "src/boleto/classes/gbBoleto.h"

namespace {

void titulo(TgbTitulo& t, const char* banco)
{
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QString::fromLatin1(banco));
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.NumeroConta = QStringLiteral("123456");
    c.DigitoConta = QStringLiteral("7");
    c.CIP = QStringLiteral("000");
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
    t.Cedente.EnderecoCedente = QStringLiteral("Rodovia BR 153, km 5 - Distrito Industrial - Anápolis GO - 75000-000");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.NossoNumero = QStringLiteral("123456789");
    t.NumeroDocumento = QStringLiteral("4711/1");
    t.Carteira = QStringLiteral("9");
    t.Parcela = QStringLiteral("1/3");
    t.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    t.DataDocumento = QDateTime(QDate(2026, 12, 11), QTime(0, 0));
    t.DataVencimento = QDateTime(QDate(2027, 1, 10), QTime(0, 0));
    t.ValorDocumento = Currency(15430.25);
    t.Sacado.Nome = QStringLiteral("Pecuária Três Irmãos Ltda");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
    t.Sacado.Endereco.Numero = QStringLiteral("100");
    t.Sacado.Endereco.Complemento = QStringLiteral("Sala 2");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
    t.Sacado.Endereco.setEstado(QStringLiteral("GO"));
    t.Sacado.Endereco.setCEP(QStringLiteral("74000100"));
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorMoraJuros = Currency(5.14);
    t.DataMoraJuros = QDateTime(QDate(2027, 1, 11), QTime(0, 0));
    t.ValorDesconto = Currency(100.0);
    t.DataDesconto = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
    t.ImprimeFichaRegistro = tSim;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: boleto_paginas PASTA\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(pasta.path());
    struct Pagina {
        const char* arquivo;
        const char* banco;
        int registrada;
        bool entrega;
    };
    const Pagina paginas[] = {
        {"boleto_geral_341_logo.png", "341", 1, false},
        {"boleto_geral_237_sem_logo.png", "237", 1, false},
        {"boleto_104.png", "104", 1, true},
        {"boleto_021.png", "021", 1, false},
        {"boleto_399_sem_registro.png", "399", 0, true},
    };
    for (const Pagina& p : paginas) {
        TgbTitulo t;
        titulo(t, p.banco);
        t.CobrancaRegistrada = p.registrada;
        if (p.registrada == 0)
            t.DataJuliana = QStringLiteral("4010");
        if (p.entrega) {
            // These layouts' taller receipts leave room for the delivery receipt only.
            t.ImprimeComprovanteEntrega = aSim;
            t.ImprimeFichaRegistro = tNao;
        }
        const QImage imagem = report::renderPageImage(t.BoletoPreenchido()->Preparar(), 0, 144);
        if (!imagem.save(pasta.filePath(QString::fromLatin1(p.arquivo))))
            return 1;
    }
    return 0;
}

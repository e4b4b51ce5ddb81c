// Pictures of one boleto page of each layout (scripts/screenshots.sh): the general
// layout for a bank with a logo (341) and for one without (237), and the layouts of
// banks 104, 021 and 399 without registration. No database.
// Usage: boleto_paginas FOLDER

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/report/ReportRender.h"
#include "src/boleto/classes/gbBoleto.h"
#include "tests/boleto/TituloBase.h"

namespace {

// The tests' page title with a long beneficiary address, the receipt's typeable line,
// a larger value and a discount.
void titulo(TgbTitulo& t, const char* banco)
{
    boleto_teste::tituloPagina(t, banco);
    t.Cedente.ContaBancaria.CIP = QStringLiteral("000");
    t.Cedente.EnderecoCedente = QStringLiteral("Rodovia BR 153, km 5 - Distrito Industrial - Anápolis GO - 75000-000");
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.NumeroDocumento = QStringLiteral("4711/1");
    t.Parcela = QStringLiteral("1/3");
    t.ValorDocumento = Currency(15430.25);
    t.Sacado.Endereco.Complemento = QStringLiteral("Sala 2");
    t.ValorDesconto = Currency(100.0);
    t.DataDesconto = QDateTime(QDate(2024, 1, 5), QTime(0, 0));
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

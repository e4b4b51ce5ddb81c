#include "src/incoming/NotaPromissoria.h"

#include <QStringList>

#include "platform/data/Format.h"

#include "src/frame/Rotinas.h"

namespace incoming {

namespace {

constexpr double npLargura = 190;
constexpr double npAltura = 135;  // one copy: two fit in the page between the margins

QString npValor(double valor) { return db::FormatFloat(QStringLiteral("#,##0.00"), valor); }

report::ReportLayout npLayout(const QString& titulo) {
    report::ReportLayout r;
    r.title = titulo;
    r.page.margins = QMarginsF(10, 10, 10, 10);
    return r;
}

// One text line of a copy, with the copy's offset.
report::Item& npLinha(report::Band& banda, double topo, double y, const QString& texto, double x = 0, double largura = npLargura) {
    return banda.addLabel(texto, QRectF(x, topo + y, largura, 5)).size(9);
}

}  // namespace

QString ValorExtensoNP(double valor) { return QStringLiteral("(") + ValorPorExtenso(valor).toUpper() + QStringLiteral(")"); }

report::ReportLayout NotaPromissoriaRural(const EmpresaNP& empresa, const TituloNP& titulo, const QString& quantidade,
                                          const QString& compraRef) {
    report::ReportLayout r = npLayout(QStringLiteral("Nota Promissória Rural"));
    // One row of the company: the page's own band.
    report::Band& b = r.titleBand;
    b.height = 2 * npAltura;
    for (int via = 1; via <= 2; ++via) {
        const double t = (via - 1) * npAltura;
        b.addBox(QRectF(0, t, npLargura, npAltura - 4));
        npLinha(b, t, 2, via == 1 ? QStringLiteral("1º Via") : QStringLiteral("2º Via"), 160, 28).bold();
        if (via == 2) npLinha(b, t, 7, QStringLiteral("Cópia"), 160, 28).bold();
        if (!empresa.logotipo.isNull()) b.addImage(empresa.logotipo, QRectF(2, t + 2, 30, 14));
        npLinha(b, t, 2, QStringLiteral("   Nota Promissória Rural "), 40, 110).bold().size(13);
        npLinha(b, t, 10, empresa.razaoSocial, 40, 115).bold();
        npLinha(b, t, 15, empresa.filial, 40, 115);
        npLinha(b, t, 20, empresa.endereco, 40, 115);
        npLinha(b, t, 25, empresa.fone, 40, 115);
        npLinha(b, t, 30, empresa.inscricaoEstadual, 40, 70);
        npLinha(b, t, 30, empresa.cgc, 112, 60);
        npLinha(b, t, 40, QStringLiteral("Vencimento"), 130, 22).bold();
        npLinha(b, t, 40, titulo.vencimento, 152, 36);
        npLinha(b, t, 46, QStringLiteral("R$"), 130, 22).bold();
        npLinha(b, t, 46, npValor(titulo.valor), 152, 36);
        npLinha(b, t, 54, QStringLiteral("Aos"), 2, 10);
        npLinha(b, t, 54, DiaExtenso(titulo.dia) + QStringLiteral(" dia(s) do mes de ") + titulo.mesAnoVencimento, 12, 100);
        npLinha(b, t, 54, QStringLiteral("por esta"), 114, 16);
        npLinha(b, t, 54, QStringLiteral("NOTA PROMISSÓRIA RURAL,"), 130, 58).bold();
        npLinha(b, t, 60, QStringLiteral("pagaremos à ") + titulo.fornecedor, 2, 120);
        npLinha(b, t, 60, QStringLiteral("CNPJ/CPF Nº ") + titulo.cgcFornecedor, 124, 64);
        b.addLabel(QStringLiteral("ou à sua ordem na praça de ") + empresa.cidadeUf + QStringLiteral(", ") +
                       QStringLiteral("- a quantia de ") + ValorExtensoNP(titulo.valor),
                   QRectF(2, t + 66, 186, 11))
            .size(9)
            .wrap(false);
        npLinha(b, t, 78, QStringLiteral("pelo valor da compra que lhe fizemos de"), 2, 66);
        npLinha(b, t, 78, quantidade, 68, 40);
        npLinha(b, t, 78, QStringLiteral("de ") + compraRef + QStringLiteral(" conforme Nota(s) Fiscal(is)"), 108, 80);
        npLinha(b, t, 84, QStringLiteral("Fatura Nº (s)"), 2, 24);
        npLinha(b, t, 84, titulo.notaEntrada, 26, 60);
        npLinha(b, t, 92, empresa.cidade + QStringLiteral(", ") + titulo.emissao, 2, 120);
        npLinha(b, t, 100, QStringLiteral("Não tendo sido descontada ou colocada em"), 2, 90).size(7);
        npLinha(b, t, 104, QStringLiteral("cobrança em Banco, esta N.P.R. será liquidada"), 2, 90).size(7);
        npLinha(b, t, 108, QStringLiteral("em escritório na praça de sua emissão."), 2, 90).size(7);
        b.addLine(QLineF(110, t + 116, 186, t + 116));
        npLinha(b, t, 118, empresa.razaoSocial, 110, 78).alignCenter();
    }
    return r;
}

report::ReportLayout NotaPromissoriaServico(const EmpresaNP& empresa, const TituloNP& titulo, const QString& nome,
                                            const QString& cpfCnpj, const QString& endereco) {
    report::ReportLayout r = npLayout(QStringLiteral("Nota Promissória"));
    // One row of the company: the page's own band.
    report::Band& b = r.titleBand;
    b.height = 2 * npAltura;
    for (int via = 1; via <= 2; ++via) {
        const double t = (via - 1) * npAltura;
        b.addBox(QRectF(0, t, npLargura, npAltura - 4));
        npLinha(b, t, 2, via == 1 ? QStringLiteral("1º Via") : QStringLiteral("2º Via"), 160, 28).bold();
        if (via == 2) npLinha(b, t, 7, QStringLiteral("Cópia"), 160, 28).bold();
        npLinha(b, t, 4, QStringLiteral("Nota Promissória "), 2, 100).bold().size(13);
        npLinha(b, t, 14, QStringLiteral("Número"), 2, 20).bold();
        npLinha(b, t, 14, QStringLiteral("Não Negociável"), 22, 40);
        npLinha(b, t, 14, QStringLiteral("Vencimento"), 70, 22).bold();
        npLinha(b, t, 14, titulo.vencimento, 92, 40);
        npLinha(b, t, 14, QStringLiteral("R$"), 140, 8).bold();
        npLinha(b, t, 14, npValor(titulo.valor), 148, 40);
        npLinha(b, t, 24, QStringLiteral("Aos"), 2, 10);
        npLinha(b, t, 24, DiaExtenso(titulo.dia) + QStringLiteral(" dia(s) do mes de ") + titulo.mesAnoVencimento, 12, 100);
        npLinha(b, t, 24, QStringLiteral("pagarei por esta única via de"), 112, 48);
        npLinha(b, t, 24, QStringLiteral("NOTA PROMISSÓRIA"), 160, 28).bold();
        npLinha(b, t, 30, QStringLiteral("a"), 2, 6);
        npLinha(b, t, 30, titulo.fornecedor, 8, 114);
        npLinha(b, t, 30, QStringLiteral("CNPJ/CPF Nº"), 124, 22);
        npLinha(b, t, 30, titulo.cgcFornecedor, 146, 42);
        npLinha(b, t, 36, QStringLiteral("ou à sua ordem, a quantia de"), 2, 48);
        b.addLabel(ValorExtensoNP(titulo.valor), QRectF(50, t + 36, 138, 11)).size(9).wrap(false);
        npLinha(b, t, 48, QStringLiteral("em moeda corrente deste País."), 2, 100);
        npLinha(b, t, 56, QStringLiteral("Pagável em"), 2, 20);
        npLinha(b, t, 56, empresa.cidade, 22, 100);
        npLinha(b, t, 64, empresa.cidade + QStringLiteral(", ") + titulo.emissao, 2, 120);
        npLinha(b, t, 76, QStringLiteral("Emitente"), 2, 20).bold();
        npLinha(b, t, 76, nome, 22, 166);
        npLinha(b, t, 82, QStringLiteral("CPF/CNPJ"), 2, 20).bold();
        npLinha(b, t, 82, cpfCnpj, 22, 166);
        npLinha(b, t, 88, QStringLiteral("Endereço"), 2, 20).bold();
        npLinha(b, t, 88, endereco, 22, 166);
        b.addLine(QLineF(110, t + 116, 186, t + 116));
    }
    return r;
}

}  // namespace incoming

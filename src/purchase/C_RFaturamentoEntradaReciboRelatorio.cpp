/*
 * Describes a receipt as a single title band that is printed twice on a page. The constructor
 * places fixed labels and named, still empty values on the band; whoever prints finds those values
 * by name and gives them their content. What differs between the two copies is decided at print
 * time from the copy number: the "Via" text and the visibility of "Copia".
 */
#include "src/purchase/C_RFaturamentoEntradaReciboRelatorio.h"

#include <QString>

TCF_RFaturamentoEntradaReciboRelatorio::TCF_RFaturamentoEntradaReciboRelatorio() {
    report::ReportLayout& r = Relatorio;
    r.title = QStringLiteral("Recibo");
    // Margins and copies are set before the printable sizes are read, as the band's height and the
    // right-hand positions are computed from them.
    r.page.margins = QMarginsF(10, 8, 10, 8);
    r.copiesPerPage = 2;
    const double largura = r.printableWidth();
    report::Band& b = r.titleBand;
    b.height = r.printableHeight() - 2;
    // Adds a value with no function of its own, under a name by which it can be bound later; until
    // then it has nothing to print.
    auto valor = [&b](const char* nome, const QRectF& rect) -> report::Item& {
        return b.addCalc(QString::fromLatin1(nome), rect, {}).named(QString::fromLatin1(nome));
    };
    auto rotulo = [&b](const QString& texto, const QRectF& rect) -> report::Item& { return b.addLabel(texto, rect); };

    b.addImage(QImage(), QRectF(0, 0, 30, 14)).named(QString::fromLatin1(kLogotipo));
    rotulo(QStringLiteral("Recibo"), QRectF(34, 0, 60, 8)).bold().size(14);
    b.addCalc(QStringLiteral("Via"), QRectF(largura - 30, 0, 30, 6),
              [](const report::PrintContext& c) { return c.copy == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"); })
        .named(QStringLiteral("Via"))
        .bold()
        .alignRight();
    rotulo(QStringLiteral("Cópia"), QRectF(largura - 30, 6, 30, 5)).named(QStringLiteral("Copia")).italic().alignRight();
    rotulo(QStringLiteral("Empresa:"), QRectF(34, 10, 20, 5)).bold();
    valor(kEmpresa, QRectF(55, 10, 85, 5));
    rotulo(QStringLiteral("Filial:"), QRectF(34, 15, 20, 5)).bold();
    valor(kFilial, QRectF(55, 15, 85, 5));
    valor(kEndereco, QRectF(55, 20, 85, 5));
    rotulo(QStringLiteral("Inscr. Est."), QRectF(34, 25, 20, 5)).bold();
    valor(kInscricao, QRectF(55, 25, 40, 5));
    rotulo(QStringLiteral("Fone/Fax"), QRectF(96, 25, 16, 5)).bold();
    valor(kFone, QRectF(112, 25, 30, 5));
    rotulo(QStringLiteral("CNPJ"), QRectF(34, 30, 20, 5)).bold();
    valor(kCnpj, QRectF(55, 30, 50, 5));
    b.addBox(QRectF(largura - 48, 12, 48, 22));
    rotulo(QStringLiteral("Valor Recebido"), QRectF(largura - 46, 13, 44, 5)).bold().alignCenter();
    // Unlike the values made by valor, this one has a function already, so "R$" prints when
    // nothing else is bound; kImportancia below works the same way.
    b.addCalc(QString::fromLatin1(kMoeda), QRectF(largura - 46, 22, 8, 6), [](const report::PrintContext&) { return QStringLiteral("R$"); })
        .named(QString::fromLatin1(kMoeda))
        .bold();
    valor(kValor, QRectF(largura - 38, 22, 36, 6)).bold().size(11).alignRight();

    // From here y is the top of the current row, starting below the value box, which ends at 34.
    // The steps bring the signature line to 111 and the four payee rows to 118, 123, 128 and 133,
    // ending at 138. Raising a step moves everything after it down, and the band must still hold
    // it.
    double y = 42;
    rotulo(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"), QRectF(0, y, 105, 5));
    valor(kFirma, QRectF(105, y, largura - 105, 5)).bold();
    y += 6;
    b.addCalc(QString::fromLatin1(kImportancia), QRectF(0, y, 45, 5),
              [](const report::PrintContext&) { return QStringLiteral("a importância líquida de R$"); })
        .named(QString::fromLatin1(kImportancia));
    valor(kValorCorpo, QRectF(45, y, 40, 5)).bold();
    y += 6;
    valor(kExtenso, QRectF(0, y, largura, 10)).bold().wrap(false);
    y += 11;
    rotulo(QStringLiteral("referente ao pagamento de:"), QRectF(0, y, 45, 5));
    valor(kReferente, QRectF(45, y, largura - 45, 5)).bold();
    y += 6;
    rotulo(QStringLiteral("relativo ao negócio de compra de gado de"), QRectF(0, y, 66, 5));
    valor(kPecuarista, QRectF(66, y, largura - 66, 5)).bold();
    y += 6;
    rotulo(QStringLiteral("I.E. Nº"), QRectF(0, y, 14, 5));
    valor(kInscricaoPecuarista, QRectF(14, y, 50, 5)).bold();
    rotulo(QStringLiteral("UF"), QRectF(66, y, 8, 5));
    valor(kUf, QRectF(74, y, 10, 5)).bold();
    y += 8;
    rotulo(QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
                          "receber."),
           QRectF(0, y, largura, 10))
        .wrap(false);
    y += 12;
    valor(kLocalData, QRectF(largura - 90, y, 90, 5)).alignRight();
    y += 14;
    b.addLine(QLineF(30, y, largura - 30, y));
    rotulo(QStringLiteral("Assinatura"), QRectF(30, y + 1, largura - 60, 5)).alignCenter();
    y += 7;
    const struct {
        const char* rotulo;
        const char* nome;
    } assinatura[] = {{"Nome:", kNome}, {"Endereço:", kEnderecoPecuarista}, {"Cidade:", kCidade}, {"CPF/CNPJ:", kDocumento}};
    // The captions go through UTF-8 because of "Endereço:"; the names are ASCII constants.
    for (const auto& a : assinatura) {
        rotulo(QString::fromUtf8(a.rotulo), QRectF(30, y, 20, 5)).bold();
        valor(a.nome, QRectF(50, y, largura - 80, 5));
        y += 5;
    }
    // The lower copy alone says it is one.
    b.beforePrint = [](report::Band::Event& e) {
        // The same item serves both copies, so its visibility is set each time, to false for copy
        // 1 and true for copy 2. The name compared must stay equal to the one given to the label
        // above.
        for (report::Item& item : e.items)
            if (item.name == QLatin1String("Copia")) item.visible = e.context.copy == 2;
    };
}

/*
 * Prints promissory notes in a preview, one for each receivable title whose key is in
 * orbex.clausula_in under chave 0, so those rows must be in place before the preview is opened.
 * The constructor sets the two queries and lays out the note at fixed positions, leaving four
 * blank labels for the sentences in words. Before a note prints, the detail handler writes the due
 * date and the amount in words, breaks each over two lines and fills the rest with asterisks. A
 * subreport then reruns its own query with the key of the current note to list the receipts linked
 * to it.
 */
#include "src/receivables/U_RRelatorioNotaPromissoria.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

#include "platform/data/Database.h"
#include "platform/data/Format.h"

#include "src/frame/Rotinas.h"

namespace {

constexpr double kNpLargura = 718;  // the band between the margins, A4 portrait
// The positions in the constructor assume this height: the box runs from 4 to 326, and the lowest
// text, under the signature line, ends at 302 + 16 = 318.
constexpr double kNpAlturaNota = 330;

// Measured on the same fine raster as the engine measures wrapped texts, so that a line
// broken here fits the line it is printed on.
const QImage& npReferencia() {
    // Built on the first call and kept for the whole run, so the reference and the pointer given
    // to the text layout stay valid.
    static const QImage referencia = [] {
        QImage imagem(1, 1, QImage::Format_RGB32);
        // 720 dots per inch over 0.0254 m per inch is 28346.46, rounded to 28346 dots per metre.
        const int pontosPorMetro = static_cast<int>(std::lround(720 / 0.0254));
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        return imagem;
    }();
    return referencia;
}

// Returns the item itself so that the caller can chain size, weight, alignment or a name onto it.
// An empty text makes a placeholder that is filled before printing.
report::Item& npTexto(report::Band& banda, const QString& texto, double x, double y, double largura) {
    return banda.addLabel(texto, QRectF(x, y, largura, 16)).size(9);
}

// The field name must match a column alias of the query behind the band.
report::Item& npCampo(report::Band& banda, const QString& campo, double x, double y, double largura) {
    return banda.addField(campo, QRectF(x, y, largura, 16)).size(9).bold();
}

// A line the words are written over.
void npPontilhado(report::Band& banda, double x, double y, double largura) { banda.addLine(QLineF(x, y, x + largura, y), 0.25); }

// The amount-in-words component with blank currency names: plain numbers in words.
QString npNumeroExtenso(int numero) {
    const TExtenso extenso{QString(), QString(), QString(), QString()};
    // simplified() trims the ends and reduces to one space the gaps that blank currency names can
    // leave between words.
    return extenso.Extenso(numero).simplified();
}

}  // namespace

void VisualizaNotasPromissorias() {
    TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio.Close();
    // The query is closed first so that it runs again on the keys selected now.
    nota.Q_Relatorio.Open();
    nota.Preview();
}

// The day and the year go into words while the month comes in ready as a name; an empty month
// leaves its place in the sentence blank.
QString VencimentoPorExtenso(int dia, const QString& mes, int ano) {
    return npNumeroExtenso(dia) + QStringLiteral(" dia(s) do mês de ") + mes + QStringLiteral(" do ano de ") + npNumeroExtenso(ano);
}

// Always returns two lines, so callers may read positions 0 and 1 unchecked. The width is in
// points. The asterisks are added before the layout, so a short text still fills the first line
// and carries on into the second; a text too long for two lines loses its end.
QStringList LinhasPreenchidas(const QString& texto, const report::FontSpec& fonte, double largura) {
    // Ten raster pixels per point, matching the 720 dots per inch of npReferencia: a width of 400
    // points is laid out as 4000 pixels. The two must change together.
    constexpr double pixelsPorPonto = 720.0 / 72.0;
    QTextLayout layout(texto + RepeteTexto(QStringLiteral(" *"), 300), fonte.toQFont(), &npReferencia());
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opcao);
    QStringList linhas;
    layout.beginLayout();
    while (linhas.size() < 2) {
        QTextLine linha = layout.createLine();
        if (!linha.isValid()) break;
        // The width decides how much text the line takes, so it is set before the length is read
        // and before the next line is created.
        linha.setLineWidth(largura * pixelsPorPonto);
        linhas << layout.text().mid(linha.textStart(), linha.textLength()).trimmed();
    }
    layout.endLayout();
    while (linhas.size() < 2) linhas << QString();
    // Word wrap stops at the last whole word, so more asterisks are added to reach the right edge.
    // From here on the lines are longer than the width they were measured for.
    for (QString& linha : linhas) linha += RepeteTexto(QStringLiteral(" *"), 80);
    return linhas;
}

// The section and the handlers below keep using this object's queries through its address, so the
// report must stay where it was built while it prints.
TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria()
    : Q_Relatorio(db::Data_Base()), Q_Titulos(db::Data_Base()), Notas(QuickRep.addSection(&Q_Relatorio, QStringLiteral("Notas"))) {
    QuickRep.title = QStringLiteral("Nota Promissória");
    // The note is a page of its own: no report title, no page footer.
    QRBand2.visible = false;
    QRBand4.visible = false;

    // The aliases are the names the detail band and its handler look up. Both joins are inner, so
    // a title without its client or company gives no note, while a key repeated in clausula_in
    // still gives one.
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // The month's name is the module's, not the server's locale (the plant's server
    // printed it under the Portuguese date language).
    Q_Relatorio.SQL = {
        QStringLiteral("SELECT /*PRG# 8005*/ t.sequencial_titulo_receber,"),
        QStringLiteral("       TO_CHAR(t.data_vencimento, 'DD') dia_vencimento,"),
        QStringLiteral("       CAST(TO_CHAR(t.data_vencimento, 'MM') AS INTEGER) numero_mes_vencimento,"),
        QStringLiteral("       TO_CHAR(t.data_vencimento, 'YYYY') ano_vencimento,"),
        QStringLiteral("       t.numero_titulo, t.valor,"),
        QStringLiteral("       e.razao_social razao_social_empresa, e.cgc cgc_empresa,"),
        QStringLiteral("       CONCAT(e.cidade, '/', e.uf) cidade_uf,"),
        QStringLiteral("       c.razao_social razao_social_cliente, c.cgc cgc_cliente,"),
        QStringLiteral("       CONCAT('RG: ', c.inscricao_estadual) rg_cliente,"),
        QStringLiteral("       CONCAT(c.endereco, ' ', c.numero, ' - ', c.bairro, ' - ', c.cidade, '/', c.uf) endereco_cliente,"),
        QStringLiteral("       CONCAT(e.cidade, '/', e.uf, ', ', TO_CHAR(t.data_emissao, 'DD/MM/YYYY')) data_emissao"),
        QStringLiteral("  FROM orbex_fin.titulo_receber t"),
        QStringLiteral("  JOIN orbex_fin.cliente c ON c.codigo_cliente = t.codigo_cliente"),
        QStringLiteral("  JOIN orbex_fis.empresa e ON e.codigo_empresa = t.codigo_empresa"),
        QStringLiteral(" WHERE t.sequencial_titulo_receber IN (SELECT numero FROM orbex.clausula_in WHERE chave = 0)"),
        QStringLiteral(" ORDER BY t.sequencial_titulo_receber"),
    };
    Q_Titulos.Name = QStringLiteral("Q_Titulos");
    // One row per linked receipt: a title of 100.00 settled by linked receipts of 60.00 and 40.00
    // is listed twice, each time with its full value of 100.00 beside the amount of that receipt.
    Q_Titulos.SQL = {
        QStringLiteral("SELECT /*PRG# 8005*/ t.numero_titulo, t.valor, r.valor_liquido"),
        QStringLiteral("  FROM orbex_fin.link_recebimento_nota l"),
        QStringLiteral("  JOIN orbex_fin.recebimento_titulo r ON r.id_recebimento_titulo = l.id_recebimento_titulo"),
        QStringLiteral("  JOIN orbex_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral(" WHERE l.sequencial_titulo_receber = :sequencial_titulo_receber"),
        QStringLiteral(" ORDER BY t.numero_titulo"),
    };

    report::Band& d = Notas.detail;
    d.name = QStringLiteral("DetailBand1");
    d.height = kNpAlturaNota;
    d.addBox(QRectF(0, 4, kNpLargura, kNpAlturaNota - 8), 1.0).named(QStringLiteral("QRShape3"));
    npTexto(d, QStringLiteral("NOTA PROMISSÓRIA"), 12, 14, 190).size(13).bold();
    npTexto(d, QStringLiteral("Vencimento"), 220, 16, 80).bold();
    npCampo(d, QStringLiteral("dia_vencimento"), 312, 16, 20);
    npTexto(d, QStringLiteral("de"), 336, 16, 16);
    // The month is looked up by number while printing; a number outside 1 to 12 prints as blank
    // and never reaches MesExtenso.
    d.addCalc(QStringLiteral("QRLabelMes"), QRectF(354, 16, 70, 16),
              [](const report::PrintContext& c) {
                  const int mes = c.dataSet->FieldByName(QStringLiteral("numero_mes_vencimento")).AsInteger();
                  return QVariant(mes >= 1 && mes <= 12 ? MesExtenso(mes) : QString());
              })
        .size(9)
        .bold();
    npTexto(d, QStringLiteral("de"), 426, 16, 16);
    npCampo(d, QStringLiteral("ano_vencimento"), 444, 16, 36);
    npTexto(d, QStringLiteral("Nº"), 486, 16, 20).bold();
    npCampo(d, QStringLiteral("numero_titulo"), 508, 16, 80);
    d.addField(QStringLiteral("valor"), QRectF(592, 12, 118, 22), QStringLiteral("R$,0.00")).size(11).bold().alignRight().framed();

    npTexto(d, QStringLiteral("Ao (s)"), 12, 48, 40);
    // The names given to the blank labels are the keys by which DetailBand1BeforePrint finds them.
    npTexto(d, {}, 56, 48, 650).named(QStringLiteral("QRLabelData1"));
    // Drawn at 48 + 16 = 64, the bottom edge of the label above it; the other ruled lines follow
    // their labels in the same way.
    npPontilhado(d, 56, 64, 650);
    npTexto(d, {}, 12, 68, 694).named(QStringLiteral("QRLabelData2"));
    npPontilhado(d, 12, 84, 694);
    npTexto(d, QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 12, 92, 300).bold();
    npTexto(d, QStringLiteral("ao"), 12, 114, 20);
    npCampo(d, QStringLiteral("razao_social_empresa"), 34, 114, 420);
    npTexto(d, QStringLiteral("CPF/CNPJ"), 456, 114, 66);
    npCampo(d, QStringLiteral("cgc_empresa"), 530, 114, 176);
    npTexto(d, QStringLiteral("ou à sua ordem, a quantia de"), 12, 136, 170);
    npTexto(d, {}, 184, 136, 522).named(QStringLiteral("QRLabelValor1"));
    npPontilhado(d, 184, 152, 522);
    npTexto(d, {}, 12, 156, 694).named(QStringLiteral("QRLabelValor2"));
    npPontilhado(d, 12, 172, 694);
    npTexto(d, QStringLiteral("em moeda corrente deste país, pagável em "), 12, 180, 240);
    npCampo(d, QStringLiteral("cidade_uf"), 254, 180, 300);
    npTexto(d, QStringLiteral("Emitente:"), 12, 206, 58).bold();
    npCampo(d, QStringLiteral("razao_social_cliente"), 80, 206, 400);
    npTexto(d, QStringLiteral("CPF/CNPJ:"), 12, 226, 58).bold();
    npCampo(d, QStringLiteral("cgc_cliente"), 80, 226, 156);
    npCampo(d, QStringLiteral("rg_cliente"), 240, 226, 200);
    npTexto(d, QStringLiteral("Endereço:"), 12, 246, 58).bold();
    npCampo(d, QStringLiteral("endereco_cliente"), 80, 246, 626);
    npCampo(d, QStringLiteral("data_emissao"), 12, 284, 300);
    d.addLine(QLineF(400, 300, 700, 300), 0.75);
    npTexto(d, QStringLiteral("Assinatura do Emitente"), 400, 302, 300).alignCenter().size(8);
    d.beforePrint = [this](report::Band::Event& e) { DetailBand1BeforePrint(e); };

    // The receipts of the titles the note replaced, under each note.
    report::Section& titulos = Notas.addSubReport(&Q_Titulos, QStringLiteral("QRSubDetail1"));
    // Closes the previous note's list before binding the new key, which is read from the record
    // Q_Relatorio stands on at that moment.
    titulos.prepare = [this](const report::PrintContext&) {
        Q_Titulos.Close();
        Q_Titulos.ParamByName(QStringLiteral("sequencial_titulo_receber"))
            .SetValue(Q_Relatorio.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value());
        Q_Titulos.Open();
    };
    // The headings share the left edges 300, 440 and 570 with the detail columns, so a column has
    // to be moved in both bands.
    report::Band& cabecalho = titulos.header;
    cabecalho.name = QStringLiteral("GroupHeaderBand1");
    cabecalho.height = 20;
    npTexto(cabecalho, QStringLiteral("Número Título"), 300, 2, 130).bold();
    npTexto(cabecalho, QStringLiteral("Valor Título"), 440, 2, 120).bold().alignRight();
    npTexto(cabecalho, QStringLiteral("Valor Liquidado"), 570, 2, 130).bold().alignRight();
    report::Band& linha = titulos.detail;
    linha.name = QStringLiteral("QRSubDetail1");
    linha.height = 18;
    npTexto(linha, QStringLiteral("Nota Promissória referente ao(s) Título(s) :"), 12, 1, 280).named(QStringLiteral("QRLabelReferente"));
    linha.addField(QStringLiteral("numero_titulo"), QRectF(300, 1, 130, 16)).size(9);
    linha.addField(QStringLiteral("valor"), QRectF(440, 1, 120, 16), QStringLiteral(",0.00")).size(9).alignRight();
    linha.addField(QStringLiteral("valor_liquido"), QRectF(570, 1, 130, 16), QStringLiteral(",0.00")).size(9).alignRight();
    // Only the first line of the list carries the sentence.
    linha.beforePrint = [](report::Band::Event& e) { e.item(QStringLiteral("QRLabelReferente")).visible = e.context.recordNumber == 1; };
    report::Band& rodape = titulos.footer;
    rodape.name = QStringLiteral("GroupFooterBand1");
    rodape.height = 16;
    rodape.addLine(QLineF(0, 6, kNpLargura, 6), 0.75);
}

// Rewrites all four labels for every note, so no words of the previous note remain.
void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(report::Band::Event& Event) {
    const db::DataSet& nota = *Event.context.dataSet;
    const int mes = nota.FieldByName(QStringLiteral("numero_mes_vencimento")).AsInteger();
    // The day and year arrive as text: '05' is printed with its zero in the heading but becomes 5
    // before it is put in words.
    const QString vencimento =
        VencimentoPorExtenso(nota.FieldByName(QStringLiteral("dia_vencimento")).AsString().toInt(), mes >= 1 && mes <= 12 ? MesExtenso(mes) : QString(),
                             nota.FieldByName(QStringLiteral("ano_vencimento")).AsString().toInt());
    // Label widths are in the report's unit, while LinhasPreenchidas expects points.
    const double pontos = report::pointsPerUnit(QuickRep.unit);
    auto preenche = [&](const QString& texto, const QString& primeira, const QString& segunda) {
        report::Item& linha1 = Event.item(primeira);
        // Both lines are broken to the width of the first label, in its font. The second label
        // must therefore be no narrower: here they are 650 and 694 for the date, 522 and 694 for
        // the amount.
        const QStringList linhas = LinhasPreenchidas(texto, linha1.font, linha1.rect.width() * pontos);
        linha1.text = linhas.at(0);
        Event.item(segunda).text = linhas.at(1);
    };
    preenche(vencimento, QStringLiteral("QRLabelData1"), QStringLiteral("QRLabelData2"));
    preenche(ValorPorExtenso(nota.FieldByName(QStringLiteral("valor")).AsFloat()), QStringLiteral("QRLabelValor1"),
             QStringLiteral("QRLabelValor2"));
}

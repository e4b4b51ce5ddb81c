// The documents of a purchase order: the order print (preview, the future-market PDF
// the farmer accepts, the e-mail's attachment) and the approval layout stored for
// the approvers when the order is closed. Both layouts read Q_Relatorio (one row per
// item) and the advances of Q_RelatorioAdiantamento, opened with bound parameters
// before the pages are prepared; the bands only place and hide.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/integration/U_AutenticaSenha.h"
#include "src/integration/U_SendMail.h"
#include "src/purchase/U_OrdemCompra.h"

namespace {

// Mask for amounts and weights with two decimals; 1234.5 is meant to print with a thousands
// separator and two decimal places. Quantities of head use their own mask without decimals.
const QString kNumero = QStringLiteral("#,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// A private folder of one document (mode 0700 in the system's temporary folder),
// removed with everything in it when the document was stored or sent.
class PastaDocumento {
public:
    // Takes over the folder at this path and deletes it later. An empty path means that no folder
    // could be created, and callers test for that before they write anything.
    explicit PastaDocumento(const QString& caminho) : caminho_(caminho) {}
    ~PastaDocumento() {
        // The test matters: QDir treats an empty path as the current directory, so removing it
        // recursively would delete the program's working folder.
        if (!caminho_.isEmpty()) QDir(caminho_).removeRecursively();
    }
    // Two owners of one path would each remove the folder, and the first to go would take the file
    // from under the other, so copying is ruled out.
    PastaDocumento(const PastaDocumento&) = delete;
    PastaDocumento& operator=(const PastaDocumento&) = delete;
    const QString& caminho() const { return caminho_; }

private:
    QString caminho_;
};

// Loads the whole file into memory, so its folder may be removed right after the call. A file that
// cannot be opened raises the report error with Qt's reason; an empty file gives an empty array.
QByteArray leArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw report::EReportError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return arquivo.readAll();
}

// A caption and the field beside it, in one line of a band.
void rotuloCampo(report::Band& banda, const QString& rotulo, const QString& campo, double x, double y, double larguraRotulo,
                 double larguraCampo, const QString& formato = {}) {
    // The field starts where the caption ends: with x 0, a caption width of 22 and a field width
    // of 40, the caption spans 0 to 22 and the field 22 to 62. Moving x moves both.
    banda.addLabel(rotulo, QRectF(x, y, larguraRotulo, 4.5)).bold().size(8);
    // The item takes the name of its field, so a band can find it under that name.
    banda.addField(campo, QRectF(x + larguraRotulo, y, larguraCampo, 4.5), formato).size(8).named(campo);
}

// The advances of the order, shown only when the order has some.
void secaoAdiantamentos(report::ReportLayout& r, db::Query& adiantamentos) {
    // Both layouts call this, so a change here shows in the order print and in the approval
    // document alike.
    report::Section& s = r.addSection(&adiantamentos, QStringLiteral("Adiantamentos"));
    s.printWhenEmpty = false;
    s.header.height = 12;
    s.header.addLabel(QStringLiteral("Adiantamentos"), QRectF(0, 1, 80, 5)).bold().size(9);
    // One row gives the caption, the field and the horizontal place of both, which keeps heading
    // and data aligned. Columns leave a gap of 1 between them: Data covers 0 to 20 and Tipo starts
    // at 21. The last one ends at 168 + 28 = 196.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x;
        double largura;
        bool valor;
    } colunas[] = {{"Data", "DATA_PAGAMENTO", 0, 20, false},   {"Tipo", "TIPO", 21, 22, false},
                   {"Favorecido", "FAVORECIDO", 44, 62, false}, {"Banco", "BANCO", 107, 14, false},
                   {"Agência", "AGENCIA", 122, 16, false},      {"Conta Corrente", "CONTA_CORRENTE", 139, 28, false},
                   {"Valor", "VALOR", 168, 28, true}};
    s.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        report::Item& titulo = s.header.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 7, c.largura, 4.5)).bold().size(8);
        // Three cases for the mask: the amount gets the number mask, DATA_PAGAMENTO the date mask,
        // and the text columns none. The field name is wrapped in QLatin1String because comparing
        // two plain char pointers would compare addresses, not text.
        report::Item& campo = s.detail
                                  .addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.largura, 4.5),
                                            c.valor ? kNumero : (QLatin1String(c.campo) == QLatin1String("DATA_PAGAMENTO") ? kData : QString()))
                                  .size(8);
        if (c.valor) {
            titulo.alignRight();
            campo.alignRight();
        }
    }
    s.footer.height = 6;
    // The rule ends at 196, the right edge of the Valor column.
    s.footer.addLine(QLineF(120, 0.5, 196, 0.5));
    s.footer.addLabel(QStringLiteral("Total Adiantamento"), QRectF(120, 1, 45, 4.5)).bold().size(8);
    // The sum sits at 168 with width 28, exactly under the Valor column; if that column moves in
    // the table above, this rectangle has to move with it. Here the report engine adds up the
    // rows, while the order's own totals come ready from the SQL.
    s.footer.addAggregate(report::AggregateKind::Sum, QStringLiteral("VALOR"), QRectF(168, 1, 28, 4.5), kNumero).bold().size(8).alignRight();
}

}  // namespace

// Sets the SQL of the two queries and builds both layouts without opening anything. It has to run
// before AbreRelatorio, which fills the parameters named in this SQL and looks for the logo item
// inside the layouts. Besides the printed data, the main query brings the company's mail settings,
// which b_enviarClick reads from the same row.
void TF_OrdemCompra::CriaRelatorios() {
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    // Each item is rounded to cents before the sum, so the total matches the printed lines. With
    // 15.5 x 200.33 x 3 = 9315.345 an item prints 9315.35, and two such items total 18630.70;
    // rounding only the sum would give 18630.69. The OVER () sums repeat the order's totals on
    // each row, which lets a footer print them as plain fields. The item, property and PARAMETROS
    // joins are inner, so an order without one of these returns no row; adviser, carrier and price
    // list are optional.
    Q_Relatorio.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ EMP.RAZAO_SOCIAL FORNECEDOR, EMP.RAZAO_SOCIAL,"),
        QStringLiteral("       EMP.ENDERECO || NVL2(EMP.NUMERO, ', ' || EMP.NUMERO, '') ENDERECO_EMPRESA,"),
        QStringLiteral("       EMP.CIDADE || NVL2(EMP.UF, ' - ' || EMP.UF, '') MUNICIPIO_EMPRESA,"),
        QStringLiteral("       EMP.FONE || ' / ' || EMP.FAX FONE_FAX_EMPRESA,"),
        QStringLiteral("       ORBEX.FORMATA_CNPJ(EMP.CGC) || ' / ' || EMP.INSCRICAO_ESTADUAL CNPJ_IE_EMPRESA,"),
        QStringLiteral("       EMP.SMTP HOST_SMTP, EMP.SMTP HOST_POP3, EMP.PORTA PORTA_SMTP, EMP.POP3 PORTA_POP3,"),
        QStringLiteral("       EMP.POSSUI_CONEXAO_SEGURA_SSL, EMP.E_MAIL_COMPRADOR, EMP.UTILIZA_AUTENTICACAO_SERVIDOR,"),
        QStringLiteral("       EMP.GRAVAR_SENHA_AUTENTICACAO, EMP.SENHA_AUTENTICACAO,"),
        QStringLiteral("       C.CODIGO_EMPRESA, C.ID_ORDEM_COMPRA_GADO, C.DATA_EMISSAO, C.DATA_COMPRA, C.DATA_EMBARQUE, C.DATA_ABATE,"),
        QStringLiteral("       LPAD(EA.CODIGO_ENTIDADE::text, 8, '0') CODIGO_ASSESSOR, EA.NOME NOME_ASSESSOR,"),
        QStringLiteral("       C.ID_ENTIDADE_PROPRIETARIO::text ID_ENTIDADE_PROPRIETARIO,"),
        QStringLiteral("       LPAD(EP.CODIGO_ENTIDADE::text, 8, '0') CODIGO_PECUARISTA, EP.NOME \"Nome_pecuarista\","),
        QStringLiteral("       EP.E_MAIL E_MAIL_PECUARISTA,"),
        QStringLiteral("       PR.ID_PROPRIEDADE_RURAL CODIGO_PROPRIEDADE, PR.DESCRICAO NOME_PROPRIEDADE,"),
        QStringLiteral("       CASE WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN ORBEX.FORMATA_CNPJ(PR.CNPJ_PROPRIEDADE)"),
        QStringLiteral("            WHEN EP.TIPO_ENTIDADE = 'J' THEN ORBEX.FORMATA_CNPJ(EP.CPF_CNPJ)"),
        QStringLiteral("            ELSE ORBEX.FORMATA_CPF(EP.CPF_CNPJ) END CPF_CNPJ,"),
        QStringLiteral("       PR.INSCRICAO_PRODUTOR, PR.ENDERECO || NVL2(PR.NUMERO, ', ' || PR.NUMERO, '') ENDERECO_PROPRIEDADE,"),
        QStringLiteral("       PR.CEP, CI.DESCRICAO CIDADE, CI.UF, NVL(PR.FONE, PR.TELEFONE) FONE, PR.FAX,"),
        QStringLiteral("       CASE WHEN C.PESO_MORTO = 1 THEN 'Morto' ELSE 'Vivo' END PESO, C.OBSERVACAO, C.OBSERVACAO_RECEBIMENTO,"),
        QStringLiteral("       C.QUANTIDADE_CAMINHAO, C.JUSTIFICATIVA_ACIMA_TABELA,"),
        QStringLiteral("       TR.SEQUENCIAL_TRANSPORTADORA CODIGO_TRANSPORTADORA, TR.RAZAO_SOCIAL TRANSPORTADORA,"),
        QStringLiteral("       CASE WHEN C.TIPO_FRETE = 'P' THEN 'A Cargo do Produtor' ELSE 'A Cargo do Comprador' END FRETE,"),
        QStringLiteral("       NVL(C.KM_FRETE, 0) KM_TOTAL,"),
        QStringLiteral("       ESP.DESCRICAO ESPECIE, I.QUANTIDADE, I.PESO_MEDIO, I.VALOR_PAUTA, I.VALOR_ARROBA,"),
        QStringLiteral("       ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2) VALOR_ITEM,"),
        QStringLiteral("       SUM(ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2)) OVER () VALOR_TOTAL,"),
        QStringLiteral("       SUM(I.QUANTIDADE) OVER () CABECA_TOTAL,"),
        QStringLiteral("       PAR.APROVACAO_ORDEM_COMPRA, POI.VALOR_BASE VALOR_TABELA_PRECO,"),
        QStringLiteral("       POI.VALOR_MARGEM_NEGOCIACAO VALOR_TABELA_TOLERANCIA, POC.TERMO_DE_ACEITE,"),
        QStringLiteral("       UPPER(SESSION_USER) USUARIO"),
        QStringLiteral("  FROM ORBEX_PEC.ORDEM_COMPRA_GADO C"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = EP.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CEP ON CEP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CEP.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO ESP ON ESP.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO POC ON POC.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PRECO_ORIGINACAO_ITEM POI ON POI.ID_PRECO_ORIGINACAO = C.ID_PRECO_ORIGINACAO"),
        QStringLiteral("                                               AND POI.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE C.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO"),
    };
    Q_RelatorioAdiantamento.Name = QStringLiteral("Q_RelatorioAdiantamento");
    // The outer joins keep an advance that has no payable title yet; its bank columns are then
    // blank and its own date is used. When the title has a DATA_BAIXA, that date wins, both in the
    // column and in the sort, and the advance's id settles equal dates. A check digit is appended
    // only when present: agency 1234 with digit 5 reads 1234-5, without one just 1234.
    Q_RelatorioAdiantamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ NVL(T.DATA_BAIXA, A.DATA) DATA_PAGAMENTO,"),
        QStringLiteral("       A.TIPO,"),
        QStringLiteral("       NVL(T.RAZAO_SOCIAL_FAVORECIDO, F.RAZAO_SOCIAL) FAVORECIDO, B.CODIGO_BANCO BANCO,"),
        QStringLiteral("       T.CODIGO_AGENCIA_FORNECEDOR || NVL2(T.DIGITO_AGENCIA_FORNECEDOR, '-' || T.DIGITO_AGENCIA_FORNECEDOR, '') AGENCIA,"),
        QStringLiteral("       T.CONTA_CORRENTE_FORNECEDOR || NVL2(T.DIGITO_CONTA_FORNECEDOR, '-' || T.DIGITO_CONTA_FORNECEDOR, '') CONTA_CORRENTE,"),
        QStringLiteral("       A.VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO_FORNECEDOR"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral(" ORDER BY NVL(T.DATA_BAIXA, A.DATA), A.ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    // The layouts receive the addresses of the two queries, not their rows, so the same layout
    // serves whichever order is opened later.
    MontaRelatorioOrdem();
    MontaRelatorioAnexo();
}

// Points both queries at one order and refreshes the logo; the print, the approval document, the
// stored PDF and the e-mail each start here. The parameter takes the grid's value as it is, or a
// plain number from gravaPDFOrdemCompra.
void TF_OrdemCompra::AbreRelatorio(const QVariant& ordem) {
    // Some callers leave the queries open when they return, so each one is closed before its
    // parameter changes; the Open that follows then reads the new order.
    Q_Relatorio.Close();
    Q_Relatorio.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(ordem);
    Q_Relatorio.Open();
    Q_RelatorioAdiantamento.Close();
    Q_RelatorioAdiantamento.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(ordem);
    Q_RelatorioAdiantamento.Open();
    // The logo is read once per list; a company without one prints none.
    if (!logotipoCarregado_) {
        // The flag is set before the attempt, so a logo that fails to load is not tried again at
        // each document.
        logotipoCarregado_ = true;
        try {
            logotipo_ = LogotipoEmpresa();
        } catch (const std::exception&) {
            // A failure to load the logo must not stop the document, so the image is left null and
            // the pages go on without it.
            logotipo_ = QImage();
        }
    }
    // The layouts are built with an empty image, and this step fills it by item name in both. The
    // null test lets a layout do without a logo.
    for (report::ReportLayout* r : {&ppReport1, &ppReportAnexo})
        if (report::Item* logo = r->pageHeader.findItem(QStringLiteral("Logotipo"))) logo->image = logotipo_;
}

// Call this only when the pages are finished: titles, bands and totals are read from the open
// queries while a layout is prepared.
void TF_OrdemCompra::FechaRelatorio() {
    Q_Relatorio.Close();
    Q_RelatorioAdiantamento.Close();
}

// Builds the print that goes to the farmer: preview, stored PDF and e-mail attachment all use
// ppReport1. Nothing is read from the database here.
void TF_OrdemCompra::MontaRelatorioOrdem() {
    report::ReportLayout& r = ppReport1;
    // Starting from a new layout makes the method repeatable; adding to the old one would
    // duplicate its bands and sections.
    r = report::ReportLayout();
    r.name = QStringLiteral("ppReport1");
    r.title = QStringLiteral("Ordem de Compra");
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // Rules and wide fields follow this width, but the columns below have fixed positions that
    // reach 196. A narrower page or wider margins would shorten the rules and leave the columns
    // where they are.
    const double largura = r.printableWidth();

    r.pageHeader.height = 34;
    // An empty placeholder: AbreRelatorio finds it by the name Logotipo and sets the picture, so
    // renaming the item leaves the space blank.
    r.pageHeader.addImage(QImage(), QRectF(0, 0, 36, 20)).named(QStringLiteral("Logotipo"));
    // Caption and field of each company line, from top to bottom. The loop below counts to 5, so
    // adding or removing a pair means changing that bound too.
    const char* empresa[][2] = {{"Empresa:", "RAZAO_SOCIAL"},
                                {"Endereço:", "ENDERECO_EMPRESA"},
                                {"Município:", "MUNICIPIO_EMPRESA"},
                                {"Fone/Fax:", "FONE_FAX_EMPRESA"},
                                {"CNPJ / I.E.", "CNPJ_IE_EMPRESA"}};
    // Lines are 4.5 apart: the first is at 0 and the fifth at 18, ending at 22.5, just above the
    // title at 24. A sixth line would end at 27 and run into the title.
    for (int i = 0; i < 5; ++i) {
        r.pageHeader.addLabel(QString::fromUtf8(empresa[i][0]), QRectF(40, i * 4.5, 20, 4.5)).bold().size(8);
        // The page header belongs to no section, so the field is told which query to read.
        r.pageHeader.addField(QString::fromLatin1(empresa[i][1]), QRectF(60, i * 4.5, largura - 60, 4.5)).size(8).from(&Q_Relatorio);
    }
    // The title is computed while the page is made, so it shows the order open at that moment and
    // not the one open when the layout was built. The function keeps a pointer to this form, which
    // therefore has to exist as long as the layout is used.
    r.pageHeader
        .addCalc(QStringLiteral("Titulo"), QRectF(0, 24, largura, 7),
                 [this](const report::PrintContext&) {
                     return QStringLiteral("Ordem de Compra ") +
                            QString::number(Q_Relatorio.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsInteger());
                 })
        .bold()
        .size(13)
        .alignCenter();
    r.pageHeader.addLine(QLineF(0, 32.5, largura, 32.5), 1.0);

    report::Section& s = r.addSection(&Q_Relatorio, QStringLiteral("Ordem"));
    // The query holds a single order, so the group never changes value: its header comes before
    // the items and its footer, with the totals, after the last one.
    report::Group& g = s.addGroup(QStringLiteral("Ordem"), {QStringLiteral("ID_ORDEM_COMPRA_GADO")});
    report::Band& cab = g.header;
    // The height has to cover everything placed below: the column captions start at 71 and end at
    // 75.5, and the rule is at 76. A new line of data in the header means moving those and raising
    // this value.
    cab.height = 78;
    rotuloCampo(cab, QStringLiteral("Emissão:"), QStringLiteral("DATA_EMISSAO"), 0, 1, 22, 40, kData);
    rotuloCampo(cab, QStringLiteral("Assessor:"), QStringLiteral("CODIGO_ASSESSOR"), 0, 6, 22, 18);
    // Code and name share one line: the code's field ends at 22 + 18 = 40 and the name begins at
    // 41.
    cab.addField(QStringLiteral("NOME_ASSESSOR"), QRectF(41, 6, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("Pecuarista:"), QStringLiteral("CODIGO_PECUARISTA"), 0, 11, 22, 18);
    cab.addField(QStringLiteral("Nome_pecuarista"), QRectF(41, 11, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("Propriedade:"), QStringLiteral("CODIGO_PROPRIEDADE"), 0, 16, 22, 18);
    cab.addField(QStringLiteral("NOME_PROPRIEDADE"), QRectF(41, 16, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO_PROPRIEDADE"), 0, 21, 22, 108);
    rotuloCampo(cab, QStringLiteral("CNPJ/CPF:"), QStringLiteral("CPF_CNPJ"), 132, 21, 18, 46);
    rotuloCampo(cab, QStringLiteral("Município:"), QStringLiteral("CIDADE"), 0, 26, 22, 70);
    rotuloCampo(cab, QStringLiteral("UF:"), QStringLiteral("UF"), 93, 26, 8, 10);
    rotuloCampo(cab, QStringLiteral("I.E.:"), QStringLiteral("INSCRICAO_PRODUTOR"), 132, 26, 18, 46);
    rotuloCampo(cab, QStringLiteral("CEP:"), QStringLiteral("CEP"), 0, 31, 22, 30);
    rotuloCampo(cab, QStringLiteral("Fone:"), QStringLiteral("FONE"), 54, 31, 12, 40);
    rotuloCampo(cab, QStringLiteral("Fax:"), QStringLiteral("FAX"), 132, 31, 18, 46);
    rotuloCampo(cab, QStringLiteral("Transportadora:"), QStringLiteral("TRANSPORTADORA"), 0, 36, 26, 104);
    rotuloCampo(cab, QStringLiteral("Qtde. Veículos:"), QStringLiteral("QUANTIDADE_CAMINHAO"), 0, 41, 26, 20);
    rotuloCampo(cab, QStringLiteral("Frete:"), QStringLiteral("FRETE"), 50, 41, 12, 50);
    rotuloCampo(cab, QStringLiteral("KM Total:"), QStringLiteral("KM_TOTAL"), 132, 41, 18, 30);
    cab.addLabel(QStringLiteral("Observações Gerais"), QRectF(0, 47, 97, 4.5)).bold().size(8);
    // The two remark boxes stand side by side, 0 to 97 and 99 to 196, and end at 67.5, above the
    // column captions. The text wraps inside a fixed frame of 16.
    cab.addField(QStringLiteral("OBSERVACAO"), QRectF(0, 51.5, 97, 16)).size(8).framed().align(Qt::AlignLeft | Qt::AlignTop).wordWrap = true;
    cab.addLabel(QStringLiteral("Observações Recebimento"), QRectF(99, 47, 97, 4.5)).bold().size(8);
    cab.addField(QStringLiteral("OBSERVACAO_RECEBIMENTO"), QRectF(99, 51.5, 97, 16)).size(8).framed().align(Qt::AlignLeft | Qt::AlignTop).wordWrap =
        true;
    // The mask has two uses: it formats the value and, when not empty, marks the column as
    // numeric, which aligns it to the right. An empty mask therefore means a text column on the
    // left.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x;
        double largura;
        const char* formato;
    } colunas[] = {{"Espécie do Gado", "ESPECIE", 0, 56, ""},       {"Quantidade", "QUANTIDADE", 57, 24, "#,##0"},
                   {"Média de Peso", "PESO_MEDIO", 82, 26, "#,##0.00"}, {"Valor Pauta", "VALOR_PAUTA", 109, 26, "#,##0.00"},
                   {"Valor Arroba", "VALOR_ARROBA", 136, 26, "#,##0.00"}, {"Valor Item", "VALOR_ITEM", 163, 33, "#,##0.00"}};
    s.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        // The caption goes into the group header and the field into the detail band, with the same
        // x and width, so the captions print with the header and the field repeats for each item.
        report::Item& titulo = cab.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 71, c.largura, 4.5)).bold().size(8);
        report::Item& campo =
            s.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.largura, 4.5), QString::fromLatin1(c.formato)).size(8);
        // Tests for an empty C string by its first character; ESPECIE is the only column here that
        // stays on the left.
        if (*c.formato != '\0') {
            titulo.alignRight();
            campo.alignRight();
        }
    }
    cab.addLine(QLineF(0, 76, largura, 76));
    // The totals are plain fields, because the query repeats CABECA_TOTAL and VALOR_TOTAL on each
    // row. Their positions, 57 and 163, copy those of the Quantidade and Valor Item columns and
    // have to follow them.
    g.footer.height = 8;
    g.footer.addLine(QLineF(0, 0.5, largura, 0.5));
    g.footer.addLabel(QStringLiteral("Totais"), QRectF(0, 1.5, 56, 4.5)).bold().size(8);
    g.footer.addField(QStringLiteral("CABECA_TOTAL"), QRectF(57, 1.5, 24, 4.5), QStringLiteral("#,##0")).bold().size(8).alignRight();
    g.footer.addField(QStringLiteral("VALOR_TOTAL"), QRectF(163, 1.5, 33, 4.5), kNumero).bold().size(8).alignRight();

    secaoAdiantamentos(r, Q_RelatorioAdiantamento);

    r.summary.height = 12;
    // The acceptance term comes from the company's order parameters through an outer join, so it
    // is null for a company without that record. Like the page header, the summary stands outside
    // the sections and has to name its query; the text may wrap over several lines.
    r.summary.addField(QStringLiteral("TERMO_DE_ACEITE"), QRectF(0, 3, largura, 8)).size(8).from(&Q_Relatorio).wrap();

    r.pageFooter.height = 6;
    r.pageFooter.addLine(QLineF(0, 0.5, largura, 0.5));
    r.pageFooter.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos"), QRectF(0, 1, 60, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Emissão {DATETIME}"), QRectF(70, 1, 60, 4)).size(7);
    // USUARIO is the database login in capitals, taken by the query from the session, not the
    // person who entered the order.
    r.pageFooter.addField(QStringLiteral("USUARIO"), QRectF(largura - 50, 1, 50, 4)).size(7).alignRight().from(&Q_Relatorio);
}

// Builds the layout for the approvers. It reads the same queries as the order print but adds the
// table price and tolerance of each item and the reason for going above them, and leaves out the
// acceptance term. The two header layouts are separate code, so a field wanted in both has to be
// added in both.
void TF_OrdemCompra::MontaRelatorioAnexo() {
    report::ReportLayout& r = ppReportAnexo;
    r = report::ReportLayout();
    r.name = QStringLiteral("ppReportAnexo");
    r.title = QStringLiteral("Ordem de Compra");
    r.page.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = r.printableWidth();

    r.pageHeader.height = 24;
    // Same item name as in the other layout, because AbreRelatorio fills the logo of both in one
    // loop.
    r.pageHeader.addImage(QImage(), QRectF(0, 0, 36, 20)).named(QStringLiteral("Logotipo"));
    r.pageHeader
        .addCalc(QStringLiteral("Titulo"), QRectF(40, 6, largura - 40, 8),
                 [this](const report::PrintContext&) {
                     return QStringLiteral("Ordem de Compra Nº ") +
                            QString::number(Q_Relatorio.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsInteger());
                 })
        .bold()
        .size(13);
    r.pageHeader.addLine(QLineF(0, 22.5, largura, 22.5), 1.0);

    report::Section& s = r.addSection(&Q_Relatorio, QStringLiteral("Ordem"));
    report::Group& g = s.addGroup(QStringLiteral("Ordem"), {QStringLiteral("ID_ORDEM_COMPRA_GADO")});
    report::Band& cab = g.header;
    // Shorter than in the order print, since the remarks move to the footer: captions start at 47
    // and the closing rule is at 52.
    cab.height = 54;
    rotuloCampo(cab, QStringLiteral("Emissão:"), QStringLiteral("DATA_EMISSAO"), 0, 1, 22, 40, kData);
    rotuloCampo(cab, QStringLiteral("Assessor:"), QStringLiteral("CODIGO_ASSESSOR"), 0, 6, 22, 18);
    cab.addField(QStringLiteral("NOME_ASSESSOR"), QRectF(41, 6, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("Pecuarista:"), QStringLiteral("CODIGO_PECUARISTA"), 0, 11, 22, 18);
    cab.addField(QStringLiteral("Nome_pecuarista"), QRectF(41, 11, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("CNPJ/CPF:"), QStringLiteral("CPF_CNPJ"), 132, 11, 18, 46);
    rotuloCampo(cab, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO_PROPRIEDADE"), 0, 16, 22, 108);
    rotuloCampo(cab, QStringLiteral("I.E.:"), QStringLiteral("INSCRICAO_PRODUTOR"), 132, 16, 18, 46);
    rotuloCampo(cab, QStringLiteral("Município:"), QStringLiteral("CIDADE"), 0, 21, 22, 70);
    rotuloCampo(cab, QStringLiteral("CEP:"), QStringLiteral("CEP"), 132, 21, 18, 46);
    rotuloCampo(cab, QStringLiteral("Fone:"), QStringLiteral("FONE"), 0, 26, 22, 50);
    rotuloCampo(cab, QStringLiteral("Fax:"), QStringLiteral("FAX"), 132, 26, 18, 46);
    rotuloCampo(cab, QStringLiteral("Propriedade:"), QStringLiteral("CODIGO_PROPRIEDADE"), 0, 31, 22, 18);
    cab.addField(QStringLiteral("NOME_PROPRIEDADE"), QRectF(41, 31, 90, 4.5)).size(8);
    rotuloCampo(cab, QStringLiteral("Transportadora:"), QStringLiteral("TRANSPORTADORA"), 0, 36, 26, 104);
    rotuloCampo(cab, QStringLiteral("Qtde. Veículos:"), QStringLiteral("QUANTIDADE_CAMINHAO"), 0, 41, 26, 20);
    rotuloCampo(cab, QStringLiteral("Frete:"), QStringLiteral("FRETE"), 50, 41, 12, 50);
    // Works as in the order print: an empty mask means left-aligned text, any other a number on
    // the right. VALOR_ARROBA appears here under the caption Valor Unitário. The last two columns
    // come from the price list by species and are null when the order has no list or the list
    // lacks that species.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x;
        double largura;
        const char* formato;
    } colunas[] = {{"Espécie", "ESPECIE", 0, 36, ""},
                   {"Quantidade", "QUANTIDADE", 37, 21, "#,##0"},
                   {"Média de Peso", "PESO_MEDIO", 61, 25, "#,##0.00"},
                   {"Valor Unitário", "VALOR_ARROBA", 89, 25, "#,##0.00"},
                   {"Valor Item", "VALOR_ITEM", 117, 27, "#,##0.00"},
                   {"Valor Tabela", "VALOR_TABELA_PRECO", 147, 24, "#,##0.00"},
                   {"Tolerância", "VALOR_TABELA_TOLERANCIA", 174, 22, "#,##0.00"}};
    s.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        report::Item& titulo = cab.addLabel(QString::fromUtf8(c.titulo), QRectF(c.x, 47, c.largura, 4.5)).bold().size(8);
        report::Item& campo =
            s.detail.addField(QString::fromLatin1(c.campo), QRectF(c.x, 0, c.largura, 4.5), QString::fromLatin1(c.formato)).size(8);
        if (*c.formato != '\0') {
            titulo.alignRight();
            campo.alignRight();
        }
    }
    cab.addLine(QLineF(0, 52, largura, 52));

    report::Band& rod = g.footer;
    // Room for the totals, the remarks and the justification, whose frame ends at 33.5 + 14 =
    // 47.5.
    rod.height = 50;
    rod.addLine(QLineF(0, 0.5, largura, 0.5));
    rod.addLabel(QStringLiteral("Totais"), QRectF(0, 1.5, 36, 4.5)).bold().size(8);
    // The totals repeat the x and width of the Quantidade and Valor Item columns of this layout,
    // 37 and 117, which differ from those in the order print.
    rod.addField(QStringLiteral("CABECA_TOTAL"), QRectF(37, 1.5, 21, 4.5), QStringLiteral("#,##0")).bold().size(8).alignRight();
    rod.addField(QStringLiteral("VALOR_TOTAL"), QRectF(117, 1.5, 27, 4.5), kNumero).bold().size(8).alignRight();
    rod.addLabel(QStringLiteral("Observações Gerais"), QRectF(0, 8, 97, 4.5)).bold().size(8);
    rod.addField(QStringLiteral("OBSERVACAO"), QRectF(0, 12.5, 97, 14)).size(8).framed().align(Qt::AlignLeft | Qt::AlignTop).wordWrap = true;
    rod.addLabel(QStringLiteral("Observações Recebimento"), QRectF(99, 8, 97, 4.5)).bold().size(8);
    rod.addField(QStringLiteral("OBSERVACAO_RECEBIMENTO"), QRectF(99, 12.5, 97, 14)).size(8).framed().align(Qt::AlignLeft | Qt::AlignTop).wordWrap =
        true;
    // Caption and box are named so that the handler below can hide them together.
    rod.addLabel(QStringLiteral("Justificativa Negociação Acima da Tolerância da Tabela de Preços"), QRectF(0, 29, largura, 4.5))
        .bold()
        .size(8)
        .named(QStringLiteral("RotuloJustificativa"));
    rod.addField(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA"), QRectF(0, 33.5, largura, 14))
        .size(8)
        .framed()
        .align(Qt::AlignLeft | Qt::AlignTop)
        .named(QStringLiteral("Justificativa"))
        .wordWrap = true;
    // Runs before the footer prints and hides caption and frame when the order has no
    // justification, so no empty box appears. The value belongs to the order and is the same on
    // each item's row, so it does not matter which row is current.
    rod.beforePrint = [](report::Band::Event& e) {
        // The null test comes first and stops the evaluation, so the field is not touched when the
        // band has no data set.
        const bool justificada = e.context.dataSet != nullptr &&
                                 !e.context.dataSet->FieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA")).IsNull();
        // Visibility is set in both directions each time; only hiding would leave the items hidden
        // for the next order printed with this layout.
        e.item(QStringLiteral("RotuloJustificativa")).visible = justificada;
        e.item(QStringLiteral("Justificativa")).visible = justificada;
    };

    secaoAdiantamentos(r, Q_RelatorioAdiantamento);

    r.pageFooter.height = 6;
    r.pageFooter.addLine(QLineF(0, 0.5, largura, 0.5));
    r.pageFooter.addField(QStringLiteral("USUARIO"), QRectF(0, 1, 60, 4)).size(7).from(&Q_Relatorio);
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE}"), QRectF(80, 1, 40, 4)).size(7).alignCenter();
    r.pageFooter.addSystem(QStringLiteral("{DATETIME}"), QRectF(largura - 50, 1, 50, 4)).size(7).alignRight();
}

// Opens the data of the selected order and shows the print. Closing the queries is part of the
// cleanup step, not of the line after the preview, because the preview works from a layout that
// reads them.
void TF_OrdemCompra::B_PrintClick(ui::TObject*) {
    AbreRelatorio(MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
    auto* preview = ui::Create<TF_Preview>(this);
    forms::ExecutaEDepois([&] { preview->Execute(ppReport1); },
                          [&] {
                              preview->Free();
                              FechaRelatorio();
                          });
}

// Returns the new folder with a closing slash, or an empty string when it could not be created.
// Ownership passes to the caller, which hands the path to a PastaDocumento.
QString TF_OrdemCompra::RetornaPastaTemporaria() {
    // The system's temporary folder is shared by every user of the machine: each
    // document gets a folder of its own that only this user can enter.
    QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("orbex-ordem-compra-XXXXXX")));
    if (!pasta.isValid()) return {};
    // Without this the folder would be deleted as soon as the local object ends, before the caller
    // could write into it.
    pasta.setAutoRemove(false);
    // Callers append the file name directly, so the slash has to be part of the result.
    return pasta.path() + QLatin1Char('/');
}

// Renders the approval layout for the selected order and stores it as the order's attachment in
// the workflow table, replacing the earlier one. The work on files comes first and the database
// changes last, so an error while rendering leaves the stored attachment untouched.
void TF_OrdemCompra::gerarAnexoParaAprovacao() {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    AbreRelatorio(ordem);
    // Only companies whose parameter is 1 have orders approved; for any other value nothing is
    // rendered and an existing attachment stays.
    if (Q_Relatorio.FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsInteger() != 1) return;
    // The number passes through a 64-bit integer so that it prints without decimals or exponent:
    // order 1234 gives OC_MATERIA_PRIMA1234. The same text names the temporary file and the stored
    // attachment.
    const QString nome = QStringLiteral("OC_MATERIA_PRIMA") + QString::number(static_cast<qint64>(ordem.toDouble()));
    // Declared before the export, so the folder is removed on each way out, including an exception
    // from the export or the database.
    PastaDocumento pasta(RetornaPastaTemporaria());
    if (pasta.caminho().isEmpty())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária do anexo da ordem de compra."));
    const QString arquivo = pasta.caminho() + nome;
    report::exportPdf(report::prepareReport(ppReportAnexo), arquivo);
    const QByteArray pdf = leArquivo(arquivo);

    db::Query apaga(db::Data_Base());
    // Removes whatever is stored under this order's key, not one particular row. The table number
    // and the key text have to be the same as in the insert below, or old attachments would pile
    // up beside the new one.
    apaga.SQL = {
        QStringLiteral("DELETE /*PRG# 3356*/ FROM orbex_ger.workflow_anexo"),
        QStringLiteral(" WHERE id_tabela_base = 8 AND chave = :chave"),
    };
    apaga.ParamByName(QStringLiteral("chave")).SetAsString(QString::number(static_cast<qint64>(ordem.toDouble())));
    db::Query insere(db::Data_Base());
    insere.SQL = {
        QStringLiteral("INSERT /*PRG# 3356*/ INTO orbex_ger.workflow_anexo"),
        QStringLiteral("  (id_workflow_anexo, id_tabela_base, chave, data_criacao, usuario_criacao, nome_anexo, anexo)"),
        QStringLiteral("VALUES (nextval('orbex_ger.sq_workflow_anexo'), 8, :chave, sysdate(), :usuario, :nome_anexo, :anexo)"),
    };
    insere.ParamByName(QStringLiteral("chave")).SetAsString(QString::number(static_cast<qint64>(ordem.toDouble())));
    insere.ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioBanco());
    insere.ParamByName(QStringLiteral("nome_anexo")).SetAsString(nome);
    insere.ParamByName(QStringLiteral("anexo")).SetAsBytes(pdf);
    // The old attachment goes only together with the new one, so a failed insert
    // leaves the approvers the document they had.
    db::Database& banco = db::Data_Base();
    // If the caller already has a transaction open, both statements join it and the caller decides
    // its end. Only a transaction started here is committed or rolled back here.
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    try {
        apaga.ExecSQL();
        insere.ExecSQL();
        if (propria) banco.Commit();
    } catch (...) {
        // The state is asked again because the transaction may already have ended when the error
        // arrives, for instance from the commit itself.
        if (propria && banco.InTransaction()) banco.Rollback();
        // Passed on so that a caller with its own transaction learns of the failure and can undo
        // its part.
        throw;
    }
}

// Prints the order and saves the PDF in the order's own record, over any earlier one. Unlike the
// other documents it takes the order's number from the caller, not from the selected row.
void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado) {
    const QString nome = QStringLiteral("OrdemCompraGado_") + QString::number(static_cast<qint64>(AIdOrdemCompraGado)) +
                         QStringLiteral(".pdf");
    PastaDocumento pasta(RetornaPastaTemporaria());
    if (pasta.caminho().isEmpty())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária do PDF da ordem de compra."));
    const QString arquivo = pasta.caminho() + nome;
    // The queries are closed on both paths: here on an error, and after the block when the export
    // succeeded.
    try {
        AbreRelatorio(AIdOrdemCompraGado);
        report::exportPdf(report::prepareReport(ppReport1), arquivo);
    } catch (...) {
        FechaRelatorio();
        throw;
    }
    // The PDF is complete on disk by now, so the update below needs nothing from the report
    // queries.
    FechaRelatorio();
    db::Query grava(db::Data_Base());
    grava.SQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_PEC.ORDEM_COMPRA_GADO"),
        QStringLiteral("   SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF"),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    // The file is read before the update runs; if it cannot be opened, the exception leaves the
    // record as it was.
    grava.ParamByName(QStringLiteral("PDF")).SetAsBytes(leArquivo(arquivo));
    grava.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(AIdOrdemCompraGado);
    grava.ExecSQL();
}

// Sends the order print to the farmer by e-mail. The steps are confirmation, sender check,
// password prompt, recipient check, PDF and sending; only after a successful send is the company's
// password choice saved. Each refusal on the way returns without changing the database.
void TF_OrdemCompra::b_enviarClick(ui::TObject*) {
    const QVariant ordem = MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    // Any answer but Yes ends here, before the queries are opened.
    if (ui::MessageBox(QStringLiteral("Deseja enviar a Ordem de Compra ") + QString::number(static_cast<qint64>(ordem.toDouble())) +
                           QStringLiteral(" por e-mail ao Fornecedor?"),
                       QStringLiteral("Atenção"), ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    AbreRelatorio(ordem);
    // Reads from the current row of the report query, which has to stay open to the end of the
    // method: the final update still takes the company code from it.
    auto campo = [this](const char* nome) -> const db::Field& { return Q_Relatorio.FieldByName(QString::fromLatin1(nome)); };
    const QString id = QString::number(campo("ID_ORDEM_COMPRA_GADO").AsInteger());
    const QString assunto = QStringLiteral("Referente à Ordem de Compra ") + id;
    const QString corpo =
        QStringLiteral("Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra ") + id;
    // The buyer's address serves as both login and sender, so nothing can be sent without it.
    if (campo("E_MAIL_COMPRADOR").IsNull()) {
        ui::MessageDlg(QStringLiteral("É necessário configurar o mail do comprador."), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // Without the installation's key nothing can be remembered: the prompt asks
    // every time and the company keeps no password.
    const bool podeLembrar = ChaveSenhaEmailConfigurada();
    // Starts from the company's saved choice, but a saved 1 counts only when the key is present.
    bool gravaSenha = podeLembrar && campo("GRAVAR_SENHA_AUTENTICACAO").AsInteger() == 1;
    QString senha = Decrypt(campo("SENHA_AUTENTICACAO").AsString());
    if (campo("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1) {
        // The prompt is held in a global pointer and created without an owner, so the cleanup step
        // below has to free it.
        F_AutenticaSenha = ui::Create<TF_AutenticaSenha>(nullptr);
        bool autenticou = false;
        forms::ExecutaEDepois(
            [&] {
                F_AutenticaSenha->edtEmail->SetText(campo("E_MAIL_COMPRADOR").AsString());
                F_AutenticaSenha->cbGravaSenha->SetChecked(gravaSenha);
                F_AutenticaSenha->cbGravaSenha->SetEnabled(podeLembrar);
                // The stored password is filled in only when the company chose to keep it;
                // otherwise the user types it.
                if (gravaSenha) F_AutenticaSenha->edtSenha->SetText(senha);
                // Cleared before the dialog opens, so closing it without confirming counts as a
                // cancellation.
                F_AutenticaSenha->Autenticou = false;
                F_AutenticaSenha->ShowModal();
                autenticou = F_AutenticaSenha->Autenticou;
                // The answers are copied into local variables while the form still exists. The
                // checkbox is combined with podeLembrar again, so the choice cannot be on without
                // the key.
                if (autenticou) {
                    gravaSenha = podeLembrar && F_AutenticaSenha->cbGravaSenha->Checked();
                    senha = F_AutenticaSenha->edtSenha->Text();
                }
            },
            [] {
                // The global is cleared before the form is freed, so it never points to a form
                // that is gone.
                TF_AutenticaSenha* prompt = F_AutenticaSenha;
                F_AutenticaSenha = nullptr;
                if (prompt != nullptr) prompt->Free();
            });
        // Cancelling the prompt ends the whole action: no mail goes out and the saved choice stays
        // as it was.
        if (!autenticou) return;
    } else {
        // A server without authentication needs no remembered password, so after a successful send
        // the update below clears the saved choice.
        gravaSenha = false;
    }
    if (campo("E_MAIL_PECUARISTA").IsNull()) {
        ui::MessageDlg(QStringLiteral("É necessário configurar o mail do fornecedor ") + campo("Nome_pecuarista").AsString() +
                           QStringLiteral("."),
                       ui::MsgDlgType::Error, ui::mbOK);
        return;
    }

    // Starts as not sent. Only 1 counts as success; -1 marks the address problem whose text is
    // shown to the user, and any other value gets just the general messages.
    int enviado = 0;
    QString motivo;
    try {
        // The folder lives inside this block, so it is still there while Enviar reads the
        // attachment and is removed when the block ends, whether the mail went out or not.
        PastaDocumento pasta(RetornaPastaTemporaria());
        if (pasta.caminho().isEmpty()) throw report::EReportError(QStringLiteral("Não foi possível criar a pasta temporária do e-mail."));
        // The attachment has this fixed name because the body of the message mentions it; change
        // both together.
        const QString arquivo = pasta.caminho() + QStringLiteral("ORDEM_COMPRA.PDF");
        report::exportPdf(report::prepareReport(ppReport1), arquivo);
        TEnvioEmail envio;
        envio.hostSmtp = campo("HOST_SMTP").AsString();
        envio.portaSmtp = static_cast<int>(campo("PORTA_SMTP").AsInteger());
        envio.usuario = campo("E_MAIL_COMPRADOR").AsString();
        envio.senha = senha;
        envio.remetente = campo("E_MAIL_COMPRADOR").AsString();
        envio.destinatario = campo("E_MAIL_PECUARISTA").AsString();
        envio.assunto = assunto;
        envio.arquivo = arquivo;
        envio.corpo = corpo;
        envio.autenticacao = campo("UTILIZA_AUTENTICACAO_SERVIDOR").AsInteger() == 1;
        envio.ssl = campo("POSSUI_CONEXAO_SEGURA_SSL").AsInteger() == 1;
        // The second argument receives the cause of a failure, which goes to the log below.
        enviado = Enviar(envio, &motivo);
    } catch (const std::exception& e) {
        // An error in the folder or the PDF leaves enviado at 0, so it takes the same path as a
        // failed send instead of leaving the method as an exception.
        motivo = QString::fromUtf8(e.what());
    }
    if (enviado != 1) {
        // The cause goes to the log for support. An address the mail cannot carry
        // whole is the user's to mend, so it is shown before the plant's two boxes.
        qWarning("Envio do e-mail da ordem de compra %s: %s", qPrintable(id), qPrintable(motivo));
        if (enviado == -1) ui::MessageDlg(motivo, ui::MsgDlgType::Error, ui::mbOK);
        ui::MessageDlg(QStringLiteral("Problemas no envio do e-mail..."), ui::MsgDlgType::Error, ui::mbOK);
        ui::MessageDlg(QStringLiteral("Problemas no envio do e-mail do fornecedor ..."), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    // Reached only after a successful send, so a password that did not work is not remembered.
    db::Query guarda(db::Data_Base());
    guarda.SQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_FIS.EMPRESA"),
        QStringLiteral("   SET GRAVAR_SENHA_AUTENTICACAO = :GRAVAR_SENHA_AUTENTICACAO,"),
        QStringLiteral("       SENHA_AUTENTICACAO = :SENHA_AUTENTICACAO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    guarda.ParamByName(QStringLiteral("GRAVAR_SENHA_AUTENTICACAO")).SetAsInteger(gravaSenha ? 1 : 0);
    // The password is encrypted before it is stored, the counterpart of the Decrypt above. When it
    // is not to be kept, the plain value is not written and the earlier one is overwritten.
    guarda.ParamByName(QStringLiteral("SENHA_AUTENTICACAO")).SetAsString(gravaSenha ? Encrypt(senha) : QString());
    // The choice belongs to the company of this order, not to the user, so it applies to the next
    // person who sends an order of the same company.
    guarda.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    guarda.ExecSQL();
}

/*
 * Lets the user pick invoices of a shipping list, or one manual invoice, and prints the boletos of
 * their open titles. An opener creates the form, chooses the statement of the grid, sets its
 * parameters and shows it modally; FormShow then enables either the text print or the laser print
 * according to the company's parameters. Both prints pass the selected invoices to their statement
 * through key 0 of ORBEX.CLAUSULA_IN, and reopen the grid when they finish. The text print hands
 * its query to a routine registered for the bank, while the laser print numbers, fills and prints
 * title by title with the inherited steps. Whether a manual invoice is registered decides which
 * statements are used, so it must be registered before the form is created.
 */
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"

#include <QDateTime>

#include <functional>
#include <optional>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Boleto.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/receivables/NotaSaidaServicos.h"

namespace {

// The open titles of the invoices, one row per invoice (and per bank and state of its
// titles) with the client's billing data. The titles are reached through the sales
// order of the title relation (a shipping list; the species of the order, the client
// of the title, or of the invoice for the marchant lists) or through the invoice the
// relation names (a manual invoice; the species of the title).
enum class AlcanceNotas { Romaneio, RomaneioMarchant, Avulsa };

// The statement is put together in three parts: the common columns, the reach with its own last
// two columns, and the common city joins and filters. DISTINCT folds the several titles of an
// invoice into one row as long as their bank, state and interest rate agree; an invoice with
// titles in two banks shows up twice.
QStringList TextoNotas(AlcanceNotas alcance)
{
    const bool avulsa = alcance == AlcanceNotas::Avulsa;
    // The presence of a billing street decides street, district and CEP together, so an address is
    // not mixed from two sources. MORA is a fraction: a rate of 3 percent comes out as 0.03, taken
    // from the client when UTILIZA_MORA_DIARIA is 1 and from the species otherwise. The list ends
    // in a comma because each branch below adds the remaining columns.
    QStringList sql = {
        QStringLiteral("SELECT DISTINCT /*PRG# 4480*/ T.CODIGO_BANCO, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.VALOR_TOTAL,"),
        QStringLiteral("       NS.DATA_EMISSAO, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,"),
        QStringLiteral("       CASE WHEN C.ENDERECO_COBRANCA IS NOT NULL THEN CONCAT(C.ENDERECO_COBRANCA, ' ', C.NUMERO_COBRANCA)"),
        QStringLiteral("            ELSE CONCAT(C.ENDERECO, ' ', C.NUMERO) END ENDERECO,"),
        QStringLiteral("       CASE WHEN C.ENDERECO_COBRANCA IS NOT NULL THEN C.BAIRRO_COBRANCA ELSE C.BAIRRO END BAIRRO,"),
        QStringLiteral("       CASE WHEN C.ENDERECO_COBRANCA IS NOT NULL THEN C.CEP_COBRANCA ELSE C.CEP END CEP,"),
        QStringLiteral("       CID.DESCRICAO, CID.UF,"),
        QStringLiteral("       CASE T.SITUACAO WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' END SITUACAO,"),
        QStringLiteral("       CASE WHEN C.UTILIZA_MORA_DIARIA = 1 THEN C.PERCENTUAL_MORA_DIARIA ELSE E.PERCENTUAL_MORA_DIARIA END"
                       " / 100 MORA,"),
    };
    // The constants stand in for the two shipping-list columns, so the grid's dataset has the same
    // fields whichever text it runs. This reach has no join to ROMANEIO or PEDIDO, from which the
    // other branch computes them.
    if (avulsa) {
        sql << QStringLiteral("       0 MARCHANT, 'N' DISTRIBUIR")
            << QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS")
            << QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER")
            << QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA")
            << QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE");
    } else {
        // A marchant buys through its own entity as representative, on a commission
        // paid at receipt.
        sql << QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.PEDIDO P2")
            << QStringLiteral("          JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE")
            << QStringLiteral("          JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO")
            << QStringLiteral("          JOIN ORBEX_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE")
            << QStringLiteral("         WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND RP.ID_ENTIDADE = C2.ID_ENTIDADE")
            << QStringLiteral("           AND TC.COMPOSICAO = 'R') MARCHANT, CAST(R.DISTRIBUIR AS VARCHAR) DISTRIBUIR")
            << QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS")
            << QStringLiteral("  JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO")
            << QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO")
            << QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO")
            << QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER")
            << QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA")
            << (alcance == AlcanceNotas::RomaneioMarchant
                    ? QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE")
                    : QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"));
    }
    // The city is looked up by the same CEP that the select list shows, and the left joins keep an
    // invoice whose CEP or city is not registered. The parameter's name depends on the reach, so
    // an opener must set the one belonging to the text it chose. An invoice without an unpaid
    // title of species type CO gives no row.
    sql << QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP")
        << QStringLiteral("         ON CP.CEP = CASE WHEN C.ENDERECO_COBRANCA IS NOT NULL THEN C.CEP_COBRANCA ELSE C.CEP END")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CP.CODIGO_CIDADE")
        << (avulsa ? QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")
                   : QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio"))
        << QStringLiteral("   AND T.DATA_BAIXA IS NULL")
        << QStringLiteral("   AND E.TIPO = 'CO'")
        << QStringLiteral(" ORDER BY NS.NOTA_SAIDA");
    return sql;
}

// The titles that a bank's dot-matrix routine prints, with the printed texts of the
// client and the company; the caller appends the invoices and the order. Through the
// sales order of the title relation (species of the order) or, for a manual invoice,
// through its invoice (species of the title).
QStringList TextoImpressaoBoleto(bool avulsa)
{
    // The amount is first converted by its index, and the discount is taken on the converted
    // amount: 200.00 with a discount of 5 gives ROUND(200 * 5 / 100, 2) = 10.00. The species
    // chooses the due date, with O standing for the original one. The number of the first boleto
    // is returned on every row, so the bank's routine can read it from the dataset.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 4481*/ CAST(:numero_primeiro_boleto AS NUMERIC) numero_primeiro_boleto,"),
        QStringLiteral("       titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo,"),
        QStringLiteral("       titulo_receber.numero_titulo_banco,"),
        QStringLiteral("       CASE WHEN especie.impressao_vencimento_fat = 'O' THEN titulo_receber.data_vencimento_original"),
        QStringLiteral("            ELSE titulo_receber.data_vencimento END data_vencimento,"),
        QStringLiteral("       V.valor, ROUND(V.valor * titulo_receber.desconto / 100, 2) valor_desconto, titulo_receber.data_desconto,"),
        QStringLiteral("       titulo_receber.mora_diaria, empresa.codigo_empresa, empresa.cgc cnpj, empresa.razao_social nome_empresa,"),
        QStringLiteral("       cliente.razao_social, ORBEX.FORMATA_CNPJ(cliente.cgc) cnpj_cliente,"),
        QStringLiteral("       CONCAT(B.endereco, ' - ', B.bairro) endereco_bairro_cliente,"),
        QStringLiteral("       CONCAT('CEP: ', B.cep, ' - ', cidade.descricao) cep_cidade_cliente,"),
        QStringLiteral("       B.endereco, B.bairro, B.cep,"),
        QStringLiteral("       CONCAT(cliente.razao_social, ', ', ORBEX.FORMATA_CNPJ(cliente.cgc)) nome_cgc_cliente,"),
        QStringLiteral("       CONCAT(titulo_receber.codigo_cliente, '/', titulo_receber.codigo_representante) codigo_cliente_representante,"),
        QStringLiteral("       cidade.uf, titulo_receber.codigo_representante, titulo_receber.codigo_cliente, cidade.descricao cidade,"),
        QStringLiteral("       especie.valor_minimo_boleto, especie.taxa_adicional, ' ' instrucao, ' ' observacao_especie,"),
        QStringLiteral("       CASE WHEN cliente.utiliza_mora_diaria = 1 THEN cliente.percentual_mora_diaria"),
        QStringLiteral("            ELSE especie.percentual_mora_diaria END / 100 mora"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA nota_saida"),
    };
    // Both branches must bring in the aliases titulo_receber and especie, since the columns above
    // and the joins and filters below use them. They differ in how the titles are reached and in
    // whose species counts, the title's or the order's.
    if (avulsa)
        sql << QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = nota_saida.sequencial_nota_saida")
            << QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER titulo_receber ON titulo_receber.sequencial_titulo_receber = RT.sequencial_titulo_receber")
            << QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA especie ON especie.id_especie_cobranca = titulo_receber.id_especie_cobranca");
    else
        sql << QStringLiteral("  JOIN ORBEX_VEN.PEDIDO pedido ON pedido.sequencial_pedido = nota_saida.sequencial_pedido")
            << QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_PEDIDO = pedido.sequencial_pedido")
            << QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER titulo_receber ON titulo_receber.sequencial_titulo_receber = RT.sequencial_titulo_receber")
            << QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA especie ON especie.id_especie_cobranca = pedido.id_especie_cobranca");
    // B and V are computed once per title and give one row each, so they neither drop nor double
    // titles. B holds the chosen address, and its CEP also finds the city. V multiplies the value
    // by the index at :data_base, or by 1 when the index is null or 1. The WHERE is left open for
    // a further "and", and :banco = 0 lets the species of every bank through.
    sql << QStringLiteral("  JOIN ORBEX_FIS.EMPRESA empresa ON empresa.codigo_empresa = titulo_receber.codigo_empresa")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE cliente ON cliente.codigo_cliente = titulo_receber.codigo_cliente")
        << QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN cliente.endereco_cobranca IS NOT NULL")
        << QStringLiteral("                                  THEN CONCAT(cliente.endereco_cobranca, ' ', cliente.numero_cobranca)")
        << QStringLiteral("                                  ELSE CONCAT(cliente.endereco, ' ', cliente.numero) END endereco,")
        << QStringLiteral("                             CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.bairro_cobranca")
        << QStringLiteral("                                  ELSE cliente.bairro END bairro,")
        << QStringLiteral("                             CASE WHEN cliente.endereco_cobranca IS NOT NULL THEN cliente.cep_cobranca")
        << QStringLiteral("                                  ELSE cliente.cep END cep) B")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP cep ON cep.cep = B.cep")
        << QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE cidade ON cidade.codigo_cidade = cep.codigo_cidade")
        << QStringLiteral("  CROSS JOIN LATERAL (SELECT titulo_receber.valor *")
        << QStringLiteral("                             CASE WHEN NVL(titulo_receber.codigo_indice, 1) <> 1")
        << QStringLiteral("                                  THEN ORBEX_FIN.VALOR_INDICE(titulo_receber.codigo_indice, CAST(:data_base AS TIMESTAMP(0)))")
        << QStringLiteral("                                  ELSE 1 END valor) V")
        << QStringLiteral(" WHERE titulo_receber.data_baixa IS NULL")
        << QStringLiteral("   AND especie.tipo = 'CO'")
        << QStringLiteral("   AND (:banco = 0 OR especie.codigo_banco = :banco) ");
    return sql;
}

// Both prints restrict their titles with this subselect, so its key must stay the one that
// ColetaNotasSelecionadas clears and fills.
const QString kCondicaoNotas = QStringLiteral("SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0");

void ErroNota(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

}  // namespace

// The base constructor runs first, so the texts assigned below to the inherited queries (the two
// laser ones and the bank's observation) replace whatever it gave them. The inherited buttons are
// likewise only adjusted here, not created.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(QWidget* owner)
    : TF_eDocImpressaoBoleto(owner),
      Q_Nota(db::Data_Base()),
      Q_NotaMarchant(db::Data_Base()),
      Q_Nota_Avulsa(db::Data_Base()),
      DS_Nota(&Q_Nota),
      Q_Impressao_Boleto(db::Data_Base()),
      Q_Impressao_Boleto_Avulsa(db::Data_Base()),
      Q_Indice(db::Data_Base()),
      Q_SequenciaBoleto(db::Data_Base())
{
    setObjectName(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"));

    // Datasets and their statements.
    Q_Nota.Name = QStringLiteral("Q_Nota");
    // Q_Nota is the dataset the grid shows, and the openers exchange its text. Q_NotaMarchant and
    // Q_Nota_Avulsa serve them just as holders of the alternative texts.
    Q_Nota.SQL = TextoNotas(AlcanceNotas::Romaneio);
    // The display format is set again after every opening, because the dataset is closed and
    // reopened after a print and its text may change in between.
    Q_Nota.AfterOpen = [this](db::DataSet& d) { Q_NotaAfterOpen(d); };
    Q_NotaMarchant.SQL = TextoNotas(AlcanceNotas::RomaneioMarchant);
    Q_Nota_Avulsa.SQL = TextoNotas(AlcanceNotas::Avulsa);
    Q_Impressao_Boleto.SQL = TextoImpressaoBoleto(false);
    Q_Impressao_Boleto_Avulsa.SQL = TextoImpressaoBoleto(true);
    Q_Impressao_Boleto_Laser.SQL = TextoBoletosNota(false);
    Q_Impressao_Boleto_Avulsa_Laser.SQL = TextoBoletosNota(true);
    // The account's own text when it holds more than blanks, else the bank's.
    Q_Observacao_Banco.SQL = {
        QStringLiteral("SELECT /*PRG# 4480*/ CASE WHEN ORBEX.RETIRA_ESPACOS_ENTER(C.OBSERVACAO_BOLETO) IS NOT NULL"),
        QStringLiteral("                          THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO"),
        QStringLiteral("  FROM ORBEX_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE B.CODIGO_BANCO = :BANCO"),
    };
    // Returns one row when some price depends on an index and none otherwise; an index that is
    // null or 1 counts as no index. With :nota = 'F' it looks at the price tables of the shipping
    // list's orders, with 'A' at the titles of the manual invoice. The parameter of the other case
    // still has to be set, and the openers give it 0.
    Q_Indice.SQL = {
        QStringLiteral("SELECT /*PRG# 4480*/ 1 INDICE FROM DUAL"),
        QStringLiteral(" WHERE (:nota = 'F' AND EXISTS (SELECT 1 FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("          JOIN ORBEX_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("         WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND NVL(TP.CODIGO_INDICE, 1) <> 1))"),
        QStringLiteral("    OR (:nota = 'A' AND EXISTS (SELECT 1 FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral("          JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("         WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(T.CODIGO_INDICE, 1) <> 1))"),
    };
    // Takes the number of the newest title, by its sequence, among those whose bank number has 11
    // characters; this is not necessarily the highest number. FormShow proposes the number after
    // it.
    Q_SequenciaBoleto.SQL = {
        QStringLiteral("SELECT /*PRG# 4480*/ T.NUMERO_TITULO_BANCO FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = (SELECT MAX(S.SEQUENCIAL_TITULO_RECEBER) FROM ORBEX_FIN.TITULO_RECEBER S"),
        QStringLiteral("                                       WHERE LENGTH(S.NUMERO_TITULO_BANCO) = 11)"),
    };

    // The text printer the bank's routine prints on: an Epson dot-matrix page of 82
    // columns by 24 lines at 6 lines per inch and 12 characters per inch, one copy,
    // accents left out, through the print manager.
    RDprint.TamanhoQteColunas = 82;
    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteLPP = report::Seis;
    RDprint.FonteTamanhoPadrao = report::S12cpp;
    RDprint.Copias = 1;
    RDprint.UsaGerenciadorImpr = true;
    RDprint.CodificacaoImpressora = report::TextEncoding::Ascii;

    // Components.
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    SetClientSize(720, 420);
    QWidget* p = this;
    b_imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprimir"), {},
                                      forms::Glifo::Imprime, 1);
    // The button comes from the base form; it stays hidden until FormShow has read the company's
    // parameter.
    B_ImpressaoLaser->SetCaption(QStringLiteral("Impressão a &Laser"));
    B_ImpressaoLaser->SetLeft(2);
    B_ImpressaoLaser->SetVisible(false);

    CheckBox1 = new ui::TCheckBox(p, QStringLiteral("CheckBox1"));
    CheckBox1->SetCaption(QStringLiteral("Selecionar Todos"));
    CheckBox1->SetBounds(12, 48, 160, 17);

    DBGrid1 = new ui::TDBGrid(p, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(12, 70, 696, 236);
    DBGrid1->SetDataSource(&DS_Nota);
    DBGrid1->SetReadOnly(true);
    // Whole rows are selected, several at a time, because the prints take their invoices from the
    // selected rows. The selection stays visible when the focus moves to the bank or number
    // fields.
    DBGrid1->SetOptions((ui::dgDefaultOptions & ~ui::dgEditing) | ui::dgRowSelect | ui::dgMultiSelect |
                        ui::dgAlwaysShowSelection);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {
        {"CODIGO_BANCO", "Banco", 45},        {"NOTA_SAIDA", "Nota Fiscal", 75},  {"DATA_EMISSAO", "Data Emissão", 85},
        {"VALOR_TOTAL", "Valor Total", 90},   {"CGC", "CNPJ", 115},               {"RAZAO_SOCIAL", "Razão Social", 160},
        {"SITUACAO", "Situação Título", 95},
    };
    // The titles carry accents and are decoded as UTF-8; the field names are plain ASCII, for
    // which Latin-1 gives the same text.
    for (const auto& c : colunas) DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Banco"), 12, 318);
    CurrencyEdit1 = new ui::TCurrencyEdit(p, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->SetBounds(12, 334, 70, 21);
    CurrencyEdit1->SetDecimalPlaces(0);
    CurrencyEdit1->SetDisplayFormat(QStringLiteral("0"));
    b_banco = forms::CriaBotaoPesquisa(p, QStringLiteral("b_banco"), 84, 333);
    b_banco->SetHint(QStringLiteral("Pesquisa Bancos"));
    L_NomeBanco = forms::CriaRotulo(p, QStringLiteral("L_NomeBanco"), QStringLiteral("<Todos>"), 112, 337);
    L_NomeBanco->SetAutoSize(false);
    L_NomeBanco->SetWidth(290);

    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Data Base"), 12, 364);
    DataBase = new ui::TDateEdit(p, QStringLiteral("DataBase"));
    DataBase->SetBounds(12, 380, 100, 21);
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Nro. 1º Boleto"), 420, 318);
    CurrencyEdit2 = new ui::TCurrencyEdit(p, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit2->SetBounds(420, 334, 130, 21);
    Label4 = forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Confirme Nro. 1º Boleto"), 570, 318);
    CurrencyEdit3 = new ui::TCurrencyEdit(p, QStringLiteral("CurrencyEdit3"));
    CurrencyEdit3->SetBounds(570, 334, 130, 21);
    // Boleto numbers are whole numbers, so both fields drop the decimals; a double still holds the
    // 11 digits used here exactly.
    for (ui::TCurrencyEdit* numero : {CurrencyEdit2, CurrencyEdit3}) {
        numero->SetDecimalPlaces(0);
        numero->SetDisplayFormat(QStringLiteral("0"));
    }

    // Connections.
    OnShow = [this](ui::TObject*) { FormShow(); };
    b_Sair->OnClick = [this](ui::TObject* s) { b_SairClick(s); };
    b_imprime->OnClick = [this](ui::TObject* s) { b_imprimeClick(s); };
    B_ImpressaoLaser->OnClick = [this](ui::TObject* s) { B_ImpressaoLaserClick(s); };
    CheckBox1->OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
    CurrencyEdit1->OnExit = [this](ui::TObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { CurrencyEdit1KeyDown(s, k, sh); };
    b_banco->OnClick = [this](ui::TObject* s) { b_bancoClick(s); };

    // Tab order.
    CheckBox1->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);
    CurrencyEdit1->SetTabOrder(2);
    DataBase->SetTabOrder(3);
    CurrencyEdit2->SetTabOrder(4);
    CurrencyEdit3->SetTabOrder(5);

    // This must come after the statements are assigned, because FormCreate copies them as the base
    // texts of the later prints.
    FormCreate();
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() = default;

void TF_Nota_Faturada_Detalhe_Impressao::FormCreate()
{
    // Zero means that no company was given; FormShow then falls back to the current one. The
    // openers set the real value after the constructor has run.
    Empresa = 0;
    // The text print's statement is settled here, at creation, while the laser print keeps both
    // texts and chooses at the click. A manual invoice registered after the form was created would
    // therefore reach the laser print but not this one.
    sql_impressao_boleto = nota_saida::NotaAvulsaExiste() ? Q_Impressao_Boleto_Avulsa.SQL : Q_Impressao_Boleto.SQL;
    // These copies stay without conditions; each print starts from one of them and appends its own
    // WHERE or ORDER BY.
    sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL;
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.SQL;
}

// Prepares the form for one of the two prints. It expects the opener to have set Empresa and
// opened Q_Nota already, since both are read here.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow()
{
    LeMetodosFaturamento();

    const double empresa = Empresa != 0 ? Empresa : EmpresaAtual().toDouble();
    const QVariant laser = BuscaCampo(QStringLiteral("ORBEX_FIN.PARAMETROS"), QStringLiteral("IMPRIME_BOLETO_LASER"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    // A company without the parameter counts as 0, which leaves the text print enabled and the
    // laser button hidden.
    const int imprimeLaser = laser.isNull() ? 0 : laser.toInt();
    B_ImpressaoLaser->SetVisible(imprimeLaser == 1);
    b_imprime->SetEnabled(imprimeLaser != 1);
    // Kept for LinhaFrigorifico, which the text print asks when it checks the length of the first
    // number.
    RamoAtividade = RamoAtividadeEmpresa(empresa);

    if (Q_Nota.Active()) {
        DBGrid1->SelectAll();
        Q_Nota.First();
        CurrencyEdit1->SetValue(Q_Nota.Eof() ? 0 : Q_Nota.FieldByName(QStringLiteral("codigo_banco")).AsFloat());
    }
    // Called directly because setting the value from code is not the user leaving the field;
    // otherwise the bank's name would not match the proposed code yet.
    CurrencyEdit1Exit(CurrencyEdit1);

    // With this parameter set, the first number is not typed, so both fields are emptied to 0 and
    // locked.
    if (imprimeLaser != 0) {
        for (ui::TCurrencyEdit* numero : {CurrencyEdit2, CurrencyEdit3}) {
            numero->SetEnabled(false);
            numero->SetColor(ui::clBtnFace);
            numero->SetValue(0);
        }
    } else {
        Q_SequenciaBoleto.Close();
        Q_SequenciaBoleto.Open();
        // The value stays unset when there is no such title or its number cannot be read, and the
        // fields then keep what they have. A last number of "00000001234" puts 1235 in both
        // fields.
        std::optional<double> ultimo;
        if (!Q_SequenciaBoleto.Eof())
            ultimo = db::StrToFloat(Q_SequenciaBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed());
        for (ui::TCurrencyEdit* numero : {CurrencyEdit2, CurrencyEdit3}) {
            if (ultimo)
                numero->SetValue(*ultimo + 1);
            numero->SetEnabled(true);
        }
    }
    if (CurrencyEdit1->CanFocus())
        CurrencyEdit1->SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(db::DataSet& DataSet)
{
    DataSet.FieldByName(QStringLiteral("valor_total")).DisplayFormat = QStringLiteral("###,###,##0.00");
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(ui::TObject*) { Close(); }

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(ui::TObject*)
{
    // Checking or unchecking selects every row; the selection is never cleared here.
    DBGrid1->SelectAll();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(ui::TObject*)
{
    // Zero is the filter for all banks and needs no lookup. For another code the name is read from
    // the bank registry, and a null name leaves the label empty.
    const double codigo = CurrencyEdit1->Value();
    if (codigo != 0) {
        const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("Nome"), QStringLiteral("CODIGO_BANCO"),
                                         QString(), codigo);
        L_NomeBanco->SetCaption(nome.toString());
    } else {
        L_NomeBanco->SetCaption(QStringLiteral("<Todos>"));
    }
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(ui::TObject*)
{
    if (CurrencyEdit1->CanFocus())
        CurrencyEdit1->SetFocus();
    // The search form is a shared global, so its query is closed and its statement and options are
    // set anew before each use.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ORBEX_FIN.BANCO"),
                                   QStringLiteral(" WHERE NOME LIKE :wordsearch ORDER BY NOME")};
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A null result means that nothing was chosen; the code and the name shown stay as they were.
    if (codigo.isNull())
        return;
    CurrencyEdit1->SetValue(codigo.toDouble());
    // The name label is refreshed by hand, because the exit handler does not run when code changes
    // the value.
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState)
{
    if (Key == ui::VK_F3)
        b_bancoClick(Sender);
}

bool TF_Nota_Faturada_Detalhe_Impressao::LinhaFrigorifico() const
{
    // For these two lines of business the text print refuses a first number that does not fit in
    // 11 digits.
    return RamoAtividade == QLatin1String("FRIG") || RamoAtividade == QLatin1String("SOAP");
}

// Leaves two results for the prints: the selected invoices under key 0 and, in banco, the bank
// whose text routine is used. It moves the cursor of the grid's dataset, which the callers reopen
// afterwards.
void TF_Nota_Faturada_Detalhe_Impressao::ColetaNotasSelecionadas()
{
    // Without this the invoices of an earlier print would be printed again together with the new
    // ones.
    LimpaClausulaIn(0);
    // Every line of business passes its invoices bound under key 0: no key is ever
    // written into the statement.
    const std::vector<db::Bookmark> selecionadas = DBGrid1->SelectedRows();
    // An invoice listed twice, for two banks or two title states, has its key inserted twice. That
    // does not double its boletos, since the statements only test membership with IN.
    for (const db::Bookmark& marca : selecionadas) {
        Q_Nota.GotoBookmark(marca);
        InsereClausulaIn(0, Q_Nota.FieldByName(QStringLiteral("sequencial_nota_saida")).AsVariant());
    }
    // A selection of several banks prints with the routine of the grid's last row.
    Q_Nota.Last();
    // An empty grid gives bank 0. This value picks the printing routine only; which titles are
    // printed is filtered by the bank typed in CurrencyEdit1.
    banco = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName(QStringLiteral("codigo_banco")).AsFloat();
}

void TF_Nota_Faturada_Detalhe_Impressao::ReabreNotas()
{
    // Closing and opening runs the current text again with the parameters it already has, so the
    // grid shows the title states as they are after the print.
    Q_Nota.Close();
    Q_Nota.Open();
}

// Checks the first number, collects the invoices, completes the statement and hands it with the
// text printer to the bank's routine. Each failed check tells the user why and then aborts, so
// nothing after it runs.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(ui::TObject*)
{
    // Cleared before the checks too, so an attempt that they stop leaves no invoices of an earlier
    // print under the key.
    LimpaClausulaIn(0);
    const double primeiro = CurrencyEdit2->Value();
    // An empty field and a typed 0 are treated alike, because 0 cannot be a first number.
    if (primeiro == 0) {
        ErroNota(QStringLiteral("Digite o número do primeiro boleto!"));
        db::Abort();
    }
    if (CurrencyEdit2->Value() != CurrencyEdit3->Value()) {
        ui::MessageDlg(QStringLiteral("Número do boleto não confere! Digite novamente!"), ui::MsgDlgType::Warning, ui::mbOK);
        // Both fields are emptied, not just the second, so the user has to type the number twice
        // again.
        CurrencyEdit2->SetNumber(std::nullopt);
        CurrencyEdit3->SetNumber(std::nullopt);
        if (CurrencyEdit2->CanFocus())
            CurrencyEdit2->SetFocus();
        db::Abort();
    }
    // The mask pads with zeros on the left: 1234 becomes "00000001234" with 11 characters and
    // passes, while a number of 12 digits keeps its 12 characters and is refused.
    if (LinhaFrigorifico() && db::FormatFloat(QStringLiteral("00000000000"), primeiro).size() != 11) {
        ErroNota(QStringLiteral("Número de Boleto inválido!"));
        db::Abort();
    }
    ColetaNotasSelecionadas();

    Q_Impressao_Boleto.Close();
    // The statement starts again from the kept text; appending to the text of the last print would
    // pile up conditions and a second ORDER BY.
    Q_Impressao_Boleto.SQL = sql_impressao_boleto;
    Q_Impressao_Boleto.SQL << QStringLiteral("and nota_saida.sequencial_nota_saida in ( ") + kCondicaoNotas + QStringLiteral(") ")
                           << QStringLiteral(" order by titulo_receber.numero_titulo ");
    Q_Impressao_Boleto.ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(primeiro);
    Q_Impressao_Boleto.ParamByName(QStringLiteral("banco")).SetAsFloat(CurrencyEdit1->Value());
    // Without a base date the parameter is null. It matters just for titles with an index other
    // than 1, as the others are multiplied by 1.
    if (DataBase->IsEmpty())
        Q_Impressao_Boleto.ParamByName(QStringLiteral("data_base")).Clear();
    else
        Q_Impressao_Boleto.ParamByName(QStringLiteral("data_base")).SetAsDateTime(QDateTime(DataBase->Date(), QTime(0, 0)));

    // The name comes from the bank registry and is only looked up among the routines
    // the module registered; it never names a file.
    const QVariant rotina = BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("PROCEDURE_IMPRIME_BOLETO"),
                                       QStringLiteral("CODIGO_BANCO"), QString(), banco);
    try {
        // The query is passed with its text and parameters set but is not opened here. An
        // ErroCarregandoDll becomes a warning and the grid is still reopened below, while any
        // other exception passes on to the caller.
        BuscaRotinaImpressao<TRotinaImpressaoBoleto>(rotina.toString())(Q_Impressao_Boleto, RDprint);
    } catch (const ErroCarregandoDll&) {
        ui::MessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                       QStringLiteral("Erro na impressão"), ui::MB_ICONWARNING);
    }
    ReabreNotas();
}

// Prints the selected invoices in one run: it checks the input, opens the title rows, asks the
// gate and then numbers and prints row by row. The inherited steps read the current row of
// Q_Impressao_Boleto_Laser, so they depend on where this loop has the cursor.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(ui::TObject*)
{
    // The statement would take 0 as every bank, so a missing bank is refused before it gets there.
    if (CurrencyEdit1->Value() == 0) {
        ui::ShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
        db::Abort();
    }
    if (DBGrid1->SelectedRowsCount() == 0) {
        ui::MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"),
                       QStringLiteral(".:: Advertência ::."), ui::MB_ICONWARNING);
        db::Abort();
    }
    ColetaNotasSelecionadas();

    db::Query& Q = Q_Impressao_Boleto_Laser;
    // Must come before the new rows are opened; otherwise the agency and the observation kept from
    // the previous run could be printed on these titles.
    LimpaEstadoExecucao();
    Q.Close();
    // Chosen at every click from the unconditioned copies, so the WHERE and ORDER BY added below
    // occur once however often the user prints.
    Q.SQL = nota_saida::NotaAvulsaExiste() ? sql_boleto_avulso : sql_boleto_laser;
    Q.SQL << QStringLiteral(" WHERE t.sequencial_nota_saida in ( ") + kCondicaoNotas + QStringLiteral(") ")
          << QStringLiteral(" ORDER BY t.nota_saida ");
    Q.ParamByName(QStringLiteral("BANCO")).SetAsFloat(CurrencyEdit1->Value());
    if (DataBase->IsEmpty())
        Q.ParamByName(QStringLiteral("DATA_BASE")).Clear();
    else
        Q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(QDateTime(DataBase->Date(), QTime(0, 0)));
    // Option 0 prices the title in its index at the base date; PreencheBoleto gets the same 0
    // below, so the fill works with the option the rows were read with.
    Q.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    Q.Open();
    Q.First();
    // The checks and parameters that follow read the first row, so an empty result has to stop
    // here.
    if (Q.Eof()) {
        ErroNota(QStringLiteral("Não há boletos a serem impressos para este banco!"));
        db::Abort();
    }
    // The first row is tested before any title is numbered, so a run refused here has used up no
    // nosso número.
    if (Q.FieldByName(QStringLiteral("Conta_Corrente_Default")).IsNull()) {
        ErroNota(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
        db::Abort();
    }
    Q_ParametrosFinanceiro.Close();
    // The company is taken from the first title and not from the form's Empresa, which may be 0.
    Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q.FieldByName(QStringLiteral("codigo_empresa")).AsVariant());
    Q_ParametrosFinanceiro.Open();

    // The gate of the first invoice decides for the whole selection; it tells the
    // user itself why it refuses.
    if (PodeImprimirBoletosNota(Q.FieldByName(QStringLiteral("sequencial_nota_saida")).AsInteger())) {
        while (!Q.Eof()) {
            // A failure on the way stops here: the titles before it stay printed and
            // numbered, each number committed with its title.
            AbreParametrosEmpresa();
            // The number has to exist before either kind of print, because the boleto that is
            // filled next carries it.
            NumeraTituloAtual();
            // The choice is made per title, so one run can mix both components. Either way the
            // Nota copy is passed, which selects the invoice print's own observation text and its
            // smaller set of variables.
            if (Q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() != 1) {
                PreencheBoleto(CopiaPreenchimento::Nota, 0);
                gbBoleto->Imprimir();
            } else {
                ImprimeTituloCobreBemX(CopiaPreenchimento::Nota);
            }
            Q.Next();
        }
    }
    // Also reached when the gate refused the selection; the cursor was moved while collecting the
    // invoices, so the grid needs the reopening in that case as well.
    ReabreNotas();
}

// ---- The openers ----------------------------------------------------------------

namespace {

// Shows the prepared form modally and releases it, whatever happens.
void MostraELibera(TF_Nota_Faturada_Detalhe_Impressao* form)
{
    forms::ExecutaEDepois([form] { form->ShowModal(); }, [form] { form->Free(); });
}

// "Data Base" is worth typing only when the titles are priced in an index.
void PreparaDataBase(TF_Nota_Faturada_Detalhe_Impressao& form)
{
    // The caller must have set the three parameters of Q_Indice first, including the one its case
    // does not use.
    form.Q_Indice.Open();
    if (!form.Q_Indice.Eof()) {
        form.DataBase->SetEnabled(true);
        // The proposed date comes from the server, so it does not depend on the clock of the
        // workstation.
        form.DataBase->SetDate(DataHoraServidor().date());
    } else {
        form.DataBase->SetEnabled(false);
    }
}

// Creates the form and lets prepara open its datasets. If that fails the form is released and the
// error goes on; if it succeeds the form belongs to the caller, who must release it, as
// MostraELibera does.
TF_Nota_Faturada_Detalhe_Impressao* PreparaCom(const std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)>& prepara)
{
    auto* form = ui::Create<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
    try {
        prepara(*form);
    } catch (...) {
        form->Free();
        throw;
    }
    return form;
}

}  // namespace

TF_Nota_Faturada_Detalhe_Impressao* PreparaImpressaoBoletosNotaAvulsa(double Empresa, double SequencialNotaSaida)
{
    // The manual-invoice list opens the form: the form sees the list.
    nota_saida::RegistraNotaAvulsa([SequencialNotaSaida] { return QVariant(SequencialNotaSaida); });
    return PreparaCom([&](TF_Nota_Faturada_Detalhe_Impressao& form) {
        form.Empresa = Empresa;
        form.Q_Nota.Close();
        // The text is replaced before its parameter is set, since the shipping-list text it had
        // until then knows :romaneio and not :sequencial_nota_saida.
        form.Q_Nota.SQL = form.Q_Nota_Avulsa.SQL;
        form.Q_Nota.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(SequencialNotaSaida);
        form.Q_Nota.Open();
        form.Q_Indice.Close();
        // The shipping list does not take part in case A, but its parameter still needs a value.
        form.Q_Indice.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(0);
        form.Q_Indice.ParamByName(QStringLiteral("nota")).SetAsString(QStringLiteral("A"));
        form.Q_Indice.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(SequencialNotaSaida);
        PreparaDataBase(form);
    });
}

// Opens the list with the client of the title first, because that text also returns the two
// columns that tell whether the client of the invoice must be used instead.
TF_Nota_Faturada_Detalhe_Impressao* PreparaImpressaoBoletosRomaneio(double Empresa, double SequencialRomaneio)
{
    return PreparaCom([&](TF_Nota_Faturada_Detalhe_Impressao& form) {
        form.Empresa = Empresa;
        form.Q_Nota.Close();
        form.Q_Nota.ParamByName(QStringLiteral("romaneio")).SetAsFloat(SequencialRomaneio);
        form.Q_Nota.Open();
        // The shipping list's current invoice decides; MARCHANT and DISTRIBUIR are the
        // list's own, the same on every invoice.
        if (!form.Q_Nota.Eof() && (form.Q_Nota.FieldByName(QStringLiteral("marchant")).AsFloat() > 0 ||
                                   form.Q_Nota.FieldByName(QStringLiteral("distribuir")).AsString() == QLatin1String("C"))) {
            // A MARCHANT count of 1 or more, or DISTRIBUIR equal to C, brings the list here. The
            // two texts have the same columns and differ in the client's join, so the grid needs
            // no change; the parameter is set again for the new text.
            form.Q_Nota.Close();
            form.Q_Nota.SQL = form.Q_NotaMarchant.SQL;
            form.Q_Nota.ParamByName(QStringLiteral("romaneio")).SetAsFloat(SequencialRomaneio);
            form.Q_Nota.Open();
        }
        form.Q_Indice.Close();
        form.Q_Indice.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(SequencialRomaneio);
        form.Q_Indice.ParamByName(QStringLiteral("nota")).SetAsString(QStringLiteral("F"));
        form.Q_Indice.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(0);
        PreparaDataBase(form);
    });
}

// The preparation runs inside the first function, so the registration is undone even when
// preparing the form fails. If it stayed, the next form opened for a shipping list would take the
// manual-invoice statements.
void ImprimeBoletosNotaAvulsa(double Empresa, double SequencialNotaSaida)
{
    forms::ExecutaEDepois([&] { MostraELibera(PreparaImpressaoBoletosNotaAvulsa(Empresa, SequencialNotaSaida)); },
                          [] { nota_saida::RegistraNotaAvulsa({}); });
}

// Registers no manual invoice, so the form takes the statements that reach the titles through the
// sales order.
void ImprimeBoletosRomaneio(double Empresa, double SequencialRomaneio)
{
    MostraELibera(PreparaImpressaoBoletosRomaneio(Empresa, SequencialRomaneio));
}
